/*
 * Turns a perp record and a rig template into a live figure for a fight or a cutscene. Each of the
 * three entry points looks up the record and the template first, then has Spawn make the copy,
 * initialises the copy's PerpManager and lists it with the encounter; a missing record or template
 * returns null before anything is instantiated. The chosen armoury entry is shared state:
 * GetItemForEncounter sets it, and perps and cutscene characters are given whatever it holds at
 * that moment, so the choice has to come before the spawn.
 */
#include "game/combat/PerpGenerator.h"

#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/World.h"
#include "game/combat/PerpManager.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/PerpDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/PerpCreator.h"

namespace game {

namespace {

// Off screen: the environment moves every figure to its place.
constexpr engine::Vector3 kSpawnPosition{1000, 0, 0};

// A null table counts the same as an empty one, and a single record in any table is enough for
// false. The callers use it to tell an unfilled database from an unknown id or type.
bool NoPerpRecords() {
    for (const auto& table : PerpDatabase::list())
        if (table && !table->basePerp.empty()) return false;
    return true;
}

// The list comes as a pointer to member, so one helper serves both generatedPerps and
// generatedCharacters. With no EncounterManager the figure goes unlisted, yet the caller still
// gets it back.
void Append(std::vector<engine::Ref<PerpManager>> EncounterManager::*list, PerpManager* figure) {
    if (EncounterManager* manager = EncounterManager::Instance()) (manager->*list).emplace_back(figure);
}

}  // namespace

// The ranges test the enumerators' numeric values, so renumbering PerpType changes which template
// a figure gets. Type 7 and a negative value both give false.
bool PerpGenerator::IsStandardRig(PerpType perpType) {
    const int type = static_cast<int>(perpType);
    return (type >= 0 && type <= 6) || (type >= 8 && type <= 12) || type == 18;
}

// The caller must have checked that the template is set, because its name is read for the error
// text.
PerpManager* PerpGenerator::Spawn(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position,
                                  engine::Vector3 rotation, engine::Ref<engine::GameObject>& made) {
    engine::GameObject* copy =
        engine::Instantiate(prefab.Get(), position, engine::Quaternion::Euler(rotation), nullptr);
    made = engine::Ref<engine::GameObject>(copy);
    PerpManager* figure = copy ? copy->GetComponent<PerpManager>() : nullptr;
    // A copy without a PerpManager could not be initialised, so it is destroyed rather than left
    // standing in the scene. The same branch reports a copy that could not be made at all.
    if (!figure) {
        engine::Log::Error("PerpGenerator: the rig template " + prefab->name + " has no PerpManager");
        if (copy) engine::Destroy(copy);
    }
    return figure;
}

PerpManager* PerpGenerator::GetPerpsForEncounter(int index, PerpType perpType, Gender gender, int hp, int ap,
                                                 int deckIdToUse, int maxCourage, bool hasAbilityToDisarm,
                                                 bool isPlayingScenario, int perpDeckLevel, bool isBoss,
                                                 const std::string& perpName, int perpCustomizedId,
                                                 const std::vector<CustomWeapon>& customWeapon,
                                                 bool hasClueCard) {
    if (NoPerpRecords()) {
        DebugError("No Perps To Create!");
        return nullptr;
    }
    const std::shared_ptr<BasePerp> record = PerpDatabase::FindByID(perpCustomizedId);
    if (!record) {
        engine::Log::Error("PerpGenerator: no perp record has the id " + std::to_string(perpCustomizedId) +
                           "; that perp is not spawned");
        return nullptr;
    }
    // The type argument picks only the rig; the record was already found by its customised id, and
    // its own type plays no part here.
    const engine::Ref<engine::GameObject>& prefab = IsStandardRig(perpType) ? perpPrefab : heavyPrefab;
    if (!prefab) {
        engine::Log::Error("No rig set for instantiation of perptype: " +
                           std::string(engine::EnumName(perpType)));
        return nullptr;
    }
    PerpManager* spawned = Spawn(prefab, kSpawnPosition, {}, newPerp);
    if (!spawned) return nullptr;
    // The 0 is the generic clothing count. The armoury item is null as long as no item has been
    // chosen.
    spawned->InitialisePerp(index, record, gender, hp, ap, 0, armouryItem, deckIdToUse, maxCourage,
                            hasAbilityToDisarm, isPlayingScenario, perpDeckLevel, isBoss, perpName,
                            perpCustomizedId, customWeapon, hasClueCard);
    // InitialisePerp may already have queued the perp's first move, so the manager can hold that
    // move before the perp is in this list.
    Append(&EncounterManager::generatedPerps, spawned);
    return spawned;
}

PerpManager* PerpGenerator::GetCivilianForEncounter(int index, PerpType civType, Gender gender, int hp,
                                                    int ap) {
    if (NoPerpRecords()) {
        DebugError("No Civilian To Create!");
        return nullptr;
    }
    const auto records = PerpDatabase::GetItemsByType(civType);
    if (records.empty()) {
        engine::Log::Error("PerpGenerator: no perp record is of the civilian type " +
                           std::string(engine::EnumName(civType)) + "; that civilian is not spawned");
        return nullptr;
    }
    // Civilians use the standard template whatever their type, which is why IsStandardRig is not
    // asked.
    if (!perpPrefab) {
        engine::Log::Error("No rig set for instantiation of perptype: " +
                           std::string(engine::EnumName(civType)));
        return nullptr;
    }
    PerpManager* spawned = Spawn(perpPrefab, kSpawnPosition, {}, newCiv);
    if (!spawned) return nullptr;
    // When several records share the type, the last one is used: of three matches, the third.
    spawned->InitialiseCivilian(index, records.back(), gender, hp, ap, 0);
    Append(&EncounterManager::generatedPerps, spawned);
    return spawned;
}

PerpManager* PerpGenerator::GetCharacterForCutscene(PerpType characterType, Gender gender,
                                                    ArmouryType armouryType, WeaponName itemName,
                                                    engine::Vector3 position, engine::Vector3 rotation,
                                                    int customPerpId, PerpPose perpPose,
                                                    const std::vector<CustomWeapon>& customWeapon) {
    const std::shared_ptr<BasePerp> record = PerpDatabase::FindByID(customPerpId);
    if (!record) {
        engine::Log::Error("PerpGenerator: no perp record has the id " + std::to_string(customPerpId) +
                           "; that cutscene character is not spawned");
        return nullptr;
    }
    // NotSet is refused before the rig choice, which would otherwise send it to one of the two
    // templates.
    if (characterType == PerpType::NotSet) {
        DebugError("No character rig set for character type: NotSet");
        return nullptr;
    }
    const engine::Ref<engine::GameObject>& prefab =
        IsStandardRig(characterType) ? characterPrefab : heavyCharacterPrefab;
    if (!prefab) {
        engine::Log::Error("No character rig set for character type: " +
                           std::string(engine::EnumName(characterType)));
        return nullptr;
    }
    PerpManager* spawned = Spawn(prefab, position, rotation, newCharacter);
    if (!spawned) return nullptr;
    // This must run before InitialiseCharacter, which is handed the armoury item. If nothing
    // matches, the item chosen earlier stays and is the one passed on.
    GetItemForEncounter(armouryType, itemName);
    spawned->InitialiseCharacter(record, gender, armouryItem, customPerpId, perpPose);
    if (PerpCreator* creator = spawned->perpCreator.TryGet())
        creator->CustomizePerpWeapon(customWeapon, customPerpId);
    Append(&EncounterManager::generatedCharacters, spawned);
    return spawned;
}

void PerpGenerator::GetItemForEncounter(ArmouryType armouryType, WeaponName itemName) {
    bool empty = true;
    for (const auto& table : ArmouryDatabase::list())
        if (table && !table->baseArmoury.empty()) empty = false;
    if (empty) {
        DebugError("No Item To Create!");
        return;
    }
    const auto items = ArmouryDatabase::GetItemsByType(armouryType);
    // Searching from the back lets the last duplicate win: with matches at places 0 and 2, the
    // entry at 2 is taken.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->name != itemName) continue;
        armouryItem = *it;
        return;
    }
}

}  // namespace game
