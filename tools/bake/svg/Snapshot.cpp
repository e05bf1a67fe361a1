/*
 * Copies the document, settles its animations for one moment, then marks what is in use and
 * deletes the rest. Marking starts from the root and the style sheets and follows href and url()
 * references through the ids collected at the start. Animations have to be applied before marking,
 * because the values that they write may contain references or collapse a scale.
 */
#include "bake/svg/Snapshot.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"
#include "bake/svg/Animation.h"

#include <algorithm>
#include <cmath>

namespace gw::bake {
namespace {

constexpr double kLeastScale = 1e-3;

std::string_view hrefOf(pugi::xml_node element) {
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

// The arguments of each call of `function` ("url(") in `text`.
std::vector<std::string> argumentsOf(std::string_view function, std::string_view text,
                                     std::string_view separators) {
    // An unclosed call yields the rest of the text, since the length is then cut to what is left.
    std::vector<std::string> arguments;
    for (size_t start = text.find(function); start != std::string_view::npos;
         start = text.find(function, start)) {
        start += function.size();
        for (std::string& argument : split(text.substr(start, text.find(')', start) - start), separators))
            arguments.push_back(std::move(argument));
    }
    return arguments;
}

// What is scaled to nothing is simply not seen in a browser, but librsvg refuses the whole document.
void hideIfCollapsed(pugi::xml_node element) {
    // Either factor is enough: "scale(1 0)" gives 1 and 0, and the element is hidden.
    const auto factors = argumentsOf("scale(", element.attribute("transform").value(), ", \t\n");
    if (std::any_of(factors.begin(), factors.end(), [](const std::string& factor) {
            return std::abs(std::atof(factor.c_str())) < kLeastScale;
        })) {
        element.remove_attribute("transform");
        setAttribute(element, "style", "display:none");
    }
}

} // namespace

Snapshot::Snapshot(const pugi::xml_document& source, double seconds) {
    document_.reset(source);
    const pugi::xml_node root = document_.document_element();
    std::vector<pugi::xml_node> styleSheets;
    for (const pugi::xml_node element : elementsOf(root)) {
        // Animations are left out because applyAnimations deletes them, which would leave a dead
        // handle in the map.
        if (element.attribute("id") && !Animation::isAnimation(element))
            ids_.emplace(element.attribute("id").value(), element); // of two alike, the first counts
        if (std::string_view(element.name()) == "style")
            styleSheets.push_back(element);
    }
    applyAnimations(seconds);
    keep(root);
    // A sheet inside <defs> is not reached from the root, yet its rules and the url() references
    // in them may apply anywhere.
    for (const pugi::xml_node styleSheet : styleSheets)
        keep(styleSheet);
    removeUnused(root);
}

void Snapshot::applyAnimations(double seconds) {
    // Sorted by begin time, with equal keys in order of insertion. Begins of -3 and -1 both count
    // as 0, so document order decides between them.
    std::multimap<double, std::pair<std::string, Animation>> running;
    std::vector<pugi::xml_node> elements = elementsOf(document_.document_element());
    std::erase_if(elements, [](pugi::xml_node element) { return !Animation::isAnimation(element); });
    for (const pugi::xml_node element : elements) {
        // Without an href, an animation acts on its parent.
        const pugi::xml_node target = hrefOf(element).empty() ? element.parent() : resolve(hrefOf(element));
        const std::string label =
            fmt::format("<{}> of {} on {}", element.name(), element.attribute("attributeName").value(),
                        target.attribute("id").as_string(target.name()));
        const Animation animation = blaming(label, [&] { return Animation(element, target); });
        // What begins later is laid on top; among those running from the start, document order decides.
        if (const auto begin = animation.beginBefore(seconds))
            running.emplace(std::max(*begin, 0.0), std::pair(label, animation));
    }
    for (const auto& entry : running)
        blaming(entry.second.first, [&] { entry.second.second.apply(seconds); });
    // Waits until every value is written, and goes backwards so that an animation nested in
    // another is removed before the outer one takes it along.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        element->parent().remove_child(*element);
}

void Snapshot::keep(pugi::xml_node element) {
    // Also ends the recursion when references form a circle.
    if (!used_.insert(element).second)
        return;
    // Stops at the first ancestor already recorded, as those above it were recorded with it.
    for (pugi::xml_node parent = element.parent(); parent && ancestors_.insert(parent).second;)
        parent = parent.parent();
    hideIfCollapsed(element);
    if (!hrefOf(element).empty())
        keep(resolve(hrefOf(element)));
    for (const pugi::xml_attribute attribute : element.attributes())
        keepUrlsIn(attribute.value());
    // Definitions and symbols count once something refers to them, which brings them here directly
    // through resolve.
    for (const pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        if (child.type() != pugi::node_element)
            keepUrlsIn(child.value());
        else if (name != "defs" && name != "symbol" && name != "title")
            keep(child);
    }
}

void Snapshot::keepUrlsIn(std::string_view text) {
    // Splitting at quotes makes url('#glow') and url(#glow) the same reference.
    for (const std::string& reference : argumentsOf("url(", text, "'\""))
        keep(resolve(reference));
}

void Snapshot::removeUnused(pugi::xml_node parent) {
    const std::string_view name = parent.name();
    // Whitespace matters inside these; elsewhere, text and comments are dropped.
    const bool holdsText = name == "text" || name == "tspan" || name == "textPath" || name == "style";
    const std::vector<pugi::xml_node> children(parent.begin(), parent.end());
    for (const pugi::xml_node child : children) {
        // An ancestor that is not itself used, such as <defs>, stays as a shell around its used
        // children.
        if (used_.contains(child) || ancestors_.contains(child))
            removeUnused(child);
        else if (child.type() == pugi::node_element || !holdsText)
            parent.remove_child(child);
    }
}

// Only "#id" forms can be found, so a reference to another file throws as well.
pugi::xml_node Snapshot::resolve(std::string_view reference) const {
    const auto found = reference.starts_with('#') ? ids_.find(reference.substr(1)) : ids_.end();
    if (found == ids_.end())
        throw BakeError("the reference \"{}\" leads to no element of the document", reference);
    return found->second;
}

} // namespace gw::bake
