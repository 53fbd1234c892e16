#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace shell {

// The shell's composite pieces (themes, the hub camera, lock overlay, coin badge, shared sound player);
// single rects, labels and buttons come from the content kit.
class HubKit {
public:
    struct Theme {
        platform::Color background;
        platform::Color bar;
        platform::Color button;
        platform::Color accent;
        platform::Color text;
    };
    static Theme Sky();
    static Theme Sunset();
    static Theme Mint();

    // "Main Camera" (tagged MainCamera): orthographic, solid background, an audio source for music.
    static platform::GameObject* MainCamera(const platform::Color& background);
    // A translucent overlay with a label over the whole parent (the rate lock); clicks pass to the parent.
    static platform::GameObject* LockOverlay(platform::Transform* parent, const std::string& name,
                                             const std::string& text);
    // The coin badge: a gold circle and the balance label; returns the label.
    static platform::Text* CoinBadge(platform::Transform* parent, const std::string& labelName, platform::Vector2 pos);
    // The shared sound player object, "AudioController", with its clips.
    static platform::GameObject* AudioControllerObject();
};

}  // namespace shell
