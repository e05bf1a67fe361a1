/*
 * Loads and saves documents through pugixml, and turns attribute text into lists and numbers.
 * Number lists are first split into trimmed pieces, and each piece must then parse as a whole.
 */
#include "bake/core/Xml.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace gw::bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Adds a parent before its children, which gives document order; text and comments are passed
// over.
void collectElements(pugi::xml_node element, std::vector<pugi::xml_node>& elements) {
    elements.push_back(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            collectElements(child, elements);
}

} // namespace

pugi::xml_document loadXml(const fs::path& path) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    // Blanks between elements are kept, because they count in lettering.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        // The line number is one more than the newlines before the parser's offset, which is kept
        // within the text.
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        throw BakeError("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description());
    }
    return document;
}

std::string toText(const pugi::xml_document& document, unsigned format) {
    std::ostringstream out;
    document.save(out, "  ", format | pugi::format_no_declaration);
    return out.str();
}

void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
    // A missing attribute comes back as an empty handle that tests false, and is then appended, so
    // setting a name again replaces its value.
    pugi::xml_attribute attribute = element.attribute(name.c_str());
    (attribute ? attribute : element.append_attribute(name.c_str())).set_value(value.c_str());
}

void setAttribute(pugi::xml_node element, const std::string& name, double value) {
    // Seven significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3.
    setAttribute(element, name, fmt::format("{:.7g}", value));
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which is cut to the end of the text.
        // Splitting " a, ,b " at commas gives "a" and "b", as the middle piece is blank.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(kBlanks); first != std::string_view::npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus, so one is stepped over. It ignores the locale, so the
    // decimal sign is always a point.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
    // The end must be reached, which refuses "12px"; the last test refuses "inf" and "nan", which
    // from_chars accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        throw BakeError("\"{}\" is not a number", text);
    return number;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // Comma and blank both separate, so "1, 2" has an empty piece in between, which split() drops.
    // Empty text gives an empty list.
    for (const std::string& piece : split(text, ", \t\r\n"))
        numbers.push_back(parseNumber(piece));
    return numbers;
}

} // namespace gw::bake
