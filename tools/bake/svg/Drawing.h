// One still or clip that an SVG source yields: the file itself, or one of its variants.
#pragma once

#include "bake/core/Cache.h"
#include "bake/core/Image.h"
#include "bake/svg/Expander.h"

namespace gw::bake {

// One rendered frame, without its transparent margins.
struct Picture {
    Image image;
    int offsetX = 0, offsetY = 0; // of `image` in the whole picture, in pixels
    bool opaque = false;
    double renderSeconds = 0;
};

class Drawing {
public:
    // `source` is the root element of `file`; `values` are those of a variant, `name` among them.
    Drawing(const fs::path& file, pugi::xml_node source, const Values& values);

    // Everything that the files yield, in their order.
    static std::vector<Drawing> load(const std::vector<fs::path>& files);

    // The name of the folder that holds `file`, which is the atlas unless a variant names another.
    static std::string folderOf(const fs::path& file);

    const fs::path& file() const { return file_; }
    const std::string& name() const { return name_; }
    const std::string& atlas() const { return atlas_; }
    double width() const { return crop_.width * scale_; } // in design units
    double height() const { return crop_.height * scale_; }
    double density() const { return density_; }
    int frameCount() const { return std::max(frames_, 1); }
    std::string frameName(int frame) const;

    // The self-contained source, animations included.
    std::string svg() const { return toText(*document_); }

    // Changes whenever the pictures may.
    const std::string& fingerprint() const { return fingerprint_; }

    // `frame` counts from 0; `density` is in pixels to a design unit.
    Picture render(int frame, double density, const Cache& cache) const;

    // The same with its margins.
    Image renderWhole(int frame, double density, const Cache& cache) const;

private:
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };

    static std::vector<Drawing> loadFile(const fs::path& file);
    static Box parseBox(const std::string& text);
    Image rasterise(const std::string& svg, int width, int height) const;

    fs::path file_;
    std::shared_ptr<pugi::xml_document> document_;
    std::string name_;
    std::string atlas_;
    std::string fingerprint_;
    Box viewBox_;
    Box crop_;
    double scale_ = 1;
    double density_ = 1;
    double fps_ = 1;
    double startSeconds_ = 0;
    int frames_ = 0; // 0 for a still
};

} // namespace gw::bake
