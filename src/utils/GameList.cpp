#include "utils/GameList.h"

#include "platform/runtime/Http.h"
#include "platform/runtime/Xml.h"
#include "utils/PlainText.h"

namespace gw {
namespace {

/// The list comes over plain HTTP, so it is not trusted to name a local file or a program.
std::string webAddressIn(const XmlElement& element) {
    const std::string_view address = trimmed(element.text);
    return std::string(isWebAddress(address) ? address : "");
}

} // namespace

std::optional<std::vector<GameInfoVO>> readGameList(std::string_view document, std::string_view ownId) {
    const auto root = XmlElement::parse(document);
    if (!root)
        return std::nullopt;
    std::vector<GameInfoVO> games;
    for (const XmlElement& entry : root->children)
        if (const std::string_view id = trimmed(entry.child("id").text); entry.name == "game" && id != ownId)
            games.push_back(
                {std::string(id), webAddressIn(entry.child("location")), webAddressIn(entry.child("info"))});
    return games;
}

} // namespace gw
