/*
 * Writes the screen as text from the items of ScreenItems::Of, taking their order as it comes. One
 * pass appends the items and slips the fight in after the top ones; captions and notices follow at
 * the end.
 */
#include "app/ScreenListing.h"

#include <algorithm>

#include "app/ScreenItems.h"

namespace app {

namespace {
std::string LineOf(const ScreenSnapshot& snapshot, const ScreenItem& item) {
    const ScreenElement& e = snapshot.elements[item.element];
    return (e.Keyed() || e.kind == ScreenElement::Kind::Bar || e.kind == ScreenElement::Kind::Icon ? "  " : "") +
           item.plain + "\n";
}

std::string Fight(const FightPanel& fight) {
    std::string out;
    for (const FightPanel::Fighter& f : fight.fighters) out += "  " + ScreenItems::FighterLine(f) + "\n";
    if (!fight.status.empty()) out += fight.status + "\n";
    if (!fight.messages || fight.messages->empty()) return out;
    const std::vector<std::string>& messages = *fight.messages;
    out += "Messages:\n";
    // Taking the smaller of the two counts keeps the unsigned subtraction from wrapping: 9
    // messages start at index 3, while 4 messages start at 0.
    const size_t from = messages.size() - std::min(messages.size(), size_t{ScreenListing::kMessagesListed});
    for (size_t i = from; i < messages.size(); ++i) out += "  " + messages[i] + "\n";
    return out;
}
}  // namespace

std::string ScreenListing::Render(const ScreenSnapshot& snapshot, const std::vector<std::string>& notices) {
    const std::vector<ScreenItem> items = ScreenItems::Of(snapshot);
    std::string out;
    // Starts out true when there is no fight, which switches off both places that could write the
    // panel.
    bool panelDone = !snapshot.fight.shown;
    for (size_t i = 0; i < items.size(); ++i) {
        const ScreenItem& item = items[i];
        if (!panelDone && !item.top) {
            out += Fight(snapshot.fight);
            panelDone = true;
        }
        // The texts of a row group read as one line, as on the screen: a caption and its value together.
        const ScreenElement& e = snapshot.elements[item.element];
        if (e.row >= 0 && e.kind == ScreenElement::Kind::Text && i > 0 && !out.empty() && out.back() == '\n') {
            const ScreenElement& before = snapshot.elements[items[i - 1].element];
            if (before.row == e.row && before.kind == ScreenElement::Kind::Text &&
                items[i - 1].top == item.top) {
                // Trades the previous line's break for a space, so "Credits" and "1200" become
                // "Credits 1200". Requiring equal top flags keeps a text from being joined to the
                // panel's last line when the panel was written between the two.
                out.back() = ' ';
                out += item.plain + "\n";
                continue;
            }
        }
        out += LineOf(snapshot, item);
    }
    // Reached with the panel still unwritten when every item was a top one or there were no items.
    if (!panelDone) out += Fight(snapshot.fight);
    if (!snapshot.captions.empty()) out += snapshot.captions + "\n";
    for (const std::string& n : notices) out += "! " + n + "\n";
    return out;
}

}  // namespace app
