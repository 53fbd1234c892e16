/*
 * Builds small scenes in code, draws them and compares the layout check's findings with the text
 * expected. Most tests go from a build function through scene loading and a few fixed frames to
 * the draw list of the last frame, which the check judges with the shared raster. Others attach a
 * check to a runner, so that the frame at which the run stops matters as much as the finding. One
 * test fills draw lists by hand to control depth and order, and another reaches the same rules
 * through script commands. Scene coordinates assume a screen of 720 by 1280 pixels.
 */
#include "platform/ui/LayoutCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/desktop/TextRenderer.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/Script.h"
#include "platform/headless/TestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::headless;

namespace {

const Color kWhite(1, 1, 1, 1);

// The anchors sit at the parent's lower left corner, so `centre` counts from there, not from the
// screen's corner. A child at {150, 40} in a 300 by 80 row centred on {360, 640} lands on {360,
// 640}, as the row starts at {210, 600}. The object must have been created with a RectTransform:
// the cast is not checked.
RectTransform* Place(GameObject* g, Vector2 centre, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rt;
}

// UI at screen pixels (origin bottom-left): a centred label, a plain box, a full-screen backdrop.
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 centre, Color color = kWhite,
            Vector2 size = {300, 60}) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    Place(g, centre, size);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    return t;
}
// Boxes and labels drawn on one canvas stack in the order they are made, so where a fixture
// creates a box before or after a label decides which of them is on top.
Image* Box(Transform* parent, const std::string& name, Vector2 centre, Vector2 size, Color color) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    Place(g, centre, size);
    auto* img = g->AddComponent<Image>();
    img->color = color;
    return img;
}
// The backdrop is made first, so whatever the caller adds to the returned object draws over the
// dim. As the panel stretches over its parent, positions inside it are still screen pixels when
// the parent is the canvas.
GameObject* Panel(Transform* parent, const std::string& name, float backdropAlpha) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(g->transform())->Stretch();
    GameObject* dim = GameObject::CreateWith<RectTransform>("Backdrop", g->transform());
    static_cast<RectTransform*>(dim->transform())->Stretch();
    dim->AddComponent<Image>()->color = Color(0, 0, 0, backdropAlpha);
    return g;
}
// An orthographic camera that clears the screen to black, `depth` in the camera order.
Camera* BlackCamera(const char* name, int depth = 0, Vector3 at = {0, 0, -10}) {
    // At the default place the camera stands at z -10 and looks towards larger z, so in these
    // scenes an object at z -1 is in front of one at z 0.
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->orthographic = true;
    camera->depth = static_cast<float>(depth);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    camera->transform()->setPosition(at);
    return camera;
}

// A camera that draws meshes (a small cube far below), so its world sprites and texts meet by depth.
void ThreeDCamera() {
    BlackCamera("Main Camera");
    CreatePrimitive(PrimitiveMesh::Cube, "Far")->transform()->setPosition({0, -4.5f, 20});
    // Several cases of one test come through here, hence the test before registering. WorldBox
    // names this sprite, so a scene calls ThreeDCamera before it makes world boxes.
    if (!Sprites::Exists("box")) Sprites::Register("box", Sprite{});
}
// `at` is relative to the parent, and is a world position only when there is none.
GameObject* WorldLabel(const char* name, const char* text, Vector3 at, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    auto* tm = g->AddComponent<TextMesh>();
    tm->text = text;
    tm->characterSize = 0.1f;
    tm->fontSize = 60;
    tm->anchor = TextAnchor::MiddleCenter;
    g->transform()->setLocalPosition(at);
    return g;
}
// The size is set as the object's scale, so children inherit it: one that should keep its own size
// and place has to divide by it, as the glass block's count does further down.
GameObject* WorldBox(const char* name, Vector3 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->setSprite("box");
    sr->color = Color(0.1f, 0.2f, 0.7f, 1);
    g->transform()->setLocalPosition(at);
    g->transform()->setLocalScale({size.x, size.y, 1});
    return g;
}

// A world name tag: a holder, the name, and a dark plate under the name (the plate a child of the name).
GameObject* NameTag(const char* name) {
    ThreeDCamera();
    GameObject* tag = GameObject::Create("Tag");
    GameObject* label = WorldLabel("Name", name, {0, 0, 0}, tag->transform());
    // At z 0.5 the plate is behind the name, which stays readable on it. The colour replaces the
    // blue that WorldBox gives.
    WorldBox("Plate", {0, 0, 0.5f}, {2.4f, 0.9f}, label->transform())->GetComponent<SpriteRenderer>()->color =
        Color(0.05f, 0.07f, 0.12f, 1);
    return tag;
}

// The object's name is the first part of the paths in the findings, such as Canvas/Score.
Transform* NewCanvas() {
    GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
    c->AddComponent<Canvas>();
    return c->transform();
}

// Adds scene building and one-shot findings to the engine fixture. Build loads without stepping,
// for tests that count frames themselves; Findings also steps and judges the result.
class LayoutCheckTest : public EngineTest {
protected:
    // The base comes first, as it resets the world and starts the engine. The skip keeps the test
    // body from running where no glyph could be drawn.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(720, 1280);
        if (!desktop::FontSet::Get().any()) GTEST_SKIP() << "no fonts installed";
    }
    void Build(const std::function<void()>& build) {
        // The counter goes up here and the next line loads by the same number, so each build
        // within a test gets a scene name of its own: fixture1, fixture2 and so on.
        SceneManager::Register("fixture" + std::to_string(++scenes_), build);
        EXPECT_TRUE(Load("fixture" + std::to_string(scenes_)));
    }
    // Builds the scene, lets it lay out and returns the findings, one per line.
    std::string Findings(const std::function<void()>& build) {
        Build(build);
        Step(2);
        std::string out;
        // Judges the one frame on its own, with no knowledge of earlier frames, so a scene given
        // to this method should be at rest after two steps.
        for (auto& f : LayoutCheck::Check(Graphics::frame(), FrameRaster::Shared())) out += f.message + "\n";
        return out;
    }
    int scenes_ = 0;
};

// One fixture for each way a layout can fail. Many have a near twin in the next test that differs
// in one respect and must give nothing; change them in pairs.
TEST_F(LayoutCheckTest, EachRuleFiresOnItsFixture) {
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<std::string> want;  // parts of the findings, all in one line each
    };
    std::vector<Case> cases = {
        {"apart and readable",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Title", "Title", {360, 1000});
             Label(c, "Score", "Score 12", {360, 600});
         },
         {}},
        {"past the right edge",
         [] {
             // The box spans x 540 to 840 while the screen ends at 720, so the end of the centred
             // text is cut.
             Label(NewCanvas(), "Coins", "Coins 1234567", {690, 600});
         },
         {"text \"Coins 1234567\" (Canvas/Coins) is partly outside the screen"}},
        {"one line of thousands of characters, far wider than the screen",
         [] {
             // The wanted part starts at the path, so it does not depend on how 5000 dots are
             // quoted in the message.
             Label(NewCanvas(), "Ticker", std::string(5000, '.'), {360, 640})->fontSize = 200;
         },
         {"(Canvas/Ticker) is partly outside the screen"}},
        {"past its mask",
         [] {
             Transform* c = NewCanvas();
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 640}, {200, 200});
             view->AddComponent<RectMask2D>();
             // The label's box, 180 wide, fits inside the 200 wide mask; the word is wider than
             // its box. The finding therefore has to come from the extent of the drawn text, not
             // from the rectangle.
             Label(view->transform(), "Row", "Goldenchampionship", {100, 100}, kWhite, {180, 60});
         },
         {"text \"Goldenchampionship\" (Canvas/View/Row) is partly outside the mask of Canvas/View"}},
        {"a label cut by a fixed mask's edge, its centre outside",
         [] {
             Transform* c = NewCanvas();
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 640}, {400, 400});
             view->AddComponent<RectMask2D>();
             // The view's top edge is at y 840 and the label's centre at 440 + 405 = 845. A centre
             // outside a fixed mask does not excuse the cut; under a scroll view the same geometry
             // does, as the next test shows.
             Label(view->transform(), "Title", "Level 12", {200, 405}, kWhite, {300, 60});
         },
         {"text \"Level 12\" (Canvas/View/Title) is partly outside the mask of Canvas/View"}},
        {"a faint label beside a big image under a small mask",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Hint", "Tap to start", {360, 1000}, Color(0.12f, 0.12f, 0.12f, 1));
             // Its corners reach past the screen; the mask shows only a small square of it.
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 300}, {200, 200});
             view->AddComponent<RectMask2D>();
             // Unmasked, the photo would span y -1200 to 1800 and lie over the hint at y 1000. The
             // mask leaves y 200 to 400 of it, so it must count neither as a cover nor as the
             // hint's ground.
             Box(view->transform(), "Photo", {100, 100}, {3000, 3000}, Color(0.3f, 0.5f, 0.7f, 1));
         },
         {"text \"Tap to start\" (Canvas/Hint) has contrast"}},
        {"text over text",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Block", "8", {360, 600});
             Label(c, "Score", "84", {360, 610});
         },
         {"text \"8\" (Canvas/Block) is under text \"84\" (Canvas/Score)"}},
        {"world text over world text",
         [] {
             BlackCamera("Main Camera");
             for (const char* n : {"BlockA", "BlockB"}) {
                 GameObject* g = GameObject::Create(n);
                 auto* tm = g->AddComponent<TextMesh>();
                 // Character 5 is the letter after "Block", so BlockA gets "5" at the origin and
                 // BlockB gets "12" a little to its right, close enough for the glyphs to meet.
                 tm->text = n[5] == 'A' ? "5" : "12";
                 tm->characterSize = 0.1f;
                 tm->fontSize = 60;
                 tm->anchor = TextAnchor::MiddleCenter;
                 g->transform()->setPosition({n[5] == 'A' ? 0.0f : 0.1f, 0, 0});
             }
         },
         {"text \"5\" (BlockA) is under text \"12\" (BlockB)"}},
        {"an icon over the digits",
         [] {
             Transform* c = NewCanvas();
             GameObject* row = GameObject::CreateWith<RectTransform>("Price", c);
             Place(row, {360, 640}, {300, 80});
             Label(row->transform(), "Count", "300", {150, 40});
             // Made after the count, the apple draws over it. It spans x 320 to 360 on the screen,
             // while the digits are centred on 360.
             Box(row->transform(), "Apple", {130, 40}, {40, 40}, Color(0.9f, 0.1f, 0.1f, 1));
         },
         {"text \"300\" (Canvas/Price/Count) is covered by image Canvas/Price/Apple"}},
        {"a world image in front of part of a world text",
         [] {
             ThreeDCamera();
             WorldLabel("Score", "1234", {0, 0, 0});
             // At z -1 the card is nearer the camera than the text at z 0, and it is small enough
             // to leave some of the digits showing.
             WorldBox("Card", {0.3f, 0, -1}, {0.3f, 0.3f});
         },
         {"text \"1234\" (Score) is covered by world image Card"}},
        {"a model in front of part of a world text",
         [] {
             ThreeDCamera();
             WorldLabel("Score", "1234", {0, 0, 0});
             GameObject* post = CreatePrimitive(PrimitiveMesh::Cube, "Post");
             post->transform()->setPosition({0.3f, 0, -1});
             post->transform()->setLocalScale({0.2f, 0.4f, 0.2f});
         },
         {"text \"1234\" (Score) is covered by model Post"}},
        {"a name tag whose name is wholly under a board while its plate shows",
         [] {
             // A text hidden whole can be intended, as under a full-screen panel. Here the plate
             // still shows around the board, so the tag looks present but nameless, and that is a
             // finding.
             NameTag("Ann");
             Box(NewCanvas(), "Board", {360, 640}, {200, 90}, Color(0.16f, 0.17f, 0.2f, 1));
         },
         {"text \"Ann\" (Tag/Name) is covered by image Canvas/Board"}},
        {"a row's name wholly under a toast while the row's plate shows",
         [] {
             Transform* c = NewCanvas();
             GameObject* row = GameObject::CreateWith<RectTransform>("Row", c);
             Place(row, {360, 640}, {600, 80});
             // The back spans x 60 to 660 and the toast 240 to 480, so the row stays visible on
             // both sides of the toast that hides its name.
             Box(row->transform(), "Back", {300, 40}, {600, 80}, Color(0.16f, 0.17f, 0.2f, 1));
             Label(row->transform(), "Name", "Ann", {300, 40}, Color(1, 0.85f, 0.2f, 1), {200, 60});
             Box(c, "Toast", {360, 640}, {240, 70}, Color(0.9f, 0.9f, 0.95f, 1));
         },
         {"text \"Ann\" (Canvas/Row/Name) is covered by image Canvas/Toast"}},
        {"low contrast",
         [] {
             Transform* c = NewCanvas();
             // The message gives the ground as rounded bytes: 0.5, 0.8 and 0.95 of 255 become 80,
             // cc and f2. The contrast is matched only up to its decimal point.
             Box(c, "Sky", {360, 640}, {600, 200}, Color(0.5f, 0.8f, 0.95f, 1));
             Label(c, "Hint", "Hint", {360, 640}, Color(1, 1, 1, 1));
         },
         {"text \"Hint\" (Canvas/Hint) has contrast 1.", "(#ffffff on #80ccf2)"}},
        {"half over a ground close to its own colour",
         [] {
             // The median of the ground is the dark road, but the pale block behind the "2" hides it.
             Transform* c = NewCanvas();
             Box(c, "Road", {250, 640}, {260, 200}, Color(0.1f, 0.1f, 0.2f, 1));
             // Road and block meet at x 380, just right of the label's centre at 360, so the end
             // of the text stands on the block. The finding must name the block's colour, #f2e6e6,
             // and not the road's.
             Box(c, "Block", {490, 640}, {220, 200}, Color(0.95f, 0.9f, 0.9f, 1));
             Label(c, "Title", "Level 2", {360, 640});
         },
         {"text \"Level 2\" (Canvas/Title) has contrast 1.", "on #f2e6e6)"}},
        {"shrunk to a speck",
         [] {
             Label(NewCanvas(), "Count", "x12", {360, 640})->fontSize = 10;
         },
         {"text \"x12\" (Canvas/Count) is too small to read (capitals ", " px high, under 9)"}},
        {"a button past its mask",
         [] {
             Transform* c = NewCanvas();
             GameObject* frame = GameObject::CreateWith<RectTransform>("Frame", c);
             Place(frame, {360, 640}, {400, 400});
             frame->AddComponent<RectMask2D>();
             // The button's centre is at y 440 + 390 = 830, so it spans 780 to 880 and passes the
             // mask's edge at 840 by 40 pixels.
             Box(frame->transform(), "Buy", {200, 390}, {300, 100}, Color(0.2f, 0.4f, 0.8f, 1))
                 ->gameObject()
                 ->AddComponent<Button>();
         },
         {"button Canvas/Frame/Buy is partly outside the mask of Canvas/Frame"}},
        {"a button past the bottom edge",
         [] {
             Transform* c = NewCanvas();
             // Centred 10 pixels above the foot and 80 high, the button spans y -30 to 50.
             Image* b = Box(c, "PlayBtn", {360, 10}, {200, 80}, Color(0.2f, 0.4f, 0.8f, 1));
             b->gameObject()->AddComponent<Button>();
         },
         {"button Canvas/PlayBtn is partly outside the screen"}},
    };
    for (auto& c : cases) {
        std::string got = Findings(c.build);
        if (c.want.empty()) {
            EXPECT_EQ(got, "") << c.what;
        }
        for (auto& w : c.want) EXPECT_NE(got.find(w), std::string::npos) << c.what << ": " << got;
        // One fault must give one line: a text reported as covered, for instance, must not be
        // reported again for its contrast. A fixture that breaks two rules at once fails here even
        // when the wanted part is present.
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), c.want.empty() ? 0 : 1) << c.what << ": " << got;
    }
}

// Overlaps, cuts and hidden texts that a finished game has on purpose. Any finding at all fails
// the case, so this test guards against rules that grow too strict.
TEST_F(LayoutCheckTest, WhatIsMeantToOverlapIsNoFinding) {
    struct Case {
        const char* what;
        std::function<void()> build;
    };
    std::vector<Case> cases = {
        {"a full-screen panel over the game",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Score", "Score 12", {360, 900});
             Label(c, "Best", "Best 40", {360, 600});
             // The revive box covers one, the dim keeps the other from the panel's own texts.
             Transform* p = Panel(c, "RevivePanel", 0.6f)->transform();
             // The box spans y 470 to 770 and so covers Best at 600. Its title, 200 above the
             // box's foot, lands at y 670.
             Transform* box = Box(p, "Box", {360, 620}, {500, 300}, Color(0.2f, 0.3f, 0.5f, 1))->transform();
             Label(box, "Title", "Revive?", {250, 200});
             Box(p, "Close", {360, 900}, {200, 80}, Color(0.8f, 0.3f, 0.3f, 1));
         }},
        {"an opaque panel",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Score", "Score 12", {360, 900});
             Transform* p = Panel(c, "Pause", 1)->transform();
             // Five pixels from the score below, this title would be text over text if the
             // backdrop let the score through. With an alpha of 1 nothing of the score is left.
             Label(p, "Title", "Paused", {360, 905});
         }},
        {"a label on its button",
         [] {
             Transform* c = NewCanvas();
             Image* b = Box(c, "PlayBtn", {360, 640}, {300, 100}, Color(0.1f, 0.3f, 0.6f, 1));
             b->gameObject()->AddComponent<Button>();
             Label(b->transform(), "Text", "Play", {150, 50});
         }},
        {"a shadow under its text",
         [] {
             Transform* c = NewCanvas();
             // The shadow carries the same string as the text over it, shifted by two pixels each
             // way. Different strings this close, like "8" and "84" above, are a finding.
             Label(c, "Shadow", "Level 3", {362, 638}, Color(0.3f, 0.3f, 0.3f, 1));
             Label(c, "Level", "Level 3", {360, 640});
         }},
        {"a stamp marked to overlap",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Count", "300", {360, 640});
             Box(c, "Stamp", {360, 640}, {40, 40}, Color(0.9f, 0.1f, 0.1f, 1))
                 ->gameObject()
                 ->AddComponent<AllowOverlap>();
         }},
        {"a text parked off the screen",
         [] {
             // The box spans y -430 to -370, so nothing of it reaches the screen. Only a text that
             // is partly outside is a finding.
             Label(NewCanvas(), "Finish", "Game over", {360, -400});
         }},
        {"a world text under a later camera that clears the screen",
         [] {
             BlackCamera("Main Camera", 0);
             // With the higher depth this camera draws later and clears the screen, and from x 100
             // it does not see the brick at the origin. The brick's number is thus gone before the
             // price is drawn.
             BlackCamera("ShopCamera", 1, {100, 0, -10});
             GameObject* g = GameObject::Create("Brick");
             auto* tm = g->AddComponent<TextMesh>();
             tm->text = "8";
             tm->characterSize = 0.1f;
             tm->fontSize = 60;
             tm->anchor = TextAnchor::MiddleCenter;
             Label(NewCanvas(), "Price", "84", {360, 640});
         }},
        {"a shop made of a top band and a body over the game's counters",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Score", "Score 12", {360, 1220});
             GameObject* shop = GameObject::CreateWith<RectTransform>("ShopGUI", c);
             static_cast<RectTransform*>(shop->transform())->Stretch();
             Box(shop->transform(), "TopBand", {360, 1190}, {720, 180}, Color(0.1f, 0.1f, 0.2f, 1));
             // Neither piece covers the screen alone: the body ends at y 1100, where the band
             // begins and runs on to 1280. The check has to take them together as the shop's
             // cover.
             Box(shop->transform(), "Body", {360, 550}, {720, 1100}, Color(0.2f, 0.2f, 0.3f, 0.95f));
             Label(shop->transform(), "Title", "Shop", {360, 900});
         }},
        {"a block's number passing under the top bar",
         [] {
             BlackCamera("Main Camera");
             GameObject* block = GameObject::Create("Block");
             auto* tm = block->AddComponent<TextMesh>();
             tm->text = "8";
             tm->characterSize = 0.1f;
             tm->fontSize = 60;
             tm->anchor = TextAnchor::MiddleCenter;
             block->transform()->setPosition({0, 4.7f, 0});
             Box(NewCanvas(), "TopBar", {360, 1240}, {720, 80}, Color(0.1f, 0.1f, 0.2f, 1));
         }},
        {"a band that hides the game's bar whole",
         [] {
             Transform* c = NewCanvas();
             Transform* bar = Box(c, "Bar", {360, 1220}, {600, 100}, Color(0.1f, 0.1f, 0.1f, 1))->transform();
             Label(bar, "Score", "Score 12", {300, 50});
             // The band spans y 1120 to 1280 over the full width, and the bar only 1170 to 1270.
             // With no part of the bar left showing, its score counts as put away; compare the
             // toast over a row, which leaves the row in view.
             Box(c, "TopBand", {360, 1200}, {720, 160}, Color(0.2f, 0.2f, 0.4f, 1));
         }},
        {"a button scrolled half out of its scroll view",
         [] {
             Transform* c = NewCanvas();
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 640}, {400, 400});
             view->AddComponent<RectMask2D>();
             // The scroll view is the one difference from the Buy button in its plain frame: the
             // player can scroll the rest of this button into sight.
             view->AddComponent<ScrollRect>();
             Image* b = Box(view->transform(), "Level1", {200, 390}, {300, 100}, Color(0.2f, 0.4f, 0.8f, 1));
             b->gameObject()->AddComponent<Button>();
         }},
        {"a button scrolled past the screen's foot, cut above it by its scroll view",
         [] {
             Transform* c = NewCanvas();
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 400}, {600, 600});
             view->AddComponent<RectMask2D>();
             view->AddComponent<ScrollRect>();
             // The button's centre is at y 50 and it spans -100 to 200, past the screen's foot at
             // 0. The view already cuts it at y 100, so the scroll view's cut is the one that
             // counts.
             Image* b = Box(view->transform(), "Level41", {300, -50}, {300, 300}, Color(0.2f, 0.4f, 0.8f, 1));
             b->gameObject()->AddComponent<Button>();
         }},
        {"a row label cut by its scroll view's edge, its centre outside",
         [] {
             Transform* c = NewCanvas();
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 640}, {400, 400});
             view->AddComponent<RectMask2D>();
             view->AddComponent<ScrollRect>();
             Label(view->transform(), "Row", "Level 12", {200, 405}, kWhite, {300, 60});
         }},
        {"a label cut by its scroll view's edge, a page close to its colour outside the view",
         [] {
             Transform* c = NewCanvas();
             Box(c, "Page", {360, 640}, {720, 1280}, Color(0.92f, 0.92f, 0.92f, 1));
             GameObject* view = GameObject::CreateWith<RectTransform>("View", c);
             Place(view, {360, 640}, {400, 400});
             view->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.2f, 1);
             view->AddComponent<RectMask2D>();
             view->AddComponent<ScrollRect>();
             // The label's box spans y 805 to 865 and the view ends at 840. White text would be
             // lost on the pale page above that line, but no glyph is drawn there, so only the
             // dark ground inside the view may be measured.
             Label(view->transform(), "Row", "Level 12", {200, 395}, kWhite, {300, 60});
         }},
        {"a white height over pale sky with its dark shadow",
         [] {
             Transform* c = NewCanvas();
             Box(c, "Sky", {360, 640}, {720, 1280}, Color(0.5f, 0.8f, 0.95f, 1));
             // White on this same sky is the low contrast case of the test above. The dark shadow,
             // three pixels off, gives the glyphs an edge that makes them readable.
             Label(c, "ScoreShadow", "173m", {363, 637}, Color(0.05f, 0.06f, 0.12f, 0.7f));
             Label(c, "Score", "173m", {360, 640});
         }},
        {"a small label still large enough to read",
         [] {
             Label(NewCanvas(), "Hint", "Tap to start", {360, 640})->fontSize = 16;
         }},
        {"a world text under its own block's glass and its own frame",
         [] {
             ThreeDCamera();
             GameObject* block = WorldBox("Block", {0.3f, 0, -1}, {0.3f, 0.3f});
             // Undoes the block's place and scale of 0.3: x is 0.3 - 1 * 0.3 = 0 and z is -1 + 1 =
             // 0, and the scale set next brings the size back to 1. The count thus stands at the
             // origin behind its parent's glass, and its own child, the frame, is in front of it
             // too.
             GameObject* count = WorldLabel("Count", "1234", {-0.3f / 0.3f, 0, 1 / 1.0f}, block->transform());
             count->transform()->setLocalScale({1 / 0.3f, 1 / 0.3f, 1});
             WorldBox("Frame", {-0.2f, 0, -0.5f}, {0.1f, 0.3f}, count->transform());
         }},
        {"a name tag wholly under a board marked to overlap",
         [] {
             NameTag("Ann");
             // The same scene as the board finding above but for the mark, which on the covering
             // image alone is enough.
             Box(NewCanvas(), "Board", {360, 640}, {200, 90}, Color(0.16f, 0.17f, 0.2f, 1))
                 ->gameObject()
                 ->AddComponent<AllowOverlap>();
         }},
        {"a name tag and its plate under a full-screen panel",
         [] {
             NameTag("Ann");
             Transform* p = Panel(NewCanvas(), "FinishPanel", 0.6f)->transform();
             // The card hides the name as the board did, but it belongs to a panel whose dim lies
             // over the whole screen, plate included.
             Box(p, "Card", {360, 640}, {200, 90}, Color(0.16f, 0.17f, 0.2f, 1));
         }},
        {"a canvas's own label wholly under a card, the canvas's other images showing",
         [] {
             Transform* c = NewCanvas();
             // The ground still shows, yet it is just another image on the canvas. It does not
             // make the label part of a visible row, as the row's own back does in the toast case.
             Box(c, "Ground", {360, 300}, {720, 200}, Color(0.2f, 0.5f, 0.3f, 1));
             Label(c, "Coins", "Coins 12", {360, 640});
             Box(c, "Card", {360, 640}, {500, 300}, Color(0.3f, 0.3f, 0.4f, 1));
         }},
        {"a label gone under a card's nearly opaque body",
         [] {
             Transform* c = NewCanvas();
             Label(c, "Coins", "Coins 12", {360, 640});
             // Only 0.015 of the label's colour comes through this alpha, which counts as hidden,
             // not as a text showing through.
             Box(c, "Card", {360, 640}, {500, 300}, Color(0.3f, 0.3f, 0.4f, 0.985f));
         }},
    };
    for (auto& c : cases) EXPECT_EQ(Findings(c.build), "") << c.what;
}

TEST_F(LayoutCheckTest, APanelThatLetsTheGameReadThroughItIsAFinding) {
    std::string got = Findings([] {
        Transform* c = NewCanvas();
        Label(c, "Title", "Snake", {360, 900});
        // Dimmed to a ghost (a backdrop under 0.9 does not cover what it veils), the menu's title still
        // shows under the shop's coins.
        Transform* p = Panel(c, "ShopPanel", 0.85f)->transform();
        // The same five-pixel offset as in the opaque panel case; only the backdrop's alpha
        // differs.
        Label(p, "Coins", "Coins 40", {360, 905});
    });
    EXPECT_NE(got.find("text \"Snake\" (Canvas/Title) is under text \"Coins 40\" (Canvas/ShopPanel/Coins)"),
              std::string::npos)
        << got;
}

// Checked every frame, a text is judged once no animation changes its alpha or size: a pop-up and a
// fade wait, and a text left too faint or too small is named with the first frame that shows it.
TEST_F(LayoutCheckTest, CheckEveryFrameWaitsForAnimationsAndNamesTheFrame) {
    struct Case {
        const char* what;
        std::function<void()> build;
        int frame;         // of the failure; 0: none in 60 frames
        std::string want;  // part of it
    };
    std::vector<Case> cases = {
        {"a pop-up growing from a speck",
         [] {
             Text* t = Label(NewCanvas(), "Combo", "Combo x3", {360, 640});
             t->transform()->setLocalScale({0.1f, 0.1f, 1});
             // Half a second is 30 frames of 1/60 s. The capitals start at a tenth of their size,
             // far too small to read, and must not be reported on the way up.
             Tweens::Scale(t->transform(), 1.0f, 0.5f);
         },
         0, ""},
        {"a fade in",
         [] {
             Text* t = Label(NewCanvas(), "Title", "Round 2", {360, 640}, Color(1, 1, 1, 0));
             Tweens::Fade(t, 1.0f, 0.5f);
         },
         0, ""},
        {"a fade that stops too faint",
         [] {
             Text* t = Label(NewCanvas(), "Hint", "Tap to start", {360, 640});
             // The tween ends after 0.5 s, which is 30 frames, and that is the frame the finding
             // must name: neither an earlier faint one nor a later one.
             Tweens::Fade(t, 0.15f, 0.5f);
         },
         30, "text \"Tap to start\" (Canvas/Hint) has contrast 1."},
        {"a title sliding in from off the screen",
         [] {
             auto* rt = static_cast<RectTransform*>(Label(NewCanvas(), "Title", "Round 2", {360, 1400})->transform());
             // At 250 pixels a second the title has come from y 1400 to 1150 when the 60 frames
             // are over. It crosses the screen's edge at 1280 about halfway through and is still
             // moving at the end, so no frame may report it as cut.
             Tweens::To([rt] { return rt->anchoredPosition().y; },
                        [rt](float y) {
                            rt->setAnchoredPosition({360, y});
                        },
                        900.0f, 2.0f, rt)
                 .SetEase(Ease::Linear);
         },
         0, ""},
        {"a scene fading in behind its label",
         [] {
             Transform* c = NewCanvas();
             Image* sky = Box(c, "Sky", {360, 640}, {720, 1280}, Color(0.5f, 0.8f, 0.95f, 0));
             Label(c, "Hint", "Tap to start", {360, 640}, Color(0.1f, 0.1f, 0.15f, 1));
             // Here the ground changes and the label does not. Until the sky is in, the dark text
             // has too little contrast, so the check must also wait for what is drawn behind a
             // text.
             Tweens::Fade(sky, 1.0f, 0.5f);
         },
         0, ""},
        {"a veil fading off a label",
         [] {
             Transform* c = NewCanvas();
             Box(c, "Sky", {360, 640}, {720, 1280}, Color(0.5f, 0.8f, 0.95f, 1));
             Label(c, "Hint", "Tap to start", {360, 640}, Color(0.1f, 0.1f, 0.15f, 1));
             // The veil is made last and lies over the label, so the check must wait for a fading
             // image in front of a text as well.
             Image* veil = Box(c, "Veil", {360, 640}, {400, 120}, Color(0, 0, 0, 0.8f));
             Tweens::Fade(veil, 0.0f, 0.5f);
         },
         0, ""},
        {"a speck from the start",
         [] {
             // Nothing is animated, and the finding is still expected with the second frame, not
             // the first.
             Label(NewCanvas(), "Count", "x12", {360, 640})->fontSize = 10;
         },
         2, "text \"x12\" (Canvas/Count) is too small to read"},
    };
    for (auto& c : cases) {
        Build(c.build);
        FrameCheck check(1);
        // A new runner for each case starts its count at zero, and Build has not stepped, so
        // framesRun is the frame number within the scene. The runner is given a pointer, so the
        // check is declared first and outlives it.
        Runner r;
        r.SetFrameCheck(&check);
        r.Step(60);
        EXPECT_EQ(r.stopped(), c.frame != 0) << c.what << ": " << check.failure();
        if (c.frame == 0) continue;
        EXPECT_EQ(r.framesRun(), c.frame) << c.what;
        // rfind from position 0 compared with 0 tests that the message starts with the text, so
        // the frame number has to lead it.
        EXPECT_EQ(check.failure().rfind("frame " + std::to_string(c.frame) + ": " + c.want, 0), 0u)
            << c.what << ": " << check.failure();
    }

    // In a script, the line that ran the frame fails; every 10th frame only is judged.
    Build([] { Label(NewCanvas(), "Count", "x12", {360, 640})->fontSize = 10; });
    FrameCheck every10(10);
    Runner r;
    r.SetFrameCheck(&every10);
    Script s;
    std::string error;
    // The first line ends at frame 5, before any frame is judged. Frame 10 falls within the second
    // line, which must take the blame; the third would fail with another message if the script
    // went on.
    ASSERT_TRUE(ParseScript("frames 5\nframes 30\nexpect-scene nowhere\n", "j.txt", s, error)) << error;
    std::ostringstream out;
    ScriptResult result = RunScript(s, r, host(), out);
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.message.rfind("j.txt:2: frames 30: check: frame 10: text \"x12\" (Canvas/Count)", 0), 0u)
        << result.message;
}

// Slides its object by a step each frame until it stands at the target (a game's own routine, no tween).
class Slide : public Behaviour {
public:
    // In the same coordinates as the anchored position, so relative to the parent's corner for
    // objects set by Place.
    Vector2 target;
    // Pixels for each update, not for each second, so the number of moves is distance over step:
    // 240 pixels take 12.
    float step = 20;
    // Counts only updates that moved the object, so a test can tell the frames of sliding from the
    // frames at rest.
    int movingFrames = 0;
    void Update() override {
        auto* rt = static_cast<RectTransform*>(transform());
        Vector2 p = rt->anchoredPosition(), d = target - p;
        // Close enough counts as arrived. Returning here also keeps a zero vector away from
        // normalize below.
        if (glm::length(d) < 0.01f) return;
        ++movingFrames;
        // The last step is shortened to land on the target; a full step could pass it and swing
        // back and forth.
        rt->setAnchoredPosition(glm::length(d) <= step ? target : p + glm::normalize(d) * step);
    }
};

// A panel slid across the screen's edge is judged once it rests there, not while it moves.
TEST_F(LayoutCheckTest, APanelSlidByARoutineIsJudgedOnceItRests) {
    // Set by the build function, which has run when Build returns. The object belongs to the
    // scene, so the pointer is good only until another scene is loaded.
    Slide* slide = nullptr;
    Build([&] {
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", NewCanvas());
        Place(panel, {360, 640}, {400, 300});
        Label(panel->transform(), "Title", "Game over", {200, 200});
        GameObject* retry = GameObject::CreateWith<RectTransform>("Retry", panel->transform());
        Place(retry, {200, 60}, {300, 80});
        retry->AddComponent<Image>()->color = Color(0.2f, 0.4f, 0.9f, 1);
        retry->AddComponent<Button>();
        slide = panel->AddComponent<Slide>();
        // The centre goes from x 360 to 600, and the panel's right edge from 560 to 800. The
        // button inside comes to rest at x 450 to 750, across the screen's edge at 720.
        slide->target = {600, 640};
    });
    FrameCheck check(1);
    Runner r;
    r.SetFrameCheck(&check);
    r.Step(60);
    ASSERT_NE(slide, nullptr);
    EXPECT_GT(slide->movingFrames, 5);  // it crossed the edge frames before it stopped
    ASSERT_TRUE(r.stopped());
    // While the panel slides, both counts grow together, so a check that spoke too early would
    // leave them equal. A larger frame count shows that the finding came after the last move.
    EXPECT_GT(r.framesRun(), slide->movingFrames) << check.failure();
    EXPECT_NE(check.failure().find("is partly outside the screen"), std::string::npos) << check.failure();
    // The path stops at the panel, so either its title or its button may be the one named.
    EXPECT_NE(check.failure().find("Canvas/Panel/"), std::string::npos) << check.failure();
}

// A banner slid by a routine over a label covers it only once it rests there.
TEST_F(LayoutCheckTest, AnImageSlidOverATextCoversItOnceItRests) {
    Slide* slide = nullptr;
    Build([&] {
        Transform* canvas = NewCanvas();
        Label(canvas, "Score", "Score 12", {360, 900});
        GameObject* banner = GameObject::CreateWith<RectTransform>("Banner", canvas);
        Place(banner, {460, 1400}, {200, 120});  // it comes to rest over the label's right half
        banner->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.1f, 1);
        slide = banner->AddComponent<Slide>();
        // The way down is 500 pixels, or 25 moves, which leaves more than half of the 60 frames
        // for the banner at rest.
        slide->target = {460, 900};
    });
    FrameCheck check(1);
    Runner r;
    r.SetFrameCheck(&check);
    r.Step(60);
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(r.stopped());
    EXPECT_GT(r.framesRun(), slide->movingFrames) << check.failure();
    EXPECT_NE(check.failure().find("is covered by image Canvas/Banner"), std::string::npos) << check.failure();
}

// Where depth and the list's order disagree, a text counts as the picture shows it: a world text in
// front of a sprite listed after it shows, one behind a cube listed before it does not.
TEST_F(LayoutCheckTest, DepthNotListOrderDecidesWhatShows) {
    using K = DrawItem::Kind;
    DrawCamera cam;
    // Looks from z 10 towards the origin, so here the larger z is the nearer one, the reverse of
    // the scenes built with BlackCamera.
    cam.view = glm::lookAt(Vector3{0, 0, 10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    cam.projection = glm::perspective(glm::radians(60.0f), 720.0f / 1280.0f, 0.3f, 100.0f);
    cam.orthographic = false;
    cam.position = {0, 0, 10};
    // The place goes both into the position and into the world matrix, and the two have to agree.
    // The camera is an index into the list's cameras.
    auto worldText = [](Vector3 at, const char* text) {
        DrawText t;
        t.camera = 0;
        t.position = at;
        t.world = glm::translate(Matrix4x4(1.0f), at);
        t.text = text;
        t.fontSize = 1;
        t.bold = true;
        return t;
    };
    auto drawn = [](const DrawList& l) { return LayoutCheck::DrawnTexts(l, FrameRaster::Shared()); };
    using Texts = std::vector<std::string>;

    DrawList front;
    front.cameras = {cam};
    DrawMesh far;  // only makes the camera one that draws meshes
    far.world = glm::translate(Matrix4x4(1.0f), Vector3{0, -6, -20});
    front.meshes = {far};
    front.texts = {worldText({0, 0, 2}, "FRONT")};
    DrawSprite board;
    board.size = {4, 4};
    board.color = {0, 0, 0.6f, 1};
    front.sprites = {board};
    // Each entry is a kind and an index into that kind's own array. The board comes after the
    // text, so painting in this order alone would hide the word; by depth, the text at z 2 is in
    // front.
    front.order = {{K::Mesh, 0}, {K::Text, 0}, {K::Sprite, 0}};
    EXPECT_EQ(drawn(front), Texts{"FRONT"});
    EXPECT_TRUE(LayoutCheck::Check(front, FrameRaster::Shared()).empty());

    DrawList behind;
    behind.cameras = {cam};
    DrawMesh cube;
    cube.world = glm::scale(Matrix4x4(1.0f), Vector3{4, 4, 1});
    cube.color = {0, 0, 1, 1};
    behind.meshes = {cube};
    behind.texts = {worldText({0, 0, -3}, "BEHIND")};
    behind.order = {{K::Mesh, 0}, {K::Text, 0}};
    EXPECT_EQ(drawn(behind), Texts{});
    // The order stays as it was and only the depth changes: from z -3, behind the cube, to z 1, in
    // front of it.
    behind.texts[0] = worldText({0, 0, 1}, "BEHIND");
    EXPECT_EQ(drawn(behind), Texts{"BEHIND"});
}

// expect-text sees what the player sees; expect-text-anywhere any text of the frame; expect-readable
// names the objects.
TEST_F(LayoutCheckTest, ScriptCommands) {
    // Called to build the scene and step it; the findings are not used. The scripts below all run
    // on this scene, with the fixture's own runner.
    Findings([] {
        Transform* c = NewCanvas();
        Label(c, "Score", "Score 12", {360, 900});
        Label(c, "Finish", "Round over", {360, -400});
        // The row shows on both sides of the card that hides its label.
        Transform* row = Box(c, "Row", {360, 300}, {700, 120}, Color(0.3f, 0.3f, 0.3f, 1))->transform();
        Label(row, "Hidden", "Under the card", {350, 60});
        // The card spans x 160 to 560 within the row's 10 to 710. The row in view is what makes
        // the hidden label a finding for expect-readable.
        Box(c, "Card", {360, 300}, {400, 120}, Color(0.2f, 0.5f, 0.9f, 1));
    });
    auto run = [&](const std::string& text) {
        Script s;
        std::string error;
        // EXPECT and not ASSERT, as an ASSERT returns nothing and this function has to return a
        // result.
        EXPECT_TRUE(ParseScript(text, "j.txt", s, error)) << error;
        std::ostringstream out;
        return RunScript(s, runner(), host(), out);
    };
    // The same text satisfies both of the last two commands: at y -400 it is in the frame's list
    // but leaves nothing on the screen.
    EXPECT_TRUE(
        run("expect-text \"Score\"\nexpect-no-text \"Round over\"\nexpect-text-anywhere \"Round over\"\n").passed);
    ScriptResult r = run("expect-text \"Round over\"\n");
    EXPECT_FALSE(r.passed);
    // The message must tell a text that is drawn but cannot be seen from one that does not exist,
    // which points to a different mistake in the scene.
    EXPECT_NE(r.message.find("\"Round over\" is drawn off the screen or covered"), std::string::npos) << r.message;
    EXPECT_FALSE(run("expect-text \"Under the card\"\n").passed);
    r = run("expect-readable\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(
        r.message.find("j.txt:1: expect-readable: text \"Under the card\" (Canvas/Row/Hidden) is covered by image "
                       "Canvas/Card"),
        std::string::npos)
        << r.message;
}

}  // namespace
