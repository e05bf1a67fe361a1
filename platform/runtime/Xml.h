#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gw {

/// An XML element with everything below it, as plain values.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root of a document; nothing if it is not well-formed or absurdly deep.
    static std::optional<XmlElement> parse(std::string_view document);
    /// The root of an embedded document; an empty element, and a line in the log, if there is none.
    static XmlElement embedded(std::string_view path);

    /// Empty when missing.
    std::string_view attribute(std::string_view key) const;
    /// Decimal, or hexadecimal after "0x".
    double number(std::string_view key, double fallback = 0) const;
    /// The first child of that name, or an empty element.
    const XmlElement& child(std::string_view childName) const;
};

} // namespace gw
