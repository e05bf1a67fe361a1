// Shows drawings to the person who is working on them: as a contact sheet, or as PNG files.
#pragma once

#include "bake/svg/Drawing.h"

namespace gw::bake {

class Preview {
public:
    // `sources` are SVG files and folders of them. Only names that begin with `prefix` are shown.
    Preview(const std::vector<fs::path>& sources, const std::string& prefix, Cache cache);

    // A labelled sheet of every frame, `zoom` pixels to a design unit. Prints what each drawing costs.
    void writeSheet(const fs::path& file, double zoom) const;

    // <name>.png for every frame, `zoom` pixels to a design unit.
    void exportTo(const fs::path& folder, double zoom) const;

    const std::vector<Drawing>& drawings() const { return drawings_; }

private:
    struct Frame {
        size_t drawing;
        int index;
    };

    bool hasNamesake(const Drawing& drawing) const;
    void printCosts(const std::vector<Picture>& pictures) const;

    Cache cache_;
    std::vector<Drawing> drawings_;
    std::vector<Frame> frames_;
};

} // namespace gw::bake
