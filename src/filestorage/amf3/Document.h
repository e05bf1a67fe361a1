// An AMF3 value in memory, with all that is needed to write it back unchanged.
// Its containers may refer to each other in any way, cycles included, so the document owns them all and
// values name them by index. Texts are shared: a file that repeats one by reference holds it once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gw::amf3 {

/// The byte that opens each encoded value.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// Containers nested deeper than this are refused, which bounds the stack.
constexpr int kMaxDepth = 256;

using Text = std::shared_ptr<const std::string>;
Text makeText(std::string_view text);

struct Undefined {};
struct Null {};
struct Date {
    double millis;
};
struct NodeId {
    std::size_t index;
};
using Value = std::variant<Undefined, Null, bool, std::int32_t, double, Text, Date, NodeId>;

/// An integer or a double, as a double.
std::optional<double> asNumber(const Value& value);

struct Member {
    Text name;
    Value value;
};

/// A container, or a block of XML or bytes.
struct Node {
    Marker type = Marker::Object;
    /// Whether an object is dynamic, a vector is of fixed length, or a dictionary has weak keys.
    bool flag = false;
    /// The class of an object or of an object vector's items, or the content of a block. Null is empty.
    Text text;
    /// An object's members, the sealed ones first, or the named part of an array.
    std::vector<Member> members;
    std::size_t sealedCount = 0;
    /// The items of an array or a vector, or a dictionary's keys and values in turn. Those of an
    /// IntVector are integers; those of a UintVector and a DoubleVector are doubles.
    std::vector<Value> items;

    /// Undefined when there is no such member.
    Value get(std::string_view name) const;
    /// Replaces a member of an object, or adds it as a dynamic one.
    void set(std::string_view name, Value value);
};

struct Document {
    Value root;
    std::vector<Node> nodes;

    NodeId add(Node node);
    Node& operator[](NodeId id) { return nodes[id.index]; }
    /// Null when the value is no node.
    const Node* node(const Value& value) const;
    /// Nothing when the value is no object.
    std::optional<NodeId> object(const Value& value) const;
};

} // namespace gw::amf3
