/*
 * Parses AMF3 by recursive descent: value reads a marker and either finishes a simple value or
 * hands a container to referable, whose content may call value again. Texts, referables and traits
 * each have a table filled in the order of the input, and a later reference is an index into it,
 * so the order in which entries are made matters. A failed check throws Malformed out of all
 * levels at once, and read turns it into an empty result.
 */
#include "filestorage/amf3/Reader.h"

#include <bit>
#include <deque>

namespace gw::amf3 {
namespace {

/// Thrown and caught within this file.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

struct Traits {
    Text className;
    bool dynamic = false;
    std::vector<Text> sealedNames;
};

// A count in the input never reserves anything. Each item takes at least a byte, so a false count runs
// into the end of the input.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Document readAll() {
        document_.root = value();
        require(rest_.empty());
        return std::move(document_);
    }

private:
    std::string_view take(std::size_t count) {
        // All input is consumed through here, so this one check stops every read past the end.
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint64_t bigEndian(std::size_t size) {
        std::uint64_t bits = 0;
        for (const char part : take(size))
            bits = bits << 8 | static_cast<std::uint8_t>(part);
        return bits;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bigEndian(1)); }
    double real() { return std::bit_cast<double>(bigEndian(8)); }

    /// Up to three bytes of seven bits, whose top bit asks for more, and then one of eight.
    std::uint32_t u29() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t part = byte();
            bits = bits << 7 | (part & 0x7F);
            if (part < 0x80)
                return bits;
        }
        // Three times seven bits and these eight make 29. Shorter numbers end in the loop: the
        // bytes 81 00 give 1 << 7 | 0, or 128.
        return bits << 8 | byte();
    }

    template <class Table>
    static const auto& lookUp(const Table& table, std::uint32_t index) {
        require(index < table.size());
        return table[index];
    }

    Text text() {
        const std::uint32_t header = u29();
        if ((header & 1) == 0)
            return lookUp(texts_, header >> 1);
        // The empty text has no place in the table; listing it would shift the index of every
        // later text.
        if (header == 1)
            return empty_;
        return texts_.emplace_back(makeText(take(header >> 1)));
    }

    Value value() {
        const auto marker = static_cast<Marker>(byte());
        switch (marker) {
        case Marker::Undefined:
            return Undefined{};
        case Marker::Null:
            return Null{};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            // For -1 the 29 bits are all ones: shifted up they read as -8, and the signed shift
            // back gives -1.
            return static_cast<std::int32_t>(u29() << 3) >> 3; // Extends the sign of 29 bits.
        case Marker::Double:
            return real();
        case Marker::String:
            return text();
        default:
            require(marker <= Marker::Dictionary);
            return referable(marker);
        }
    }

    Value referable(Marker marker) {
        const std::uint32_t header = u29();
        if ((header & 1) == 0)
            return lookUp(referables_, header >> 1);
        // A date is no node, yet it takes a place in the table that containers use, and a later
        // reference may name it.
        if (marker == Marker::Date)
            return referables_.emplace_back(Date{real()});

        // It is listed before its content is read, as the content may refer back to it.
        const NodeId id = document_.add({});
        referables_.emplace_back(id);
        require(++depth_ <= kMaxDepth);
        // The content goes into a local node because nested values append to the document and may
        // move its nodes; the id then says where to store the result.
        Node node{.type = marker};
        content(node, header >> 1);
        --depth_;
        document_[id] = std::move(node);
        return id;
    }

    void content(Node& node, std::uint32_t count) {
        switch (node.type) {
        case Marker::XmlDocument:
        case Marker::Xml:
        case Marker::ByteArray:
            node.text = makeText(take(count));
            return;
        case Marker::Object:
            objectContent(node, traits(count));
            return;
        case Marker::Array:
            namedMembers(node);
            break;
        default:
            node.flag = byte() != 0;
        }
        if (node.type == Marker::ObjectVector)
            node.text = text();
        // A dictionary counts pairs. The count has at most 28 bits, so doubling it cannot
        // overflow.
        for (auto left = node.type == Marker::Dictionary ? 2 * count : count; left > 0; --left)
            node.items.push_back(item(node.type));
    }

    Value item(Marker container) {
        switch (container) {
        case Marker::IntVector:
            return static_cast<std::int32_t>(bigEndian(4));
        case Marker::UintVector:
            // Value has no unsigned type, and a double holds all 32 bits exactly, where an int32
            // would turn large items negative.
            return static_cast<double>(bigEndian(4));
        case Marker::DoubleVector:
            return real();
        default:
            return value();
        }
    }

    /// From its lowest bit up, `header` says: given here, externalizable, dynamic; then the sealed count.
    const Traits& traits(std::uint32_t header) {
        // After the shift in referable, an object header of 0b1011 arrives as 0b101: traits given
        // here, dynamic, no sealed members.
        if ((header & 1) == 0)
            return lookUp(traits_, header >> 1);
        require((header & 2) == 0);
        Traits& result = traits_.emplace_back(Traits{text(), (header & 4) != 0});
        for (auto left = header >> 3; left > 0; --left)
            result.sealedNames.push_back(text());
        return result;
    }

    void objectContent(Node& node, const Traits& shape) {
        node.text = shape.className;
        node.flag = shape.dynamic;
        node.sealedCount = shape.sealedNames.size();
        for (const Text& name : shape.sealedNames)
            node.members.push_back({name, value()});
        if (shape.dynamic)
            namedMembers(node);
    }

    void namedMembers(Node& node) {
        // The list has no count: an empty name ends it, and an array without a named part still
        // has that one empty name.
        for (Text name = text(); !name->empty(); name = text())
            node.members.push_back({name, value()});
    }

    std::string_view rest_;
    Document document_;
    int depth_ = 0;
    const Text empty_ = makeText("");
    std::vector<Text> texts_;
    std::vector<Value> referables_;
    /// A deque, as traits stay in use while nested objects add more.
    std::deque<Traits> traits_;
};

} // namespace

std::optional<Document> read(std::string_view bytes) {
    try {
        return Reader(bytes).readAll();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace gw::amf3
