#include "game/hero/KorvanDeckManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"

namespace game {

void KorvanDeckManager::Awake() {
    maxCardsOnDisplay = static_cast<int>(cardPool.size());
    for (size_t i = 0; i < cardPool.size() && i < offScreenCardTransforms.size(); ++i)
        if (cardPool[i] && offScreenCardTransforms[i])
            cardPool[i]->transform()->SetPosition(offScreenCardTransforms[i]->position());
    if (altHandTransform) {
        altHandOriginPos = altHandTransform->localPosition;
        altHandOriginScale = altHandTransform->localScale;
    }
}

}  // namespace game
