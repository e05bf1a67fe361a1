/*
 * Tests the save file as a sequence of runs over one in-memory storage and a virtual clock.
 * Destroying the SaveController and building another stands for a restart, so a value that comes
 * back must have passed through the file. Between runs the tests replace the file's bytes or edit
 * them through the AMF3 reader and writer. They check what a first run writes, what is kept from
 * older or partly bad files, and where a file goes that cannot be loaded.
 */
#include "filestorage/SaveController.h"

#include "Bytes.h"
#include "filestorage/amf3/Reader.h"
#include "filestorage/amf3/Writer.h"
#include "objects/vo/UIOptionsVO.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/VirtualRuntime.h"

#include <gmock/gmock.h>

#include <cmath>

namespace gw {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// 300'000'000 is beyond the largest AMF3 integer, 2^28 - 1, but fits the vector of 32-bit integers
// that holds the medals.
const AchieveSave kCounts{7, {1, 2, 3, 4, 5, 300'000'000}};

// The runtime is declared before the controller, so it is destroyed after it and outlives each
// restart.
class SaveFile : public testing::Test {
protected:
    SaveFile() {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    ~SaveFile() override {
        UIOptionsVO::reset();
        // The sink appends to log, which is destroyed right after this body and before the
        // controller, so it has to be replaced here.
        setLogSink({});
    }

    // The old controller goes before the new one is built, and the static UI options are reset in
    // between, so that they cannot carry a value past the file.
    void restart() {
        save.reset();
        UIOptionsVO::reset();
        save.emplace("gwh", 1500);
    }

    /// Leaves a file in which every value differs from that of a first run.
    void playAWhile() {
        restart();
        runtime.setNow(kBonusTime);
        save->updateSaveObject(1000.07);
        save->addBonus(300, kBonusTime);
        save->setAchievesToSave(kCounts);
        save->setSharedFlag(0);
        save->setSharedFlag(1);
        // The first question about a tip answers false and also records the tip as shown.
        EXPECT_FALSE(save->checkTipIsShowed("buycoins"));
        UIOptionsVO::currentType = UIOptionsVO::LITTLE_MOBILE_UI;
        UIOptionsVO::isLinesUpShow = UIOptionsVO::isBetUpShow = false;
        UIOptionsVO::isDoubleShow = UIOptionsVO::isShareShow = false;
        save->updateUIConfigAndSave();
        // Moves the clock past the bonus, so that a fallback to the present time cannot pass for
        // the saved date.
        runtime.setNow(kBonusTime + 1000);
    }

    template <class Change>
    void editFile(Change change) {
        // Needs a readable file with an object at its root; otherwise value() or std::get throws
        // and the test fails.
        amf3::Document document = amf3::read(file()).value();
        change(document, std::get<amf3::NodeId>(document.root));
        file() = amf3::write(document).value();
    }

    void setInFile(std::string_view key, const amf3::Value& value) {
        editFile([&](amf3::Document& document, amf3::NodeId root) { document[root].set(key, value); });
    }

    std::string& file() { return runtime.storage().files["gwh"]; }

    static constexpr UnixMillis kBonusTime = VirtualRuntime::kStartTime + 123;
    VirtualRuntime runtime;
    std::optional<SaveController> save;
    std::vector<std::string> log;
};

TEST_F(SaveFile, AFirstRunWritesItsRecordAtOnce) {
    EXPECT_EQ(SaveController::getInstance(), nullptr);
    EXPECT_THAT(log, Contains("Error save controller no instance"));
    restart();
    EXPECT_EQ(SaveController::getInstance(), &*save);

    const std::string zero = bytes({0x04, 0x00});
    const std::string yes = bytes({0x03});
    // Comparing all the bytes also pins the order of the keys and the number types. The money is a
    // double although 1500 would fit an integer, and the medals' 0x0D counts six entries of 4
    // bytes, the 24 zeros.
    EXPECT_EQ(file(), dynamicObject(name("currentMoney") + bytes({0x05, 0x40, 0x97, 0x70, 0, 0, 0, 0, 0}) +
                                    name("lastTimeBonus") +
                                    bytes({0x08, 0x01, 0x42, 0x78, 0xD0, 0xCF, 0xE2, 0xA0, 0x00, 0x00}) +
                                    name("currentType") + zero + name("isLinesUpShow") + yes +
                                    name("isBetUpShow") + yes + name("isDoubleShow") + yes +
                                    name("isShareShow") + yes + name("currentAchives") +
                                    dynamicObject(name("ownedMain") + zero + name("ownedMedals") +
                                                  bytes({0x0D, 0x0D, 0x00}) + std::string(24, '\0')) +
                                    name("isFacebookShared") + zero + name("isTwitterShared") + zero +
                                    name("showedTipsString") + bytes({0x06, 0x01})));
}

TEST_F(SaveFile, EveryChangeOutlivesTheRun) {
    playAWhile();
    restart();
    EXPECT_EQ(save->getMoneyFromSave(), 1300.07);
    EXPECT_EQ(save->getLastBonusPickDate(), kBonusTime);
    EXPECT_EQ(save->getAchievesFromSave(), kCounts);
    EXPECT_THAT(save->getSharedFlags(), ElementsAre(1, 1));
    EXPECT_TRUE(save->checkTipIsShowed("buycoins"));
    // "coins" was not asked about before, but it is found inside "buycoins". It therefore adds
    // nothing, and the text later reads "buycoins_help_".
    EXPECT_TRUE(save->checkTipIsShowed("coins"));
    EXPECT_FALSE(save->checkTipIsShowed("help"));
    EXPECT_THAT(file(), HasSubstr("buycoins_help_"));
    EXPECT_EQ(UIOptionsVO::currentType, UIOptionsVO::LITTLE_MOBILE_UI);
    EXPECT_FALSE(UIOptionsVO::isLinesUpShow || UIOptionsVO::isBetUpShow || UIOptionsVO::isDoubleShow ||
                 UIOptionsVO::isShareShow);
}

TEST_F(SaveFile, AnOlderSealedFileIsCompletedAndKeepsItsUnknownKeys) {
    // A dictionary whose key is a reference to object 0, the root itself. It survives a rewrite
    // only if references are kept and the root stays first.
    const std::string unknown = name("future") + bytes({0x11, 0x03, 0x00, 0x0A, 0x00, 0x0C, 0x03, 0x2A});
    // currentMoney is a sealed member here, so its value 99 follows the member name directly, and
    // the other keys come after it as dynamic members.
    file() = bytes({0x0A, 0x1B, 0x01}) + name("currentMoney") + bytes({0x04, 0x63}) + unknown +
             name("currentAchives") + dynamicObject(name("streak") + bytes({0x04, 0x09})) + bytes({0x01});
    restart();
    EXPECT_EQ(save->getMoneyFromSave(), 99);
    EXPECT_THAT(file(), HasSubstr("isTwitterShared"));

    // Storing the counts fills in the existing object, so its unknown "streak" has to remain
    // beside them.
    save->setAchievesToSave(kCounts);
    restart();
    EXPECT_EQ(save->getAchievesFromSave(), kCounts);
    EXPECT_THAT(file(), HasSubstr(unknown));
    EXPECT_THAT(file(), HasSubstr(name("streak") + bytes({0x04, 0x09})));
}

TEST_F(SaveFile, AFileThatOnlyLacksTheTipsIsNotRewritten) {
    restart();
    // The tips are the last key that a first run writes, so this removes them alone.
    editFile([](amf3::Document& document, amf3::NodeId root) { document[root].members.pop_back(); });
    restart();
    EXPECT_THAT(file(), testing::Not(HasSubstr("showedTipsString")));
    // There are only flags 0 and 1. Index 2 changes neither, but the call still writes the file,
    // and with it the key that was lacking.
    save->setSharedFlag(2);
    EXPECT_THAT(file(), HasSubstr("showedTipsString"));
    EXPECT_THAT(save->getSharedFlags(), ElementsAre(0, 0));
}

TEST_F(SaveFile, OneBadValueTakesItsFirstRunValueAndTheRestIsKept) {
    playAWhile();
    for (const amf3::Value& money :
         std::vector<amf3::Value>{-1, std::nan(""), HUGE_VAL, amf3::makeText("9"), amf3::Null{}}) {
        setInFile("currentMoney", money);
        restart();
        EXPECT_EQ(save->getMoneyFromSave(), 1500);
        EXPECT_EQ(save->getAchievesFromSave(), kCounts);
    }

    setInFile("lastTimeBonus", amf3::Date{std::nan("")});
    setInFile("currentType", 2);
    // A number is not taken for a boolean, so 0 gives the first-run value true, while the
    // untouched isBetUpShow keeps its saved false.
    setInFile("isLinesUpShow", 0);
    setInFile("isFacebookShared", 0.5);
    // A whole number stored as a double is accepted as a flag; the 0.5 above is not.
    setInFile("isTwitterShared", 1.0);
    // The last node is the medals' vector. With five entries instead of six all medals fall back
    // to zero, while the 7 beside them is kept.
    editFile([](amf3::Document& document, amf3::NodeId) { document.nodes.back().items.pop_back(); });
    restart();
    EXPECT_EQ(save->getLastBonusPickDate(), runtime.now());
    EXPECT_EQ(UIOptionsVO::currentType, UIOptionsVO::BIG_MOBILE_UI);
    EXPECT_TRUE(UIOptionsVO::isLinesUpShow && !UIOptionsVO::isBetUpShow);
    EXPECT_THAT(save->getSharedFlags(), ElementsAre(0, 1));
    EXPECT_EQ(save->getAchievesFromSave(), AchieveSave{7});
    // Bad values alone do not make a file damaged, so no copy is set aside.
    EXPECT_EQ(runtime.storage().files.size(), 1U);
}

TEST_F(SaveFile, EachDamagedFileIsKeptBesideTheNewOne) {
    playAWhile();
    // Cut short, empty, and well-formed but with an array as its root: each counts as damaged and
    // gets a name of its own.
    const std::string damaged[]{file().substr(0, 40), "", bytes({0x09, 0x01, 0x01})};
    for (const std::string& content : damaged) {
        file() = content;
        restart();
        EXPECT_EQ(save->getMoneyFromSave(), 1500);
    }
    using testing::Pair;
    EXPECT_THAT(runtime.storage().files,
                ElementsAre(Pair("gwh", HasSubstr("currentMoney")), Pair("gwh.damaged", damaged[0]),
                            Pair("gwh.damaged.2", damaged[1]), Pair("gwh.damaged.3", damaged[2])));
}

TEST_F(SaveFile, AnUnreadableFileIsNotOverwrittenEvenIfItCannotBeMovedAtFirst) {
    playAWhile();
    const std::string precious = file();
    // With both failing, the controller can neither load the file nor move it away, and must not
    // write over it.
    runtime.storage().failReads = runtime.storage().failWrites = true;
    restart();
    save->addBuyedMoney(1);
    EXPECT_THAT(log, Contains(HasSubstr("not written")));

    runtime.storage().failReads = runtime.storage().failWrites = false;
    save->addBuyedMoney(1);
    restart();
    // 1500 + 1 + 1: the coin added while nothing could be written was kept in memory. The write
    // that now succeeds first moves the old file aside.
    EXPECT_EQ(save->getMoneyFromSave(), 1502);
    EXPECT_EQ(runtime.storage().files["gwh.damaged"], precious);
}

} // namespace
} // namespace gw
