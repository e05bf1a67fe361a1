/*
 * Turns a description's attributes into a page built from the embedded file, which is handed to
 * the renderer in one of three ways if there is one and returned either way.
 */
#include "platform/display/Baked.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace gw {

BakedPage::BakedPage(const XmlElement& description)
    : file(description.attribute("texture")), width(static_cast<int>(description.number("width"))),
      height(static_cast<int>(description.number("height"))) {}

std::shared_ptr<const TexturePage> BakedPage::load(Upload when) const {
    // The description itself is missing then, which has been logged.
    if (file.empty())
        return nullptr;
    // Each call builds a new page, so two loads of one description do not share theirs.
    const auto packed = embeddedFile(file);
    if (packed.empty()) {
        trace("missing file " + file);
        return nullptr;
    }
    auto page = std::make_shared<const TexturePage>(width, height, packed);
    Renderer* renderer = Runtime::current().renderer();
    if (!renderer)
        return page;
    if (when == Upload::Now) {
        renderer->upload(*page);
    } else if (when == Upload::Later) {
        renderer->prepare(page);
    } else {
        // Any other value of `when` comes here: the renderer is told of the page with a budget of
        // zero and no waiting.
        std::size_t nothing = 0;
        renderer->uploadSome(*page, nothing, false);
    }
    return page;
}

Rect bakedRegion(const XmlElement& element) {
    return {element.number("x"), element.number("y"), element.number("width"), element.number("height")};
}

} // namespace gw
