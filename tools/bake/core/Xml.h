// Reading and writing XML, and the numbers and lists in its attributes.
#pragma once

#include "bake/core/Files.h"

#include <pugixml.hpp>

namespace gw::bake {

// Throws with the line number if the file is not well formed.
pugi::xml_document loadXml(const fs::path& path);

std::string toText(const pugi::xml_document& document, unsigned format = pugi::format_raw);

void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value);
void setAttribute(pugi::xml_node element, const std::string& name, double value);

// `root` and every element below it, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

// The pieces between separators, without the blanks around them; empty pieces are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators);

// These throw on anything that is not a number. Lists are separated by blanks or commas.
double parseNumber(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);

} // namespace gw::bake
