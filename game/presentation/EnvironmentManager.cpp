/*
 * Dresses the scene for a fight or a cut scene: finds the environment record, paints and places a
 * backdrop, and stands the perps in a layout drawn at random. SetUpEnvironment has to run before
 * MoveEnvironmentOnScreen, which takes its ambience from the loadingEnvironment and
 * isOutideEnvironment left by the former. Missing data never keeps figures out of the fight: they
 * fall back to a computed row, and each problem is logged once.
 */
#include "game/presentation/EnvironmentManager.h"

#include <string>

#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EnvironmentDatabase.h"

namespace game {

namespace {

// A missing table and an unknown id both come back as null, so callers handle one case.
std::shared_ptr<BaseEnvironment> FindEnvironment(int id) {
    EnvironmentDatabase* table = EnvironmentDatabase::Instance();
    return table ? table->FindByID(id) : nullptr;
}

// Any count other than 1, 2 or 3 gets the four-perp family, so five figures take four places at
// most from a four-place layout and the rest go to the row.
const std::vector<PerpLayoutPosition>& FamilyFor(const BaseEnvironment& environment, size_t figures) {
    switch (figures) {
        case 1:
            return environment.onePerpPositions;
        case 2:
            return environment.twoPerpPositions;
        case 3:
            return environment.threePerpPositions;
        default:
            return environment.fourPerpPositions;
    }
}

}  // namespace

void EnvironmentManager::ShowBackdrop(const BaseEnvironment& environment, engine::Vector3 environmentPos) {
    // Entry 1 of environmentReferences is the cut-scene backdrop; entry 0 serves all other types.
    const size_t r = environment.environmentType == EnvironmentType::CutScene ? 1 : 0;
    if (r >= environmentReferences.size()) {
        engine::Log::Error("EnvironmentManager: no backdrop " + std::to_string(r) + " for environment " +
                           std::to_string(environment.id));
        return;
    }
    const EnvironmentReferences& backdrop = environmentReferences[r];
    if (backdrop.backgroundRenderer)
        if (auto material = backdrop.backgroundRenderer->sharedMaterial())
            material->SetMainTexture(environment.textures.background);
    if (backdrop.rootObject) {
        backdrop.rootObject->SetActive(true);
        backdrop.rootObject->transform()->localPosition = environmentPos;
    }
}

void EnvironmentManager::SetUpEnvironment(const std::vector<engine::Ref<PerpManager>>& perps,
                                          int environmentID, engine::Vector3 environmentPos) {
    // Kept in a member for the ambience later on. It also holds the record alive while
    // PlaceFigures uses the layout pointer into it. An unknown id leaves it null, so no
    // environment ambience plays.
    loadingEnvironment = FindEnvironment(environmentID);
    if (!loadingEnvironment) {
        // The backdrop stays as it is, but the figures still come into the fight.
        ReportOnce(environmentID, -1,
                   "No environment is found by the id of: " + std::to_string(environmentID) +
                       "; the figures stand in a row");
        PlaceFigures(perps, nullptr);
        return;
    }
    const BaseEnvironment& environment = *loadingEnvironment;
    // Other environment types leave the flag as the last fight scene set it.
    if (environment.environmentType == EnvironmentType::FightScene)
        isOutideEnvironment = environment.isOutside;
    ShowBackdrop(environment, environmentPos);
    PlaceFigures(perps, PickLayout(environment, perps.size()));
}

// Returns null when the family is empty, which sends every figure to the row. A layout that is too
// short is still used: with 2 places for 3 figures, the first two take them and the third gets
// FallbackPosition(2).
const PerpLayoutPosition* EnvironmentManager::PickLayout(const BaseEnvironment& environment, size_t figures) {
    const std::vector<PerpLayoutPosition>& family = FamilyFor(environment, figures);
    const int count = static_cast<int>(figures);
    if (family.empty()) {
        ReportOnce(environment.id, count,
                   "Environment " + std::to_string(environment.id) + " has no layout for " +
                       std::to_string(count) + " figures; they stand in a row");
        return nullptr;
    }
    // The index must stay below the family's size, so this relies on Range leaving out its upper
    // bound: three layouts give 0 to 2.
    const auto& layout =
        family[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(family.size())))];
    if (layout.perpPositions.size() < figures)
        ReportOnce(environment.id, count,
                   "Environment " + std::to_string(environment.id) + " has a layout of " +
                       std::to_string(layout.perpPositions.size()) + " places for " + std::to_string(count) +
                       " figures; the others stand in a row");
    return &layout;
}

void EnvironmentManager::PlaceFigures(const std::vector<engine::Ref<PerpManager>>& perps,
                                      const PerpLayoutPosition* layout) {
    for (size_t i = 0; i < perps.size(); ++i) {
        PerpManager* figure = perps[i].TryGet();
        // A skipped figure still uses up its index, so the others keep their own places.
        if (!figure) continue;
        // The parent is set first because localPosition is measured from it.
        figure->transform()->SetParent(transform(), true);
        figure->transform()->localPosition = layout && i < layout->perpPositions.size()
                                                 ? layout->perpPositions[i].perpPosition
                                                 : FallbackPosition(i);
        // The plates stay hidden until the encounter shows them all.
        figure->SetUpStatusBar();
        if (figure->nameplate) figure->nameplate->gameObject()->SetActive(false);
    }
}

// Figures 0 to 3 stand at x = -9, -3, 3 and 9, centred on zero; a fifth would stand at 15.
engine::Vector3 EnvironmentManager::FallbackPosition(size_t figure) {
    // A row across the front of the scene, one step apart.
    return {static_cast<float>(figure) * 6.0f - 9.0f, 0, 0};
}

// The pair of id and figure count is the key, so the same environment can be reported again for
// another count. An unknown id uses -1, which no real count can equal.
void EnvironmentManager::ReportOnce(int environmentID, int figures, const std::string& text) {
    if (reported_.insert({environmentID, figures}).second) engine::Log::Error(text);
}

// Uses its own member, so a cut scene leaves the fight's record and ambience alone. An unknown id
// changes nothing on screen.
void EnvironmentManager::SetUpEnvironmentForCutscene(int environmentID, engine::Vector3 environmentPos) {
    cutSceneEnvironment = FindEnvironment(environmentID);
    if (cutSceneEnvironment) ShowBackdrop(*cutSceneEnvironment, environmentPos);
}

void EnvironmentManager::MoveEnvironmentOnScreen() {
    transform()->SetPosition(onScreenPos);
    transform()->SetRotation(engine::Quaternion::Euler(onScreenRot));
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The passing cars and ships belong to outdoor scenes only; the environment's own sound below
    // plays indoors too, if it names one.
    if (isOutideEnvironment) {
        audio->StartCarPassAmbience();
        audio->StartShipPassAmbience();
    }
    if (loadingEnvironment && !loadingEnvironment->environmentAmbientSfx.empty())
        audio->PlayEnvionmentAmbience(loadingEnvironment->environmentAmbientSfx);
}

void EnvironmentManager::CleanUpEnvironment() {
    for (const EnvironmentLayout& layout : environmentLayout) {
        if (layout.layoutRoot) layout.layoutRoot->SetActive(false);
        for (const LayoutVariations& variation : layout.layoutVariations) {
            // The first transform stands for its whole variation: hiding its parent hides
            // everything under that parent, so an empty list or first entry is passed over.
            if (variation.perpTransforms.empty() || !variation.perpTransforms.front()) continue;
            if (engine::GameObject* parent = variation.perpTransforms.front()->parent())
                parent->SetActive(false);
        }
    }
    for (const EnvironmentReferences& backdrop : environmentReferences)
        if (backdrop.rootObject) backdrop.rootObject->SetActive(false);
}

// Works on the encounter's generated perps, not on the list given to SetUpEnvironment, and does
// nothing without an encounter manager.
void EnvironmentManager::ToggleNameplate(bool active) {
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    for (const auto& ref : manager->generatedPerps)
        if (PerpManager* perp = ref.TryGet(); perp && perp->nameplate)
            perp->nameplate->gameObject()->SetActive(active);
}

}  // namespace game
