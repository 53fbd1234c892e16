// What the run spawns at game over: the menu and retry buttons and the result banner.
#include "content/toss-climb/TossContent.h"
#include "content/toss-climb/TossPieces.h"
#include "games/toss-climb/MainMenuButton.h"
#include "games/toss-climb/MoveDash.h"
#include "games/toss-climb/ResultCardFit.h"
#include "games/toss-climb/RetryBbutton.h"
#include "platform/render/SpriteRenderer.h"

namespace toss_climb::content {

using namespace platform;

// Each entry is a factory that runs when the template is built, not here. It makes its object
// without a parent, and the sprite names inside must match those given to the kit in
// RegisterAssets.
void RegisterTemplates() {
    Templates::Register("toss-climb/MainMenu", [] {
        SpriteRenderer* sr = Figure(nullptr, {.name = "MainMenu",
                                              .sprite = "toss-climb/menu",
                                              .color = Color::FromRGBA8(66, 120, 220),
                                              .order = 20,
                                              .press = Press::Circle});
        // Order 21 draws the label over the button's disc at 20, and both lie above the result
        // card at 15.
        Caption(sr->transform(), {.name = "Label", .text = "菜单", .size = 0.36f, .order = 21});
        sr->gameObject()->AddComponent<MainMenuButton>();
        return sr->gameObject();
    });
    Templates::Register("toss-climb/Retry", [] {
        SpriteRenderer* sr = Figure(nullptr, {.name = "Retry",
                                              .sprite = "toss-climb/retry",
                                              .scale = {0.5f, 0.5f},
                                              .color = Color::FromRGBA8(34, 128, 64),  // white reads on it
                                              .order = 20,
                                              .press = Press::Circle});
        // The label is a child of the button and shrinks with its 0.5 scale: 0.76 shows as 0.38,
        // close to the menu label's 0.36. The disc likewise goes from 2.4 to 1.2, the menu
        // button's size.
        Caption(sr->transform(), {.name = "Label", .text = "再来", .size = 0.76f, .order = 21});
        sr->gameObject()->AddComponent<RetryBbutton>();
        return sr->gameObject();
    });
    Templates::Register("toss-climb/Dash", [] {
        SpriteRenderer* sr = Figure(
            nullptr,
            {.name = "Dash", .sprite = "toss-climb/dash", .color = Color(0.08f, 0.09f, 0.16f, 0.82f), .order = 15});
        sr->gameObject()->AddComponent<MoveDash>();
        // The card starts with the tall sprite. The fit component gets the names of both heights,
        // which share their top edge and differ in how far down they reach.
        auto* fit = sr->gameObject()->AddComponent<ResultCardFit>();
        fit->withVideo = "toss-climb/dash";
        fit->withoutVideo = "toss-climb/dashShort";
        return sr->gameObject();
    });
}

}  // namespace toss_climb::content
