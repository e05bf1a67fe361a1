/*
 * Builds a dialog on the stage's dialog layer, sizing its panel from the text and buttons it has
 * to hold. The constructor makes the buttons first, since their width helps to decide the panel's,
 * then stacks title, message and buttons downwards and scales the finished panel to fit the stage.
 * Pressing a button releases the dialog and then runs that button's callback, if it has one.
 */
#include "platform/widgets/Alert.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/ThemedButton.h"

#include <algorithm>

namespace gw {
namespace {

constexpr double kShade = 0.6;
constexpr double kPanelCorner = 56;
constexpr Point kPadding{60, 44};
constexpr double kGap = 22;
constexpr double kLeastWidth = 400;
/// Longer lines wrap.
constexpr double kWidestLine = 880;
constexpr double kTitleSize = 42;
constexpr Color kTitleColor = 0xFFD65A;
constexpr double kMessageSize = 50;
/// The share of the stage that a dialog may take; a larger one is drawn smaller.
constexpr double kLargestShare = 0.96;
constexpr double kPopFrom = 0.85;
constexpr Seconds kPopTime = 0.18s;

} // namespace

Ptr<Alert> Alert::show(std::string message, std::string title, std::vector<Choice> choices) {
    // A finger that is already down must not press what now lies under the dialog.
    Stage::current().cancelTouch();
    return Stage::current().dialogs().add<Alert>(std::move(message), std::move(title), std::move(choices));
}

bool Alert::anyOpen() {
    const auto& dialogs = Stage::current().dialogs().children();
    // The layer may hold other kinds of node, so only those that really are an Alert count.
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const Ptr<Node>& dialog) { return dynamic_cast<const Alert*>(dialog.get()); });
}

Alert::Alert(std::string message, std::string title, std::vector<Choice> choices)
    : message_(std::move(message)), title_(std::move(title)) {
    Stage& stage = Stage::current();
    const Theme& theme = Theme::current();
    const auto font = stage.font(theme.textFont);
    const auto buttons = makeButtons(std::move(choices));

    const auto lines = font->wrap(message_, kMessageSize, kWidestLine);
    double inner =
        std::max({kLeastWidth, buttons->width(), stage.font(theme.titleFont)->measure(title_, kTitleSize)});
    // The cap keeps the message from widening the panel beyond kWidestLine; wide buttons or a long
    // title still can.
    for (const std::string_view line : lines)
        inner = std::max(inner, std::min(font->measure(line, kMessageSize), kWidestLine));

    add<Quad>(stage.width(), stage.height(), kBlack, 0)->tween(kPopTime).alpha(kShade);
    // The panel starts without a size, which is known only once its content has been laid out.
    const auto panel = addAt<NineSlice>({stage.width() / 2, stage.height() / 2},
                                        theme.skin.getTexture("panel"), kPanelCorner, Point{});
    Point next = kPadding;
    if (!title_.empty()) {
        panel->addAt<TextField>(next, inner, kTitleSize, title_, theme.titleFont, kTitleSize, kTitleColor);
        next.y += kTitleSize + kGap;
    }
    // With a title and two lines of message, the title starts at 44, the message at 44 + 42 + 22 =
    // 108 and the buttons at 108 + 100 + 22 = 230.
    const double messageHeight = static_cast<double>(lines.size()) * kMessageSize;
    panel->addAt<TextField>(next, inner, messageHeight, message_, theme.textFont, kMessageSize);
    next.y += messageHeight + kGap;
    panel->addChild(buttons)->moveTo({next.x + (inner - buttons->width()) / 2, next.y});

    panel->size = {inner + 2 * kPadding.x, next.y + buttons->height() + kPadding.y};
    // With its pivot in the middle, the panel sits centred on the stage and pops about its own
    // centre.
    panel->pivotX = panel->size.x / 2;
    panel->pivotY = panel->size.y / 2;
    // The tightest limit wins: a panel 1000 wide on a stage 800 wide is drawn at no more than 0.96
    // * 800 / 1000 = 0.768.
    const double scale = std::min({theme.dialogScale, kLargestShare * stage.width() / panel->size.x,
                                   kLargestShare * stage.height() / panel->size.y});
    panel->setScale(scale * kPopFrom);
    panel->tween(kPopTime, Ease::OutBack).scale(scale);
}

Ptr<Node> Alert::makeButtons(std::vector<Choice> choices) {
    auto row = make();
    double left = 0;
    for (Choice& choice : choices) {
        const auto button = row->addAt<ThemedButton>({left, 0}, choice.label);
        // Each button starts one gap after the end of the one before, whatever the widths of their
        // labels.
        left += button->width() + kGap;
        button->triggered.connect(*this, [this, chosen = std::move(choice.chosen)] {
            release();
            if (chosen)
                chosen();
        });
    }
    return row;
}

} // namespace gw
