// Makes one self-contained document of an SVG source: pastes in its <xi:include> elements and
// replaces every ${name} with its value.
#pragma once

#include "bake/core/Xml.h"

#include <map>
#include <set>

namespace gw::bake {

using Values = std::map<std::string, std::string>;

class Expander {
public:
    // `source` is the root element of `file`. The result holds no <gw:...> elements.
    static pugi::xml_document expand(pugi::xml_node source, const fs::path& file, const Values& values);

    // The attributes of `element`, with the ${names} in them looked up in `scope`, laid over `scope`.
    static Values overlay(const Values& scope, pugi::xml_node element);

    // `values`, and for the names that it lacks, those of the <gw:defaults> under `root`.
    static Values withDefaults(Values values, pugi::xml_node root);

private:
    void expandElement(pugi::xml_node element, const fs::path& file, const Values& values);
    void paste(pugi::xml_node include, const fs::path& from, const Values& values);

    std::set<fs::path> openFiles_;
    std::set<std::string> pastedDefinitions_;
};

} // namespace gw::bake
