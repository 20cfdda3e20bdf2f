#include "game/presentation/AudioCaptions.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {

bool Upper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool Lower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool Digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The labels are written by this component alone: one is written again only when its words changed or
// the reference names another label.
void Show(const engine::Ref<engine::Text>& label, const std::string& text, const engine::Text*& shownOn,
          bool changed) {
    engine::Text* shown = label.TryGet();
    if (shown == shownOn && !changed) return;
    shownOn = shown;
    if (!shown) return;
    if (shown->text != text) shown->SetText(text);
    shown->SetEnabled(!text.empty());
}

// The louder of the two music tracks that is heard at all; null when none is.
const engine::AudioSource* HeardTrack(const AudioManager& audio) {
    const engine::AudioSource* heard = nullptr;
    for (const auto* track : {&audio.musicAudioSource, &audio.secondaryMusicAudioSource}) {
        const engine::AudioSource* s = track->TryGet();
        if (!s || !s->isActiveAndEnabled() || !s->isPlaying() || s->mute || s->volume <= 0) continue;
        if (!heard || s->volume > heard->volume) heard = s;
    }
    return heard;
}

}  // namespace

std::string AudioCaptions::CaptionOf(std::string_view clipName) {
    // Words start at a capital after a small letter or a digit, and at the last capital of an acronym.
    std::vector<std::string> words;
    for (size_t i = 0; i < clipName.size(); ++i) {
        const char c = clipName[i];
        const bool starts =
            i == 0 || c == '_' || clipName[i - 1] == '_' ||
            (Upper(c) && (Lower(clipName[i - 1]) || Digit(clipName[i - 1]))) ||
            (Upper(c) && Upper(clipName[i - 1]) && i + 1 < clipName.size() && Lower(clipName[i + 1]));
        if (c == '_') continue;
        if (starts || words.empty()) words.emplace_back();
        words.back() += c;
    }
    // A take number and a voice or effect tag say nothing to the player.
    while (!words.empty()) {
        std::string& last = words.back();
        while (!last.empty() && Digit(last.back())) last.pop_back();
        if (last.empty() || last == "VO" || last == "SFX" || last == "Sfx")
            words.pop_back();
        else
            break;
    }
    std::string text;
    for (size_t w = 0; w < words.size(); ++w) {
        std::string word = words[w];
        bool acronym = word.size() > 1;
        for (char c : word) acronym = acronym && !Lower(c);
        if (w > 0 && !acronym) word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        if (w > 0) text += ' ';
        text += word;
    }
    return text;
}

void AudioCaptions::LateUpdate() {
    const double now = engine::Time::timeAsDouble();
    bool changed = TakeNewPlays(now);
    for (; !captions_.empty() && captions_.front().until <= now; changed = true) captions_.pop_front();
    const bool musicChanged = WorkOutMusicText();
    Show(musicCaption, musicText_, musicShownOn_, musicChanged);
    Show(soundCaption, soundText_, soundShownOn_, WorkOutSoundText(changed));
}

bool AudioCaptions::TakeNewPlays(double now) {
    const auto& plays = engine::Engine::Current().GetSystem<engine::AudioRecorder>().Plays();
    if (seen_ > plays.size()) seen_ = 0;  // the record was cleared
    if (seen_ == plays.size()) return false;
    const AudioManager* audio = AudioManager::Instance();
    const std::string voice = audio && audio->voAudioSource ? audio->voAudioSource->gameObject()->Path() : "";
    for (; seen_ < plays.size(); ++seen_) {
        const engine::AudioPlay& play = plays[seen_];
        // Loops and music have captions of their own or none; a silent play is not heard.
        if (!play.oneShot || play.muted || play.volume <= 0) continue;
        const std::string words = CaptionOf(play.clip);
        captions_.push_back({play.source == voice ? "Korvan: " + words : words, now + captionSeconds});
    }
    while (static_cast<int>(captions_.size()) > std::max(maxCaptions, 0)) captions_.pop_front();
    return true;
}

bool AudioCaptions::WorkOutMusicText() {
    const AudioManager* audio = AudioManager::Instance();
    const engine::AudioSource* track = audio && audio->musicAudio ? HeardTrack(*audio) : nullptr;
    if (!track) {
        const bool changed = !musicText_.empty();
        heardClip_.clear();
        musicText_.clear();
        return changed;
    }
    if (track->clipName() == heardClip_ && !musicText_.empty()) return false;
    heardClip_ = track->clipName();
    musicText_ = "\u266A " + CaptionOf(heardClip_);
    return true;
}

bool AudioCaptions::WorkOutSoundText(bool captionsChanged) {
    const AudioManager* audio = AudioManager::Instance();
    const bool heard = audio && audio->sfxAudio;
    if (heard == sfxHeard_ && !captionsChanged) return false;
    sfxHeard_ = heard;
    soundText_.clear();
    if (heard)
        for (const Caption& c : captions_) soundText_ += (soundText_.empty() ? "" : " \u00B7 ") + c.text;
    return true;
}

}  // namespace game
