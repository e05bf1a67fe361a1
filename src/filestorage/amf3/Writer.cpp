/*
 * Walks the document from its root and appends the encoding of each value it meets, so nodes that
 * nothing there refers to are left out. The indices of texts and referables are handed out in the
 * order of writing, which has to match the order in which Reader fills its tables. An excess of
 * size or depth sets failed_, and writeAll then discards the output.
 */
#include "filestorage/amf3/Writer.h"

#include <bit>
#include <map>

namespace gw::amf3 {
namespace {

constexpr std::size_t kU29Limit = 1 << 29;
constexpr std::int32_t kIntegerLimit = 1 << 28;

class Writer {
public:
    explicit Writer(const Document& document) : document_(document), nodeRefs_(document.nodes.size()) {}

    std::optional<std::string> writeAll() {
        value(document_.root);
        if (failed_)
            return std::nullopt;
        return std::move(out_);
    }

private:
    void byte(std::uint64_t bits) { out_ += static_cast<char>(bits); }
    void marker(Marker type) { byte(static_cast<std::uint8_t>(type)); }
    void real(double number) { bigEndian(std::bit_cast<std::uint64_t>(number), 8); }
    void reference(std::size_t index) { u29(index << 1); }
    void length(std::size_t count) { u29(count << 1 | 1); }

    void bigEndian(std::uint64_t bits, int size) {
        while (size-- > 0)
            byte(bits >> 8 * size);
    }

    void u29(std::size_t bits) {
        failed_ |= bits >= kU29Limit;
        // The last byte holds seven bits, or eight when it is the fourth.
        const int lastBits = bits >= 1 << 21 ? 8 : 7;
        // 128 skips the two higher groups and gives 81 00. From 2^21 on all four bytes are due,
        // even if the first group is zero: 2^21 itself gives 80 C0 80 00.
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (bits >> shift != 0 || lastBits == 8)
                byte(bits >> shift | 0x80);
        byte(bits & ((1U << lastBits) - 1));
    }

    void text(const Text& string) {
        // Null and empty are both written as length zero and get no index, as Reader lists no
        // empty text either.
        if (!string || string->empty())
            return length(0);
        // Known by address, so that a long text with many references is not compared again for each.
        const auto [entry, isNew] = textRefs_.emplace(string.get(), textRefs_.size());
        if (!isNew)
            return reference(entry->second);
        length(string->size());
        out_ += *string;
    }

    void value(const Value& any) {
        std::visit([this](const auto& held) { put(held); }, any);
    }

    void put(Undefined) { marker(Marker::Undefined); }
    void put(Null) { marker(Marker::Null); }
    void put(bool truth) { marker(truth ? Marker::True : Marker::False); }

    void put(std::int32_t integer) {
        // -2^28 still fits the signed 29 bits, but 2^28 does not and goes out as a double;
        // asNumber accepts both forms when the file is read again.
        if (integer < -kIntegerLimit || integer >= kIntegerLimit)
            return put(static_cast<double>(integer));
        marker(Marker::Integer);
        // The remainder keeps the low 29 bits, so -1 becomes 0x1FFFFFFF.
        u29(static_cast<std::uint32_t>(integer) % kU29Limit);
    }

    void put(double number) {
        marker(Marker::Double);
        real(number);
    }

    void put(const Text& string) {
        marker(Marker::String);
        text(string);
    }

    void put(Date date) {
        // Dates are never written as references, but Reader lists each one, so without this count
        // later references would point at the wrong entry.
        ++referables_;
        marker(Marker::Date);
        length(0);
        real(date.millis);
    }

    void put(NodeId id) {
        const Node& node = document_.nodes[id.index];
        marker(node.type);
        if (nodeRefs_[id.index])
            return reference(*nodeRefs_[id.index]);
        // The index is set before the content is written, so a cycle back to this node ends in a
        // reference instead of endless recursion.
        nodeRefs_[id.index] = referables_++;
        failed_ |= ++depth_ > kMaxDepth;
        if (!failed_)
            content(node);
        --depth_;
    }

    void content(const Node& node) {
        switch (node.type) {
        case Marker::XmlDocument:
        case Marker::Xml:
        case Marker::ByteArray:
            length(node.text ? node.text->size() : 0);
            out_ += node.text ? *node.text : "";
            return;
        case Marker::Object:
            return objectContent(node);
        case Marker::Array:
            length(node.items.size());
            namedMembers(node);
            break;
        default:
            length(node.items.size() / (node.type == Marker::Dictionary ? 2 : 1));
            byte(node.flag);
        }
        if (node.type == Marker::ObjectVector)
            text(node.text);
        for (const Value& each : node.items)
            item(node.type, each);
    }

    void item(Marker container, const Value& any) {
        switch (container) {
        case Marker::IntVector:
            // std::get throws if the item is of another type, so whoever fills an IntVector must
            // use 32-bit integers.
            return bigEndian(static_cast<std::uint32_t>(std::get<std::int32_t>(any)), 4);
        case Marker::UintVector:
            return bigEndian(static_cast<std::uint32_t>(std::get<double>(any)), 4);
        case Marker::DoubleVector:
            return real(std::get<double>(any));
        default:
            return value(any);
        }
    }

    // Two sealed members and the dynamic flag give 2 << 4 | 0b1011, or 43. The traits are spelled
    // out for each object, never as a reference, so no table of them is needed.
    void objectContent(const Node& node) {
        // The two low bits say that the object and its traits are given here; the fourth, that it is dynamic.
        u29(node.sealedCount << 4 | (node.flag ? 0b1011 : 0b0011));
        text(node.text);
        for (std::size_t i = 0; i < node.sealedCount; ++i)
            text(node.members[i].name);
        for (std::size_t i = 0; i < node.sealedCount; ++i)
            value(node.members[i].value);
        if (node.flag)
            namedMembers(node);
    }

    void namedMembers(const Node& node) {
        for (std::size_t i = node.sealedCount; i < node.members.size(); ++i) {
            text(node.members[i].name);
            value(node.members[i].value);
        }
        // An empty name closes the list, even when it had no members; Reader stops at it.
        length(0);
    }

    const Document& document_;
    std::string out_;
    bool failed_ = false;
    int depth_ = 0;
    std::size_t referables_ = 0;
    std::vector<std::optional<std::size_t>> nodeRefs_;
    std::map<const std::string*, std::size_t> textRefs_;
};

} // namespace

std::optional<std::string> write(const Document& document) {
    return Writer(document).writeAll();
}

} // namespace gw::amf3
