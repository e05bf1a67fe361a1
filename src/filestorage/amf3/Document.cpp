/*
 * Keeps the containers of an AMF3 value in one array, finds them by index, and looks up members by
 * name. Nodes are only appended here, so an id stays valid, whereas a pointer or reference to a
 * node may not outlive the next add.
 */
#include "filestorage/amf3/Document.h"

#include <algorithm>

namespace gw::amf3 {
namespace {

/// Of two members with one name, the later counts.
template <class Members>
auto findLast(Members& members, std::string_view name) {
    return std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return *m.name == name; });
}

} // namespace

Text makeText(std::string_view text) {
    return std::make_shared<const std::string>(text);
}

std::optional<double> asNumber(const Value& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return std::nullopt;
}

Value Node::get(std::string_view name) const {
    const auto member = findLast(members, name);
    return member == members.rend() ? Value{} : member->value;
}

void Node::set(std::string_view name, Value value) {
    if (const auto member = findLast(members, name); member != members.rend()) {
        member->value = std::move(value);
        return;
    }
    // Writer writes an object's members behind the sealed ones only when the flag is set, so
    // without this the new member would be lost.
    flag = true;
    members.push_back({makeText(name), std::move(value)});
}

NodeId Document::add(Node node) {
    nodes.push_back(std::move(node));
    return {nodes.size() - 1};
}

const Node* Document::node(const Value& value) const {
    const auto* id = std::get_if<NodeId>(&value);
    // The index is not checked, so an id must come from this document.
    return id ? &nodes[id->index] : nullptr;
}

std::optional<NodeId> Document::object(const Value& value) const {
    const Node* found = node(value);
    if (!found || found->type != Marker::Object)
        return std::nullopt;
    return std::get<NodeId>(value);
}

} // namespace gw::amf3
