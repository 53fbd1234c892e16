/*
 * Supplies what the pen-level scene builders share: the pen palette, each level's numbers, small
 * UI and mesh builders, animator controllers, and the registration of assets and scenes.
 * RegisterContent comes first, because the scene builders look up materials, clips and templates
 * by name. When a PX scene is built, BuildLevel turns its number into a LevelDescription through
 * Level and lays out track, ground and finish from it. The palette and the controllers are
 * function-local statics, built on first call and then shared by every caller. Named materials are
 * shared as well, so a colour change on one shows wherever it is used.
 */
#include "content/pen-levels/PenLevelsContent.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "games/pen-levels/BGMusicN.h"
#include "games/pen-levels/CoinManagerN.h"
#include "platform/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shell/BGMusic.h"

namespace pen_levels::content {

using namespace platform;

// The returned reference stays valid for the rest of the program. Row order matters: PenObject
// copies the colours into the pen in this order, so a row's position is also its index there, and
// RegisterAssets takes row 0 as the starting colour of pen, trail and ink.
const std::vector<PenColour>& PenColours() {
    static const std::vector<PenColour> list{
        {"PenInk_Blue", Color::FromRGBA8(40, 120, 235), 0, true},
        {"PenInk_Red", Color::FromRGBA8(230, 60, 70), 30, false},
        {"PenInk_Green", Color::FromRGBA8(40, 180, 90), 60, false},
        {"PenInk_Purple", Color::FromRGBA8(150, 80, 220), 100, false},
        {"PenInk_Orange", Color::FromRGBA8(250, 140, 30), 150, false},
        {"PenInk_Black", Color::FromRGBA8(40, 40, 48), 250, false},
    };
    return list;
}

// Derives a level's layout from its number alone, so the same level always comes out the same.
// Level 7, for example, gets 4 curves, a swing of 4.75, 47 pieces and a length of 46 piece
// lengths.
LevelDescription Level(int level) {
    // Numbers outside 1 to 30 take the nearest end: 0 builds level 1 and 31 builds level 30. This
    // also keeps n positive for the division and remainder below.
    const int n = std::clamp(level, 1, 30);
    LevelDescription d;
    // Integer division adds a curve every fifth level, from 3 at levels 1 to 4 up to 9 at level
    // 30. Track divides the length by this count, so it must never be zero.
    d.curves = 3 + n / 5;
    // The swing grows by a quarter unit per level and reaches its cap of 10 at level 28.
    // BuildLevel adds 4 to it for the pen's sideways limit and also sizes the ground and the
    // finish trigger from that.
    d.swing = std::min(3.0f + 0.25f * static_cast<float>(n), 10.0f);
    d.frequency = 40 + n;
    // A row of pieces has one gap fewer than it has pieces, hence the minus one: 41 pieces at
    // level 1 span 40 piece lengths.
    d.length = kPieceLength * static_cast<float>(d.frequency - 1);
    // Three kinds of level in turn: coins only; a wall of blocks on the right with ink on the line;
    // blocks on the left with ink and coins.
    switch (n % 3) {
        // The names are template keys that BuildLevel resolves and hands to the decorator in this
        // order, so each one needs a registered template. Multiples of three, such as level 3,
        // fall to the default row.
        case 1: d.items = {kPath, kCoin}; break;
        case 2: d.items = {kPath, kBlockR, kInk}; break;
        default: d.items = {kPath, kInk, kBlockL, kCoin}; break;
    }
    return d;
}

// Returns the label rather than the plate, so the caller can write the count into it. Plate and
// icon are not raycast targets, so they don't block clicks meant for what lies behind them.
Text* CoinBar(Transform* canvas, Vector2 anchor, Vector2 pos, Color color, const std::string& labelName) {
    Image* bar = kit::Image(canvas, {.name = "CoinBar",
                                     .anchor = anchor,
                                     .pos = pos,
                                     .size = {300, 80},
                                     .color = color,
                                     .sprite = kit::kRounded,
                                     .raycastTarget = false});
    kit::Image(bar->transform(), {.name = "CoinIcon",
                                  .anchor = {0, 0.5f},
                                  .pos = {40, 0},
                                  .size = {48, 48},
                                  .color = kit::colors::gold,
                                  .sprite = kit::kCircle,
                                  .raycastTarget = false});
    // The count starts right of the coin and shrinks to stay on the plate: ten digits and a sign, with
    // the spaces that follow it, still fit. Best fit measures the regular face; the bold digits drawn
    // run about a tenth wider, into the room left on the plate's right.
    return kit::Label(bar->transform(), {.name = labelName,
                                         .pos = {21, 0},
                                         .size = {190, 70},
                                         .text = "0",
                                         .fontSize = 38,
                                         .align = TextAnchor::MiddleLeft,
                                         .bold = true,
                                         .fitMin = 20});
}

// Position and scale are local to the parent, so a part moves with the object it belongs to.
GameObject* Mesh(PrimitiveMesh kind, const std::string& name, Transform* parent, Vector3 pos, Vector3 scale,
                 const char* material) {
    GameObject* g = CreatePrimitive(kind, name, parent);
    g->transform()->setLocalPosition(pos);
    g->transform()->setLocalScale(scale);
    // The shared material is assigned, not a copy, so recolouring it repaints every part that uses
    // it. A part that needs its own colour has to go through material() instead, as the pen's cap
    // does.
    g->GetComponent<MeshRenderer>()->setSharedMaterial(Material::Shared(material));
    return g;
}

namespace {
// Animates x and y together and leaves z alone. The keys run from 0 to len, so len should match
// the length given to the clip that holds them.
std::vector<AnimTrack> Scale(const std::string& path, float from, float to, float len) {
    return {kit::Track(path, AnimProperty::LocalScaleX, {{0, from}, {len, to}}),
            kit::Track(path, AnimProperty::LocalScaleY, {{0, from}, {len, to}})};
}
}  // namespace

// There are no transitions here, so a state has to be played by name; renaming one breaks whoever
// plays it.
AnimatorControllerPtr PanelController() {
    static AnimatorControllerPtr c = [] {
        auto p = std::make_shared<AnimatorController>();
        p->name = "pen-levels/panel";
        p->states.push_back({"Idle", nullptr, true, 1});
        p->states.push_back({"PanelOpen", kit::Anim("PanelOpen", 0.2f, Scale("Card", 0.7f, 1, 0.2f)), false, 1});
        // Starts at the full size where the opening clip ends, so the card doesn't jump. It stops
        // at 0.7, not zero, so the clip alone doesn't make the card vanish.
        p->states.push_back({"PanelClose", kit::Anim("PanelClose", 0.2f, Scale("Card", 1, 0.7f, 0.2f)), false, 1});
        p->states.push_back(
            {"WinPanel1Open", kit::Anim("WinPanel1Open", 0.3f, Scale("Card", 0.5f, 1, 0.3f)), false, 1});
        p->states.push_back(
            {"WinPanel1Close", kit::Anim("WinPanel1Close", 0.2f, Scale("Card", 1, 0.5f, 0.2f)), false, 1});
        p->defaultState = "Idle";
        return p;
    }();
    return c;
}

// The fill starts at zero scale and stays there until the Star state is played. That clip
// overshoots to 1.3 at 0.2 seconds and settles at 1 by 0.35.
AnimatorControllerPtr StarController() {
    static AnimatorControllerPtr c = [] {
        auto p = std::make_shared<AnimatorController>();
        p->name = "pen-levels/star";
        p->states.push_back({"Off", kit::Anim("Off", 0.01f, Scale("Fill", 0, 0, 0.01f)), false, 1});
        p->states.push_back(
            {"Star",
             kit::Anim("Star", 0.35f,
                       {kit::Track("Fill", AnimProperty::LocalScaleX, {{0, 0}, {0.2f, 1.3f}, {0.35f, 1}}),
                        kit::Track("Fill", AnimProperty::LocalScaleY, {{0, 0}, {0.2f, 1.3f}, {0.35f, 1}})}),
             false, 1});
        p->defaultState = "Off";
        return p;
    }();
    return c;
}

// Parts start at zero scale in Hidden. FreeGift and GiftButtonOpen both grow them to full size and
// have to be played by name, since no transition leads into either.
AnimatorControllerPtr GiftPartController() {
    static AnimatorControllerPtr c = [] {
        auto p = std::make_shared<AnimatorController>();
        p->name = "pen-levels/gift-part";
        p->parameters = {{"Gift", AnimParamType::Bool, 0}, {"ButtonClose", AnimParamType::Bool, 0}};
        p->states.push_back({"Hidden", kit::Anim("Hidden", 0.01f, Scale("", 0, 0, 0.01f)), false, 1});
        p->states.push_back({"FreeGift", kit::Anim("FreeGift", 0.3f, Scale("", 0, 1, 0.3f)), false, 1});
        p->states.push_back({"GiftButtonOpen", kit::Anim("GiftButtonOpen", 0.25f, Scale("", 0, 1, 0.25f)), false, 1});
        p->states.push_back({"Closed", kit::Anim("Closed", 0.25f, Scale("", 1, 0, 0.25f)), false, 1});
        // Setting ButtonClose shrinks a part only while it is in GiftButtonOpen; the condition
        // names its parameter by string, so the two spellings must agree.
        p->transitions.push_back(
            {"GiftButtonOpen", "Closed", {{AnimCondition::Op::If, "ButtonClose", 0}}, false, 1, false});
        p->defaultState = "Hidden";
        return p;
    }();
    return c;
}

void RegisterAssets() {
    // The open tiles are blues that deepen with the stars, which also show as marks on the tile.
    kit::Shape(
        {.name = "pen-levels/level-open", .shape = SpriteShape::RoundedRect, .color = Color::FromRGBA8(60, 140, 230)});
    kit::Shape({.name = "pen-levels/level-locked",
                .shape = SpriteShape::RoundedRect,
                .color = Color::FromRGBA8(110, 112, 120)});
    kit::Shape(
        {.name = "pen-levels/level-1star", .shape = SpriteShape::RoundedRect, .color = Color::FromRGBA8(50, 120, 210)});
    kit::Shape(
        {.name = "pen-levels/level-2star", .shape = SpriteShape::RoundedRect, .color = Color::FromRGBA8(42, 100, 190)});
    kit::Shape(
        {.name = "pen-levels/level-3star", .shape = SpriteShape::RoundedRect, .color = Color::FromRGBA8(34, 82, 168)});
    kit::Shape({.name = "pen-levels/ring", .shape = SpriteShape::Ring, .color = Color::white()});
    kit::Shape({.name = "pen-levels/star", .shape = SpriteShape::Diamond, .color = Color::white()});

    kit::Clip({.name = "pen-levels/music",
               .wave = Waveform::Triangle,
               .frequency = 330,
               .duration = 3.2f,
               .volume = 0.18f,
               .arpeggio = {1, 1.19f, 1.5f, 1.19f, 1.33f, 1.59f, 1.33f, 1.19f}});
    // Clips are fetched by name elsewhere: PenObject uses this one both for its looping source and
    // as the pen's draw sound.
    kit::Clip(
        {.name = "pen-levels/draw", .wave = Waveform::Noise, .frequency = 900, .duration = 0.6f, .volume = 0.12f});
    kit::Clip({.name = "pen-levels/collect",
               .wave = Waveform::Sine,
               .frequency = 660,
               .frequencyEnd = 990,
               .duration = 0.15f,
               .volume = 0.4f});
    kit::Clip({.name = "pen-levels/coin",
               .wave = Waveform::Square,
               .frequency = 988,
               .duration = 0.12f,
               .volume = 0.3f,
               .arpeggio = {1, 1.335f}});
    kit::Clip({.name = "pen-levels/win",
               .wave = Waveform::Triangle,
               .frequency = 523,
               .duration = 0.6f,
               .volume = 0.45f,
               .arpeggio = {1, 1.26f, 1.5f, 2}});
    kit::Clip({.name = "pen-levels/hit",
               .wave = Waveform::Noise,
               .frequency = 300,
               .frequencyEnd = 80,
               .duration = 0.3f,
               .volume = 0.5f});

    // Edits the shared material in place, so later lookups of the same name get this colour. The
    // _Curved flag is set for the track, ground, blocks, coins, ink and finish, but not for the
    // pen's own parts.
    auto mat = [](const char* name, Color c, bool curved) {
        auto m = Material::Shared(name);
        m->color = c;
        if (curved) m->SetFloat("_Curved", 1);
    };
    mat(kPenBody, PenColours()[0].color, false);
    mat(kPenTrail, PenColours()[0].color, false);
    mat(kPenBarrel, Color::FromRGBA8(245, 245, 250), false);
    mat(kCollectible, PenColours()[0].color, true);
    mat(kPathMat, Color::FromRGBA8(235, 235, 240), true);
    // Must stay equal to the camera's clear colour in BuildLevel, or the horizon shows as a colour
    // edge where the ground bends out of sight.
    mat(kGroundMat, Color::FromRGBA8(120, 190, 230), true);
    mat(kBlockMat, Color::FromRGBA8(235, 80, 80), true);
    mat(kCoinMat, Color::FromRGBA8(255, 200, 40), true);
    mat(kFinishMat, Color::FromRGBA8(40, 40, 48), true);
}

// BuildLevel calls this before it creates the level canvas, so the music and coin objects already
// exist when the canvas is built.
void MusicAndCoins() {
    GameObject* music = GameObject::Create("BGMusic");
    music->setTag("BGMusic");
    music->AddComponent<shell::BGMusic>();
    music->AddComponent<BGMusicN>();
    kit::Source(music->transform(),
                {.name = "", .clip = "pen-levels/music", .volume = 0.5f, .loop = true, .playOnAwake = true});
    GameObject* coins = GameObject::Create("CoinManager");
    coins->AddComponent<VarnelGames::CoinManagerN>();
}

// Registers builders under scene names; the names PX1 to PX30 carry the level number.
void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    SceneManager::Register("PreLoad", &BuildPreLoad);
    // The loop variable is captured by value, so each scene keeps its own number after the loop
    // ends. The limit of 30 matches the clamp in Level; raising it here alone would make PX31
    // repeat level 30's layout.
    for (int i = 1; i <= 30; ++i) SceneManager::Register("PX" + std::to_string(i), [i] { BuildLevel(i); });
    SceneManager::Register("ShopCharacter", &BuildShopCharacter);
}

}  // namespace pen_levels::content
