// The record that the save file holds: one AMF3 object with these fields as its keys. A record that was
// read from a file also carries the keys that the game does not know, and writes them back.
#pragma once

#include "achieve/AchieveSave.h"
#include "filestorage/amf3/Document.h"

namespace gw {

class SaveMobileGame {
public:
    /// The record of a first run; `now` is in milliseconds since the Unix epoch.
    SaveMobileGame(double startMoney, std::int64_t now);

    double currentMoney;
    std::int64_t lastTimeBonus;
    int currentType = 0;
    bool isLinesUpShow = true;
    bool isBetUpShow = true;
    bool isDoubleShow = true;
    bool isShareShow = true;
    AchieveSave currentAchives;
    int isFacebookShared = 0;
    int isTwitterShared = 0;
    std::string showedTipsString;
    /// The packs whose consumption the store has been asked for and whose coins are not yet credited, one to
    /// a line: the id, a blank and the purchase's token. The key is written only once there has been one.
    std::string purchasesToCredit;

    enum class Decoded {
        Whole,
        /// A value was missing or unusable, and its field is as it was.
        Mended,
        /// The bytes hold no object, and the whole record is as it was.
        Damaged,
    };
    Decoded decode(std::string_view bytes);
    std::optional<std::string> encode() const;

private:
    /// Calls `visit(key, field)` for each key, in the order of a new file.
    template <class Record, class Visit>
    static void forEachKey(Record& record, Visit visit);

    amf3::Document document_;
};

} // namespace gw
