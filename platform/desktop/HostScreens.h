#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform::host {
class StandInHost;
}

namespace platform::desktop {

class FrameRenderer;

// The stand-in host's screens over the game: interstitial card, rewarded "video" with progress and
// a close button, rating dialog, notices, toasts, and the desktop's own notices (vibration, share).
// While an overlay is up it takes every press; the game sees none of them.
class HostScreens {
public:
    explicit HostScreens(host::StandInHost* host = nullptr) : host_(host) {}

    struct Box {
        Vector2 min, max;
        bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
        Vector2 centre() const { return (min + max) * 0.5f; }
    };
    // Where the controls are, in logical pixels (origin bottom-left).
    static Box Card();
    static Box CloseButton();  // video, interstitial and notice
    static Box RateYesButton();
    static Box RateNoButton();

    bool modal() const;  // an overlay is up and takes the pointer
    void Tick(float unscaledDt);
    void Draw(FrameRenderer& r) const;
    // Pointer in logical pixels. Returns true when the overlay took it.
    bool PointerDown(Vector2 p);
    bool PointerUp(Vector2 p);

    // A short line shown near the top for two seconds (vibration, a written share file).
    void Notice(const std::string& text);
    const std::vector<std::string>& notices() const { return noticeText_; }

private:
    host::StandInHost* host_;
    std::vector<std::string> noticeText_;
    std::vector<float> noticeLeft_;
    int pressed_ = -1;  // control under the press: 0 close, 1 yes, 2 no
    bool pressActive_ = false;
};

}  // namespace platform::desktop
