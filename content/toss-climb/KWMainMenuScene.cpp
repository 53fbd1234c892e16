// The scene "KWMainMenu": the title, the best height, a pulsing play button in the world and the UI
// back button, over a rocking figure; a black cover fades in before the play scene opens.
#include "content/kit/Kit.h"
#include "content/toss-climb/TossContent.h"
#include "content/toss-climb/TossPieces.h"
#include "games/toss-climb/BackButton.h"
#include "games/toss-climb/BestScoreScript.h"
#include "games/toss-climb/FadeWithCover.h"
#include "games/toss-climb/PlayButtonScript.h"
#include "games/toss-climb/RotateBody.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "shell/Service.h"

namespace toss_climb::content {

using namespace platform;

// Builds the menu by creating objects and attaching scripts to them; it holds no game logic and
// returns nothing, so anything that later moves or responds comes from the attached components.
// World sprites are made first and layered by their order values: scenery at 0, the figure at 3
// and 4, the play button at 5 and 6, and the cover at 100. The canvas comes after them because it
// needs the pointer to the finished cover. Children are attached through their parent's transform,
// so each parent has to be created before its parts.
void BuildKWMainMenu() {
    TossCamera(kDay);
    Music();

    Figure(nullptr, {.name = "Ground",
                     .sprite = "toss-climb/ground",
                     .pos = {0, -5.2f, 0},
                     .scale = {8, 2.4f},
                     .color = Color::FromRGBA8(92, 170, 86),
                     .order = 0});
    Figure(nullptr, {.name = "Cloud",
                     .sprite = "toss-climb/cloud",
                     .pos = {-1.9f, -0.2f, 0},  // clouds drift low, clear of the title and the best line
                     .color = Color(1, 1, 1, 0.85f),
                     .order = 0});
    Figure(nullptr, {.name = "Cloud",
                     .sprite = "toss-climb/cloud",
                     .pos = {1.95f, 0.5f, 0},
                     .scale = {0.8f, 0.8f},
                     .color = Color(1, 1, 1, 0.85f),
                     .order = 0});

    SpriteRenderer* figure = Figure(nullptr, {.name = "Character",
                                              .sprite = "toss-climb/body",
                                              .pos = {0, 1.2f, 0},
                                              .scale = {1.4f, 1.4f},
                                              .color = Color::FromRGBA8(250, 150, 60),
                                              .order = 3});
    // The eyes are children of the body, so they turn with it and take its scale: an offset of
    // 0.13 becomes 0.13 * 1.4 = 0.182 in the world. Order 4 keeps them in front of the body at 3.
    for (float x : {-0.13f, 0.13f})
        Figure(figure->transform(),
               {.name = "Eye", .sprite = "toss-climb/eye", .pos = {x, 0.22f, 0}, .color = kInk, .order = 4});
    figure->gameObject()->AddComponent<RotateBody>();

    SpriteRenderer* play = Figure(nullptr, {.name = "PlayButton",
                                            .sprite = "toss-climb/play",
                                            .pos = {0, -1.6f, 0},
                                            .color = Color::FromRGBA8(214, 62, 44),
                                            .order = 5,
                                            .press = Press::Circle});
    // Parented to the button so that the caption follows it if it moves or scales; order 6 draws
    // it over the button's 5.
    Caption(play->transform(), {.name = "Label", .text = "开始", .size = 0.6f, .order = 6});
    play->gameObject()->AddComponent<PlayButtonScript>();

    // Starts black but with zero alpha, so it is present and unseen, and raising the alpha alone
    // darkens the view. Order 100 must stay above every other sprite here, and the scale of 40
    // lets it reach well past the scenery.
    SpriteRenderer* cover = Figure(nullptr, {.name = "Fade",
                                             .sprite = "toss-climb/cover",
                                             .pos = {0, 0, 0},
                                             .scale = {40, 40},
                                             .color = Color(0, 0, 0, 0),
                                             .order = 100,
                                             .tag = "Fade"});

    GameObject* canvas = kit::Canvas(nullptr);
    // One group on the root lets a single alpha govern the title, the best height and the back
    // button together.
    canvas->AddComponent<CanvasGroup>();
    canvas->AddComponent<FadeWithCover>()->cover = cover;
    kit::Label(canvas->transform(), {.name = "Title",
                                     .pos = {0, 470},
                                     .size = {640, 120},
                                     .text = "抛投攀登",
                                     .fontSize = 84,
                                     .color = kInk,
                                     .bold = true});
    // The centre sits 120 below the title's; half heights of 60 and 40 leave a gap of 20 between
    // the two boxes.
    Text* best = kit::Label(
        canvas->transform(),
        {.name = "BestScore", .pos = {0, 350}, .size = {640, 80}, .text = " ", .fontSize = 48, .color = kInk});
    best->gameObject()->AddComponent<BestScoreScript>();
    // Anchored to the top left corner, so positive x moves right and negative y moves down into
    // the screen.
    kit::Button(canvas->transform(), {.name = "Back_Btn",
                                      .anchor = {0, 1},
                                      .pos = {110, -80},
                                      .size = {170, 84},
                                      .label = "返回",
                                      .color = Color::FromRGBA8(70, 90, 130)});
    canvas->AddComponent<BackButton>();
}

}  // namespace toss_climb::content
