/*
 * Finds a perp's icon by using its id as the index into one of three lists, and runs group actions
 * over all three lists through one member-function pointer.
 */
#include "game/presentation/PerpEndIconHandler.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/combat/PerpManager.h"

namespace game {

void PerpEndIconHandler::Display(Icons& icons, PerpManager* perp) {
    if (!perp) return;
    const size_t at = static_cast<size_t>(perp->id);
    // The tests run left to right, so icons[at] is read only for an id within the list: with 3
    // icons, ids 0 to 2 pass and 3 logs the warning.
    if (perp->id < 0 || at >= icons.size() || !icons[at]) {
        engine::Log::Warning("PerpEndIconHandler: no icon for perp " + std::to_string(perp->id));
        return;
    }
    icons[at]->DisplayIcon(*perp, yOffset, zOffset);
}

void PerpEndIconHandler::DisplayArresstedIcon(PerpManager* perp) {
    Display(arresstedIcons, perp);
}

void PerpEndIconHandler::DisplayDeadIcon(PerpManager* perp) {
    Display(deadIcons, perp);
}

void PerpEndIconHandler::DisplaySurrenderIcon(PerpManager* perp) {
    Display(surrenderIcons, perp);
}

// Empty entries are skipped. The actions are virtual, so a derived icon's own version is the one
// called.
void PerpEndIconHandler::ForEachIcon(void (PerpEndIcon::*action)()) {
    for (Icons* icons : {&arresstedIcons, &deadIcons, &surrenderIcons})
        for (const auto& icon : *icons)
            if (PerpEndIcon* i = icon.TryGet()) (i->*action)();
}

void PerpEndIconHandler::ResetAllIcons() {
    ForEachIcon(&PerpEndIcon::ResetIcon);
}

void PerpEndIconHandler::HideRemainingIcons() {
    ForEachIcon(&PerpEndIcon::HideIcon);
}

void PerpEndIconHandler::ShowRemainingIcons() {
    ForEachIcon(&PerpEndIcon::ShowIcon);
}

}  // namespace game
