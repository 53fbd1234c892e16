// The duel's home scene and its two mode menus.
#include <cmath>
#include <tuple>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/ragdoll-duel/DuelCommon.h"
#include "content/ragdoll-duel/DuelContent.h"
#include "games/ragdoll-duel/BuyButtonLook.h"
#include "games/ragdoll-duel/CantBuyBehaviour.h"
#include "games/ragdoll-duel/CantPlayBehav.h"
#include "games/ragdoll-duel/CoinNumber.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/KVVideoBtn.h"
#include "games/ragdoll-duel/PictureOfSprite.h"
#include "games/ragdoll-duel/PriceHandler.h"

namespace ragdoll_duel::content {

using namespace platform;

namespace {

const Color kPanel = Color(1, 1, 1, 0.08f);
// Also colours the return buttons, so a change here reaches beyond the choosers' arrows.
const Color kArrow = Color::FromRGBA8(70, 90, 140);
// The side's red as text on the dark menu: lighter, so it reads.
const Color kRedText = Color::FromRGBA8(255, 122, 108);

// A flat piece of a picture, placed in fractions of the picture's size.
void Piece(Transform* picture, Vector2 size, const std::string& name, Vector2 at, Vector2 extent, Color color,
           const std::string& sprite = kit::kSquare) {
    // Positions count from the picture's centre. In a 380 by 190 picture, a piece at {0, -0.35}
    // with extent {1, 0.3} lands at y -66.5 and measures 380 by 57. Pieces ignore touches, so they
    // do not block the buttons around them.
    kit::Image(picture, {.name = name,
                         .pos = {at.x * size.x, at.y * size.y},
                         .size = {extent.x * size.x, extent.y * size.y},
                         .color = color,
                         .sprite = sprite,
                         .raycastTarget = false});
}

// An empty node the size of the picture that holds one choice's pieces.
Transform* Picture(Transform* image, const std::string& name) {
    // The node is fully transparent and fills its parent, so the pieces placed under it share the
    // image's centre and size, and one object stands for the whole picture.
    return kit::Image(image, {.name = name, .fill = true, .color = Color(1, 1, 1, 0), .raycastTarget = false})
        ->transform();
}

// Stage choice c in its colours: the sky, the sun, the walls and the floor with its step, mound or ledges
// (choice 1 plays the "S3" stages, 2 the "S2" ones, 3 the "S1" ones).
Transform* StageArt(Transform* image, int choice, Vector2 size) {
    // Reverses the numbering with 4 - choice, so a different kStageChoices would shift which stage
    // a choice shows. The choice must lie in 1..3.
    int stage = kStageChoices + 1 - choice;
    Color ground = StageGround(stage);
    Transform* p = Picture(image, "Stage" + std::to_string(choice));
    // Later pieces are drawn over earlier ones, so the sky, which covers the whole picture, has to
    // come first.
    Piece(p, size, "Sky", {0, 0}, {1, 1}, StageSky(stage));
    Piece(p, size, "Sun", {0.12f, 0.3f}, {0.12f, 0.22f}, Color::FromRGBA8(255, 236, 150), kit::kCircle);
    // Laid out as the stage's opening view shows it: walls close to the middle, a low wide mound, a thin
    // plate across the middle, ledges or shelves out from the walls.
    if (stage == 2) Piece(p, size, "Mound", {0, -0.2f}, {0.5f, 0.07f}, ground, kit::kCircle);
    // The floor's top edge is at -0.35 + 0.15 = -0.2, exactly the mound's centre. The floor covers
    // the lower half of the ellipse and a low dome remains.
    Piece(p, size, "Floor", {0, -0.35f}, {1, 0.3f}, ground);
    // Spans -0.2025 to -0.1775, so it dips slightly into the floor and no sky shows between the
    // two.
    if (stage == 1) Piece(p, size, "Step", {0, -0.19f}, {0.33f, 0.025f}, ground);
    // The walls cover 0.26 to 0.36 on either side of the middle. The ledges below are placed
    // against the inner edge at 0.26.
    Piece(p, size, "WallLeft", {-0.31f, 0}, {0.1f, 1}, ground);
    Piece(p, size, "WallRight", {0.31f, 0}, {0.1f, 1}, ground);
    // The snow stage's ledges stand higher than the meadow's and the desert's shelves.
    const float ledge = stage == 3 ? 0.22f : 0.16f;
    // From 0.14 to 0.26 outward, so the ledge's outer end touches the wall. If the walls move, the
    // ledges have to move with them.
    Piece(p, size, "LedgeLeft", {-0.2f, ledge}, {0.12f, 0.05f}, ground);
    Piece(p, size, "LedgeRight", {0.2f, ledge}, {0.12f, 0.05f}, ground);
    return p;
}

// Character n standing, in its look: head, torso, both leg parts and the round sole they stand on. The
// sole, a chest stripe and a head band wear the side's colour, as the fighter does on the stage.
// The figure's pieces, each handed to `place(name, at, extent, colour, sprite)` in fractions of its size.
template <class Place>
void FigurePieces(int character, Color side, Place place) {
    // The calls run from back to front, and both users keep that order: FigureArt makes one image
    // per piece, FigureSprite one part per piece. Swapping two calls changes what covers what in
    // both.
    Color legs = LookLegs(character);
    place("Plate", Vector2{0, 0}, Vector2{1, 1}, Color::FromRGBA8(200, 210, 230), kit::kRounded);
    // The sole spans -0.44 to -0.24 and the lower leg -0.42 to -0.28, so the leg drawn next lies
    // within the sole's height and the side's colour shows around it.
    place("Sole", Vector2{0, -0.34f}, Vector2{0.2f, 0.2f}, side, kit::kCircle);
    place("UpLeg", Vector2{0, -0.2f}, Vector2{0.12f, 0.22f}, legs, kit::kRounded);
    place("DownLeg", Vector2{0, -0.35f}, Vector2{0.1f, 0.14f}, legs, kit::kSquare);
    // The torso reaches down to -0.1 and the upper leg up to -0.09; the small overlap closes the
    // joint. The head's lower edge at 0.23 meets the torso's top at 0.24 in the same way.
    place("UpBody", Vector2{0, 0.07f}, Vector2{0.28f, 0.34f}, LookBody(character), kit::kRounded);
    // High on the chest, so the torso's own colour still shows below it.
    place("Stripe", Vector2{0, 0.17f}, Vector2{0.28f, 0.07f}, side, kit::kSquare);
    place("Head", Vector2{0, 0.33f}, Vector2{0.2f, 0.2f}, kSkin, kit::kCircle);
    // Narrower than the head's 0.2, so that its corners stay inside the circle: at the band's top
    // edge the head is still about 0.176 wide.
    place("Band", Vector2{0, 0.36f}, Vector2{0.17f, 0.035f}, side, kit::kSquare);
}
// The version for the choosers, with an image for each piece. The lambda may capture by reference
// because FigurePieces calls it before returning and does not keep it.
Transform* FigureArt(Transform* image, int character, Vector2 size, Color side) {
    Transform* p = Picture(image, "Figure" + std::to_string(character));
    FigurePieces(character, side,
                 [&](const char* name, Vector2 at, Vector2 extent, Color color, const std::string& sprite) {
                     Piece(p, size, name, at, extent, color, sprite);
                 });
    return p;
}

// The title's figure as one sprite of several shapes: one image to lay out and walk, not a tree of them.
std::string FigureSprite(int character, Color side) {
    // The title shows character 1 in blue and character 2 in red, so the character number is
    // enough to tell its sprites apart.
    const std::string key = "ragdoll-duel/title-figure" + std::to_string(character);
    // The home scene can be built again after a visit to another scene; the sprite registered the
    // first time is then reused.
    if (Sprites::Exists(key)) return key;
    Sprite sprite;
    FigurePieces(character, side, [&](const char*, Vector2 at, Vector2 extent, Color color, const std::string& name) {
        QuadPart part;
        // The callback's last argument names the shape to copy, while the piece's own name is
        // ignored here. If that shape is not registered, the part becomes a plain rectangle in the
        // given colour.
        const Sprite* shape = Sprites::Get(name);
        part.shape = shape ? shape->shape : SpriteShape::Rect;
        // Multiplying the colours tints the shape's own colour; a white shape takes the piece's
        // colour unchanged.
        part.color = shape ? color * shape->color : color;
        // Moves from fractions around the centre to a range of 0..1 from the lower left corner.
        // The head at {0, 0.33} with extent 0.2 runs from {0.4, 0.73} to {0.6, 0.93}.
        const Vector2 lo = at + Vector2{0.5f, 0.5f} - extent * 0.5f, hi = lo + extent;
        // The corners go round from the lower left to the lower right, upper right and upper left.
        part.corners[0] = {lo.x, lo.y};
        part.corners[1] = {hi.x, lo.y};
        part.corners[2] = {hi.x, hi.y};
        part.corners[3] = {lo.x, hi.y};
        sprite.parts.push_back(part);
    });
    Sprites::Register(key, std::move(sprite));
    return key;
}

// Every choice's picture under the chooser's image; the one its sprite names shows.
template <class Art>
void Pictures(GameObject* image, const std::vector<std::string>& sprites, Art art, Vector2 size) {
    // Sprites and Pictures are parallel lists: the name at index i belongs to the picture at index
    // i, so both get one entry per step.
    auto* pictures = image->AddComponent<PictureOfSprite>();
    for (size_t i = 0; i < sprites.size(); ++i) {
        pictures->Sprites.push_back(sprites[i]);
        // Choices and characters count from 1, the list from 0, hence the + 1. The pictures are
        // all built at once; for ten fighters that makes ten nodes with eight pieces each under a
        // single image.
        pictures->Pictures.push_back(art(image->transform(), static_cast<int>(i) + 1, size)->gameObject());
    }
}

// A picture between a "<" and a ">" button.
struct ChooserDef {
    std::string title;
    Color titleColor = kit::colors::text;
    Color side = kBlue;  // a fighter's side: player one plays blue, player two red
    Vector2 pos{0, 0};
    // The picture's size also sets where the title and the arrows go, so they follow when it
    // changes.
    Vector2 size{220, 220};
    // Besides naming the image, this picks the content: "SceneImage" gets stage pictures, other
    // names get fighters.
    std::string imageName;
    std::string sprite;
    std::string previous, next;  // the handlers, also the arrows' names
    // Measured from the picture's edge to the arrow's centre, not to the arrow's edge.
    float arrowGap = 70;
    Vector2 arrowSize{90, 110};
};
// Reads the sprite lists of `g`, so these must be filled beforehand, as DuelCamera does. The image
// object is returned for the caller to store in Global.
GameObject* Chooser(Transform* canvas, Global* g, const ChooserDef& d) {
    // The title is 56 high and its centre lies 36 above the picture, which leaves a gap of 8.
    kit::Label(canvas, {.name = d.imageName + "Title",
                        .pos = {d.pos.x, d.pos.y + d.size.y / 2 + 36},
                        .size = {360, 56},
                        .text = d.title,
                        .fontSize = 36,
                        .color = d.titleColor});
    Image* image = kit::Image(
        canvas, {.name = d.imageName, .pos = d.pos, .size = d.size, .sprite = d.sprite, .raycastTarget = false});
    // For the stage picture, 380 wide with the default gap, this is 190 + 70 = 260 to either side.
    float dx = d.size.x / 2 + d.arrowGap;
    kit::Button(canvas, {.name = d.previous,
                         .pos = {d.pos.x - dx, d.pos.y},
                         .size = d.arrowSize,
                         .label = "<",
                         .fontSize = 56,
                         .color = kArrow,
                         .onClick = {.target = g, .method = d.previous, .arg = {}}});
    kit::Button(canvas, {.name = d.next,
                         .pos = {d.pos.x + dx, d.pos.y},
                         .size = d.arrowSize,
                         .label = ">",
                         .fontSize = 56,
                         .color = kArrow,
                         .onClick = {.target = g, .method = d.next, .arg = {}}});
    if (d.imageName == "SceneImage") Pictures(image->gameObject(), g->OurScene, &StageArt, d.size);
    else
        Pictures(
            image->gameObject(), g->OurChar,
            [side = d.side](Transform* at, int n, Vector2 size) { return FigureArt(at, n, size, side); }, d.size);
    return image->gameObject();
}

// A lock over a portrait: the fighter stays in sight, dimmed, so the player sees what the lock holds;
// a small padlock in its corner and a caption under the portrait say it is locked.
GameObject* Lock(Transform* canvas, const std::string& name, Vector2 pos, Vector2 size) {
    // Created inactive, with badge and caption as its children, so switching this one object shows
    // or hides the entire lock.
    Image* veil = kit::Image(canvas, {.name = name,
                                      .pos = pos,
                                      .size = size,
                                      .color = Color(0.05f, 0.06f, 0.12f, 0.45f),
                                      .sprite = kit::kRounded,
                                      .raycastTarget = false,
                                      .active = false});
    // Thirty percent of the height: 57 for a portrait of 190, 42 for one of 140. The offsets below
    // keep the badge 6 away from the top and right edges.
    const float badge = std::round(size.y * 0.3f);
    Image* plate = kit::Image(veil->transform(), {.name = "Badge",
                                                  .pos = {size.x / 2 - badge / 2 - 6, size.y / 2 - badge / 2 - 6},
                                                  .size = {badge, badge},
                                                  .color = Color(0.1f, 0.11f, 0.18f, 0.9f),
                                                  .sprite = kit::kCircle,
                                                  .raycastTarget = false});
    kit::Icon(plate->transform(), {.kind = kit::IconKind::Lock, .size = {badge * 0.7f, badge * 0.7f}});
    // Half of its height of 34 is 17, so the caption's top edge touches the bottom of the
    // portrait.
    kit::Label(veil->transform(), {.name = "Text",
                                   .pos = {0, -size.y / 2 - 17},
                                   .size = {size.x + 40, 34},
                                   .text = "未解锁",
                                   .fontSize = 26,
                                   .color = kit::colors::gold});
    return veil->gameObject();
}

// The coin balance in the top right corner. Ten digits and a sign fit: the label shrinks to its box.
GameObject* Coins(Transform* canvas) {
    // Placed from the top right corner, hence the negative offsets. The icon ends 225 from the
    // right edge and the number's box starts at 220, and with left alignment the digits begin
    // beside the coin however long the number is.
    kit::Image(canvas, {.name = "CoinIcon",
                        .anchor = {1, 1},
                        .pos = {-250, -70},
                        .size = {50, 50},
                        .color = kit::colors::gold,
                        .sprite = kit::kCircle,
                        .raycastTarget = false});
    Text* t = kit::Label(canvas, {.name = "CoinNumber",
                                  .anchor = {1, 1},
                                  .pos = {-120, -70},
                                  .size = {200, 60},
                                  .text = "0",
                                  .fontSize = 38,
                                  .color = kit::colors::gold,
                                  .align = TextAnchor::MiddleLeft});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 22;
    t->gameObject()->AddComponent<CoinNumber>();
    return t->gameObject();
}

// The tutorial hint; it lets every touch through.
GameObject* Course(Transform* canvas, Vector2 pos, const std::string& text) {
    // Starts hidden; ModeMenu stores the returned panel in Global as GmCourse.
    Image* panel = kit::Image(canvas, {.name = "GmCourse",
                                       .pos = pos,
                                       .size = {640, 76},
                                       .color = Color(0, 0, 0, 0.55f),
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false,
                                       .active = false});
    kit::Label(panel->transform(), {.name = "Text", .fill = true, .text = text, .fontSize = 30});
    return panel->gameObject();
}

// Builds both mode menus; `two` selects the title, the fighter area and the hint. The camera comes
// first, because the choosers read the lists in its Global and the buttons call it. Among
// siblings, creation order is drawing order, so panels precede choosers and locks follow
// portraits.
void ModeMenu(bool two) {
    Global* g = DuelCamera({});
    Music();
    Transform* canvas = kit::Canvas(nullptr)->transform();
    kit::Button(canvas, {.name = "MainMenuButton",
                         .anchor = {0, 1},
                         .pos = {95, -70},
                         .size = {150, 80},
                         .label = "返回",
                         .color = kArrow,
                         .onClick = {.target = g, .method = "MainMenuButton", .arg = {}}});
    g->CoinNumber = Coins(canvas);
    kit::Label(
        canvas,
        {.name = "Title", .pos = {0, 515}, .size = {420, 90}, .text = two ? "双人模式" : "单人模式", .fontSize = 60});

    // Covers y 75 to 375. The stage chooser inside runs from 100, the picture's bottom, to 354,
    // the title's top.
    kit::Image(canvas, {.name = "StagePanel",
                        .pos = {0, 225},
                        .size = {660, 300},
                        .color = kPanel,
                        .sprite = kit::kRounded,
                        .raycastTarget = false});
    g->SceneImage = Chooser(canvas, g,
                            {.title = "选择场景",
                             .pos = {0, 195},
                             .size = {380, 190},
                             .imageName = "SceneImage",
                             .sprite = StagePicture(1),
                             .previous = "PreviousScene",
                             .next = "NextScene"});

    // Covers y -295 to 25, which has room for the single portrait, its title and the lock's
    // caption, which ends at -294.
    kit::Image(canvas, {.name = "FighterPanel",
                        .pos = {0, -135},
                        .size = {660, 320},
                        .color = kPanel,
                        .sprite = kit::kRounded,
                        .raycastTarget = false});
    // This branch leaves PlayerTwoImage and PadLockP2 unassigned; they are set in the two-player
    // branch.
    if (!two) {
        g->PlayerOneImage = Chooser(canvas, g,
                                    {.title = "你的角色",
                                     .titleColor = kBlue,
                                     .pos = {0, -165},
                                     .size = {190, 190},
                                     .imageName = "PlayerOneImage",
                                     .sprite = CharSprite("portrait", 1),
                                     .previous = "PreviousPlayerOneChar",
                                     .next = "NextPlayerOneChar"});
        // Position and size repeat those of the chooser above, so that the veil covers the
        // portrait exactly. Change them together.
        g->PadLock = Lock(canvas, "PadLock", {0, -165}, {190, 190});

        // The buy button: its first child holds the price, which shrinks to stay on it up to ten digits.
        Button* buy = kit::Button(canvas, {.name = "BuyAndPriceButton",
                                           .pos = {0, -345},
                                           .size = {380, 90},
                                           .label = "",
                                           .color = kit::colors::accept,
                                           .onClick = {.target = g, .method = "Buy", .arg = {}}});
        // Made before the coin and the word to be the first child, although it stands rightmost.
        // From left to right the button holds the word at -175 to -55, the coin at -55 to -15 and
        // the price at -7 to 183, within a half width of 190.
        Text* price = kit::Label(buy->transform(), {.name = "Price",
                                                    .pos = {88, 0},
                                                    .size = {190, 80},
                                                    .text = "0",
                                                    .fontSize = 40,
                                                    .align = TextAnchor::MiddleLeft});
        price->resizeTextForBestFit = true;
        price->resizeTextMinSize = 22;
        price->gameObject()->AddComponent<PriceHandler>();
        kit::Image(buy->transform(), {.name = "Coin",
                                      .pos = {-35, 0},
                                      .size = {40, 40},
                                      .color = kit::colors::gold,
                                      .sprite = kit::kCircle,
                                      .raycastTarget = false});
        kit::Label(buy->transform(),
                   {.name = "Text", .pos = {-115, 0}, .size = {120, 80}, .text = "购买", .fontSize = 40});
        // The same green the button was created with; both places have to change together.
        buy->gameObject()->AddComponent<BuyButtonLook>()->normal = kit::colors::accept;
        // Sits on the buy button itself, which is why BuyAndPriceButton and CantBuy below refer to
        // the same object.
        auto* flash = buy->gameObject()->AddComponent<CantBuyBehaviour>();
        flash->cb = kit::colors::warn;
        g->BuyAndPriceButton = buy->gameObject();
        g->CantBuy = buy->gameObject();
    } else {
        // The two choosers share the width, so gap and arrows are smaller than the defaults. The
        // arrows' centres are 70 + 45 = 115 from the portrait's, and the inner ones end 20 short
        // of the middle on either side. With the default sizes they would overlap there.
        g->PlayerOneImage = Chooser(canvas, g,
                                    {.title = "蓝方 (右)",
                                     .titleColor = kBlue,
                                     .pos = {170, -165},
                                     .size = {140, 140},
                                     .imageName = "PlayerOneImage",
                                     .sprite = CharSprite("portrait", 1),
                                     .previous = "PreviousPlayerOneChar",
                                     .next = "NextPlayerOneChar",
                                     .arrowGap = 45,
                                     .arrowSize = {70, 100}});
        // Starts on character 1 like player one; the side's red on sole, stripe and band tells the
        // two figures apart.
        g->PlayerTwoImage = Chooser(canvas, g,
                                    {.title = "红方 (左)",
                                     .titleColor = kRedText,
                                     .side = kRed,
                                     .pos = {-170, -165},
                                     .size = {140, 140},
                                     .imageName = "PlayerTwoImage",
                                     .sprite = CharSprite("portrait", 1),
                                     .previous = "PreviousPlayerTwoChar",
                                     .next = "NextPlayerTwoChar",
                                     .arrowGap = 45,
                                     .arrowSize = {70, 100}});
        // PadLock is player one's, on the right at 170, and PadLockP2 player two's, on the left at
        // -170, matching the choosers above.
        g->PadLock = Lock(canvas, "PadLock", {170, -165}, {140, 140});
        g->PadLockP2 = Lock(canvas, "PadLockP2", {-170, -165}, {140, 140});
        kit::Label(canvas, {.name = "ShopHint",
                            .pos = {0, -340},
                            .size = {640, 50},
                            .text = "在单人模式购买角色",
                            .fontSize = 28,
                            .color = Color(1, 1, 1, 0.7f)});
    }

    kit::Button(canvas, {.name = "VideoBtn",
                         .pos = {0, -450},
                         .size = {320, 84},
                         .label = "看视频解锁",
                         .fontSize = 34,
                         .color = Color::FromRGBA8(156, 39, 176),
                         .onClick = {}});
    canvas->gameObject()->AddComponent<KVVideoBtn>();

    Button* start = kit::Button(canvas, {.name = "StartGameButton",
                                         .pos = {0, -568},
                                         .size = {360, 116},
                                         .label = "开始",
                                         .fontSize = 54,
                                         .color = kit::colors::warn,
                                         .onClick = {.target = g, .method = "StartGameButton", .arg = {}}});
    // Fills the start button but begins with alpha 0, so it is invisible at first. It ignores
    // touches, so that presses still reach the button beneath it.
    Image* cantPlay = kit::Image(start->transform(), {.name = "CantPlay",
                                                      .fill = true,
                                                      .color = Color(1, 0.1f, 0.1f, 0),
                                                      .sprite = kit::kRounded,
                                                      .raycastTarget = false});
    cantPlay->gameObject()->AddComponent<CantPlayBehav>();
    cantPlay->transform()->SetAsFirstSibling();  // the flash tints the button under its label, not the label
    g->CantPlay = cantPlay->gameObject();
    g->GmCourse =
        Course(canvas, {0, 425}, two ? "左右箭头选择场景和双方角色，点击开始" : "左右箭头选择场景和角色，点击开始");
}

}  // namespace

// Uses the same camera and music pieces as the mode menus, so a Global is present here too and
// serves as the target of the three buttons.
void BuildPombleMainMenu() {
    Global* g = DuelCamera({});
    Music();
    Transform* canvas = kit::Canvas(nullptr)->transform();
    kit::Label(canvas, {.name = "Title",
                        .pos = {0, 380},
                        .size = {640, 140},
                        .text = "布偶对决",
                        .fontSize = 100,
                        .color = kit::colors::gold});
    kit::Label(canvas,
               {.name = "Subtitle", .pos = {0, 270}, .size = {640, 60}, .text = "先赢五局者胜", .fontSize = 36});
    // The two sides as the mode menus draw their fighters: character 1 in blue, character 2 in red.
    for (auto [name, character, x, side] :
         {std::tuple{"BlueFighter", 1, 130.0f, kBlue}, std::tuple{"RedFighter", 2, -130.0f, kRed}}) {
        const Vector2 size{180, 180};
        // One image per fighter, drawn from the combined sprite. Blue stands on the right and red
        // on the left, as in the two-player menu.
        kit::Image(canvas, {.name = name,
                            .pos = {x, 90},
                            .size = size,
                            .sprite = FigureSprite(character, side),
                            .raycastTarget = false});
    }
    // The method names are strings resolved on Global, so they must match its method names
    // exactly.
    kit::Button(canvas, {.name = "OnePlayerMode",
                         .pos = {0, -120},
                         .size = {420, 120},
                         .label = "单人模式",
                         .color = kBlue,
                         .onClick = {.target = g, .method = "OnePlayerMode", .arg = {}}});
    kit::Button(canvas, {.name = "TwoPlayerMode",
                         .pos = {0, -280},
                         .size = {420, 120},
                         .label = "双人模式",
                         .color = kRed,
                         .onClick = {.target = g, .method = "TwoPlayerMode", .arg = {}}});
    kit::Button(canvas, {.name = "BackJovelMain",
                         .pos = {0, -460},
                         .size = {300, 100},
                         .label = "返回大厅",
                         .color = kArrow,
                         .onClick = {.target = g, .method = "BackJovelMain", .arg = {}}});
}

// The scene registration takes builders without parameters, so each mode has a small function that
// fixes the flag.
void BuildOnePlayerModeMenu() { ModeMenu(false); }
void BuildTwoPlayerModeMenu() { ModeMenu(true); }

}  // namespace ragdoll_duel::content
