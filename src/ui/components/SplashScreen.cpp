/*
 * Shows a plate that is invisible until show() makes it grow and fade in together. When the growth
 * ends the texts are written, and then onCompleteFunction runs, so its handler finds them in
 * place. The amount lives in scrText, which lets updateText be called before its field exists.
 */
#include "ui/components/SplashScreen.h"

#include "Fonts.h"
#include "Model.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Seconds kGrow = 1s;

/// A line of the end plate: its size, and how far below the plate's centre its own centre lies.
struct TextRow {
    double size, drop;
};
constexpr TextRow kSpinsRow{90, -115}, kPayRow{100, 10}, kAmountRow{120, 90};

} // namespace

SplashScreen::SplashScreen(int type, std::string text) : scrText(std::move(text)) {
    // The node's name is also the key into the atlas, so these spellings are tied to the pictures.
    name = type == VULKANO_START ? "volkano_start" : "volcano_end";
    splashScreen = centered(addAt<Image>(Model::CP, AssetsVulcano::getAtlasVulkano().getTexture(name)));
    splashScreen->alpha = 0;
}

void SplashScreen::show() {
    splashScreen->setScale(0);
    splashScreen->tween(kGrow).alpha(1);
    splashScreen->tween(kGrow, Ease::InOutBack).scale(1).then([this] {
        if (!scrText.empty())
            addTexts();
        if (onCompleteFunction)
            onCompleteFunction();
    });
}

void SplashScreen::addTexts() {
    // Each line is as wide as the plate.
    const double width = splashScreen->texture.width;
    // Turns a row's centre into a top edge: kPayRow starts at 10 - 100 / 2 = -40 and so ends 60
    // below the plate's centre.
    const auto write = [this, width](const std::string& text, TextRow row) {
        return addAt<TextField>(Model::CP + Point{-width / 2, row.drop - row.size / 2}, width, row.size, text,
                                Fonts::kGold, row.size, Fonts::kGoldColor);
    };
    write("PAY", kPayRow);
    strText1 = write(scrText, kAmountRow);
    // Writes one less than currentGame: 11 gives 10.
    write(std::to_string(Model::getInstance().activeVulkanGame.currentGame - 1), kSpinsRow);
}

void SplashScreen::updateText(std::int64_t val) {
    scrText = std::to_string(val);
    if (strText1)
        strText1->setText(scrText);
}

} // namespace gw
