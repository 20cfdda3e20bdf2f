/*
 * Moves a reel's card face on overlap and reports it to the machine while it rests on its pay
 * line.
 */
#include "game/encounter/ChanceCard.h"

#include "engine/object/GameObject.h"
#include "game/encounter/InterrogationManager.h"

namespace game {

void ChanceCard::SetCard() {
    if (cardName) cardName->SetText(card ? card->cardName : "");
    if (artwork) artwork->sprite = card ? card->artwork : "";
}

void ChanceCard::OnOverlapBegin2D(engine::Collider2D& other) {
    // Contact with any collider but the pay line sends the face up 2800 units.
    if (&other == winningCollider.TryGet()) return;
    transform()->localPosition.y += kStripLength;
}

void ChanceCard::OnOverlapStay2D(engine::Collider2D& other) {
    if (&other != winningCollider.TryGet()) return;
    if (InterrogationManager* machine = manager.TryGet()) machine->OnPayLine(*this);
}

}  // namespace game
