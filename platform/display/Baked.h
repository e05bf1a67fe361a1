#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Xml.h"

#include <map>

namespace gw {

/// The texture that the description of a baked atlas or font names.
struct BakedPage {
    explicit BakedPage(const XmlElement& description);

    /// Uploaded, where there is a renderer. Null, and a line in the log, if the file is missing.
    std::shared_ptr<const TexturePage> load(Upload when = Upload::Now) const;

    std::string file;
    int width, height;
};

/// The texels of a picture or a glyph in such a description.
Rect bakedRegion(const XmlElement& element);

/// An embedded description as a `T`, parsed once for the process so that loading again is cheap. A missing
/// one is logged every time, and gives the `T` of an empty element.
template <typename T>
std::shared_ptr<const T> bakedDescription(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const T>> parsed;
    if (const auto found = parsed.find(path); found != parsed.end())
        return found->second;
    const XmlElement root = XmlElement::embedded(path);
    auto description = std::make_shared<const T>(root);
    if (!root.name.empty())
        parsed.emplace(path, description);
    return description;
}

} // namespace gw
