/*
 * Plays the game's music, ambience, effects and voice through a few shared audio sources, and
 * keeps their levels and on/off switches in Preferences and on the settings screen. Levels are
 * percentages in musicVolume and sfxVolume; the sources get them divided by 100. Music moves
 * between two sources by fades that aim at storedVolume, one routine at a time. The Play members
 * mostly pass a clip name or a list of takes to PlayOnce or PlayRandom, which stay silent on a
 * missing or disabled source. The effect loops share loopingSfxAudioSource, so starting one
 * replaces another.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/render/Assets.h"
#include "game/core/DebugManager.h"
#include "game/menus/Settings.h"
#include "game/presentation/EnemyWeaponSounds.h"
#include "game/presentation/InterrogationVoiceLines.h"

namespace game {

using engine::AudioSource;
using engine::Preferences;
using engine::Ref;

namespace {

// These keys name what earlier runs stored, so changing one cuts the player off from the stored
// setting. Volumes are stored as percentages, switches as 1 or 0.
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kMusicAudio = "MusicAudio";
constexpr const char* kSfxVolume = "SFXVolume";
constexpr const char* kSfxAudio = "SFXAudio";
// The fade routines multiply elapsed time by 2, which is 1 / 0.5. Another duration here needs a
// matching factor there, or the fade reaches its end early or with a jump.
constexpr float kFadeSeconds = 0.5f;
// CrossFadeRoutine feeds elapsed seconds straight to crossFadeCurve, so the curve is read from 0
// to just under 1. With another duration it would be read over that many seconds instead.
constexpr float kCrossFadeSeconds = 1.0f;

// Holds t within 0 to 1, so a late frame or a curve that overshoots cannot push a volume past
// either end: Lerp(0, 0.8, 1.2) gives 0.8.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// An empty name gives null without a search in the assets, and PlayOnce takes null as nothing to
// play.
std::shared_ptr<engine::AudioClip> ClipNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::Assets::Current().FindClip(name);
}

// An unset reference counts as disabled, so callers need one test before they use the source.
bool SourceEnabled(const Ref<AudioSource>& source) {
    return source && source->enabled();
}

// An unset source reads as silent, so FadeOutMusic passes over it.
float VolumeOf(const Ref<AudioSource>& source) {
    return source ? source->volume : 0.0f;
}

void SetVolume(const Ref<AudioSource>& source, float volume) {
    if (source) source->volume = volume;
}

void EnableSource(const Ref<AudioSource>& source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

void Stop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

// Clip and loop are set before Play so that the source starts with the new ones. Volume and
// enabled state are left to the settings and the fades.
void PlayClip(const Ref<AudioSource>& source, const std::string& clip, bool loop) {
    if (!source) return;
    source->SetClipName(clip);
    source->loop = loop;
    source->Play();
}

void Show(const Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes the percentage level itself, such as musicVolume, not the fraction that a source holds.
std::string PercentageLabel(float volume) {
    return engine::FormatNumber(volume, 0) + "%";
}

}  // namespace

// ---- Creation and destruction

void AudioManager::Awake() {
    // Started in both cases below; in the tutorial the room tone runs on at volume 0.
    PlayMainMenuRoomToneLoop();
    // A nonzero value silences the seven sources but leaves musicVolume, sfxVolume, storedVolume
    // and the stored settings as they are. A source is heard again once a later call sets its
    // volume, as MusicAudioOn and SFXAudioOn do.
    if (Preferences::GetInt("Tutorial") != 0) {
        for (auto* source :
             {&musicAudioSource, &secondaryMusicAudioSource, &sfxAudioSource, &ambientAudioSource,
              &loopingAudioSource, &loopingSfxAudioSource, &voAudioSource})
            SetVolume(*source, 0.0f);
    } else {
        SaveMusicSettings();
        SaveSFXSettings();
    }
}

// Moving a slider while its switch is on changes the level without storing it, so the last
// position is stored here at the latest.
void AudioManager::OnDestroy() {
    SaveMusicSettings();
    SaveSFXSettings();
    MonoSingleton::OnDestroy();
}

// ---- Settings

void AudioManager::LoadAudioSettings() {
    // The Off members store the level in use under the volume key; start from the stored level, so a
    // restart with a switch off keeps the level the player chose.
    switch (Preferences::GetInt(kMusicAudio)) {
        case 0:
            musicVolume = Preferences::GetFloat(kMusicVolume);
            MusicAudioOff(true);
            break;
        case 1:
            // MusicAudioOn reads the stored level itself, so this case needs no load of its own.
            MusicAudioOn(true);
            break;
        // Any other stored value leaves the switch and the level as they are.
        default:
            break;
    }
    // Effects are handled apart from music, so one can be off while the other is on.
    switch (Preferences::GetInt(kSfxAudio)) {
        case 0:
            sfxVolume = Preferences::GetFloat(kSfxVolume);
            SFXAudioOff(true);
            break;
        case 1:
            SFXAudioOn(true);
            break;
        default:
            break;
    }
}

// While muted, musicVolume is 0 and the level to return to is already under the key, so writing it
// would lose the player's choice. The switch is written in both cases.
void AudioManager::SaveMusicSettings() {
    if (!isMusicMuted) Preferences::SetFloat(kMusicVolume, musicVolume);
    Preferences::SetInt(kMusicAudio, musicAudio ? 1 : 0);
}

// Follows the rule of SaveMusicSettings: the level is skipped while isSFXMuted is set, the switch
// is written regardless.
void AudioManager::SaveSFXSettings() {
    if (!isSFXMuted) Preferences::SetFloat(kSfxVolume, sfxVolume);
    Preferences::SetInt(kSfxAudio, sfxAudio ? 1 : 0);
}

// Restores the level from Preferences, not from musicVolume, which MusicAudioOff has set to 0.
// With save false, the changed switch is not stored.
void AudioManager::MusicAudioOn(bool save) {
    // Set before the slider is moved: OnMusicSliderChange calls this member when musicAudio is
    // false, so a change reported by the slider would otherwise lead back here.
    musicAudio = true;
    // Switched on, the level is saved again (also after an advert turned the music off and on).
    isMusicMuted = false;
    EnableSource(musicAudioSource, true);
    EnableSource(secondaryMusicAudioSource, true);
    Settings* settings = Settings::Instance();
    if (settings) {
        Show(settings->musicOnObject, true);
        Show(settings->musicOffObject, false);
    }
    musicVolume = Preferences::GetFloat(kMusicVolume);
    // A level of 80 becomes a source volume of 0.8.
    SetVolume(musicAudioSource, musicVolume / 100);
    // The fades rise to storedVolume or fall from it, so it is brought up to date together with
    // the level. An unset source makes it 0.
    storedVolume = VolumeOf(musicAudioSource);
    SetVolume(secondaryMusicAudioSource, musicVolume / 100);
    if (settings) {
        if (settings->musicSlider) settings->musicSlider->SetValue(musicVolume);
        if (settings->musicPercentage) settings->musicPercentage->SetText(PercentageLabel(musicVolume));
    }
    if (save) SaveMusicSettings();
}

// Expects musicVolume to hold the level to come back to, since that is stored first and then
// replaced by 0.
void AudioManager::MusicAudioOff(bool save) {
    // Has to be true before the save at the end, which would otherwise write the 0 over the stored
    // level.
    isMusicMuted = true;
    Preferences::SetFloat(kMusicVolume, musicVolume);
    musicVolume = 0;
    Settings* settings = Settings::Instance();
    if (settings && settings->musicSlider) settings->musicSlider->SetValue(0);
    // Cleared after the slider has moved to 0: if the slider reports that change,
    // OnMusicSliderChange still finds the music on and does not switch it back on.
    musicAudio = false;
    // Silence comes from disabling the sources, so it does not depend on their volumes.
    EnableSource(musicAudioSource, false);
    EnableSource(secondaryMusicAudioSource, false);
    if (settings) {
        Show(settings->musicOnObject, false);
        Show(settings->musicOffObject, true);
    }
    if (save) SaveMusicSettings();
}

// Counterpart of MusicAudioOn for the five effect, ambience and voice sources. No fade target is
// kept for them, as their volume is set at once.
void AudioManager::SFXAudioOn(bool save) {
    sfxAudio = true;
    isSFXMuted = false;
    EnableSource(sfxAudioSource, true);
    EnableSource(ambientAudioSource, true);
    // The room tone stays off while an environment ambience holds the ambient source.
    EnableSource(loopingAudioSource, !ambientAudioSource || ambientAudioSource->clipName().empty());
    EnableSource(loopingSfxAudioSource, true);
    EnableSource(voAudioSource, true);
    Settings* settings = Settings::Instance();
    if (settings) {
        Show(settings->sfxOnObject, true);
        Show(settings->sfxOffObject, false);
    }
    sfxVolume = Preferences::GetFloat(kSfxVolume);
    SetEffectsVolume(sfxVolume / 100);
    if (settings) {
        if (settings->sfxSlider) settings->sfxSlider->SetValue(sfxVolume);
        if (settings->sfxPercentage) settings->sfxPercentage->SetText(PercentageLabel(sfxVolume));
    }
    if (save) SaveSFXSettings();
}

// Keeps the order of MusicAudioOff: the level is stored, then zeroed, the slider is moved, and the
// switch is cleared after that, so a slider change reported meanwhile finds sfxAudio still true.
void AudioManager::SFXAudioOff(bool save) {
    isSFXMuted = true;
    Preferences::SetFloat(kSfxVolume, sfxVolume);
    sfxVolume = 0;
    Settings* settings = Settings::Instance();
    if (settings && settings->sfxSlider) settings->sfxSlider->SetValue(0);
    sfxAudio = false;
    for (auto* source :
         {&sfxAudioSource, &ambientAudioSource, &loopingAudioSource, &loopingSfxAudioSource, &voAudioSource})
        EnableSource(*source, false);
    if (settings) {
        Show(settings->sfxOnObject, false);
        Show(settings->sfxOffObject, true);
    }
    if (save) SaveSFXSettings();
}

// Without a settings screen or slider there is no value to read, so nothing changes. While the
// music is on, the new level is applied but not stored; a later SaveMusicSettings does that.
void AudioManager::OnMusicSliderChange() {
    Settings* settings = Settings::Instance();
    if (!settings || !settings->musicSlider) return;
    musicVolume = settings->musicSlider->value();
    SetVolume(musicAudioSource, musicVolume / 100);
    SetVolume(secondaryMusicAudioSource, musicVolume / 100);
    if (settings->musicPercentage) settings->musicPercentage->SetText(PercentageLabel(musicVolume));
    // Keeps later fades and crossfades at the level now in use.
    storedVolume = VolumeOf(musicAudioSource);
    if (!musicAudio) {
        MusicAudioOn(true);
        isMusicMuted = false;
    }
}

// Voice and ambience follow this slider too, through SetEffectsVolume.
void AudioManager::OnSFXSliderChange() {
    Settings* settings = Settings::Instance();
    if (!settings || !settings->sfxSlider) return;
    sfxVolume = settings->sfxSlider->value();
    SetEffectsVolume(sfxVolume / 100);
    if (settings->sfxPercentage) settings->sfxPercentage->SetText(PercentageLabel(sfxVolume));
    if (!sfxAudio) {
        SFXAudioOn(true);
        isSFXMuted = false;
    }
}

// Takes a source volume, so callers divide the percentage by 100 first. The music sources are left
// out, as they have a level and fades of their own.
void AudioManager::SetEffectsVolume(float volume) {
    for (auto* source :
         {&sfxAudioSource, &voAudioSource, &ambientAudioSource, &loopingAudioSource, &loopingSfxAudioSource})
        SetVolume(*source, volume);
}

// ---- Music

void AudioManager::PlayMainMenuMusic() {
    PlayClip(musicAudioSource, mainMenuMusic, true);
    // Encounter music uses both sources and menu music one, so the other is stopped.
    Stop(secondaryMusicAudioSource);
    // Volume 0 is what a finished FadeOutMusic or a crossfade to the secondary track leaves
    // behind, and the new track would be inaudible without a fade in. A storedVolume of 0 gives
    // nothing to fade to.
    if (VolumeOf(musicAudioSource) == 0.0f && storedVolume > 0) FadeInMusic();
    PlayMainMenuRoomToneLoop();
}

// The start sound overlaps the fade, since FadeOutMusic starts a routine and does not wait for its
// end.
void AudioManager::PlayMainMenuStartGame() {
    FadeOutMusic();
    PlayOnce(startGame);
}

void AudioManager::ChangeToVarnelsMusic() {
    PlayEncounterTracks(varnelsHighMusic, varnelsLowMusic);
}

void AudioManager::ChangeToCodeAlertMusic() {
    PlayEncounterTracks(codeAlertHighMusic, codeAlertLowMusic);
}

// Starts both tracks in the same call, so they run side by side and a crossfade has to change
// volumes alone. The volumes are left as they are here; SwitchToMainAudio and
// SwitchToSecondaryAudio move between high and low.
void AudioManager::PlayEncounterTracks(const std::string& high, const std::string& low) {
    PlayClip(musicAudioSource, high, true);
    PlayClip(secondaryMusicAudioSource, low, true);
}

void AudioManager::SwitchToMainAudio() {
    StartMusicRoutine(CrossFadeRoutine(false));
}

void AudioManager::SwitchToSecondaryAudio() {
    // The exact comparison works because CrossFadeRoutine ends by assigning storedVolume itself.
    // Without this return, a repeated call would run the whole crossfade again, starting from the
    // main track.
    if (VolumeOf(secondaryMusicAudioSource) == storedVolume) return;
    StartMusicRoutine(CrossFadeRoutine(true));
}

void AudioManager::FadeInMusic() {
    StartMusicRoutine(FadeInRoutine());
}

// Fades the main track if it has volume, otherwise the secondary. When both have, the main one
// fades and the secondary drops to 0 at the end of the routine; when neither has, a running
// routine is left alone.
void AudioManager::FadeOutMusic() {
    if (VolumeOf(musicAudioSource) > 0)
        StartMusicRoutine(FadeOutRoutine(musicAudioSource));
    else if (VolumeOf(secondaryMusicAudioSource) > 0)
        StartMusicRoutine(FadeOutRoutine(secondaryMusicAudioSource));
}

// Cuts one-shot effects too, as sfxAudioSource is among the three. Loops, ambience and voice play
// on.
void AudioManager::StopMusic() {
    Stop(musicAudioSource);
    Stop(secondaryMusicAudioSource);
    Stop(sfxAudioSource);
}

void AudioManager::StopLoopAudio() {
    Stop(loopingAudioSource);
}

void AudioManager::ContinueMusic() {
    for (auto* source : {&musicAudioSource, &loopingAudioSource, &sfxAudioSource})
        if (*source) (*source)->Play();
}

// Rain plays on the ambient source, so changing the music does not end it and it is stopped
// separately. An environment ambience on that source goes on.
void AudioManager::PlayBattleMusic() {
    PlayClip(musicAudioSource, battleMusic, true);
    StopRainAmbience();
}

void AudioManager::StartMusicRoutine(engine::Routine routine) {
    // One music routine at a time; the one replaced leaves the volumes where they are.
    StopCoroutine(musicCoroutine);
    musicCoroutine = StartCoroutine(std::move(routine));
}

// Reads storedVolume anew on each pass, so a level changed during the fade is followed.
engine::Routine AudioManager::FadeInRoutine() {
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + kFadeSeconds) {
        // After 0.25 s the factor is 2 * 0.25 = 0.5, so the volume is half of storedVolume.
        SetVolume(musicAudioSource, Lerp(0, storedVolume, 2 * (engine::Time::time() - t0)));
        co_await engine::EndOfFrame{};
    }
    // The loop ends without having reached the full factor, so the exact level is set here.
    SetVolume(musicAudioSource, storedVolume);
}

// The source is taken by value, so the coroutine keeps its own reference across its waits. The
// fade starts from storedVolume, whatever the source's volume was.
engine::Routine AudioManager::FadeOutRoutine(Ref<AudioSource> source) {
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + kFadeSeconds) {
        SetVolume(source, Lerp(storedVolume, 0, 2 * (engine::Time::time() - t0)));
        co_await engine::EndOfFrame{};
    }
    // Both go to 0, also the one that was not faded, so PlayMainMenuMusic can tell from the main
    // source that a fade in is due.
    SetVolume(musicAudioSource, 0);
    SetVolume(secondaryMusicAudioSource, 0);
}

// One routine serves both directions; toSecondary decides which source gets the rising value. With
// storedVolume 0.8 and a curve value of 0.25, rising is 0.2 and falling is 0.6.
engine::Routine AudioManager::CrossFadeRoutine(bool toSecondary) {
    const float t0 = engine::Time::time();
    while (true) {
        const float elapsed = engine::Time::time() - t0;
        if (elapsed >= kCrossFadeSeconds) break;
        const float c = crossFadeCurve.Evaluate(elapsed);
        const float rising = Lerp(0, storedVolume, c);
        const float falling = Lerp(storedVolume, 0, c);
        // Computed now, applied at the end of the frame.
        co_await engine::EndOfFrame{};
        SetVolume(musicAudioSource, toSecondary ? falling : rising);
        SetVolume(secondaryMusicAudioSource, toSecondary ? rising : falling);
    }
    // Sets the end state whatever the curve's last value was; the test in SwitchToSecondaryAudio
    // relies on this exact level.
    SetVolume(musicAudioSource, toSecondary ? 0 : storedVolume);
    SetVolume(secondaryMusicAudioSource, toSecondary ? storedVolume : 0);
}

// ---- Ambience

void AudioManager::PlayMainMenuRoomToneLoop() {
    PlayClip(loopingAudioSource, mainMenuRoomToneLoop, true);
}

// Stopping the earlier routine first keeps a single timer running; without that, a second call
// would double the passing cars.
void AudioManager::StartCarPassAmbience() {
    StopCoroutine(carPassRoutine);
    carPassRoutine = StartCoroutine(PassAmbienceRoutine(false));
}

void AudioManager::StartShipPassAmbience() {
    StopCoroutine(shipPassRoutine);
    shipPassRoutine = StartCoroutine(PassAmbienceRoutine(true));
}

// Ends the timer alone; a pass sound that has already started is not cut off here.
void AudioManager::StopCarPassAmbience() {
    StopCoroutine(carPassRoutine);
}

void AudioManager::StopShipPassAmbience() {
    StopCoroutine(shipPassRoutine);
}

void AudioManager::PlayCarPassAmbience() {
    PlayRandom(carPass);
}

void AudioManager::PlayShipPassAmbience() {
    PlayRandom(shipPass);
}

// Runs until its coroutine is stopped. The wait comes first, so the first pass is heard 10 to 30
// seconds after the start, and a new interval is drawn for each pass.
engine::Routine AudioManager::PassAmbienceRoutine(bool ships) {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(10.0f, 30.0f)};
        if (ships) {
            PlayShipPassAmbience();
            // Written after each attempt, also when there was nothing to play.
            engine::Log::Info("Playing Ship Pass Ambience");
        } else {
            PlayCarPassAmbience();
            engine::Log::Info("Playing Car Pass Ambience");
        }
    }
}

// The ambience takes the place of the room tone, whose source is disabled so that the two do not
// mix. SFXAudioOn keeps it disabled as long as the ambient source has a clip name.
void AudioManager::PlayEnvionmentAmbience(std::string environmentClip) {
    EnableSource(loopingAudioSource, false);
    PlayClip(ambientAudioSource, environmentClip, true);
}

void AudioManager::StopEnvironmentAmbience() {
    EnableSource(loopingAudioSource, true);
    if (!ambientAudioSource) return;
    ambientAudioSource->Stop();
    // The empty name marks the ambient source as free; with the old name left, SFXAudioOn would
    // keep the room tone off.
    ambientAudioSource->SetClipName("");
}

// Uses the same source as the environment ambience and so replaces it, but leaves the room tone's
// source as it is.
void AudioManager::PlayRainAmbience() {
    PlayClip(ambientAudioSource, rain, true);
}

// Acts only if the source holds the rain clip, so another ambience there is not cut off. An unset
// rain name is ruled out first, as it would equal the cleared name left by
// StopEnvironmentAmbience.
void AudioManager::StopRainAmbience() {
    if (ambientAudioSource && !rain.empty() && ambientAudioSource->clipName() == rain &&
        ambientAudioSource->isPlaying())
        ambientAudioSource->Stop();
}

// ---- One-shots

void AudioManager::PlayOnce(const Ref<AudioSource>& source, const std::string& clip) {
    // This test is how the effects switch mutes one-shots, since SFXAudioOff disables the sources.
    if (!SourceEnabled(source)) return;
    if (auto c = ClipNamed(clip)) source->PlayOneShot(c);
}

void AudioManager::PlayRandom(const Ref<AudioSource>& source, const std::vector<std::string>& clips) {
    // Returns before the draw, so a disabled source or an empty list takes no number from Random.
    // In a replay, a different count of draws could shift the later ones.
    if (!SourceEnabled(source) || clips.empty()) return;
    // A replay's scripted draw may fall outside the array.
    const int i = engine::Random::Range(0, static_cast<int>(clips.size()));
    // The test for a negative number comes before the cast, which would turn -1 into a huge index.
    if (i >= 0 && static_cast<size_t>(i) < clips.size()) PlayOnce(source, clips[static_cast<size_t>(i)]);
}

// ---- Sound members

void AudioManager::PlayMainMenuGeneralSelect() {
    // An empty clip name makes the call silent, so a sound can be left unassigned; the same holds
    // for the other single-clip members.
    PlayOnce(generalSelect);
}

void AudioManager::PlayMainMenuGeneralBack() {
    PlayOnce(generalBack);
}

void AudioManager::PlayMainMenuFlagSelect() {
    PlayOnce(flagSelect);
}

void AudioManager::PlayMainMenuTabSelect() {
    PlayOnce(tabSelect);
}

void AudioManager::PlayMainMenuMissionsAppear() {
    PlayOnce(missionsAppear);
}

void AudioManager::PlayMainMenuPurchaseConfirmed() {
    PlayOnce(purchaseConfirmed);
}

void AudioManager::PlayMainMenuError() {
    PlayOnce(mainMenuError);
}

void AudioManager::PlayPopupAppear() {
    PlayOnce(popupAppear);
}

void AudioManager::PlayPopupDisappear() {
    PlayOnce(popupDisappear);
}

void AudioManager::PlayUnlock() {
    PlayOnce(unlock);
}

void AudioManager::PlayUnlockAppear() {
    PlayOnce(unlockAppear);
}

void AudioManager::PlayBuyCardIn() {
    PlayOnce(buyCardIn);
}

void AudioManager::PlayBuyCardOut() {
    PlayOnce(buyCardOut);
}

void AudioManager::PlayCardUpgraded() {
    PlayOnce(cardUpgraded);
}

void AudioManager::PlayLevelUp() {
    PlayOnce(levelUp);
}

void AudioManager::PlayTasksUpgrade() {
    PlayOnce(tasksUpgrade);
}

void AudioManager::PlayCommendationReward() {
    PlayOnce(commendationReward);
}

void AudioManager::PlaySpendConfirmed() {
    PlayOnce(spendConfirmed);
}

void AudioManager::PlayUpgrade() {
    PlayOnce(upgrade);
}

void AudioManager::PlayMainMenuCycleCards() {
    PlayOnce(mainMenuCycleCards);
}

void AudioManager::PlayStartGame() {
    // Same clip as PlayMainMenuStartGame, but the music is not faded out.
    PlayOnce(startGame);
}

void AudioManager::PlayPickUpCard() {
    PlayOnce(pickUpCard);
}

void AudioManager::PlayDropCard() {
    PlayOnce(dropCard);
}

void AudioManager::PlayUseCard() {
    PlayOnce(useCard);
}

void AudioManager::PlayCycleCard() {
    // A list instead of one clip: the take is drawn anew on each call.
    PlayRandom(cycleCards);
}

void AudioManager::PlayNewWave() {
    PlayOnce(newWave);
}

void AudioManager::PlayTargetAppear() {
    PlayOnce(targetAppear);
}

void AudioManager::PlayVarnelsRoundComplete() {
    PlayOnce(varnelsRoundComplete);
}

void AudioManager::PlayCodeAlertsRoundComplete() {
    PlayOnce(codeAlertsRoundComplete);
}

void AudioManager::PlayMissionFailed() {
    PlayOnce(missionFailed);
}

void AudioManager::PlayInterrogationSuccess() {
    PlayOnce(interrogationSuccess);
}

void AudioManager::PlayInterrogationFail() {
    PlayOnce(interrogationFail);
}

void AudioManager::PlayInterrogationCardReveal() {
    PlayOnce(interrogationCardReveal);
}

void AudioManager::PlayRicochetBounce() {
    // Bounces vary between takes, while PlayRicochetEnd has a single clip.
    PlayRandom(ricochetBounce);
}

void AudioManager::PlayRicochetEnd() {
    PlayOnce(ricochetEnd);
}

void AudioManager::PlayExplosionNukeSFX() {
    PlayOnce(explosionNuke);
}

void AudioManager::PlayExplosionLightningSFX() {
    PlayOnce(explosionLightning);
}

void AudioManager::PlayKorvanPainVO() {
    PlayRandom(korvanPainVO);
}

void AudioManager::PlayPerpPunchLeft() {
    PlayRandom(perpPunchLeft);
}

void AudioManager::PlayPerpPunchRight() {
    PlayRandom(perpPunchRight);
}

void AudioManager::PlayPerpRecoil() {
    PlayRandom(perpRecoil);
}

void AudioManager::PlayPerpDeath() {
    PlayRandom(perpDeath);
}

void AudioManager::PlayPerpArrestWiggle() {
    PlayRandom(perpArrestWiggle);
}

void AudioManager::PlayMale1AttackVO() {
    // Each numbered voice has one list for attacks and one for pain, so a caller that wants a
    // character to keep its voice has to stay with one number.
    PlayRandom(male1AttackVO);
}

void AudioManager::PlayMale2AttackVO() {
    PlayRandom(male2AttackVO);
}

void AudioManager::PlayMale3AttackVO() {
    PlayRandom(male3AttackVO);
}

void AudioManager::PlayMale4AttackVO() {
    PlayRandom(male4AttackVO);
}

void AudioManager::PlayMale5AttackVO() {
    PlayRandom(male5AttackVO);
}

void AudioManager::PlayMale1PainVO() {
    PlayRandom(male1PainVO);
}

void AudioManager::PlayMale2PainVO() {
    PlayRandom(male2PainVO);
}

void AudioManager::PlayMale3PainVO() {
    PlayRandom(male3PainVO);
}

void AudioManager::PlayMale4PainVO() {
    PlayRandom(male4PainVO);
}

void AudioManager::PlayMale5PainVO() {
    PlayRandom(male5PainVO);
}

void AudioManager::PlayBadgeAppear() {
    PlayOnce(badgeAppear);
}

void AudioManager::PlayCardEarned() {
    PlayOnce(cardEarned);
}

void AudioManager::PlayCashHighlight() {
    PlayOnce(cashHighlight);
}

void AudioManager::PlayEndEagleAppear() {
    PlayOnce(endEagleAppear);
}

void AudioManager::PlayEagleStarAchieved() {
    PlayOnce(endEagleStarAchieved);
}

void AudioManager::PlayEndEagleTextAppear() {
    PlayOnce(endEagleTextAppear);
}

void AudioManager::PlayStarsAppear() {
    PlayOnce(starsAppear);
}

void AudioManager::PlaySpecialVessary() {
    PlayOnce(specialVessary);
}

void AudioManager::PlaySpecialHollin() {
    PlayOnce(specialHollin);
}

void AudioManager::PlaySpecialStradonCyclops() {
    PlayOnce(specialStradonCyclops);
}

void AudioManager::PlaySpecialStradonTwin() {
    PlayOnce(specialStradonTwin);
}

void AudioManager::PlaySpecialMedicJudge() {
    PlayOnce(specialMedicJudge);
}

void AudioManager::PlaySpecialBelmar() {
    PlayOnce(specialBelmar);
}

void AudioManager::PlaySpecialRobotJudge() {
    PlayOnce(specialRobotJudge);
}

void AudioManager::PlaySpecialTechJudge() {
    PlayOnce(specialTechJudge);
}

void AudioManager::PlayKorvanPellatorMk2Ready() {
    // The Ready sounds have no case in PlayKorvanAttackSFX, so a caller has to use these members
    // directly.
    PlayOnce(korvanPellatorMk2Ready);
}

void AudioManager::PlayKorvanPellatorMk1Ready() {
    PlayOnce(korvanPellatorMk1Ready);
}

void AudioManager::PlayKorvanFistsReady() {
    PlayOnce(korvanFistsReady);
}

void AudioManager::PlayKorvanNightstickReady() {
    PlayOnce(korvanNightstickReady);
}

void AudioManager::PlayKorvanKnifeReady() {
    PlayOnce(korvanKnifeReady);
}

void AudioManager::PlayKorvanShotgunReady() {
    PlayOnce(korvanShotgunReady);
}

void AudioManager::PlayKorvanSnubGunReady() {
    PlayOnce(korvanSnubGunReady);
}

void AudioManager::PlayKorvanSniperReady() {
    PlayOnce(korvanSniperReady);
}

void AudioManager::PlayKorvanHealthPackReady() {
    PlayOnce(korvanHealthPackReady);
}

void AudioManager::PlayKorvanHandcuffsReady() {
    PlayOnce(korvanHandcuffsReady);
}

void AudioManager::PlayKorvanConcussionGrenadeReady() {
    PlayOnce(korvanConcussionGrenadeReady);
}

void AudioManager::PlayKorvanEMPGrenadeReady() {
    PlayOnce(korvanEMPGrenadeReady);
}

void AudioManager::PlayKorvanFlashBangGrenadeReady() {
    PlayOnce(korvanFlashBangGrenadeReady);
}

void AudioManager::PlayKorvanFragGrenadeReady() {
    PlayOnce(korvanFragGrenadeReady);
}

void AudioManager::PlayKorvanPlasmaGrenadeReady() {
    PlayOnce(korvanPlasmaGrenadeReady);
}

void AudioManager::PlayKorvanSmokeGrenadeReady() {
    PlayOnce(korvanSmokeGrenadeReady);
}

void AudioManager::PlayKorvanChokeGrenadeReady() {
    PlayOnce(korvanChokeGrenadeReady);
}

void AudioManager::PlayKorvanPolygraphReady() {
    PlayOnce(korvanPolygraphReady);
}

void AudioManager::PlayKorvanNightstickIntimidationReady() {
    PlayOnce(korvanNightstickIntimidationReady);
}

void AudioManager::PlayKorvanFistIntimidationReady() {
    PlayOnce(korvanFistIntimidationReady);
}

void AudioManager::PlayKorvanPellatorMk2IntimidationReady() {
    PlayOnce(korvanPellatorMk2IntimidationReady);
}

void AudioManager::PlayKorvanPellatorMk1IntimidationReady() {
    PlayOnce(korvanPellatorMk1IntimidationReady);
}

void AudioManager::PlayKorvanPellatorMk2Shot() {
    // This member and the ones down to PlayKorvanPellatorMk1IntimidationDone each have a case in
    // PlayKorvanAttackSFX, so code that holds an enum value need not know them. A new one needs a
    // case there as well.
    PlayOnce(korvanPellatorMk2Shot);
}

void AudioManager::PlayKorvanPellatorMk2HeavyShot() {
    PlayOnce(korvanPellatorMk2HeavyShot);
}

void AudioManager::PlayKorvanPellatorMk2Melee() {
    PlayOnce(korvanPellatorMk2Melee);
}

void AudioManager::PlayKorvanPellatorMk2Multishot2() {
    // One call plays one clip; the variants 2, 3 and 4 have clips of their own instead of
    // repeating the single shot.
    PlayOnce(korvanPellatorMk2Multishot2);
}

void AudioManager::PlayKorvanPellatorMk2Multishot3() {
    PlayOnce(korvanPellatorMk2Multishot3);
}

void AudioManager::PlayKorvanPellatorMk2Multishot4() {
    PlayOnce(korvanPellatorMk2Multishot4);
}

void AudioManager::PlayKorvanPellatorMk1Shot() {
    PlayOnce(korvanPellatorMk1Shot);
}

void AudioManager::PlayKorvanPellatorMk1HeavyShot() {
    PlayOnce(korvanPellatorMk1HeavyShot);
}

void AudioManager::PlayKorvanPellatorMk1Melee() {
    PlayOnce(korvanPellatorMk1Melee);
}

void AudioManager::PlayKorvanPellatorMk1Multishot2() {
    PlayOnce(korvanPellatorMk1Multishot2);
}

void AudioManager::PlayKorvanPellatorMk1Multishot3() {
    PlayOnce(korvanPellatorMk1Multishot3);
}

void AudioManager::PlayKorvanPellatorMk1Multishot4() {
    PlayOnce(korvanPellatorMk1Multishot4);
}

void AudioManager::PlayKorvanFistsJab() {
    PlayOnce(korvanFistsJab);
}

void AudioManager::PlayKorvanFistsCross() {
    PlayOnce(korvanFistsCross);
}

void AudioManager::PlayKorvanFistsUppercut() {
    PlayOnce(korvanFistsUppercut);
}

void AudioManager::PlayKorvanNightstickSmash() {
    PlayOnce(korvanNightstickSmash);
}

void AudioManager::PlayKorvanNightstickBash() {
    PlayOnce(korvanNightstickBash);
}

void AudioManager::PlayKorvanKnifeSlash() {
    PlayOnce(korvanKnifeSlash);
}

void AudioManager::PlayKorvanKnifeStab() {
    PlayOnce(korvanKnifeStab);
}

void AudioManager::PlayKorvanKnifeThrow() {
    PlayOnce(korvanKnifeThrow);
}

void AudioManager::PlayKorvanSideKick() {
    PlayOnce(korvanSideKick);
}

void AudioManager::PlayKorvanFrontKick() {
    PlayOnce(korvanFrontKick);
}

void AudioManager::PlayKorvanShotgunShot() {
    PlayOnce(korvanShotgunShot);
}

void AudioManager::PlayKorvanShotgunHeavyShot() {
    PlayOnce(korvanShotgunHeavyShot);
}

void AudioManager::PlayKorvanShotgunMelee() {
    PlayOnce(korvanShotgunMelee);
}

void AudioManager::PlayKorvanSnubGunShot() {
    PlayOnce(korvanSnubGunShot);
}

void AudioManager::PlayKorvanSnubGunHeavyShot() {
    PlayOnce(korvanSnubGunHeavyShot);
}

void AudioManager::PlayKorvanSnubGunMultishot2() {
    PlayOnce(korvanSnubGunMultishot2);
}

void AudioManager::PlayKorvanSnubGunMultishot3() {
    PlayOnce(korvanSnubGunMultishot3);
}

void AudioManager::PlayKorvanSnubGunMultishot4() {
    PlayOnce(korvanSnubGunMultishot4);
}

void AudioManager::PlayKorvanSnubGunSprayShot() {
    PlayOnce(korvanSnubGunSprayShot);
}

void AudioManager::PlayKorvanSniperShot() {
    PlayOnce(korvanSniperShot);
}

void AudioManager::PlayKorvanSniperHeavyShot() {
    PlayOnce(korvanSniperHeavyShot);
}

void AudioManager::PlayKorvanHealthPackUse() {
    PlayOnce(korvanHealthPackUse);
}

void AudioManager::PlayKorvanHandcuffsUse() {
    PlayOnce(korvanHandcuffsUse);
}

void AudioManager::PlayKorvanConcussionGrenadeThrow() {
    PlayOnce(korvanConcussionGrenadeThrow);
}

void AudioManager::PlayKorvanEMPGrenadeThrow() {
    PlayOnce(korvanEMPGrenadeThrow);
}

void AudioManager::PlayKorvanFlashBangGrenadeThrow() {
    PlayOnce(korvanFlashBangGrenadeThrow);
}

void AudioManager::PlayKorvanFragGrenadeThrow() {
    PlayOnce(korvanFragGrenadeThrow);
}

void AudioManager::PlayKorvanPlasmaGrenadeThrow() {
    PlayOnce(korvanPlasmaGrenadeThrow);
}

void AudioManager::PlayKorvanSmokeGrenadeThrow() {
    PlayOnce(korvanSmokeGrenadeThrow);
}

void AudioManager::PlayKorvanChokeGrenadeThrow() {
    PlayOnce(korvanChokeGrenadeThrow);
}

void AudioManager::PlayKorvanNightstickIntimidationTap() {
    PlayOnce(korvanNightstickIntimidationTap);
}

void AudioManager::PlayKorvanNightstickIntimidationDone() {
    PlayOnce(korvanNightstickIntimidationDone);
}

void AudioManager::PlayKorvanFistIntimidationDone() {
    PlayOnce(korvanFistIntimidationDone);
}

void AudioManager::PlayKorvanPellatorMk2IntimidationDone() {
    PlayOnce(korvanPellatorMk2IntimidationDone);
}

void AudioManager::PlayKorvanPellatorMk1IntimidationDone() {
    PlayOnce(korvanPellatorMk1IntimidationDone);
}

void AudioManager::PlayKorvanAttackSFX(KorvanAttackSFX attackSFX) {
    using K = KorvanAttackSFX;
    // There is no default, so a value without a case plays nothing. The cases play one-shots
    // except PolygraphLoop, which starts a loop that PolygraphDone ends.
    switch (attackSFX) {
        case K::PellatorMk2Shot:
            return PlayKorvanPellatorMk2Shot();
        case K::PellatorMk2HeavyShot:
            return PlayKorvanPellatorMk2HeavyShot();
        case K::PellatorMk2Melee:
            return PlayKorvanPellatorMk2Melee();
        case K::PellatorMk2MultiShot2:
            return PlayKorvanPellatorMk2Multishot2();
        case K::PellatorMk2MultiShot3:
            return PlayKorvanPellatorMk2Multishot3();
        case K::PellatorMk2MultiShot4:
            return PlayKorvanPellatorMk2Multishot4();
        case K::PellatorMk1Shot:
            return PlayKorvanPellatorMk1Shot();
        case K::PellatorMk1HeavyShot:
            return PlayKorvanPellatorMk1HeavyShot();
        case K::PellatorMk1Melee:
            return PlayKorvanPellatorMk1Melee();
        case K::PellatorMk1MultiShot2:
            return PlayKorvanPellatorMk1Multishot2();
        case K::PellatorMk1MultiShot3:
            return PlayKorvanPellatorMk1Multishot3();
        case K::PellatorMk1MultiShot4:
            return PlayKorvanPellatorMk1Multishot4();
        case K::FistsJab:
            return PlayKorvanFistsJab();
        case K::FistsCross:
            return PlayKorvanFistsCross();
        case K::FistsUppercut:
            return PlayKorvanFistsUppercut();
        case K::NightstickSmash:
            return PlayKorvanNightstickSmash();
        case K::NightstickBash:
            return PlayKorvanNightstickBash();
        case K::KnifeSlash:
            return PlayKorvanKnifeSlash();
        case K::KnifeStab:
            return PlayKorvanKnifeStab();
        case K::KnifeThrow:
            return PlayKorvanKnifeThrow();
        case K::KickSide:
            return PlayKorvanSideKick();
        case K::KickFront:
            return PlayKorvanFrontKick();
        case K::ShotgunShot:
            return PlayKorvanShotgunShot();
        case K::ShotgunHeavyShot:
            return PlayKorvanShotgunHeavyShot();
        case K::ShotgunMelee:
            return PlayKorvanShotgunMelee();
        case K::SnubGunShot:
            return PlayKorvanSnubGunShot();
        case K::SnubGunHeavyShot:
            return PlayKorvanSnubGunHeavyShot();
        case K::SnubGunMultiShot2:
            return PlayKorvanSnubGunMultishot2();
        case K::SnubGunMultiShot3:
            return PlayKorvanSnubGunMultishot3();
        case K::SnubGunMultiShot4:
            return PlayKorvanSnubGunMultishot4();
        case K::SnubGunSprayShot:
            return PlayKorvanSnubGunSprayShot();
        case K::SniperShot:
            return PlayKorvanSniperShot();
        case K::SniperHeavy:
            return PlayKorvanSniperHeavyShot();
        case K::HealthPackUse:
            return PlayKorvanHealthPackUse();
        case K::HandcuffsUse:
            return PlayKorvanHandcuffsUse();
        case K::ConcussionThrow:
            return PlayKorvanConcussionGrenadeThrow();
        case K::EMPThrow:
            return PlayKorvanEMPGrenadeThrow();
        case K::FlashBangThrow:
            return PlayKorvanFlashBangGrenadeThrow();
        case K::FragThrow:
            return PlayKorvanFragGrenadeThrow();
        case K::PlasmaThrow:
            return PlayKorvanPlasmaGrenadeThrow();
        case K::SmokeThrow:
            return PlayKorvanSmokeGrenadeThrow();
        case K::ChokeThrow:
            return PlayKorvanChokeGrenadeThrow();
        case K::PolygraphLoop:
            return PlayKorvanPolygraphLoop();
        case K::PolygraphDone:
            return PlayKorvanPolygraphDone();
        case K::NightstickIntimidationTap:
            return PlayKorvanNightstickIntimidationTap();
        case K::NightstickIntimidationDone:
            return PlayKorvanNightstickIntimidationDone();
        case K::FistIntimidationDone:
            return PlayKorvanFistIntimidationDone();
        case K::PellatorMk2IntimidationDone:
            return PlayKorvanPellatorMk2IntimidationDone();
        case K::PellatorMk1IntimidationDone:
            return PlayKorvanPellatorMk1IntimidationDone();
    }
}

// ---- Voice

void AudioManager::PlayKorvanVO(const std::string& korvanVOClip) {
    // Tested before the source, so a missing clip is reported in debug mode even while the voice
    // source is disabled or busy.
    if (korvanVOClip.empty()) {
        if (DebugManager* debug = DebugManager::Instance(); debug && debug->debug)
            engine::Log::Debug("NO KORVAN VO CLIP!");
        return;
    }
    // A line that comes while the voice source is playing is dropped, not queued, so it does not
    // talk over the one in progress.
    if (!SourceEnabled(voAudioSource) || voAudioSource->isPlaying()) return;
    PlayOnce(voAudioSource, korvanVOClip);
}

void AudioManager::PlayKorvanArrestSuccessVO() {
    // Tested before PlayRandom, so a dropped line uses no random draw either.
    if (!SourceEnabled(voAudioSource) || voAudioSource->isPlaying()) return;
    PlayRandom(voAudioSource, madeAnArrest);
}

void AudioManager::PlayKorvanAttackVO() {
    // Without the isPlaying test of the two members above, so an attack cry is not held back by a
    // line in progress.
    PlayRandom(voAudioSource, korvanAttackSfx);
}

// ---- Loops

bool AudioManager::LoopHolds(const std::string& clip) const {
    // The empty test matters because ClearLoop leaves an empty name, which an unassigned clip
    // would otherwise match. Whether the source is enabled or playing is left to the callers.
    return loopingSfxAudioSource && !clip.empty() && loopingSfxAudioSource->clipName() == clip;
}

void AudioManager::StartLoop(const std::string& clip) {
    if (!SourceEnabled(loopingSfxAudioSource) || clip.empty()) return;
    // The polygraph, counter, eagle counter and charge loops all come through here to one source,
    // so the newest replaces whichever was there.
    PlayClip(loopingSfxAudioSource, clip, true);
}

void AudioManager::ClearLoop() {
    // The source must be set, as it is not tested here; the callers have checked it through
    // LoopHolds or SourceEnabled.
    loopingSfxAudioSource->Stop();
    loopingSfxAudioSource->loop = false;
    // Without this, LoopHolds would still report the stopped clip as the current loop.
    loopingSfxAudioSource->SetClipName("");
}

void AudioManager::PlayKorvanPolygraphLoop() {
    StartLoop(korvanPolygraphLoop);
}

void AudioManager::PlayKorvanPolygraphDone() {
    // Clears the polygraph loop even on a disabled source, so it is not left there while effects
    // are off. A loop started by another member is left running.
    if (LoopHolds(korvanPolygraphLoop)) ClearLoop();
    // Played also when no polygraph loop was running.
    PlayOnce(korvanPolygraphDone);
}

void AudioManager::PlayCounter() {
    StartLoop(counter);
}

void AudioManager::StopCounter() {
    // The name test keeps this from cutting a loop that has replaced the counter in the meantime.
    if (SourceEnabled(loopingSfxAudioSource) && LoopHolds(counter) && loopingSfxAudioSource->isPlaying())
        ClearLoop();
}

void AudioManager::StartEagleCounter() {
    StartLoop(endEagleCounter);
}

void AudioManager::StopEagleCounter() {
    // Unlike StopCounter, this does not ask whether the loop is playing, so one that is held but
    // silent is cleared as well.
    if (SourceEnabled(loopingSfxAudioSource) && LoopHolds(endEagleCounter)) ClearLoop();
}

void AudioManager::PlayGunChargeLoop() {
    StartLoop(gunChargeLoop);
}

void AudioManager::StopChargeLoop() {
    // Whatever loop the source plays, not only the charge loop.
    if (SourceEnabled(loopingSfxAudioSource) && !gunChargeLoop.empty()) ClearLoop();
}

void AudioManager::PlayGunChargeEnd() {
    // Comes first so that the loop has ended when the full-charge sound starts.
    StopChargeLoop();
    PlayOnce(gunChargeFull);
}

// ---- Lookup tables

void AudioManager::PlayEnemyWeaponSound(WeaponName weapon) {
    // The table entry carries a pointer to one of this class's clip lists, so a weapon's sounds
    // are chosen there and no switch is needed here.
    const EnemyWeaponSound sound = EnemyWeaponSounds::Find(weapon);
    // Checked before the clips, so a retired weapon stays silent even if its entry has a list.
    if (sound.retired) {
        if (DebugManager::GetDebugState())
            engine::Log::Error("There is no audio for the weapon: " + std::string(engine::EnumName(weapon)));
        return;
    }
    // A null pointer means that the weapon has no list; it is silent and, unlike a retired one,
    // leaves no message.
    if (sound.clips) PlayRandom(this->*sound.clips);
}

void AudioManager::PlayKorvanInterrogationVO(KorvanReadyStance korvanReadyStance,
                                             const std::string& korvanText) {
    // Stance and text together pick a list and a position in it, so the voice fits the text passed
    // in.
    const InterrogationTake take = InterrogationVoiceLines::Find(korvanReadyStance, korvanText);
    if (!take.clips) return;
    const std::vector<std::string>& clips = this->*take.clips;
    // The list may be shorter than the table expects, and a take beyond its end is skipped: index
    // 3 needs at least four clips. There is no isPlaying test, so a line in progress does not hold
    // this one back.
    if (take.index < clips.size()) PlayOnce(voAudioSource, clips[take.index]);
}

}  // namespace game
