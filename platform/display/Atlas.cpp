#include "platform/display/Atlas.h"

#include "platform/display/Baked.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace gw {

struct Atlas::Description {
    explicit Description(const XmlElement& root) : page(root) {
        for (const XmlElement& element : root.children) {
            const double density = element.number("density", 1);
            Texture& picture = pictures[std::string(element.attribute("name"))];
            picture.region = bakedRegion(element);
            picture.placed = {element.number("offsetX"), element.number("offsetY"),
                              picture.region.width / density, picture.region.height / density};
            picture.width = element.number("frameWidth");
            picture.height = element.number("frameHeight");
            picture.opaque = element.attribute("opaque") == "true";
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

Atlas::Atlas(std::string_view name, Upload when)
    : description_(bakedDescription<Description>(std::string(name) + ".xml")),
      page_(description_->page.load(when)) {}

std::size_t Atlas::packedSize(std::string_view name) {
    return embeddedFile(std::string(name) + ".astc.zst").size();
}

bool Atlas::has(std::string_view picture) const {
    return description_->pictures.contains(picture);
}

bool Atlas::hasAny(std::string_view prefix) const {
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
    for (auto it = pictures.lower_bound(prefix); it != pictures.end() && it->first.starts_with(prefix); ++it)
        frames.push_back(onPage(it->second));
    if (frames.empty())
        missingPicture(prefix);
    return frames;
}

double Atlas::uploadSome(std::size_t& budget, bool wait) const {
    Renderer* renderer = Runtime::current().renderer();
    return renderer && page_ ? renderer->uploadSome(*page_, budget, wait) : 1;
}

Texture Atlas::onPage(Texture picture) const {
    picture.page = page_;
    return picture;
}

Texture Atlas::missingPicture(std::string_view name) {
    trace("missing picture " + std::string(name));
    return {};
}

} // namespace gw
