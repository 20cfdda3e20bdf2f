#include "game/hero/CardManager.h"

namespace game {

void CardManager::StyleCard(const std::shared_ptr<BaseCard>& cardDetails) {
    cardInstance = cardDetails;
    if (game::StyleCard* face = styleCard.TryGet(); face && cardDetails) face->StyleTheCard(cardDetails);
}

}  // namespace game
