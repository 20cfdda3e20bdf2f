/*
 * Gathers the game's audio sources, volume settings and clip names in one singleton and offers
 * named members for sound events. A caller picks a member, and the clip behind it goes to a source
 * chosen by kind: music, effects, voice, ambience or loops. Clip names and settings are exposed
 * through Reflect, while fades and passing-vehicle ambience run as routines. On starts after the
 * first, LoadAudioSettings has to follow Awake, or the sources stay silent. One-shots may overlap,
 * but loops share one source and hero lines share another, so those sounds exclude one another.
 */
#pragma once
// The one sound service. Sections:
//   1. sources and settings state        4. sound members (one clip field each)
//   2. clips of the music and ambience   5. voice and loop members
//   3. settings, music and ambience      6. the lookup tables: perp weapons and interrogation lines
// A clip field holds a clip's asset name; an empty name is an unassigned clip and plays nothing.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "game/core/CardEnums.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/KorvanAttackSFX.h"
#include "game/presentation/WeaponName.h"

namespace game {

// Adding a sound takes three edits kept in step: the clip field, its line in Reflect and the Play
// member. The compiler does not check the second one. A field left out of Reflect is not seen by a
// visitor and keeps its empty default, and since an empty name plays nothing, the only symptom is
// a quiet event.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    // 1. Sources, in their order of declaration, and the settings state.
    engine::Ref<engine::AudioSource> musicAudioSource;           // main music track, the "High" track
    // Low needs a source of its own because the two tracks must sound at separate levels. With
    // both running, going from High to Low is a shift of volume between two sources, not a restart
    // of the music.
    engine::Ref<engine::AudioSource> secondaryMusicAudioSource;  // the "Low" track, in parallel
    // One source is enough for overlapping effects because PlayOnce lays a clip on top of what is
    // already playing. The class declares no member that stops a single effect, so long clips are
    // better placed on one of the looping sources.
    engine::Ref<engine::AudioSource> sfxAudioSource;             // one-shot effects
    // Environment ambience and rain meet on this one source. Code that stops or replaces one of
    // them has to consider that the other may be the one playing.
    engine::Ref<engine::AudioSource> ambientAudioSource;         // environment ambience, rain
    // Easy to confuse with loopingSfxAudioSource below. The two are separate so that the menu's
    // room tone does not compete with the short gameplay loops.
    engine::Ref<engine::AudioSource> loopingAudioSource;         // the menu room tone
    // Holds a single loop at a time. Starting the gun charge while a counter runs therefore takes
    // the source away from the counter, which is why LoopHolds exists to ask whose clip is on it.
    engine::Ref<engine::AudioSource> loopingSfxAudioSource;      // counters, gun charge, lie detector
    // Apart from the effects source because voice follows another rule: effects stack, whereas a
    // hero line is dropped when one is still playing. That test needs a source on which nothing
    // but voice is heard.
    engine::Ref<engine::AudioSource> voAudioSource;              // the hero's voice

    float musicVolume = 100;  // percent, as the slider shows it
    // A flag beside the level, so that music switched off and music at level 0 are two distinct
    // states. Both are reflected, which means the defaults here may be replaced by a visitor.
    bool musicAudio = true;
    // Percent, like musicVolume. The effects level reaches further than its name says:
    // SetEffectsVolume covers voice, ambience and both looping sources as well. Only the two music
    // sources lie outside it.
    float sfxVolume = 100;
    bool sfxAudio = true;
    // Protects the stored level during a mute. If 70 is stored and the level reads 0 while this is
    // set, a save leaves the 70 in place, so the player's level can come back later. Clearing the
    // flag before such a save would let the 0 overwrite it.
    bool isMusicMuted = false;  // while set, saving skips the volume key
    // The effects counterpart of isMusicMuted. Neither flag is passed to Reflect, so both begin as
    // false in a new instance.
    bool isSFXMuted = false;
    // On a different scale from musicVolume: full level is 1.0 here and 100 there. A slider value
    // of 40 percent corresponds to 0.4, so moving a value between the two needs the factor of 100.
    float storedVolume = 1.0f;  // the music level fades and crossfades aim for
    // One handle for fades and crossfades alike, so it can name just one running music routine.
    // Two routines driving the same volumes would pull them in different directions, hence the
    // common entry through StartMusicRoutine.
    engine::Coroutine musicCoroutine;
    // Cars and ships have separate handles, although PassAmbienceRoutine serves both. This lets
    // one kind be stopped while the other goes on.
    engine::Coroutine carPassRoutine;
    engine::Coroutine shipPassRoutine;
    // The curve is read with seconds, not with a fraction of the fade: a quarter of a second in,
    // it is evaluated at 0.25. The two coincide only because a crossfade lasts one second. Keys
    // past time 1 are not reached, and a fade of two seconds would need a curve drawn to 2 or a
    // division by the length.
    engine::AnimationCurve crossFadeCurve;  // evaluated at the elapsed seconds (0 to 1) of a crossfade

    // 2. Music and ambience clips.
    std::string mainMenuMusic;
    // Like mainMenuMusic, a single track without a Low partner. The code alert and Varnels music
    // below come as High and Low pairs, the shape that PlayEncounterTracks takes.
    std::string battleMusic;
    std::string codeAlertHighMusic;
    std::string codeAlertLowMusic;
    std::string varnelsHighMusic;
    std::string varnelsLowMusic;
    std::string mainMenuRoomToneLoop;
    std::string rain;
    // A list of variants, as is shipPass. PassAmbienceRoutine gets a bool that tells it which of
    // the two kinds to play.
    std::vector<std::string> carPass;
    std::vector<std::string> shipPass;
    // Stands with the music clips, while PlayStartGame is declared among the sound members of
    // section 4. PlayMainMenuStartGame is a different member, in the music group.
    std::string startGame;

    // 4. The clips of the sound members, in the order of the members.
    std::string generalSelect;
    std::string generalBack;
    std::string flagSelect;
    std::string tabSelect;
    std::string missionsAppear;
    std::string purchaseConfirmed;
    std::string mainMenuError;
    std::string popupAppear;
    std::string popupDisappear;
    std::string unlock;
    std::string unlockAppear;
    std::string buyCardIn;
    std::string buyCardOut;
    std::string cardUpgraded;
    std::string levelUp;
    std::string tasksUpgrade;
    std::string commendationReward;
    std::string spendConfirmed;
    std::string upgrade;
    std::string mainMenuCycleCards;
    std::string pickUpCard;
    std::string dropCard;
    std::string useCard;
    // The type tells how a clip is meant to be used. A string is one fixed sound; a vector such as
    // this one holds alternatives for PlayRandom, so that frequent events do not repeat the same
    // sample. Turning a field from one type into the other also changes which helper its Play
    // member can call.
    std::vector<std::string> cycleCards;
    std::string newWave;
    std::string targetAppear;
    std::string varnelsRoundComplete;
    std::string codeAlertsRoundComplete;
    std::string missionFailed;
    std::string interrogationSuccess;
    std::string interrogationFail;
    std::string interrogationCardReveal;
    std::vector<std::string> ricochetBounce;
    std::string ricochetEnd;
    std::string explosionNuke;
    std::string explosionLightning;
    // Declared with the sound members, not with the voice clips of section 5, and PlayKorvanPainVO
    // is likewise listed outside the group whose lines are dropped while another plays.
    std::vector<std::string> korvanPainVO;
    std::vector<std::string> perpPunchLeft;
    std::vector<std::string> perpPunchRight;
    std::vector<std::string> perpRecoil;
    std::vector<std::string> perpDeath;
    std::vector<std::string> perpArrestWiggle;
    // Five male voices, each with an attack list here and a pain list below. A sixth voice would
    // need two more vectors, two more Reflect lines and two more Play members, since the voice
    // number is part of the names and not a parameter.
    std::vector<std::string> male1AttackVO;
    std::vector<std::string> male2AttackVO;
    std::vector<std::string> male3AttackVO;
    std::vector<std::string> male4AttackVO;
    std::vector<std::string> male5AttackVO;
    std::vector<std::string> male1PainVO;
    std::vector<std::string> male2PainVO;
    std::vector<std::string> male3PainVO;
    std::vector<std::string> male4PainVO;
    std::vector<std::string> male5PainVO;
    std::string badgeAppear;
    std::string cardEarned;
    std::string cashHighlight;
    std::string endEagleAppear;
    std::string endEagleStarAchieved;
    std::string endEagleTextAppear;
    std::string starsAppear;
    std::string specialVessary;
    std::string specialHollin;
    std::string specialStradonCyclops;
    std::string specialStradonTwin;
    std::string specialMedicJudge;
    std::string specialBelmar;
    std::string specialRobotJudge;
    std::string specialTechJudge;
    // Start of the hero's ready sounds. Fields and members run in the same order, from this one to
    // korvanPellatorMk1IntimidationReady, 22 of each, which makes a missing entry easy to spot by
    // comparing the two lists.
    std::string korvanPellatorMk2Ready;
    std::string korvanPellatorMk1Ready;
    std::string korvanFistsReady;
    std::string korvanNightstickReady;
    std::string korvanKnifeReady;
    std::string korvanShotgunReady;
    std::string korvanSnubGunReady;
    std::string korvanSniperReady;
    std::string korvanHealthPackReady;
    std::string korvanHandcuffsReady;
    std::string korvanConcussionGrenadeReady;
    std::string korvanEMPGrenadeReady;
    std::string korvanFlashBangGrenadeReady;
    std::string korvanFragGrenadeReady;
    std::string korvanPlasmaGrenadeReady;
    std::string korvanSmokeGrenadeReady;
    std::string korvanChokeGrenadeReady;
    std::string korvanPolygraphReady;
    std::string korvanNightstickIntimidationReady;
    std::string korvanFistIntimidationReady;
    std::string korvanPellatorMk2IntimidationReady;
    std::string korvanPellatorMk1IntimidationReady;
    // Start of the hero's attack and end sounds: 47 fields matched by 47 members in the same
    // order. They are chosen at run time through PlayKorvanAttackSFX, so a new one must also be
    // made reachable there.
    std::string korvanPellatorMk2Shot;
    std::string korvanPellatorMk2HeavyShot;
    std::string korvanPellatorMk2Melee;
    // The suffix runs from 2 to 4, with one finished clip per value. There is no field for 5, so a
    // larger number would need its own clip, member and attack value.
    std::string korvanPellatorMk2Multishot2;
    std::string korvanPellatorMk2Multishot3;
    std::string korvanPellatorMk2Multishot4;
    std::string korvanPellatorMk1Shot;
    std::string korvanPellatorMk1HeavyShot;
    std::string korvanPellatorMk1Melee;
    std::string korvanPellatorMk1Multishot2;
    std::string korvanPellatorMk1Multishot3;
    std::string korvanPellatorMk1Multishot4;
    std::string korvanFistsJab;
    std::string korvanFistsCross;
    std::string korvanFistsUppercut;
    std::string korvanNightstickSmash;
    std::string korvanNightstickBash;
    std::string korvanKnifeSlash;
    std::string korvanKnifeStab;
    std::string korvanKnifeThrow;
    std::string korvanSideKick;
    std::string korvanFrontKick;
    std::string korvanShotgunShot;
    std::string korvanShotgunHeavyShot;
    std::string korvanShotgunMelee;
    std::string korvanSnubGunShot;
    std::string korvanSnubGunHeavyShot;
    std::string korvanSnubGunMultishot2;
    std::string korvanSnubGunMultishot3;
    std::string korvanSnubGunMultishot4;
    std::string korvanSnubGunSprayShot;
    std::string korvanSniperShot;
    std::string korvanSniperHeavyShot;
    std::string korvanHealthPackUse;
    std::string korvanHandcuffsUse;
    std::string korvanConcussionGrenadeThrow;
    std::string korvanEMPGrenadeThrow;
    std::string korvanFlashBangGrenadeThrow;
    std::string korvanFragGrenadeThrow;
    std::string korvanPlasmaGrenadeThrow;
    std::string korvanSmokeGrenadeThrow;
    std::string korvanChokeGrenadeThrow;
    // Only the nightstick intimidation has a tap clip. The fist and the two Pellator variants have
    // just a ready and a done sound.
    std::string korvanNightstickIntimidationTap;
    std::string korvanNightstickIntimidationDone;
    std::string korvanFistIntimidationDone;
    std::string korvanPellatorMk2IntimidationDone;
    std::string korvanPellatorMk1IntimidationDone;
    // 5. Voice and loop clips.
    std::vector<std::string> madeAnArrest;
    // Named Sfx but declared among the voice clips, next to madeAnArrest. It is not the clip table
    // behind PlayKorvanAttackSFX, whose sounds are the single strings above.
    std::vector<std::string> korvanAttackSfx;
    // The loop belongs on the looping-effects source, whereas korvanPolygraphDone marks its end.
    // While the lie detector runs, neither a counter nor the gun charge can keep that source.
    std::string korvanPolygraphLoop;
    std::string korvanPolygraphDone;
    std::string counter;
    // Separate from counter, and with its own start and stop members. If both fields are assigned
    // the same asset name, a comparison by clip name such as LoopHolds can no longer tell the two
    // loops apart.
    std::string endEagleCounter;
    std::string gunChargeLoop;
    std::string gunChargeFull;
    // 6. Perp weapon families (several weapons may share one) and the interrogation takes, in line order.
    std::vector<std::string> knifeSfx;
    std::vector<std::string> handgunSfx;
    std::vector<std::string> batSfx;
    std::vector<std::string> shotgunSfx;
    std::vector<std::string> rifleSfx;
    std::vector<std::string> uziSfx;
    std::vector<std::string> laserPistolSfx;
    std::vector<std::string> plasmaPistolSfx;
    std::vector<std::string> freezePistolSfx;
    std::vector<std::string> laserRifleSfx;
    std::vector<std::string> fragGrenadeSfx;
    std::vector<std::string> smokeGrenadeSfx;
    std::vector<std::string> concussionGrenadeSfx;
    // Not the same family as flashGrenadeSfx further down. Each has its own field and its own key,
    // so assigning one does not fill the other.
    std::vector<std::string> flashBangGrenadeSfx;
    std::vector<std::string> plasmaGrenadeSfx;
    std::vector<std::string> flameRifleSfx;
    std::vector<std::string> coshSfx;
    std::vector<std::string> eMPGrenadeSfx;
    // A perp weapon family in spite of its prefix. The hero's own choke grenade uses
    // korvanChokeGrenadeReady and korvanChokeGrenadeThrow.
    std::vector<std::string> korvanChokeGrenadeSfx;
    std::vector<std::string> bottleSfx;
    std::vector<std::string> laserKnifeSfx;
    std::vector<std::string> metalBarSfx;
    std::vector<std::string> electroCoshSfx;
    std::vector<std::string> swordSfx;
    std::vector<std::string> laserSwordSfx;
    std::vector<std::string> axeSfx;
    std::vector<std::string> walkingStickSfx;
    std::vector<std::string> hiTechPistolSfx;
    std::vector<std::string> flamePistolSfx;
    std::vector<std::string> syringePistolSfx;
    std::vector<std::string> vintageShotgunSfx;
    std::vector<std::string> bigShotgunSfx;
    std::vector<std::string> plasmaShotgunSfx;
    std::vector<std::string> bigPlasmaShotgunSfx;
    std::vector<std::string> sonicShotgunSfx;
    std::vector<std::string> grenadeLauncherSfx;
    std::vector<std::string> bigRifleSfx;
    std::vector<std::string> hugeRifleSfx;
    std::vector<std::string> bigLaserRifleSfx;
    std::vector<std::string> plasmaRifleSfx;
    std::vector<std::string> bigBlasterSfx;
    std::vector<std::string> smallBlasterSfx;
    std::vector<std::string> laserBlasterSfx;
    std::vector<std::string> pellatorMk2Sfx;
    std::vector<std::string> fireGrenadeSfx;
    std::vector<std::string> gasGrenadeSfx;
    std::vector<std::string> electroGrenadeSfx;
    std::vector<std::string> flashGrenadeSfx;
    std::vector<std::string> brickGrenadeSfx;
    std::vector<std::string> heavyHammerSfx;
    // Distinct from handgunSfx, heavyMechHandgunSfx and heavyMech8HandgunSfx. Four families with
    // similar names exist side by side, so check the exact field when assigning clips.
    std::vector<std::string> heavyHandgunSfx;
    std::vector<std::string> dnaBlasterSfx;
    std::vector<std::string> minigunSfx;
    std::vector<std::string> dnaDebrisSfx;
    std::vector<std::string> heavyFlamethrowerSfx;
    std::vector<std::string> heavyKnifeSfx;
    std::vector<std::string> heavyMechHandgunSfx;
    std::vector<std::string> heavyMech8HandgunSfx;
    std::vector<std::string> heavyMechNightstickSfx;
    std::vector<std::string> heavy3ShotBiggunSfx;
    std::vector<std::string> heavy2ShotBiggunSfx;
    std::vector<std::string> heavyVorrickHammerSfx;
    std::vector<std::string> heavyPlasmaCannonSfx;
    std::vector<std::string> heavyUnarmedSfx;
    std::vector<std::string> korvanPolygraphIntimidate;
    std::vector<std::string> korvanFistIntimidate;
    // The key in Reflect repeats this spelling exactly. Renaming the field alone leaves the key as
    // it is; changing the key as well affects whatever data is matched by it.
    std::vector<std::string> korvanMK2Intimiadate;
    std::vector<std::string> korvanNightstickIntimidate;

    // Hands each listed field to the visitor as a key and a reference, so the same list can serve
    // for reading and for writing. A member template cannot be virtual: the caller must know the
    // object as an AudioManager, because a call through a base type would not reach these fields.
    // V has to accept source references, floats, bools, strings, string vectors and the curve.
    template <class V>
    void Reflect(V& v) {
        // This Reflect hides the inherited one, so the base fields are visited only because of
        // this explicit call. It comes first, which places them ahead of the audio fields in
        // visiting order.
        Behaviour::Reflect(v);
        v("musicAudioSource", musicAudioSource);
        v("secondaryMusicAudioSource", secondaryMusicAudioSource);
        v("sfxAudioSource", sfxAudioSource);
        v("ambientAudioSource", ambientAudioSource);
        v("loopingAudioSource", loopingAudioSource);
        v("loopingSfxAudioSource", loopingSfxAudioSource);
        v("voAudioSource", voAudioSource);
        // The stored levels and switches are visited, but isMusicMuted, isSFXMuted, storedVolume
        // and the three coroutine handles are not. Those describe the running session and begin
        // from their defaults.
        v("musicVolume", musicVolume);
        v("musicAudio", musicAudio);
        v("sfxVolume", sfxVolume);
        v("sfxAudio", sfxAudio);
        v("crossFadeCurve", crossFadeCurve);
        // The clips follow in the order of their declarations. Keeping that order lets a
        // maintainer compare the two lists line by line, the one check there is for a forgotten
        // field.
        v("mainMenuMusic", mainMenuMusic);
        v("battleMusic", battleMusic);
        v("codeAlertHighMusic", codeAlertHighMusic);
        v("codeAlertLowMusic", codeAlertLowMusic);
        v("varnelsHighMusic", varnelsHighMusic);
        v("varnelsLowMusic", varnelsLowMusic);
        v("mainMenuRoomToneLoop", mainMenuRoomToneLoop);
        v("rain", rain);
        v("carPass", carPass);
        v("shipPass", shipPass);
        v("startGame", startGame);
        v("generalSelect", generalSelect);
        v("generalBack", generalBack);
        v("flagSelect", flagSelect);
        v("tabSelect", tabSelect);
        v("missionsAppear", missionsAppear);
        v("purchaseConfirmed", purchaseConfirmed);
        v("mainMenuError", mainMenuError);
        v("popupAppear", popupAppear);
        v("popupDisappear", popupDisappear);
        v("unlock", unlock);
        v("unlockAppear", unlockAppear);
        v("buyCardIn", buyCardIn);
        v("buyCardOut", buyCardOut);
        v("cardUpgraded", cardUpgraded);
        v("levelUp", levelUp);
        v("tasksUpgrade", tasksUpgrade);
        v("commendationReward", commendationReward);
        v("spendConfirmed", spendConfirmed);
        v("upgrade", upgrade);
        v("mainMenuCycleCards", mainMenuCycleCards);
        v("pickUpCard", pickUpCard);
        v("dropCard", dropCard);
        v("useCard", useCard);
        v("cycleCards", cycleCards);
        v("newWave", newWave);
        v("targetAppear", targetAppear);
        v("varnelsRoundComplete", varnelsRoundComplete);
        v("codeAlertsRoundComplete", codeAlertsRoundComplete);
        v("missionFailed", missionFailed);
        v("interrogationSuccess", interrogationSuccess);
        v("interrogationFail", interrogationFail);
        v("interrogationCardReveal", interrogationCardReveal);
        v("ricochetBounce", ricochetBounce);
        v("ricochetEnd", ricochetEnd);
        v("explosionNuke", explosionNuke);
        v("explosionLightning", explosionLightning);
        v("korvanPainVO", korvanPainVO);
        v("perpPunchLeft", perpPunchLeft);
        v("perpPunchRight", perpPunchRight);
        v("perpRecoil", perpRecoil);
        v("perpDeath", perpDeath);
        v("perpArrestWiggle", perpArrestWiggle);
        v("male1AttackVO", male1AttackVO);
        v("male2AttackVO", male2AttackVO);
        v("male3AttackVO", male3AttackVO);
        v("male4AttackVO", male4AttackVO);
        v("male5AttackVO", male5AttackVO);
        v("male1PainVO", male1PainVO);
        v("male2PainVO", male2PainVO);
        v("male3PainVO", male3PainVO);
        v("male4PainVO", male4PainVO);
        v("male5PainVO", male5PainVO);
        v("badgeAppear", badgeAppear);
        v("cardEarned", cardEarned);
        v("cashHighlight", cashHighlight);
        v("endEagleAppear", endEagleAppear);
        v("endEagleStarAchieved", endEagleStarAchieved);
        v("endEagleTextAppear", endEagleTextAppear);
        v("starsAppear", starsAppear);
        v("specialVessary", specialVessary);
        v("specialHollin", specialHollin);
        v("specialStradonCyclops", specialStradonCyclops);
        v("specialStradonTwin", specialStradonTwin);
        v("specialMedicJudge", specialMedicJudge);
        v("specialBelmar", specialBelmar);
        v("specialRobotJudge", specialRobotJudge);
        v("specialTechJudge", specialTechJudge);
        v("korvanPellatorMk2Ready", korvanPellatorMk2Ready);
        v("korvanPellatorMk1Ready", korvanPellatorMk1Ready);
        v("korvanFistsReady", korvanFistsReady);
        v("korvanNightstickReady", korvanNightstickReady);
        v("korvanKnifeReady", korvanKnifeReady);
        v("korvanShotgunReady", korvanShotgunReady);
        v("korvanSnubGunReady", korvanSnubGunReady);
        v("korvanSniperReady", korvanSniperReady);
        v("korvanHealthPackReady", korvanHealthPackReady);
        v("korvanHandcuffsReady", korvanHandcuffsReady);
        v("korvanConcussionGrenadeReady", korvanConcussionGrenadeReady);
        v("korvanEMPGrenadeReady", korvanEMPGrenadeReady);
        v("korvanFlashBangGrenadeReady", korvanFlashBangGrenadeReady);
        v("korvanFragGrenadeReady", korvanFragGrenadeReady);
        v("korvanPlasmaGrenadeReady", korvanPlasmaGrenadeReady);
        v("korvanSmokeGrenadeReady", korvanSmokeGrenadeReady);
        v("korvanChokeGrenadeReady", korvanChokeGrenadeReady);
        v("korvanPolygraphReady", korvanPolygraphReady);
        v("korvanNightstickIntimidationReady", korvanNightstickIntimidationReady);
        v("korvanFistIntimidationReady", korvanFistIntimidationReady);
        v("korvanPellatorMk2IntimidationReady", korvanPellatorMk2IntimidationReady);
        v("korvanPellatorMk1IntimidationReady", korvanPellatorMk1IntimidationReady);
        v("korvanPellatorMk2Shot", korvanPellatorMk2Shot);
        v("korvanPellatorMk2HeavyShot", korvanPellatorMk2HeavyShot);
        v("korvanPellatorMk2Melee", korvanPellatorMk2Melee);
        v("korvanPellatorMk2Multishot2", korvanPellatorMk2Multishot2);
        v("korvanPellatorMk2Multishot3", korvanPellatorMk2Multishot3);
        v("korvanPellatorMk2Multishot4", korvanPellatorMk2Multishot4);
        v("korvanPellatorMk1Shot", korvanPellatorMk1Shot);
        v("korvanPellatorMk1HeavyShot", korvanPellatorMk1HeavyShot);
        v("korvanPellatorMk1Melee", korvanPellatorMk1Melee);
        v("korvanPellatorMk1Multishot2", korvanPellatorMk1Multishot2);
        v("korvanPellatorMk1Multishot3", korvanPellatorMk1Multishot3);
        v("korvanPellatorMk1Multishot4", korvanPellatorMk1Multishot4);
        v("korvanFistsJab", korvanFistsJab);
        v("korvanFistsCross", korvanFistsCross);
        v("korvanFistsUppercut", korvanFistsUppercut);
        v("korvanNightstickSmash", korvanNightstickSmash);
        v("korvanNightstickBash", korvanNightstickBash);
        v("korvanKnifeSlash", korvanKnifeSlash);
        v("korvanKnifeStab", korvanKnifeStab);
        v("korvanKnifeThrow", korvanKnifeThrow);
        v("korvanSideKick", korvanSideKick);
        v("korvanFrontKick", korvanFrontKick);
        v("korvanShotgunShot", korvanShotgunShot);
        v("korvanShotgunHeavyShot", korvanShotgunHeavyShot);
        v("korvanShotgunMelee", korvanShotgunMelee);
        v("korvanSnubGunShot", korvanSnubGunShot);
        v("korvanSnubGunHeavyShot", korvanSnubGunHeavyShot);
        v("korvanSnubGunMultishot2", korvanSnubGunMultishot2);
        v("korvanSnubGunMultishot3", korvanSnubGunMultishot3);
        v("korvanSnubGunMultishot4", korvanSnubGunMultishot4);
        v("korvanSnubGunSprayShot", korvanSnubGunSprayShot);
        v("korvanSniperShot", korvanSniperShot);
        v("korvanSniperHeavyShot", korvanSniperHeavyShot);
        v("korvanHealthPackUse", korvanHealthPackUse);
        v("korvanHandcuffsUse", korvanHandcuffsUse);
        v("korvanConcussionGrenadeThrow", korvanConcussionGrenadeThrow);
        v("korvanEMPGrenadeThrow", korvanEMPGrenadeThrow);
        v("korvanFlashBangGrenadeThrow", korvanFlashBangGrenadeThrow);
        v("korvanFragGrenadeThrow", korvanFragGrenadeThrow);
        v("korvanPlasmaGrenadeThrow", korvanPlasmaGrenadeThrow);
        v("korvanSmokeGrenadeThrow", korvanSmokeGrenadeThrow);
        v("korvanChokeGrenadeThrow", korvanChokeGrenadeThrow);
        v("korvanNightstickIntimidationTap", korvanNightstickIntimidationTap);
        v("korvanNightstickIntimidationDone", korvanNightstickIntimidationDone);
        v("korvanFistIntimidationDone", korvanFistIntimidationDone);
        v("korvanPellatorMk2IntimidationDone", korvanPellatorMk2IntimidationDone);
        v("korvanPellatorMk1IntimidationDone", korvanPellatorMk1IntimidationDone);
        v("madeAnArrest", madeAnArrest);
        v("korvanAttackSfx", korvanAttackSfx);
        v("korvanPolygraphLoop", korvanPolygraphLoop);
        v("korvanPolygraphDone", korvanPolygraphDone);
        v("counter", counter);
        v("endEagleCounter", endEagleCounter);
        v("gunChargeLoop", gunChargeLoop);
        v("gunChargeFull", gunChargeFull);
        // The keys are string literals, not derived from the fields, so a copied line with only
        // one half changed still compiles. It would then expose one field under the name of
        // another, and a perp weapon would sound like its neighbour.
        v("knifeSfx", knifeSfx);
        v("handgunSfx", handgunSfx);
        v("batSfx", batSfx);
        v("shotgunSfx", shotgunSfx);
        v("rifleSfx", rifleSfx);
        v("uziSfx", uziSfx);
        v("laserPistolSfx", laserPistolSfx);
        v("plasmaPistolSfx", plasmaPistolSfx);
        v("freezePistolSfx", freezePistolSfx);
        v("laserRifleSfx", laserRifleSfx);
        v("fragGrenadeSfx", fragGrenadeSfx);
        v("smokeGrenadeSfx", smokeGrenadeSfx);
        v("concussionGrenadeSfx", concussionGrenadeSfx);
        v("flashBangGrenadeSfx", flashBangGrenadeSfx);
        v("plasmaGrenadeSfx", plasmaGrenadeSfx);
        v("flameRifleSfx", flameRifleSfx);
        v("coshSfx", coshSfx);
        v("eMPGrenadeSfx", eMPGrenadeSfx);
        v("korvanChokeGrenadeSfx", korvanChokeGrenadeSfx);
        v("bottleSfx", bottleSfx);
        v("laserKnifeSfx", laserKnifeSfx);
        v("metalBarSfx", metalBarSfx);
        v("electroCoshSfx", electroCoshSfx);
        v("swordSfx", swordSfx);
        v("laserSwordSfx", laserSwordSfx);
        v("axeSfx", axeSfx);
        v("walkingStickSfx", walkingStickSfx);
        v("hiTechPistolSfx", hiTechPistolSfx);
        v("flamePistolSfx", flamePistolSfx);
        v("syringePistolSfx", syringePistolSfx);
        v("vintageShotgunSfx", vintageShotgunSfx);
        v("bigShotgunSfx", bigShotgunSfx);
        v("plasmaShotgunSfx", plasmaShotgunSfx);
        v("bigPlasmaShotgunSfx", bigPlasmaShotgunSfx);
        v("sonicShotgunSfx", sonicShotgunSfx);
        v("grenadeLauncherSfx", grenadeLauncherSfx);
        v("bigRifleSfx", bigRifleSfx);
        v("hugeRifleSfx", hugeRifleSfx);
        v("bigLaserRifleSfx", bigLaserRifleSfx);
        v("plasmaRifleSfx", plasmaRifleSfx);
        v("bigBlasterSfx", bigBlasterSfx);
        v("smallBlasterSfx", smallBlasterSfx);
        v("laserBlasterSfx", laserBlasterSfx);
        v("pellatorMk2Sfx", pellatorMk2Sfx);
        v("fireGrenadeSfx", fireGrenadeSfx);
        v("gasGrenadeSfx", gasGrenadeSfx);
        v("electroGrenadeSfx", electroGrenadeSfx);
        v("flashGrenadeSfx", flashGrenadeSfx);
        v("brickGrenadeSfx", brickGrenadeSfx);
        v("heavyHammerSfx", heavyHammerSfx);
        v("heavyHandgunSfx", heavyHandgunSfx);
        v("dnaBlasterSfx", dnaBlasterSfx);
        v("minigunSfx", minigunSfx);
        v("dnaDebrisSfx", dnaDebrisSfx);
        v("heavyFlamethrowerSfx", heavyFlamethrowerSfx);
        v("heavyKnifeSfx", heavyKnifeSfx);
        v("heavyMechHandgunSfx", heavyMechHandgunSfx);
        v("heavyMech8HandgunSfx", heavyMech8HandgunSfx);
        v("heavyMechNightstickSfx", heavyMechNightstickSfx);
        v("heavy3ShotBiggunSfx", heavy3ShotBiggunSfx);
        v("heavy2ShotBiggunSfx", heavy2ShotBiggunSfx);
        v("heavyVorrickHammerSfx", heavyVorrickHammerSfx);
        v("heavyPlasmaCannonSfx", heavyPlasmaCannonSfx);
        v("heavyUnarmedSfx", heavyUnarmedSfx);
        v("korvanPolygraphIntimidate", korvanPolygraphIntimidate);
        v("korvanFistIntimidate", korvanFistIntimidate);
        v("korvanMK2Intimiadate", korvanMK2Intimiadate);
        v("korvanNightstickIntimidate", korvanNightstickIntimidate);
    }

    // Creation: the room tone starts; the settings are written on a first start, else every source is
    // silent until LoadAudioSettings.
    void Awake() override;
    // Saves both settings, then clears the singleton.
    void OnDestroy() override;

    // 3. Settings.
    void LoadAudioSettings();
    // OnDestroy relies on this as well, so it has to work during teardown. The volume key is
    // skipped while isMusicMuted is set, which makes the order of muting and saving matter.
    void SaveMusicSettings();
    void SaveSFXSettings();
    // Takes no argument, so the new value must be picked up from state and not from the caller.
    // The same holds for OnSFXSliderChange.
    void OnMusicSliderChange();
    void OnSFXSliderChange();
    // save has no default, so callers have to decide each time. The four switch members share this
    // shape, which keeps music and effects handling parallel.
    void MusicAudioOn(bool save);
    void MusicAudioOff(bool save);
    void SFXAudioOn(bool save);
    void SFXAudioOff(bool save);

    // 3. Music.
    void PlayMainMenuMusic();
    void PlayMainMenuStartGame();
    // Varnels and code alerts are the two modes with High and Low clips. After either change,
    // SwitchToMainAudio and SwitchToSecondaryAudio choose which of the pair is heard.
    void ChangeToVarnelsMusic();
    void ChangeToCodeAlertMusic();
    void SwitchToMainAudio();
    // The Low direction of the crossfade, matching toSecondary as true in CrossFadeRoutine;
    // SwitchToMainAudio is the way back.
    void SwitchToSecondaryAudio();
    void FadeInMusic();
    void FadeOutMusic();
    void StopMusic();
    // Grouped with the music. The loops of section 5 have their own stops: StopCounter,
    // StopEagleCounter and StopChargeLoop.
    void StopLoopAudio();
    void ContinueMusic();
    void PlayBattleMusic();

    // 3. Ambience.
    void PlayMainMenuRoomToneLoop();
    void StartCarPassAmbience();
    void StartShipPassAmbience();
    void StopCarPassAmbience();
    void StopShipPassAmbience();
    void PlayCarPassAmbience();
    void PlayShipPassAmbience();
    // The clip comes from the caller instead of a field, so environments can bring their own
    // ambience without a change to this class. Passing by value gives the call its own copy of the
    // name. Callers bind to the name as spelled, so a rename has to include them.
    void PlayEnvionmentAmbience(std::string environmentClip);
    void StopEnvironmentAmbience();
    void PlayRainAmbience();
    void StopRainAmbience();

    // 4. Sound members.
    // Menus, shop, collection and upgrades.
    void PlayMainMenuGeneralSelect();
    void PlayMainMenuGeneralBack();
    void PlayMainMenuFlagSelect();
    void PlayMainMenuTabSelect();
    void PlayMainMenuMissionsAppear();
    void PlayMainMenuPurchaseConfirmed();
    void PlayMainMenuError();
    void PlayPopupAppear();
    void PlayPopupDisappear();
    void PlayUnlock();
    void PlayUnlockAppear();
    void PlayBuyCardIn();
    void PlayBuyCardOut();
    void PlayCardUpgraded();
    void PlayLevelUp();
    void PlayTasksUpgrade();
    void PlayCommendationReward();
    void PlaySpendConfirmed();
    void PlayUpgrade();
    void PlayMainMenuCycleCards();
    void PlayStartGame();
    // Cards and encounter events.
    void PlayPickUpCard();
    void PlayDropCard();
    void PlayUseCard();
    // Singular, while the clip list is cycleCards; PlayMainMenuCycleCards is a separate sound with
    // a single clip.
    void PlayCycleCard();
    void PlayNewWave();
    void PlayTargetAppear();
    void PlayVarnelsRoundComplete();
    void PlayCodeAlertsRoundComplete();
    void PlayMissionFailed();
    void PlayInterrogationSuccess();
    void PlayInterrogationFail();
    void PlayInterrogationCardReveal();
    void PlayRicochetBounce();
    void PlayRicochetEnd();
    void PlayExplosionNukeSFX();
    void PlayExplosionLightningSFX();
    // The hero's pain.
    void PlayKorvanPainVO();
    // Perps.
    void PlayPerpPunchLeft();
    void PlayPerpPunchRight();
    void PlayPerpRecoil();
    void PlayPerpDeath();
    void PlayPerpArrestWiggle();
    void PlayMale1AttackVO();
    void PlayMale2AttackVO();
    void PlayMale3AttackVO();
    void PlayMale4AttackVO();
    void PlayMale5AttackVO();
    void PlayMale1PainVO();
    void PlayMale2PainVO();
    void PlayMale3PainVO();
    void PlayMale4PainVO();
    void PlayMale5PainVO();
    // Results screens.
    void PlayBadgeAppear();
    void PlayCardEarned();
    void PlayCashHighlight();
    void PlayEndEagleAppear();
    // The matching clip is endEagleStarAchieved. The member lacks the End that its neighbours
    // carry, so a search for the field's name does not lead here.
    void PlayEagleStarAchieved();
    void PlayEndEagleTextAppear();
    void PlayStarsAppear();
    // Trait specials, by the trait card's CharacterCardType.
    void PlaySpecialVessary();
    void PlaySpecialHollin();
    void PlaySpecialStradonCyclops();
    void PlaySpecialStradonTwin();
    void PlaySpecialMedicJudge();
    void PlaySpecialBelmar();
    void PlaySpecialRobotJudge();
    void PlaySpecialTechJudge();
    // The hero's weapon ready sounds.
    void PlayKorvanPellatorMk2Ready();
    void PlayKorvanPellatorMk1Ready();
    void PlayKorvanFistsReady();
    void PlayKorvanNightstickReady();
    void PlayKorvanKnifeReady();
    void PlayKorvanShotgunReady();
    void PlayKorvanSnubGunReady();
    void PlayKorvanSniperReady();
    void PlayKorvanHealthPackReady();
    void PlayKorvanHandcuffsReady();
    void PlayKorvanConcussionGrenadeReady();
    void PlayKorvanEMPGrenadeReady();
    void PlayKorvanFlashBangGrenadeReady();
    void PlayKorvanFragGrenadeReady();
    void PlayKorvanPlasmaGrenadeReady();
    void PlayKorvanSmokeGrenadeReady();
    void PlayKorvanChokeGrenadeReady();
    void PlayKorvanPolygraphReady();
    void PlayKorvanNightstickIntimidationReady();
    void PlayKorvanFistIntimidationReady();
    void PlayKorvanPellatorMk2IntimidationReady();
    void PlayKorvanPellatorMk1IntimidationReady();
    // The hero's attack and end sounds, reached through PlayKorvanAttackSFX.
    void PlayKorvanPellatorMk2Shot();
    void PlayKorvanPellatorMk2HeavyShot();
    void PlayKorvanPellatorMk2Melee();
    void PlayKorvanPellatorMk2Multishot2();
    void PlayKorvanPellatorMk2Multishot3();
    void PlayKorvanPellatorMk2Multishot4();
    void PlayKorvanPellatorMk1Shot();
    void PlayKorvanPellatorMk1HeavyShot();
    void PlayKorvanPellatorMk1Melee();
    void PlayKorvanPellatorMk1Multishot2();
    void PlayKorvanPellatorMk1Multishot3();
    void PlayKorvanPellatorMk1Multishot4();
    void PlayKorvanFistsJab();
    void PlayKorvanFistsCross();
    void PlayKorvanFistsUppercut();
    void PlayKorvanNightstickSmash();
    void PlayKorvanNightstickBash();
    void PlayKorvanKnifeSlash();
    void PlayKorvanKnifeStab();
    void PlayKorvanKnifeThrow();
    void PlayKorvanSideKick();
    void PlayKorvanFrontKick();
    void PlayKorvanShotgunShot();
    void PlayKorvanShotgunHeavyShot();
    void PlayKorvanShotgunMelee();
    void PlayKorvanSnubGunShot();
    void PlayKorvanSnubGunHeavyShot();
    void PlayKorvanSnubGunMultishot2();
    void PlayKorvanSnubGunMultishot3();
    void PlayKorvanSnubGunMultishot4();
    void PlayKorvanSnubGunSprayShot();
    void PlayKorvanSniperShot();
    void PlayKorvanSniperHeavyShot();
    void PlayKorvanHealthPackUse();
    void PlayKorvanHandcuffsUse();
    void PlayKorvanConcussionGrenadeThrow();
    void PlayKorvanEMPGrenadeThrow();
    void PlayKorvanFlashBangGrenadeThrow();
    void PlayKorvanFragGrenadeThrow();
    void PlayKorvanPlasmaGrenadeThrow();
    void PlayKorvanSmokeGrenadeThrow();
    void PlayKorvanChokeGrenadeThrow();
    void PlayKorvanNightstickIntimidationTap();
    void PlayKorvanNightstickIntimidationDone();
    void PlayKorvanFistIntimidationDone();
    void PlayKorvanPellatorMk2IntimidationDone();
    void PlayKorvanPellatorMk1IntimidationDone();
    // Calls the member of the attack sound; a value outside 0 to 48 does nothing.
    void PlayKorvanAttackSFX(KorvanAttackSFX attackSFX);

    // 5. The hero's voice: a line that comes while another plays is dropped.
    void PlayKorvanVO(const std::string& korvanVOClip);
    // Being a voice line, it is lost when the hero is still speaking, for example during an attack
    // line. Nothing here reports that to the caller, so game logic must not wait for this line to
    // be heard.
    void PlayKorvanArrestSuccessVO();
    void PlayKorvanAttackVO();

    // 5. Loops, one at a time on the looping-effects source.
    void PlayKorvanPolygraphLoop();
    void PlayKorvanPolygraphDone();
    void PlayCounter();
    // Only meaningful while the counter owns the shared source. Another loop may have taken over
    // since PlayCounter, so a late stop has to be told apart from a current one.
    void StopCounter();
    void StartEagleCounter();
    void StopEagleCounter();
    void PlayGunChargeLoop();
    void StopChargeLoop();
    // Concerns the end of a charge, for which the clip section offers gunChargeFull beside
    // gunChargeLoop. StopChargeLoop is a separate member, so ending the loop and sounding the
    // finish can be asked for independently.
    void PlayGunChargeEnd();

    // 6. The perp weapon's sound, and the hero's interrogation line when a take exists for the exact text.
    void PlayEnemyWeaponSound(WeaponName weapon);
    // The text itself is the key, together with the stance. A changed comma or an extra space in a
    // line is enough to miss its take, so edits to the interrogation script must be made wherever
    // that text is matched.
    void PlayKorvanInterrogationVO(KorvanReadyStance korvanReadyStance, const std::string& korvanText);

private:
    // Has no source parameter, unlike FadeOutRoutine, and takes its target from storedVolume. That
    // field must therefore hold the wanted level when the fade reads it.
    engine::Routine FadeInRoutine();
    // The source is taken by value so that the routine holds its own Ref. A routine can continue
    // after the function that started it has returned, when a reference to a local variable would
    // no longer be valid.
    engine::Routine FadeOutRoutine(engine::Ref<engine::AudioSource> source);
    // The direction is chosen by the caller, true for Low and false for High. The body reads
    // crossFadeCurve at the elapsed seconds, so length and curve have to be changed together.
    engine::Routine CrossFadeRoutine(bool toSecondary);
    engine::Routine PassAmbienceRoutine(bool ships);
    // Takes a routine that has been created but is handed over here, for instance the result of
    // CrossFadeRoutine(true). Starting one elsewhere would leave musicCoroutine unaware of it, and
    // a later fade could then work against it.
    void StartMusicRoutine(engine::Routine routine);
    // Both names arrive in one call because the tracks belong together and run in parallel. The
    // parameters have the same type, so swapped arguments compile and would put the Low clip on
    // the main source.
    void PlayEncounterTracks(const std::string& high, const std::string& low);
    // The effects, voice, ambient, looping and looping-effects sources.
    void SetEffectsVolume(float volume);

    // One play of a clip on top of what the source plays, when the source is enabled.
    void PlayOnce(const engine::Ref<engine::AudioSource>& source, const std::string& clip);
    // The short form for the common case: it supplies sfxAudioSource and leaves the enabled check
    // and the empty-name rule to the two-argument overload. Sounds for other sources must name
    // their source.
    void PlayOnce(const std::string& clip) { PlayOnce(sfxAudioSource, clip); }
    // One element of the array at random; an empty array plays nothing.
    void PlayRandom(const engine::Ref<engine::AudioSource>& source, const std::vector<std::string>& clips);
    // Forwards to the effects source in the same way as the short PlayOnce. With a list of one
    // clip the draw has a single outcome, so a vector with one entry behaves like a fixed sound.
    void PlayRandom(const std::vector<std::string>& clips) { PlayRandom(sfxAudioSource, clips); }

    // The looping-effects source holds that clip.
    bool LoopHolds(const std::string& clip) const;
    // Takes just the clip, since the target is the looping-effects source by definition. Once
    // gunChargeLoop has replaced counter there, LoopHolds(counter) is false and
    // LoopHolds(gunChargeLoop) is true.
    void StartLoop(const std::string& clip);
    // Has no clip parameter, so it cannot tell whose loop it ends. A caller that means to end one
    // particular loop needs to ask LoopHolds first, or it may silence a loop started by someone
    // else.
    void ClearLoop();
};

}  // namespace game
