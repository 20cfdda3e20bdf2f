#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/BaseArmoury.h"
#include "game/core/MonoSingleton.h"
#include "game/core/PerpEnums.h"
#include "game/encounter/Cutscene.h"
#include "game/encounter/PerpPose.h"
#include "game/presentation/WeaponName.h"

namespace game {

class PerpManager;

// Spawns the fighters of a chapter or code-alert wave and the cutscenes' figures from the rig
// templates, off screen until the environment places them.
class PerpGenerator : public MonoSingleton<PerpGenerator> {
public:
    engine::Ref<engine::GameObject> perpPrefab;  // also every civilian's
    engine::Ref<engine::GameObject> heavyPrefab;
    engine::Ref<engine::GameObject> characterPrefab;
    engine::Ref<engine::GameObject> heavyCharacterPrefab;
    engine::Ref<engine::GameObject> newPerp;
    engine::Ref<engine::GameObject> newCiv;
    engine::Ref<engine::GameObject> newCharacter;
    // The armoury entry chosen last; every later spawn is given it until another is chosen.
    std::shared_ptr<BaseArmoury> armouryItem;
    int index = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpPrefab", perpPrefab);
        v("heavyPrefab", heavyPrefab);
        v("characterPrefab", characterPrefab);
        v("heavyCharacterPrefab", heavyCharacterPrefab);
    }

    // The perp spawned, or null when none could be: the caller counts only those it gets.
    PerpManager* GetPerpsForEncounter(int index, PerpType perpType, Gender gender, int hp, int ap,
                                      int deckIdToUse, int maxCourage, bool hasAbilityToDisarm,
                                      bool isPlayingScenario, int perpDeckLevel, bool isBoss,
                                      const std::string& perpName, int perpCustomizedId,
                                      const std::vector<CustomWeapon>& customWeapon, bool hasClueCard);
    PerpManager* GetCivilianForEncounter(int index, PerpType civType, Gender gender, int hp, int ap);
    PerpManager* GetCharacterForCutscene(PerpType characterType, Gender gender, ArmouryType armouryType,
                                         WeaponName itemName, engine::Vector3 position,
                                         engine::Vector3 rotation, int customPerpId, PerpPose perpPose,
                                         const std::vector<CustomWeapon>& customWeapon);
    void GetItemForEncounter(ArmouryType armouryType, WeaponName itemName);

    // Types 0 to 6, 8 to 12 and 18 wear the standard rig; the others the heavy one.
    static bool IsStandardRig(PerpType perpType);

private:
    // A copy of the template at the place, with its PerpManager; null, logged, when it has none.
    PerpManager* Spawn(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position,
                       engine::Vector3 rotation, engine::Ref<engine::GameObject>& made);
};

}  // namespace game
