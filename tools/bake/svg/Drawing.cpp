/*
 * Turns SVG files into drawings, and drawings into pixels. Files are loaded in parallel, and each
 * yields its variants, or itself if it has none. The constructor expands the source into one
 * document and settles crop, scale and timing, after which that document is not changed. Rendering
 * stops it at the frame's moment, uses the resulting text and size as the cache key, and has
 * librsvg draw the entry, which is kept trimmed.
 */
#include "bake/svg/Drawing.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bytes.h"
#include "bake/core/Parallel.h"
#include "bake/svg/Snapshot.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace gw::bake {
namespace {

// Part of the cache keys: raise it when the same source would now give other pixels.
constexpr int kRenderVersion = 1;
constexpr const char* kDefaultDensity = "1.5";
constexpr const char* kDefaultFps = "12";
// Filters see nothing beyond the canvas, so a crop is drawn with this many pixels of its surroundings.
constexpr double kCropMargin = 96;

// Rounds up, less a little for floating-point noise: 100 units at density 1.1 come to
// 110.00000000000001, which would otherwise take 111 pixels.
int pixelsFor(double units, double density) {
    return static_cast<int>(std::ceil(units * density - 1e-6));
}

} // namespace

std::vector<Drawing> Drawing::load(const std::vector<fs::path>& files) {
    std::vector<std::vector<Drawing>> byFile(files.size());
    // Each task writes its own slot, sized beforehand, so no lock is needed and the order of the
    // files is kept.
    parallelFor(files.size(), [&](size_t i) {
        byFile[i] = blaming(files[i].string(), [&] { return loadFile(files[i]); });
    });
    std::vector<Drawing> drawings;
    for (const auto& ofFile : byFile)
        drawings.insert(drawings.end(), ofFile.begin(), ofFile.end());
    return drawings;
}

std::vector<Drawing> Drawing::loadFile(const fs::path& file) {
    const pugi::xml_document document = loadXml(file);
    const pugi::xml_node root = document.document_element();
    const Values own = {{"name", file.stem().string()}};
    std::vector<Drawing> drawings;
    for (const pugi::xml_node variant : root.children("gw:variant")) {
        if (!variant.attribute("name"))
            throw BakeError("a <gw:variant> has no name");
        // The raw attributes go in first, for the defaults to see. With name="a" tint="${base}"
        // and the defaults base="red" label="${name}", withDefaults adds base as red and label as
        // a; overlay then turns tint into red.
        Values values;
        for (const pugi::xml_attribute attribute : variant.attributes())
            values[attribute.name()] = attribute.value();
        // The defaults may use the variant's values, and the variant the defaults.
        values = Expander::overlay(Expander::withDefaults(values, root), variant);
        drawings.push_back(blaming(values["name"], [&] { return Drawing(file, root, values); }));
    }
    if (drawings.empty())
        drawings.push_back(Drawing(file, root, Expander::withDefaults(own, root)));
    return drawings;
}

Drawing::Drawing(const fs::path& file, pugi::xml_node source, const Values& values)
    : file_(file), document_(std::make_shared<pugi::xml_document>(Expander::expand(source, file, values))),
      name_(values.at("name")) {
    const pugi::xml_node root = document_->document_element();
    // The variant's values and the defaults win, then the root's gw: attribute, then the fallback.
    // The root is already expanded, so its attributes hold no ${name}.
    const auto setting = [&](const std::string& key, const std::string& fallback) -> std::string {
        return values.contains(key) ? values.at(key)
                                    : root.attribute(("gw:" + key).c_str()).as_string(fallback.c_str());
    };
    const std::string viewBox = root.attribute("viewBox").value();
    viewBox_ = parseBox(viewBox);
    crop_ = parseBox(setting("crop", viewBox));
    atlas_ = setting("atlas", folderOf(file));
    scale_ = parseNumber(setting("scale", "1"));
    density_ = parseNumber(setting("density", kDefaultDensity));
    fps_ = parseNumber(setting("fps", kDefaultFps));
    // With at="2" among the values this is a still at 2 seconds, even if the root says
    // gw:frames="24". A frames value beside it, from the variant or the defaults, makes it a clip
    // again.
    startSeconds_ = parseNumber(setting("at", "0"));
    // A variant that names a moment is a still, unless it asks for frames itself.
    if (!values.contains("at") || values.contains("frames"))
        frames_ = static_cast<int>(parseNumber(setting("frames", "0")));
    if (std::min({scale_, density_, fps_}) <= 0 || frames_ < 0)
        throw BakeError("scale, density, fps and frames must be positive");
    if (values.contains("class"))
        setAttribute(root, "class",
                     fmt::format("{} {}", root.attribute("class").value(), values.at("class")));
    setAttribute(root, "width", viewBox_.width);
    setAttribute(root, "height", viewBox_.height);
    // Has to come last, because svg() must include the class and size set above. The atlas is left
    // out, as it does not affect the pixels.
    fingerprint_ =
        digest(fmt::format("{} {} {} {} {} {} {} {} {}", kRenderVersion, name_, setting("crop", ""), scale_,
                           density_, fps_, startSeconds_, frames_, svg()));
}

// Made absolute first, so that a bare "a.svg" has a parent folder too; "units/../towers/a.svg"
// gives towers.
std::string Drawing::folderOf(const fs::path& file) {
    return fs::absolute(file).lexically_normal().parent_path().filename().string();
}

// Sizes must be above zero because rasterise divides by those of the crop.
Drawing::Box Drawing::parseBox(const std::string& text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        throw BakeError("viewBox and crop take \"x y width height\", not \"{}\"", text);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Numbers start at 1 and are padded to sort in order: the first of 12 frames ends in _01, the
// first of 120 in _001.
std::string Drawing::frameName(int frame) const {
    const size_t digits = std::max<size_t>(2, std::to_string(frames_).size());
    return frames_ == 0 ? name_ : fmt::format("{}_{:0{}}", name_, frame + 1, digits);
}

Picture Drawing::render(int frame, double density, const Cache& cache) const {
    return blaming(fmt::format("{}: {}", file_.string(), name_), [&] {
        const Snapshot snapshot(*document_, startSeconds_ + frame / fps_);
        // Whole pixels seldom have the exact proportions, and the picture has to reach all its edges.
        setAttribute(snapshot.document().document_element(), "preserveAspectRatio", "none");
        const std::string svg = toText(snapshot.document());
        const int wide = pixelsFor(width(), density), high = pixelsFor(height(), density);
        // Holds neither name nor frame number, so frames with the same text and size share an
        // entry. Raise kRenderVersion when the layout of the entry changes too, or old entries
        // would be misread.
        const std::string key = fmt::format("picture {} {} {} {} {} {} {} {}", kRenderVersion, wide, high,
                                            crop_.x, crop_.y, crop_.width, crop_.height, svg);
        const std::string entry = cache.fetch(key, [&] {
            const auto start = std::chrono::steady_clock::now();
            const Image whole = rasterise(svg, wide, high);
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            const PixelRect rect = whole.trimmedRect();
            // The order must match the indices read below, and :d writes the flag as 0 or 1 so
            // that it reads back as a number. Opacity is that of the whole picture, margins
            // included.
            return bundle({fmt::format("{} {} {} {} {:d} {}", rect.x, rect.y, rect.width, rect.height,
                                       whole.opaque(), time.count()),
                           whole.region(rect).bytes()});
        });
        const auto parts = unbundle(entry);
        const std::vector<double> facts = parseNumbers(parts.at(0));
        const auto fact = [&](size_t i) { return static_cast<int>(facts.at(i)); };
        return Picture{Image(fact(2), fact(3), parts.at(1)), fact(0), fact(1), fact(4) != 0, facts.at(5)};
    });
}

Image Drawing::renderWhole(int frame, double density, const Cache& cache) const {
    const Picture picture = render(frame, density, cache);
    Image whole(pixelsFor(width(), density), pixelsFor(height(), density));
    picture.image.drawOn(whole.canvas().get(), picture.offsetX, picture.offsetY);
    return whole;
}

Image Drawing::rasterise(const std::string& svg, int width, int height) const {
    // The viewport is where the whole viewBox lands, in pixels, relative to the crop. For a
    // viewBox 400 wide and a crop of 100 from x = 50, drawn 200 wide, the scale is 2 and the
    // viewport starts at -100 and is 800 wide. Both side margins are cut to 96, the viewport moves
    // to -4, and the image is 392 wide.
    const double scaleX = width / crop_.width, scaleY = height / crop_.height;
    RsvgRectangle viewport = {(viewBox_.x - crop_.x) * scaleX, (viewBox_.y - crop_.y) * scaleY,
                              viewBox_.width * scaleX, viewBox_.height * scaleY};
    // A crop that reaches past the viewBox gives a negative distance, hence no margin on that
    // side.
    const auto margin = [](double beyond) { return static_cast<int>(std::clamp(beyond, 0.0, kCropMargin)); };
    const int left = margin(-viewport.x), right = margin(viewport.x + viewport.width - width);
    const int top = margin(-viewport.y), bottom = margin(viewport.y + viewport.height - height);
    viewport.x += left;
    viewport.y += top;

    Image image(left + width + right, top + height + bottom);
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &failure)) {
        // Takes ownership, so the error is freed as the exception leaves.
        const std::unique_ptr<GError, decltype(&g_error_free)> error(failure, g_error_free);
        throw BakeError("{}", error ? error->message : "cannot be drawn");
    }
    return image.region({left, top, width, height});
}

} // namespace gw::bake
