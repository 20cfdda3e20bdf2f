#pragma once

namespace game {

// The sound around an advert: each channel the player has on (its saved switch is 1) is turned off
// before an advert shows and on again when it is over, without rewriting the saved switches; a channel
// the player muted is left as it is. Restoring twice is harmless.
class AdvertSound {
public:
    static void Silence();
    static void Restore();
    // Between the two: a quit now restores first, so the switches are saved as the player left them.
    static bool IsSilenced();
};

}  // namespace game
