// An expanded SVG document stopped at one moment: its animations are applied and removed, and so are
// the definitions that nothing uses. That renders faster, and keeps a picture's place in the cache
// when something else changes in a shared file.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

namespace gw::bake {

class Snapshot {
public:
    Snapshot(const pugi::xml_document& source, double seconds);

    const pugi::xml_document& document() const { return document_; }

private:
    void applyAnimations(double seconds);
    void keep(pugi::xml_node element);
    void keepUrlsIn(std::string_view text);
    void removeUnused(pugi::xml_node parent);
    pugi::xml_node resolve(std::string_view reference) const;

    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> ids_;
    std::set<pugi::xml_node> used_;
    std::set<pugi::xml_node> ancestors_; // of used elements, which inherit from them
};

} // namespace gw::bake
