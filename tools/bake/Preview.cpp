/*
 * Draws chosen frames of SVG drawings side by side on a labelled sheet, or writes each to a PNG
 * file of its own. The constructor fills the list of drawings and a list of frames that point into
 * it by index, and the other methods only read them. Rendering and export run on many threads,
 * while the sheet is laid out and drawn on one. The pictures and cells of a sheet are matched to
 * the frames by position, so the three lists must keep the same order.
 */
#include "bake/Preview.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bytes.h"
#include "bake/core/Parallel.h"

#include <algorithm>
#include <cmath>

namespace gw::bake {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 12;
constexpr double kLabelAdvance = kLabelSize * 0.61; // of the monospaced face

int roundUp(double value) {
    return static_cast<int>(std::ceil(value));
}

// The ground and the label are drawn in sheet pixels, so the scale for the picture has to come
// after them. Saving and restoring the state keeps the shift and the scale of one cell from adding
// to those of the next.
void drawCell(cairo_t* canvas, PixelRect cell, const std::string& label, const Picture& picture,
              double scale) {
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);
    cairo_set_source_rgb(canvas, 0.47, 0.51, 0.53);
    cairo_rectangle(canvas, 0, 0, cell.width, cell.height);
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Text is placed by its baseline, here 13 pixels below the cell, which leaves room for
    // descenders in the label strip of 18.
    cairo_move_to(canvas, 0, cell.height + kLabelSize + 1);
    cairo_show_text(canvas, label.c_str());
    cairo_scale(canvas, scale, scale);
    picture.image.drawOn(canvas, picture.offsetX, picture.offsetY);
    cairo_restore(canvas);
}

} // namespace

Preview::Preview(const std::vector<fs::path>& sources, const std::string& prefix, Cache cache)
    : cache_(std::move(cache)) {
    std::vector<fs::path> files;
    for (const fs::path& source : sources) {
        // A folder gives only its .svg files, but a file named directly is taken whatever its
        // extension.
        const auto found = fs::is_directory(source) ? filesBelow(source, ".svg") : std::vector{source};
        files.insert(files.end(), found.begin(), found.end());
    }
    for (Drawing& drawing : Drawing::load(files)) {
        // Frames are noted with the index that the drawing will get if it is kept. With two
        // matches in the first drawing, none in the second and one in the third, the frames point
        // to 0, 0 and 1: the second is not kept, and the third takes its index.
        const size_t before = frames_.size();
        for (int index = 0; index < drawing.frameCount(); ++index)
            if (drawing.frameName(index).starts_with(prefix))
                frames_.push_back({drawings_.size(), index});
        // Moved only after the loop, which still reads the names from it.
        if (frames_.size() > before)
            drawings_.push_back(std::move(drawing));
    }
    if (frames_.empty())
        throw BakeError("there is no picture to show");
}

void Preview::writeSheet(const fs::path& file, double zoom) const {
    std::vector<Picture> pictures(frames_.size());
    // Rendered at the drawing's own density and not at `zoom`, as the atlases are, so that the
    // printed costs are those of the bake.
    parallelFor(frames_.size(), [&](size_t i) {
        const Drawing& drawing = drawings_[frames_[i].drawing];
        pictures[i] = drawing.render(frames_[i].index, drawing.density(), cache_);
    });

    std::vector<PixelRect> cells;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Frame& frame : frames_) {
        const Drawing& drawing = drawings_[frame.drawing];
        const int width = roundUp(drawing.width() * zoom), height = roundUp(drawing.height() * zoom);
        const auto letters = static_cast<double>(drawing.frameName(frame.index).size());
        // A cell takes the width of its picture or of its label, whichever is more. A name of 20
        // letters needs 146.4 pixels, so 147, and with the gap the next cell starts 157 further
        // on.
        const int stride = std::max(width, roundUp(letters * kLabelAdvance)) + kGap;
        // The first cell of a row never wraps, so a picture wider than the sheet does not leave an
        // empty row above it.
        if (x > kGap && x + stride > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({x, y, width, height});
        x += stride;
        right = std::max(right, x);
        bottom = std::max(bottom, y + height + kLabelHeight + kGap);
    }

    // The sheet is as large as its cells need: narrower than kSheetWidth for a few, and wider if a
    // single cell is.
    Image sheet(right, bottom);
    const Canvas canvas = sheet.canvas();
    cairo_set_source_rgb(canvas.get(), 0.36, 0.40, 0.43);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), kLabelSize);
    // One after another, because all cells share one canvas.
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Drawing& drawing = drawings_[frames_[i].drawing];
        // The pictures already have `density` pixels to a unit, so only the rest is scaled: zoom 2
        // at density 4 draws them at half size.
        drawCell(canvas.get(), cells[i], drawing.frameName(frames_[i].index), pictures[i],
                 zoom / drawing.density());
    }
    writeFile(file, sheet.toPng());
    printCosts(pictures);
    fmt::print("{}: {} x {}\n", file.string(), right, bottom);
}

// The name alone makes the file name, so a variant whose name also occurs in another atlas goes
// into a subfolder named after its own. Only the drawings loaded here are compared.
void Preview::exportTo(const fs::path& folder, double zoom) const {
    parallelFor(frames_.size(), [&](size_t i) {
        const Drawing& drawing = drawings_[frames_[i].drawing];
        // Variants for another atlas often have the same names.
        const bool foreign = drawing.atlas() != Drawing::folderOf(drawing.file());
        writeFile((foreign && hasNamesake(drawing) ? folder / drawing.atlas() : folder) /
                      (drawing.frameName(frames_[i].index) + ".png"),
                  drawing.renderWhole(frames_[i].index, zoom, cache_).toPng());
    });
    fmt::print("{}: {} pictures\n", folder.string(), frames_.size());
}

bool Preview::hasNamesake(const Drawing& drawing) const {
    return std::any_of(drawings_.begin(), drawings_.end(), [&](const Drawing& other) {
        return other.name() == drawing.name() && other.atlas() != drawing.atlas();
    });
}

void Preview::printCosts(const std::vector<Picture>& pictures) const {
    struct Cost {
        int frames = 0, distinct = 0, width = 0, height = 0;
        double megapixels = 0, seconds = 0;
    };
    // Summed by drawing, though the pictures come by frame.
    std::vector<Cost> costs(drawings_.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Image& image = pictures[i].image;
        Cost& cost = costs[frames_[i].drawing];
        ++cost.frames;
        cost.width = std::max(cost.width, image.width());
        cost.height = std::max(cost.height, image.height());
        cost.seconds += pictures[i].renderSeconds;
        // Alike pictures in one atlas count once, for the drawing that comes first, since they
        // share a place on the page. The atlas is part of the key because each has its own page.
        // Twelve equal frames, new to the atlas, show as 1/12.
        if (seen.insert(drawings_[frames_[i].drawing].atlas() + digest(image.bytes())).second) {
            ++cost.distinct;
            cost.megapixels += image.width() * image.height() / 1e6;
        }
    }
    // For text, the .3 cuts to three characters, which the last two headings just fit. The widths
    // must match those of the rows below.
    constexpr auto kRow = "{:<32} {:>11} {:>11} {:>10} {:>7.3} {:>8.3}\n";
    std::map<std::string, Cost> totals;
    fmt::print(kRow, "name", "size", "texels", "new/frames", "Mpx", "sec");
    for (size_t i = 0; i < costs.size(); ++i) {
        const Drawing& drawing = drawings_[i];
        const Cost& cost = costs[i];
        fmt::print("{:<32} {:>11} {:>11} {:>10} {:>7.3f} {:>8.2f}\n", drawing.name(),
                   fmt::format("{:g}x{:g}", drawing.width(), drawing.height()),
                   fmt::format("{}x{}", cost.width, cost.height),
                   fmt::format("{}/{}", cost.distinct, cost.frames), cost.megapixels, cost.seconds);
        // The pixels leave out repeated pictures, but the seconds include every frame, as each one
        // was rendered.
        totals[drawing.atlas()].megapixels += cost.megapixels;
        totals[drawing.atlas()].seconds += cost.seconds;
    }
    for (const auto& [atlas, total] : totals)
        fmt::print("total for {}: {:.2f} Mpx before packing, {:.1f} s to render\n", atlas, total.megapixels,
                   total.seconds);
}

} // namespace gw::bake
