/*
 * Finds the screens in view by walking the stage's node trees, and finds changed settings by
 * comparing two snapshots. A caller takes `readChoices` before an action and hands the result to
 * `noteChanges` afterwards. Nothing is remembered between calls, so a screen that stays open is
 * reported again by the next `noteShownScreens`.
 */
#include "soak/Sights.h"

#include "aplay/AutoPlayController.h"
#include "objects/vo/UIOptionsVO.h"
#include "platform/widgets/Alert.h"
#include "screens/PanelPage.h"
#include "soak/Module.h"
#include "ui/components/tabs/TabBarLayerBase.h"

#include <cxxabi.h>

namespace gw::soak {
namespace {

std::string classOf(const Node& node) {
    // The demangler allocates the name with malloc, so it has to be released with `free`, not
    // `delete`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name.get();
    // Keeps what follows the last colon: "gw::PanelPage" gives "PanelPage". Without a colon,
    // `rfind` returns npos, adding 1 wraps to 0, and the whole name stays.
    return std::string(full.substr(full.rfind(':') + 1));
}

// A node that is hidden, still fading, untouchable or empty is skipped together with all below it,
// so a screen counts only once it is fully there. A match does not end the walk, and an alert
// inside a panel is noted as well.
void noteScreensIn(const Node& node, Journal& journal) {
    if (!node.visible || node.alpha < 1 || !node.touchable || node.children().empty())
        return;
    if (const auto* alert = dynamic_cast<const Alert*>(&node))
        journal.reach("alert: " + alert->title());
    else if (node.name.ends_with("_view"))
        journal.reach("launcher: " + node.name);
    else if (dynamic_cast<const PanelPage*>(&node) || dynamic_cast<const TabBarLayerBase*>(&node))
        journal.reach("panel: " + classOf(node));
    for (const Ptr<Node>& child : node.children())
        noteScreensIn(*child, journal);
}

} // namespace

void noteShownScreens(Stage& stage, Journal& journal) {
    noteScreensIn(stage.root(), journal);
    noteScreensIn(stage.dialogs(), journal);
}

Choices readChoices() {
    const Module module;
    const AutoplayOptionsVO& autoplay = AutoPlayController::getInstance().autoplayOptions;
    // `noteChanges` pairs entries by position, so the list must have the same length and order at
    // every call. Switches are stored as 0 or 1.
    return {{"lines", module.bet().lines},
            {"line bet", module.bet().perLine},
            {"coin value", module.coin()},
            {"autoplay", autoplay.isActivate},
            {"autoplay rounds", autoplay.autoplay_rounds},
            {"stop on any win", autoplay.stop_if_any_win},
            {"stop on bonus", autoplay.stop_if_free_spins},
            {"stop on win over", autoplay.stop_if_single_win_more},
            {"stop on credit below", autoplay.stop_if_credit_decreases},
            {"stop on credit over", autoplay.stop_if_credit_increases},
            {"button size", UIOptionsVO::currentType},
            {"show lines up", UIOptionsVO::isLinesUpShow},
            {"show bet up", UIOptionsVO::isBetUpShow},
            {"show double", UIOptionsVO::isDoubleShow},
            {"show share", UIOptionsVO::isShareShow}};
}

void noteChanges(const Choices& before, Journal& journal) {
    const Choices now = readChoices();
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].second != before[i].second)
            journal.reach(std::string("setting: ") + now[i].first);
}

} // namespace gw::soak
