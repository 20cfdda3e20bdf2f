#include "game/results/ResultsVisualHandler.h"

#include "game/core/ShowObject.h"

namespace game {

void ResultsVisualHandler::HideResultsScreen() {
    ShowObject(resultsUI, false);
}

}  // namespace game
