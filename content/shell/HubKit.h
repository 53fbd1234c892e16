#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace shell {

// Building blocks of the shell's scenes: flat colours, rounded buttons, readable labels.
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
    // "Canvas": a screen-overlay canvas filling the screen.
    static platform::GameObject* Canvas();
    // A container rect centred at `pos` (canvas units from the parent's centre).
    static platform::GameObject* Group(platform::Transform* parent, const std::string& name, platform::Vector2 pos,
                                       platform::Vector2 size);
    // A flat image filling the parent between the anchors.
    static platform::GameObject* Panel(platform::Transform* parent, const std::string& name, platform::Vector2 anchorMin,
                                       platform::Vector2 anchorMax, const platform::Color& color,
                                       const std::string& sprite = "");
    static platform::Text* Label(platform::Transform* parent, const std::string& name, const std::string& text,
                                 int fontSize, const platform::Color& color, platform::Vector2 pos,
                                 platform::Vector2 size, platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
    // A rounded button with a centred label child named "Text".
    static platform::Button* Button(platform::Transform* parent, const std::string& name, const std::string& label,
                                    const platform::Color& color, platform::Vector2 pos, platform::Vector2 size,
                                    int fontSize = 36, const platform::Color& textColor = platform::Color::white());
    // A translucent overlay with a label over the whole parent (the rate lock); clicks pass to the parent.
    static platform::GameObject* LockOverlay(platform::Transform* parent, const std::string& name,
                                             const std::string& text);
    // The coin badge: a gold circle and the balance label; returns the label.
    static platform::Text* CoinBadge(platform::Transform* parent, const std::string& labelName, platform::Vector2 pos);
    // The shared sound player object, "AudioController", with its clips.
    static platform::GameObject* AudioControllerObject();
};

}  // namespace shell
