// The scene "pombletoss": the character over a column of ten shooters standing on the ground, the
// blinking start sign with its hints, the live height and the result texts, and the video button.
#include <string>
#include <vector>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/toss-climb/TossContent.h"
#include "content/toss-climb/TossPieces.h"
#include "games/toss-climb/FadeWithCover.h"
#include "games/toss-climb/Fadeout.h"
#include "games/toss-climb/GroundBehav.h"
#include "games/toss-climb/HighScoreOnPombletossscene.h"
#include "games/toss-climb/KeepScreenSize.h"
#include "games/toss-climb/LastScore.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "games/toss-climb/PombleGameMusic.h"
#include "games/toss-climb/ScoreBadge.h"
#include "games/toss-climb/ScoreTextScript.h"
#include "games/toss-climb/ShooterBehav.h"
#include "games/toss-climb/ShowWithCard.h"
#include "games/toss-climb/TapTostart.h"
#include "games/toss-climb/VideoBtn.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "shell/Service.h"

namespace toss_climb::content {

using namespace platform;

namespace {

constexpr int kShooters = 10;
// The top shooter stands just above the character, so the first throw is one from below; the others
// stand lower (none may start more than 6 above the character, or the run would end at once), far
// enough apart that the first throw reaches the top one only.
constexpr float kTopShooter = 0.6f;
constexpr float kShooterStep = 7;

const Color kShooterColors[] = {Color::FromRGBA8(84, 110, 200), Color::FromRGBA8(170, 80, 170),
                                Color::FromRGBA8(60, 150, 140), Color::FromRGBA8(200, 90, 90)};

Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// An arm on a shoulder pivot: the animator turns the pivot.
void Arm(Transform* parent, const std::string& name, Vector3 shoulder, Color color, int order) {
    GameObject* pivot = GameObject::Create(name, parent);
    pivot->transform()->setLocalPosition(shoulder);
    Figure(pivot->transform(),
           {.name = "Limb", .sprite = "toss-climb/limb", .pos = {0, -0.26f, 0}, .color = color, .order = order});
}

void Shooter(int i) {
    const float x = i % 2 == 0 ? -0.95f : 0.95f;
    const Color color = kShooterColors[i % 4];
    // Shooters on the right are mirrored so that they throw toward the middle.
    SpriteRenderer* body = Figure(nullptr, {.name = "Shooter" + std::to_string(i + 1),
                                            .sprite = "toss-climb/shooter",
                                            .pos = {x, kTopShooter - kShooterStep * i, 0},
                                            .scale = {x < 0 ? 1.0f : -1.0f, 1},
                                            .color = color,
                                            .order = 4,
                                            .tag = "Shooter",
                                            .kinematicBody = true});
    Transform* t = body->transform();
    Figure(t, {.name = "Head",
               .sprite = "toss-climb/head",
               .pos = {0, 0.82f, 0},
               .color = Color::FromRGBA8(246, 206, 170),
               .order = 5});
    Arm(t, "Arm", {0.2f, 0.4f, 0}, Shade(color, 0.8f), 6);
    body->gameObject()->AddComponent<Animator>()->setController(ShooterController());
    body->gameObject()->AddComponent<ShooterBehav>();
}

void Character() {
    const Color skin = Color::FromRGBA8(250, 150, 60);
    SpriteRenderer* body = Figure(
        nullptr, {.name = "Character", .sprite = "toss-climb/body", .color = skin, .order = 8, .kinematicBody = true});
    Transform* t = body->transform();
    for (float x : {-0.13f, 0.13f})
        Figure(t, {.name = "Eye", .sprite = "toss-climb/eye", .pos = {x, 0.2f, 0}, .color = kInk, .order = 10});
    Arm(t, "ArmL", {-0.36f, 0.3f, 0}, Shade(skin, 0.85f), 9);
    Arm(t, "ArmR", {0.36f, 0.3f, 0}, Shade(skin, 0.85f), 9);
    Figure(t, {.name = "FlyingImage",
               .sprite = "toss-climb/flying",
               .color = Color::FromRGBA8(255, 214, 90),
               .order = 7,
               .tag = "FlyingImage",
               .visible = false});
    Figure(t, {.name = "FallingImage",
               .sprite = "toss-climb/falling",
               .color = Color::FromRGBA8(255, 120, 90),
               .order = 7,
               .tag = "FallingImage",
               .visible = false});

    GameObject* go = body->gameObject();
    go->AddComponent<Animator>()->setController(CharacterController());
    auto* climb = go->AddComponent<MoveShootedCharacter>();
    climb->day = kDay;
    climb->night = kNight;
    climb->Dash = Templates::Get("toss-climb/Dash");
    climb->Retry = Templates::Get("toss-climb/Retry");
    climb->MainMenu = Templates::Get("toss-climb/MainMenu");
}

std::vector<TextMesh*> StartSign() {
    std::vector<TextMesh*> hints;
    // A throw is allowed before the sign is pressed, and the character then flies up through the
    // sign and the hints: they stand above it on light plates of their own so they stay readable.
    constexpr int kPlate = 13, kHint = 14;
    const Color plate = Color::FromRGBA8(236, 246, 255);
    // A climb before the press widens the view; the sign and hints keep their size on screen.
    GameObject* group = GameObject::Create("StartSign");
    group->AddComponent<KeepScreenSize>();
    Transform* g = group->transform();
    SpriteRenderer* sign = Figure(g, {.name = "TapTostart",
                                      .sprite = "toss-climb/sign",
                                      .pos = {0, 2.4f, 0},
                                      .color = Color::FromRGBA8(214, 62, 44),
                                      .order = 12,
                                      .press = Press::Circle});
    sign->gameObject()->AddComponent<TapTostart>();
    Figure(g, {.name = "StartFace",
               .sprite = "toss-climb/sign-face",
               .pos = {0, 2.4f, 0},
               .color = plate,
               .order = kPlate,
               .tag = "Tuto"});
    hints.push_back(Caption(g, {.name = "StartLabel",
                                .text = "开始",
                                .pos = {0, 2.4f, 0},
                                .size = 0.45f,
                                .color = kInk,
                                .order = kHint,
                                .tag = "Tuto"}));
    Figure(g, {.name = "HintPlate",
               .sprite = "toss-climb/hint-plate",
               .pos = {0, 3.55f, 0},
               .scale = {3.5f, 0.95f},
               .color = plate,
               .order = kPlate,
               .tag = "Tuto"});
    hints.push_back(Caption(g, {.name = "Hint1",
                                .text = "角色靠近投手时点击屏幕",
                                .pos = {0, 3.75f, 0},
                                .size = 0.28f,
                                .color = kInk,
                                .order = kHint,
                                .tag = "Tuto"}));
    hints.push_back(Caption(g, {.name = "Hint2",
                                .text = "把它抛得更高更快",
                                .pos = {0, 3.35f, 0},
                                .size = 0.28f,
                                .color = kInk,
                                .order = kHint,
                                .tag = "Tuto"}));
    Figure(g, {.name = "HintPlate",
               .sprite = "toss-climb/hint-plate",
               .pos = {0, -3.65f, 0},
               .scale = {3.5f, 0.55f},
               .color = plate,
               .order = kPlate,
               .tag = "Tuto"});
    hints.push_back(Caption(g, {.name = "Hint3",
                                .text = "落到投手下方太远就输了",
                                .pos = {0, -3.65f, 0},
                                .size = 0.28f,
                                .color = kInk,
                                .order = kHint,
                                .tag = "Tuto"}));
    return hints;
}

void Sounds() {
    GameObject* go = GameObject::Create("PombleGameMusic");
    kit::Source(go->transform(), {.name = ""});
    auto* music = go->AddComponent<PombleGameMusic>();
    music->GameMusic = {"toss-climb/over", "toss-climb/throw1", "toss-climb/throw2", "toss-climb/fall1",
                        "toss-climb/fall2"};
}

void Screen() {
    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    // The live height stands in the top left corner, short of the middle: the character climbs up the
    // middle of the screen toward its top as the view widens. It sits on a dark plate while it shows.
    Image* plate = kit::Image(c, {.name = "ScoreBadge",
                                  .anchor = {0, 1},
                                  .pos = {180, -72},
                                  .size = {330, 84},
                                  .color = Color(0.05f, 0.06f, 0.12f, 0.6f),
                                  .sprite = kit::kRounded,
                                  .raycastTarget = false});
    Text* score = kit::Label(c, {.name = "ScoreText",
                                 .anchor = {0, 1},
                                 .pos = {180, -72},
                                 .size = {300, 84},
                                 .text = "",
                                 .fontSize = 52,
                                 .bold = true});
    score->gameObject()->AddComponent<ScoreTextScript>();
    plate->gameObject()->AddComponent<ScoreBadge>()->Follow = score;
    // The result sits on the card the game over slides in (its upper part, above the buttons), and
    // shows once the card is there.
    GameObject* result = kit::Rect(c, {.name = "Result", .fill = true});
    result->AddComponent<CanvasGroup>()->alpha = 0;
    result->AddComponent<ShowWithCard>();
    Transform* r = result->transform();
    Text* last = kit::Label(
        r, {.name = "LastScore", .pos = {0, 190}, .size = {600, 80}, .text = " ", .fontSize = 60, .bold = true});
    last->gameObject()->AddComponent<LastScore>();
    Text* best = kit::Label(r, {.name = "HighScore",
                                .pos = {0, 115},
                                .size = {600, 60},
                                .text = " ",
                                .fontSize = 38,
                                .color = kit::colors::gold});
    best->gameObject()->AddComponent<HighScoreOnPombletossscene>();
    Button* video = kit::Button(c, {.name = "VideoBtn",
                                    .pos = {0, -10},
                                    .size = {420, 84},
                                    .label = "看视频 +500金币",
                                    .color = kit::colors::accept,
                                    .active = false});
    kit::IconOnButton(video, kit::IconKind::Video);
    video->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    video->gameObject()->AddComponent<ShowWithCard>();
    canvas->AddComponent<VideoBtn>();
}

}  // namespace

void BuildPombletoss() {
    TossCamera(kDay);
    Music();
    Sounds();

    // The first cloud floats above the hints, the others below the start (the second clear under the
    // game over's buttons).
    for (float y : {4.5f, -2.35f, -9.0f, -17.0f, -30.0f, -44.0f})
        Figure(nullptr, {.name = "Cloud",
                         .sprite = "toss-climb/cloud",
                         .pos = {y > 0 ? -1.9f : 1.5f, y, 0},
                         .color = Color(1, 1, 1, 0.7f),
                         .order = 0});
    SpriteRenderer* ground = Figure(nullptr, {.name = "Ground",
                                              .sprite = "toss-climb/ground",
                                              .pos = {0, -66.6f, 0},
                                              .scale = {60, 6},
                                              .color = Color::FromRGBA8(92, 170, 86),
                                              .order = 1,
                                              .kinematicBody = true});
    ground->gameObject()->AddComponent<GroundBehav>();
    for (int i = 0; i < kShooters; ++i) Shooter(i);
    Character();
    std::vector<TextMesh*> hints = StartSign();
    Screen();

    SpriteRenderer* cover = Figure(
        nullptr,
        {.name = "Fadeout", .sprite = "toss-climb/cover", .scale = {40, 40}, .color = Color::black(), .order = 100});
    cover->gameObject()->AddComponent<Fadeout>();
    for (TextMesh* hint : hints) {
        hint->color.a = 0;  // under the black
        hint->gameObject()->AddComponent<FadeWithCover>()->cover = cover;
    }
}

}  // namespace toss_climb::content
