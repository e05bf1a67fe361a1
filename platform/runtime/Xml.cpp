/*
 * Turns XML text into a tree of plain values that no longer needs the parser. parse() loads the
 * text with pugixml and copies it element by element, and embedded() does the same for a built-in
 * file. Lookups need no checks: a missing attribute reads as empty and a missing child as an empty
 * element, so calls can be chained.
 */
#include "platform/runtime/Xml.h"

#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace gw {
namespace {

/// Documents may come from the network, and copying recurses.
constexpr int kDeepest = 64;

// On false, `to` is left partly filled, and parse() drops the whole tree. The root has depth 1, so
// 64 levels pass and a 65th fails.
bool copyElement(const pugi::xml_node& from, XmlElement& to, int depth) {
    if (depth > kDeepest)
        return false;
    to.name = from.name();
    for (const pugi::xml_attribute& attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& node : from.children()) {
        if (node.type() != pugi::node_element)
            to.text += node.value();
        else if (!copyElement(node, to.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

// The number must fill the whole text: "12px" and an empty text give nothing, and neither do
// infinity and NaN.
template <typename T, typename... Base>
std::optional<double> wholeText(std::string_view text, Base... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view document) {
    pugi::xml_document parsed;
    XmlElement root;
    if (!parsed.load_buffer(document.data(), document.size()) ||
        !copyElement(parsed.document_element(), root, 1))
        return std::nullopt;
    return root;
}

XmlElement XmlElement::embedded(std::string_view path) {
    const auto bytes = embeddedFile(path);
    if (auto root = parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        return std::move(*root);
    trace((bytes.empty() ? "missing file " : "malformed file ") + std::string(path));
    return {};
}

// The view points into this element's own strings, so it must not outlive them.
std::string_view XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == key)
            return value;
    return {};
}

double XmlElement::number(std::string_view key, double fallback) const {
    const std::string_view value = attribute(key);
    // "0x1F" gives 31; "0x" alone, or a value beyond 32 bits, gives the fallback.
    return (value.starts_with("0x") ? wholeText<std::uint32_t>(value.substr(2), 16)
                                    : wholeText<double>(value))
        .value_or(fallback);
}

const XmlElement& XmlElement::child(std::string_view childName) const {
    // Static, because a reference to it is returned.
    static const XmlElement kNone;
    for (const XmlElement& element : children)
        if (element.name == childName)
            return element;
    return kNone;
}

} // namespace gw
