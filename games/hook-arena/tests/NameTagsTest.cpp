// Fighters' name tags in a crowd and at the screen's edges: every name reads whole, none under another
// fighter's tag, as the layout check reads the frame.
#include <cmath>
#include <string>
#include <vector>

#include "games/hook-arena/tests/HookFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace hook_arena::test {

namespace {
class NameTagsTest : public HookTest {
protected:
    static void Name(int n, const std::string& s) {
        Controll* c = fighter(n);
        c->names = s;
        for (TextMesh* tm : c->nameText->GetComponentsInChildren<TextMesh>()) tm->text = s;
    }
    static std::vector<std::string> Findings() {
        std::vector<std::string> findings;
        std::string error;
        EXPECT_TRUE(headless::ui::Readable(findings, error)) << error;
        return findings;
    }
};
}  // namespace

TEST_F(NameTagsTest, EveryNameReadsWholeInACrowd) {
    const std::vector<std::string> names = {"暴走忍者", "魔法小王子", "暗影战神", "Lucky Star", "钩子大师", "小飞侠"};
    struct Case {
        const char* what;
        std::vector<Vector2> at;  // offsets on the ground (x, z) from the hero, for fighters 1..
    };
    const std::vector<Case> cases = {
        {"two side by side", {{1, 0}, {2.2f, 0}}},
        {"one just behind another", {{1.5f, 0}, {1.6f, 1.0f}}},
        {"a line walking away", {{1.5f, 0}, {1.5f, 0.8f}, {1.5f, 1.6f}, {1.5f, 2.4f}}},
        {"a knot of five", {{1, 0.5f}, {1.8f, 0.2f}, {0.6f, 1.2f}, {1.4f, 1.5f}, {2.4f, 1}}},
        {"a knot at the right edge", {{5.5f, 0}, {6, 0.6f}, {5, 1}, {6.2f, 1.5f}}},
    };
    for (int videoAppear : {0, 1}) {
        Store::SetString("Nickname", "钩子新手");  // as the menu leaves it: the hero's tag is in the crowd
        LoadGame(videoAppear);
        for (int i = 1; i < 10; ++i) Freeze(i);
        Seconds(1);
        const Vector3 hero = fighter(0)->transform()->position();
        for (size_t k = 0; k < cases.size(); ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(std::string(c.what) + ", switches " + std::to_string(videoAppear));
            // The rest stand far out of sight.
            for (int i = 1; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
            for (size_t i = 0; i < c.at.size(); ++i) {
                Place(static_cast<int>(i + 1), hero.x + c.at[i].x, hero.z + c.at[i].y);
                Name(static_cast<int>(i + 1), names[i]);
            }
            Step(2);
            for (const std::string& f : Findings()) ADD_FAILURE() << f;
            EXPECT_TRUE(HasText("钩子新手"));
            for (size_t i = 0; i < c.at.size(); ++i) EXPECT_TRUE(HasText(names[i])) << names[i];
        }
    }
}

// A fighter back from a respawn wears a new label: it keeps clear of the crowd as the first ones do.
TEST_F(NameTagsTest, ARespawnedFightersNameReadsWholeInACrowd) {
    Store::SetString("Nickname", "钩子新手");
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(1);
    Destroy(fighter(1)->gameObject());
    Step();
    manager()->RespawnPlayer(1);
    Step();
    Freeze(1);
    const Vector3 hero = fighter(0)->transform()->position();
    for (int i = 3; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
    Place(1, hero.x + 1.5f, hero.z);
    Place(2, hero.x + 1.6f, hero.z + 1.0f);
    Name(1, "魔法小王子");
    Name(2, "暗影战神");
    Step(2);
    for (const std::string& f : Findings()) ADD_FAILURE() << f;
    for (const char* n : {"钩子新手", "魔法小王子", "暗影战神"}) EXPECT_TRUE(HasText(n)) << n;
}

// A plate is as wide as the name it carries: a long one stays on its dark plate, so it reads on the
// pale floor (the layout check reads the drawn pixels), and a short one keeps the plate the content
// gave it.
TEST_F(NameTagsTest, APlateFitsTheNameItCarries) {
    const struct {
        const char* name;
        bool wider;  // than the content's plate
    } cases[] = {
        {"Zed the Hook", true}, {"ABCDEFGHIJKLMN", true}, {"WWWWWWWWWWWW", true}, {"小飞侠", false}, {"钩", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store::SetString("Nickname", c.name);
        LoadGame();
        for (int i = 1; i < 10; ++i) Freeze(i);
        const float contentWidth = fighter(1)->nameText->transform()->Find("Name/Plate")->localScale().x;
        Seconds(1);
        const Vector3 hero = fighter(0)->transform()->position();
        for (int i = 2; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
        Place(1, hero.x + 2, hero.z + 6);
        Name(1, c.name);
        Step(2);
        for (int n : {0, 1}) {
            const float width = fighter(n)->nameText->transform()->Find("Name/Plate")->localScale().x;
            if (c.wider) EXPECT_GT(width, contentWidth) << n;
            else EXPECT_FLOAT_EQ(width, contentWidth) << n;
        }
        for (const std::string& f : Findings())
            if (f.find("NameText") != std::string::npos) ADD_FAILURE() << f;
        EXPECT_TRUE(HasText(c.name));
    }
}

// The stick's ring and the hint under it stay clear: a fighter walking down the screen past them has
// its tag above them while there is room, else no tag, never one under them.
TEST_F(NameTagsTest, TagsKeepClearOfTheStickAndItsHint) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(1);
    Camera* cam = Camera::main();
    const Rect stick = ScreenBox("Canvas/finished2/Joystick");
    const Rect hint = ScreenBox("Canvas/finished2/StickHintBack");
    ASSERT_GT(stick.width, 0);
    ASSERT_GT(hint.width, 0);
    Name(1, "暗影战神");
    textName* label = fighter(1)->nameText->GetComponent<textName>();
    for (float dx : {-4.0f, -1.0f, 0.0f, 1.5f, 4.0f}) {
        SCOPED_TRACE(dx);
        const Vector3 hero = fighter(0)->transform()->position();
        for (int i = 2; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
        int shown = 0;
        for (float dz = 0; dz < 30; dz += 0.25f) {
            Place(1, hero.x + dx, hero.z - dz);
            Step(1);
            if (!label->Showing()) continue;
            ++shown;
            float x0, y0, x1, y1;
            ASSERT_TRUE(label->ScreenBox(cam, x0, y0, x1, y1));
            const Rect tag = Rect::MinMax({x0, y0}, {x1, y1});
            EXPECT_FALSE(Overlap(tag, stick)) << dz << ": tag " << y0 << ".." << y1;
            EXPECT_FALSE(Overlap(tag, hint)) << dz << ": tag " << y0 << ".." << y1;
        }
        EXPECT_GT(shown, 0);
    }
}

// Where two tags overlap, the nearer fighter's stays where it stands alone (within a pixel) and the
// farther one's moves clear, whichever of them was made first; where there is no room within four tag
// heights of its fighter, a tag hides.
TEST_F(NameTagsTest, TheNearerTagStaysAndTheFartherMakesWayOrHides) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(4);  // the camera has settled behind the hero: tags stand still but for the crowd
    Camera* cam = Camera::main();
    const Vector3 hero = fighter(0)->transform()->position();
    auto away = [&] {
        for (int i = 1; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
    };
    auto box = [&](int n, Rect& r) {
        textName* l = fighter(n)->nameText->GetComponent<textName>();
        float x0, y0, x1, y1;
        if (!l->Showing() || !l->ScreenBox(cam, x0, y0, x1, y1)) return false;
        r = Rect::MinMax({x0, y0}, {x1, y1});
        return true;
    };
    for (int i = 1; i < 10; ++i) Name(i, "暗影战神");
    // Bodies two radii apart or more, so neither pushes the other; their tags overlap.
    const struct {
        int nearer, farther;
        float dx, dz;  // where the farther stands from the nearer
    } pairs[] = {{1, 2, 2.2f, 0.3f}, {2, 1, 2.2f, 0.3f}, {3, 4, -2.2f, 0.9f}, {4, 3, 2.1f, 1.4f}};
    for (const auto& c : pairs) {
        SCOPED_TRACE(testing::Message() << "nearer " << c.nearer << ", farther " << c.farther << ", " << c.dx << ", "
                                        << c.dz);
        const Vector3 nearAt(hero.x + 3, 0, hero.z + 8), farAt(nearAt.x + c.dx, 0, nearAt.z + c.dz);
        Rect nearAlone, farAlone, nearBoth, farBoth;
        away();
        Place(c.nearer, nearAt.x, nearAt.z);
        Step(2);
        ASSERT_TRUE(box(c.nearer, nearAlone));
        away();
        Place(c.farther, farAt.x, farAt.z);
        Step(2);
        ASSERT_TRUE(box(c.farther, farAlone));
        ASSERT_TRUE(Overlap(nearAlone, farAlone));  // the case is a crowd
        Place(c.nearer, nearAt.x, nearAt.z);
        Step(2);
        ASSERT_TRUE(box(c.nearer, nearBoth));
        EXPECT_NEAR(nearBoth.xMin(), nearAlone.xMin(), 1);
        EXPECT_NEAR(nearBoth.yMin(), nearAlone.yMin(), 1);
        EXPECT_NEAR(nearBoth.xMax(), nearAlone.xMax(), 1);
        EXPECT_NEAR(nearBoth.yMax(), nearAlone.yMax(), 1);
        ASSERT_TRUE(box(c.farther, farBoth));
        EXPECT_FALSE(Overlap(nearBoth, farBoth));
        EXPECT_GT(std::fabs(farBoth.yMin() - farAlone.yMin()), 1);
        EXPECT_LE(std::fabs(farBoth.yMin() - farAlone.yMin()), 4 * farAlone.height + 1);
    }
    // A fighter walking down into the stick's ring: its tag stands where it would alone, or moves up
    // clear of the ring by no more than four tag heights, or hides when that is not enough (a hidden
    // tag stands where it would alone).
    away();
    const Rect stick = ScreenBox("Canvas/finished2/Joystick");
    textName* label = fighter(1)->nameText->GetComponent<textName>();
    int moved = 0, hidden = 0;
    for (float dz = 0; dz < 12; dz += 0.1f) {
        Place(1, hero.x, hero.z - dz);
        Step(1);
        float x0, y0, x1, y1;
        ASSERT_TRUE(label->ScreenBox(cam, x0, y0, x1, y1));
        const float h = y1 - y0;
        Rect tag;
        if (box(1, tag)) {
            EXPECT_FALSE(Overlap(tag, stick)) << dz;
            if (tag.yMin() - stick.yMax() < 10) ++moved;  // resting just above the ring
        } else if (y0 < stick.yMax()) {
            ++hidden;
            EXPECT_GT(stick.yMax() + 4 - y0, 4 * h) << dz;  // the room above is out of reach
        }
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(hidden, 0);
}

// Two tags in a tie, level side by side at one depth: the one that makes way moves up the screen, not
// down onto its fighter, and the other stays.
TEST_F(NameTagsTest, OfTwoTagsInATieTheOneThatMovesGoesUp) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(4);
    Camera* cam = Camera::main();
    const Vector3 hero = fighter(0)->transform()->position();
    for (int i = 1; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);
    for (int i : {1, 2}) Name(i, "暗影战神");
    auto box = [&](int n) {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        textName* l = fighter(n)->nameText->GetComponent<textName>();
        EXPECT_TRUE(l->Showing() && l->ScreenBox(cam, x0, y0, x1, y1)) << n;
        return Rect::MinMax({x0, y0}, {x1, y1});
    };
    for (const float dx : {2.1f, 2.4f}) {
        SCOPED_TRACE(dx);
        const Vector3 at(hero.x + 3, 0, hero.z + 8);
        Place(2, hero.x + 300, hero.z);
        Place(1, at.x, at.z);
        Step(2);
        const Rect alone1 = box(1);
        Place(1, hero.x + 300, hero.z);
        Place(2, at.x + dx, at.z);
        Step(2);
        const Rect alone2 = box(2);
        ASSERT_EQ(alone1.yMin(), alone2.yMin());  // level: a tie
        ASSERT_TRUE(Overlap(alone1, alone2));
        Place(1, at.x, at.z);
        Step(2);
        const Rect both1 = box(1), both2 = box(2);
        const float moved1 = both1.yMin() - alone1.yMin(), moved2 = both2.yMin() - alone2.yMin();
        EXPECT_LT(std::min(std::fabs(moved1), std::fabs(moved2)), 1);  // one stays
        EXPECT_GT(std::max(moved1, moved2), alone1.height);            // the other goes up, clear of it
    }
}

}  // namespace hook_arena::test
