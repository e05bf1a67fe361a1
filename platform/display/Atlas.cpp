/*
 * Joins a description of named pictures, read from XML, with the texture page that they are cut
 * from. The description is shared between atlases of the same name and so holds no page; each
 * atlas has its own page and puts it into the copies of pictures it gives out. The texels are
 * either loaded through the baked page or come from a future that decodeEarly started before there
 * was a renderer. Names are kept sorted, which the prefix searches depend on.
 */
#include "platform/display/Atlas.h"

#include "platform/display/Baked.h"
#include "platform/render/AstcImage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cstring>

namespace gw {
namespace {

/// RGBA; empty if the bytes hold no texture of that size.
Bitmap decodeTexels(std::span<const unsigned char> packed, int width, int height) {
    const AstcImage image(packed, width, height);
    if (image.empty())
        return {};
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(height))};
    // The rows arrive in bands, each copied to its own place: for a width of 100 a row takes 400
    // bytes, so a band with top 8 starts at byte 3200.
    image.decode(false, [&](int top, int rows, const std::uint8_t* texels) {
        std::memcpy(bitmap.rgba.data() + rowBytes * static_cast<std::size_t>(top), texels,
                    rowBytes * static_cast<std::size_t>(rows));
    });
    return bitmap;
}

} // namespace

struct Atlas::Description {
    explicit Description(const XmlElement& root) : page(root) {
        for (const XmlElement& element : root.children) {
            const double density = element.number("density", 1);
            Texture& picture = pictures[std::string(element.attribute("name"))];
            picture.region = bakedRegion(element);
            // Regions are in texels, placement in display units. At density 1.5 a picture 25 wide
            // needs 37.5 texels and is stored as 38, which gives 25.33 here and is cut back to 25
            // below.
            picture.placed = {element.number("offsetX"), element.number("offsetY"),
                              picture.region.width / density, picture.region.height / density};
            picture.width = element.number("frameWidth");
            picture.height = element.number("frameHeight");
            picture.opaque = element.attribute("opaque") == "true";
            // Given relative to the picture in the file, but kept in page coordinates like region.
            picture.opaqueInside = {picture.region.x + element.number("insideX"),
                                    picture.region.y + element.number("insideY"),
                                    element.number("insideWidth"), element.number("insideHeight")};
            // A size that is no whole number of texels was rounded up; halves must still meet exactly.
            picture.placed = picture.placed.intersected({0, 0, picture.width, picture.height});
        }
    }

    BakedPage page;
    /// Without their page, which each atlas has of its own.
    std::map<std::string, Texture, std::less<>> pictures;
};

// description_ is declared before page_ and so is set first, which loading the page relies on.
Atlas::Atlas(std::string_view name, Upload when)
    : description_(bakedDescription<Description>(std::string(name) + ".xml")),
      page_(description_->page.load(when)) {}

Atlas::Atlas(std::string_view name, std::future<Bitmap> early)
    : description_(bakedDescription<Description>(std::string(name) + ".xml")) {
    const BakedPage& baked = description_->page;
    // decodeEarly gives an invalid future when the embedded texture is missing; the ordinary load
    // takes over then.
    if (!early.valid()) {
        page_ = baked.load();
        return;
    }
    // The texels are handed over once; after a lost context they are decoded again.
    auto texels = std::make_shared<std::future<Bitmap>>(std::move(early));
    auto page = std::make_shared<const TexturePage>(
        baked.width, baked.height,
        [texels, packed = embeddedFile(baked.file), width = baked.width, height = baked.height] {
            // get leaves the future invalid, so a second call goes on to decode the packed bytes
            // again.
            return texels->valid() ? texels->get() : decodeTexels(packed, width, height);
        });
    if (Renderer* renderer = Runtime::current().renderer())
        renderer->upload(*page);
    page_ = std::move(page);
}

std::future<Bitmap> Atlas::decodeEarly(std::string_view name) {
    const auto description = bakedDescription<Description>(std::string(name) + ".xml");
    const BakedPage& baked = description->page;
    const auto packed = embeddedFile(baked.file);
    if (packed.empty())
        return {};
    // The async policy starts the work now instead of at get. Destroying the future unused waits
    // for the decoding to finish.
    return std::async(std::launch::async, decodeTexels, packed, baked.width, baked.height);
}

void Atlas::describe(std::string_view name) {
    // The result is dropped on purpose: what counts is that the description has been read and is
    // kept for later.
    bakedDescription<Description>(std::string(name) + ".xml");
}

std::size_t Atlas::packedSize(std::string_view name) {
    return embeddedFile(std::string(name) + ".astc.zst").size();
}

bool Atlas::has(std::string_view picture) const {
    return description_->pictures.contains(picture);
}

bool Atlas::hasAny(std::string_view prefix) const {
    // The first name not below the prefix: if any name begins with the prefix, this one does, so
    // one comparison settles it.
    const auto first = description_->pictures.lower_bound(prefix);
    return first != description_->pictures.end() && first->first.starts_with(prefix);
}

Texture Atlas::getTexture(std::string_view picture) const {
    const auto found = description_->pictures.find(picture);
    return found == description_->pictures.end() ? missingPicture(picture) : onPage(found->second);
}

Frames Atlas::getTextures(std::string_view prefix) const {
    const auto& pictures = description_->pictures;
    Frames frames;
    // Sorted names keep the matches together, so the first that differs ends the search. The order
    // is that of text: "coin_10" comes before "coin_2", and the prefix "coin_1" takes in "coin_10"
    // too.
    for (auto it = pictures.lower_bound(prefix); it != pictures.end() && it->first.starts_with(prefix); ++it)
        frames.push_back(onPage(it->second));
    if (frames.empty())
        missingPicture(prefix);
    return frames;
}

double Atlas::uploadSome(std::size_t& budget, bool wait) const {
    Renderer* renderer = Runtime::current().renderer();
    // Without a renderer or a page there is nothing to wait for, and 1 lets a queue move on.
    return renderer && page_ ? renderer->uploadSome(*page_, budget, wait) : 1;
}

// Takes a copy, so that the page is never stored in the shared description, which would keep the
// texture alive after the atlas and its pictures are gone.
Texture Atlas::onPage(Texture picture) const {
    picture.page = page_;
    return picture;
}

Texture Atlas::missingPicture(std::string_view name) {
    trace("missing picture " + std::string(name));
    return {};
}

} // namespace gw
