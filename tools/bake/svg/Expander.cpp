/*
 * Copies an SVG source and walks the copy depth first, filling in placeholders, dropping the gw:
 * elements and replacing each include with the children of its file. An included file is expanded
 * with its own scope before it is pasted: the values around the include, overlaid with the
 * include's attributes, then the file's defaults. One Expander serves one document, since it
 * remembers which files are open and which definitions are already in.
 */
#include "bake/svg/Expander.h"

#include "bake/core/BakeError.h"

#include <algorithm>

namespace gw::bake {
namespace {

// Replaces from left to right and goes on behind each inserted value, so a value that itself
// contains ${...} is not expanded again and cannot loop. In "a${n}b" with n = "xy", four
// characters from index 1 are replaced and the search resumes at 3.
std::string substitute(std::string text, const Values& values) {
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto value = values.find(name);
        // An unclosed placeholder ends up here as well.
        if (end == std::string::npos || value == values.end())
            throw BakeError("${{{}}} has no value", name);
        text.replace(start, end + 1 - start, value->second);
        start += value->second.size();
    }
    return text;
}

// Attributes and text nodes alike.
template <typename Holder>
void substituteIn(Holder holder, const Values& values) {
    if (std::string_view(holder.value()).find("${") != std::string_view::npos)
        holder.set_value(substitute(holder.value(), values).c_str());
}

bool isCaption(std::string_view name) {
    return name == "title" || name == "desc";
}

// Text and comments have an empty name and do not count as content. A root without children
// passes.
bool holdsOnlyDefinitions(pugi::xml_node root) {
    return std::all_of(root.begin(), root.end(), [](pugi::xml_node child) {
        const std::string_view name = child.name();
        return name.empty() || name == "defs" || name == "style" || isCaption(name);
    });
}

} // namespace

pugi::xml_document Expander::expand(pugi::xml_node source, const fs::path& file, const Values& values) {
    pugi::xml_document document;
    // Works on a copy because the variants of a file are all expanded from the same source.
    const pugi::xml_node root = document.append_copy(source);
    Expander().expandElement(root, file, values);
    // An included file may use a prefix that the including one does not declare.
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    setAttribute(root, "xmlns:gw", "urn:grottowhelm:bake");
    return document;
}

Values Expander::overlay(const Values& scope, pugi::xml_node element) {
    Values values = scope;
    // Looks in `scope`, not in `values`, so attributes of one element do not see each other: with
    // size 2 outside, size="${size}0" gives 20, and ${size} beside it still gives 2.
    for (const pugi::xml_attribute attribute : element.attributes())
        values[attribute.name()] = substitute(attribute.value(), scope);
    return values;
}

// The values grow along the way, so a default may use those before it but not those after it. Of
// two defaults for one name, the first counts.
Values Expander::withDefaults(Values values, pugi::xml_node root) {
    for (const pugi::xml_node defaults : root.children("gw:defaults"))
        for (const pugi::xml_attribute attribute : defaults.attributes())
            if (!values.contains(attribute.name()))
                values.emplace(attribute.name(), substitute(attribute.value(), values));
    return values;
}

void Expander::expandElement(pugi::xml_node element, const fs::path& file, const Values& values) {
    for (const pugi::xml_attribute attribute : element.attributes())
        substituteIn(attribute, values);
    // A fixed list, because pasting and removing change the children during the walk. Pasted nodes
    // are not visited again; they were expanded with their own values.
    const std::vector<pugi::xml_node> children(element.begin(), element.end());
    for (const pugi::xml_node child : children) {
        const std::string_view name = child.name();
        if (child.type() != pugi::node_element) {
            substituteIn(child, values);
        } else if (name == "xi:include") {
            paste(child, file, values);
            // Removed after the paste, which uses it to mark the place.
            element.remove_child(child);
        } else if (name == "gw:variant" || name == "gw:defaults") {
            element.remove_child(child);
        } else if (name.starts_with("gw:")) {
            throw BakeError("unknown element <{}>", name);
        } else {
            expandElement(child, file, values);
        }
    }
}

void Expander::paste(pugi::xml_node include, const fs::path& from, const Values& values) {
    const fs::path file =
        (from.parent_path() / substitute(include.attribute("href").value(), values)).lexically_normal();
    // Leaves just the parameters, so that href becomes neither a value for the file nor a part of
    // the identity below.
    include.remove_attribute("href");
    const Values inner = overlay(values, include);
    std::string identity = file.string();
    for (const pugi::xml_attribute attribute : include.attributes())
        identity += fmt::format(" {}={}", attribute.name(), inner.at(attribute.name()));
    if (pastedDefinitions_.contains(identity))
        return;

    blaming(file.string(), [&] {
        // Erased again after expansion, so a file may be included twice side by side but not from
        // within itself.
        if (!openFiles_.insert(file).second)
            throw BakeError("includes itself");
        const pugi::xml_document document = loadXml(file);
        const pugi::xml_node root = document.document_element();
        expandElement(root, file, withDefaults(inner, root));
        openFiles_.erase(file);
        // Tested after expansion, when nested includes have become their content and the gw:
        // elements are gone.
        if (holdsOnlyDefinitions(root))
            pastedDefinitions_.insert(identity);
        for (const pugi::xml_node child : root.children())
            if (!isCaption(child.name()))
                include.parent().insert_copy_before(child, include);
    });
}

} // namespace gw::bake
