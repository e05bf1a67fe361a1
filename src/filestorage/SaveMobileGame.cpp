/*
 * Turns the game's record into the bytes of an AMF3 object and back. One list of keys and fields,
 * forEachKey, drives both directions, and the type of a field picks the take or toValue overload
 * that converts it. Decoding fills a copy and replaces the record only at the end. The parsed
 * document is kept, so encoding can lay the current fields over it and write the rest back.
 */
#include "filestorage/SaveMobileGame.h"

#include "filestorage/amf3/Reader.h"
#include "filestorage/amf3/Writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {
namespace {

using namespace amf3;

/// Up to here a double counts whole hundredths exactly.
constexpr double kMostMoney = 9e13;
/// The range of a date: a hundred million days either side of the epoch.
constexpr double kFarthestDate = 8.64e15;
constexpr int kButtonSizes = 2;
constexpr std::string_view kTipsKey = "showedTipsString";
constexpr std::string_view kPurchasesKey = "purchasesToCredit";
constexpr std::string_view kRankKey = "ownedMain";
constexpr std::string_view kMedalsKey = "ownedMedals";

// Each `take` sets a field from a value of the file and says whether the value was usable.

bool take(const Document&, const Value& value, double& money) {
    const auto number = asNumber(value);
    // An amount that is too large is cut down and not refused: 1e20 becomes 9e13 and still counts
    // as usable. A negative, infinite or NaN amount leaves the field alone.
    if (!number || !std::isfinite(*number) || *number < 0)
        return false;
    money = std::min(*number, kMostMoney);
    return true;
}

bool take(const Document&, const Value& value, std::int64_t& moment) {
    const auto* date = std::get_if<Date>(&value);
    // The comparison is negated so that NaN, for which it is false, is refused as well. The range
    // also keeps the cast below defined; the cast drops any fraction of a millisecond.
    if (!date || !(std::abs(date->millis) <= kFarthestDate))
        return false;
    moment = static_cast<std::int64_t>(date->millis);
    return true;
}

bool take(const Document&, const Value& value, int& count) {
    const auto number = asNumber(value);
    // Whole doubles pass, so 3.0 gives 3 and 2.5 is refused. NaN fails the first test, as it
    // differs from itself.
    if (!number || *number != std::floor(*number) || *number < 0 || *number > std::numeric_limits<int>::max())
        return false;
    count = static_cast<int>(*number);
    return true;
}

bool take(const Document&, const Value& value, bool& flag) {
    const auto* truth = std::get_if<bool>(&value);
    if (truth)
        flag = *truth;
    return truth != nullptr;
}

bool take(const Document&, const Value& value, std::string& string) {
    const auto* text = std::get_if<Text>(&value);
    if (text)
        string = **text;
    return text != nullptr;
}

bool take(const Document& document, const Value& value, AchieveSave& counts) {
    if (!document.object(value))
        return false;
    const Node& object = *document.node(value);
    // The counts are taken one by one, so usable ones stay set even when the result is false. A
    // longer list of medals is accepted and its surplus ignored; a shorter one is refused before
    // any medal is set.
    bool whole = take(document, object.get(kRankKey), counts.ownedMain);
    const Node* medals = document.node(object.get(kMedalsKey));
    if (!medals || medals->type == Marker::Dictionary || medals->items.size() < counts.ownedMedals.size())
        return false;
    for (std::size_t i = 0; i < counts.ownedMedals.size(); ++i)
        whole &= take(document, medals->items[i], counts.ownedMedals[i]);
    return whole;
}

// Each `toValue` gives what replaces `old` in the file.

template <class Plain>
Value toValue(Document&, const Value&, Plain plain) {
    return plain;
}

Value toValue(Document&, const Value&, std::int64_t moment) {
    return Date{static_cast<double>(moment)};
}

Value toValue(Document&, const Value&, const std::string& string) {
    return makeText(string);
}

Value toValue(Document& document, const Value& old, const AchieveSave& counts) {
    // Made from the old object, which may have unknown keys too.
    Node object = document.object(old) ? *document.node(old) : Node{};
    object.set(kRankKey, counts.ownedMain);
    object.set(kMedalsKey, document.add({.type = Marker::IntVector,
                                         .items = {counts.ownedMedals.begin(), counts.ownedMedals.end()}}));
    return document.add(std::move(object));
}

} // namespace

// Being a template on the record lets one list serve decode, which changes the fields, and encode,
// which is const. purchasesToCredit is absent because both treat it as optional.
template <class Record, class Visit>
void SaveMobileGame::forEachKey(Record& record, Visit visit) {
    visit("currentMoney", record.currentMoney);
    visit("lastTimeBonus", record.lastTimeBonus);
    visit("currentType", record.currentType);
    visit("isLinesUpShow", record.isLinesUpShow);
    visit("isBetUpShow", record.isBetUpShow);
    visit("isDoubleShow", record.isDoubleShow);
    visit("isShareShow", record.isShareShow);
    visit("currentAchives", record.currentAchives);
    visit("isFacebookShared", record.isFacebookShared);
    visit("isTwitterShared", record.isTwitterShared);
    visit(kTipsKey, record.showedTipsString);
}

SaveMobileGame::SaveMobileGame(double startMoney, std::int64_t now)
    : currentMoney(startMoney), lastTimeBonus(now) {
    document_.root = document_.add({});
}

SaveMobileGame::Decoded SaveMobileGame::decode(std::string_view bytes) {
    std::optional<Document> document = amf3::read(bytes);
    if (!document || !document->object(document->root))
        return Decoded::Damaged;

    // Fields with no usable value keep what this record holds now, and a Damaged result leaves
    // *this untouched.
    SaveMobileGame loaded = *this;
    loaded.document_ = std::move(*document);
    const Node& root = *loaded.document_.node(loaded.document_.root);
    bool whole = true;
    forEachKey(loaded, [&](std::string_view key, auto& field) {
        // Having shown no tips is not worth a write of its own.
        whole &= take(loaded.document_, root.get(key), field) || key == kTipsKey;
    });
    // Older files have none, and need no write for that.
    if (const Value purchases = root.get(kPurchasesKey); !std::holds_alternative<Undefined>(purchases))
        whole &= take(loaded.document_, purchases, loaded.purchasesToCredit);
    // Only the upper bound needs a test, as take has refused negatives: a 2 in the file gives way
    // to the present type.
    if (loaded.currentType >= kButtonSizes) {
        loaded.currentType = currentType;
        whole = false;
    }
    // A record that could never be written again would silently lose all later progress.
    if (!loaded.encode())
        return Decoded::Damaged;
    *this = std::move(loaded);
    return whole ? Decoded::Whole : Decoded::Mended;
}

std::optional<std::string> SaveMobileGame::encode() const {
    Document document = document_;
    const auto root = std::get<NodeId>(document.root);
    forEachKey(*this, [&](std::string_view key, const auto& field) {
        // The value is made in a statement of its own: toValue may add a node, which can move the
        // node array and leave a reference from document[root] dangling.
        Value value = toValue(document, document[root].get(key), field);
        document[root].set(key, std::move(value));
    });
    // Once the file has the key, it is written even when empty; otherwise the old purchases would
    // survive in the document and be loaded again.
    if (!purchasesToCredit.empty() || !std::holds_alternative<Undefined>(document[root].get(kPurchasesKey)))
        document[root].set(kPurchasesKey, makeText(purchasesToCredit));
    return amf3::write(document);
}

} // namespace gw
