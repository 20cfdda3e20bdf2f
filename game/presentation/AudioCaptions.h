#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// What the sound service plays, written out for a player who cannot hear it, as subtitles do: the music
// playing, and the last sound effects and voice lines for a few seconds each. Nothing is shown for a
// switched-off setting or a silent source.
class AudioCaptions : public engine::Behaviour {
public:
    engine::Ref<engine::Text> musicCaption;
    engine::Ref<engine::Text> soundCaption;
    float captionSeconds = 3;  // how long a sound's caption stays
    int maxCaptions = 3;       // the most recent ones shown at once

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("musicCaption", musicCaption);
        v("soundCaption", soundCaption);
        v("captionSeconds", captionSeconds);
        v("maxCaptions", maxCaptions);
    }

    // After the frame's routines and sounds.
    void LateUpdate() override;

    // The words of a clip name: "KorvanPainVO03" reads "Korvan pain", "CarPass02" reads "Car pass".
    static std::string CaptionOf(std::string_view clipName);

private:
    struct Caption {
        std::string text;
        double until = 0;
    };
    // True when the captions changed.
    bool TakeNewPlays(double now);
    // Worked out again only when what is heard changed: this runs every frame. True when the words changed.
    bool WorkOutMusicText();
    bool WorkOutSoundText(bool captionsChanged);

    std::deque<Caption> captions_;
    size_t seen_ = 0;  // plays of the engine's record already captioned
    std::string heardClip_;
    std::string musicText_;
    std::string soundText_;
    bool sfxHeard_ = false;
    // The labels last written, so that a frame where nothing changed writes nothing.
    const engine::Text* musicShownOn_ = nullptr;
    const engine::Text* soundShownOn_ = nullptr;
};

}  // namespace game
