// What the player sees of each hub, with the host switches stored 0, 1 (and 2 for the video switch):
// which buttons show, that none overlaps another, that the rows leave no hole wider than their normal
// spacing, and that the layout check finds nothing.
#include <algorithm>
#include <set>

#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/tests/ShellTestSupport.h"

using namespace shell;
using platform::GameObject;
using platform::Rect;
using platform::Store;

namespace {
constexpr float kSpacing = 30;  // the widest normal gap between two neighbouring buttons of a hub

const std::set<std::string> kPageOne = {"HomeBtn",    "BallDownword", "BallSplash", "BallPass",
                                        "BallRotate", "BallShoot",    "BallSpring", "toMore"};
const std::set<std::string> kPageTwo = {"HomeBtn", "Game7",  "Game8",  "Game9",     "Game10",      "Game11",
                                        "Game12",  "Game13", "Game14", "HookArena", "backMainMenu"};
const std::set<std::string> kJovel = {"Jump_Img", "Sausage_Img", "Pen_Img", "Roer_Img", "Party_Img", "Snowball_Img"};
const std::set<std::string> kMenu = {"Game1Btn", "Game2Btn", "Game3Btn", "Game4Btn", "Game5Btn", "MusicBtn"};

std::set<std::string> With(std::set<std::string> s, bool add, const std::string& name) {
    if (add) s.insert(name);
    return s;
}

struct Shown {
    std::string name;
    Rect box;
};

float GapBetween(float aMin, float aMax, float bMin, float bMax) { return std::max(bMin - aMax, aMin - bMax); }

// Buttons that share a band of the screen form a row; neighbouring rows, and neighbouring buttons of a
// row, stand at most kSpacing apart.
void ExpectNoHoles(std::vector<Shown> shown) {
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.box.yMin() < b.box.yMin(); });
    std::vector<std::vector<Shown>> rows;
    for (const Shown& s : shown) {
        if (!rows.empty() && s.box.yMin() < rows.back().front().box.yMax()) rows.back().push_back(s);
        else rows.push_back({s});
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        auto& row = rows[r];
        std::sort(row.begin(), row.end(), [](const Shown& a, const Shown& b) { return a.box.xMin() < b.box.xMin(); });
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_LE(row[i].box.xMin() - row[i - 1].box.xMax(), kSpacing)
                << "a hole between " << row[i - 1].name << " and " << row[i].name;
        if (r == 0) continue;
        const Rect& above = rows[r - 1].front().box;
        const Rect& here = row.front().box;
        EXPECT_LE(GapBetween(above.yMin(), above.yMax(), here.yMin(), here.yMax()), kSpacing)
            << "a hole between the rows of " << rows[r - 1].front().name << " and " << row.front().name;
        // A row of one button stands in the middle of the screen, not where a hidden neighbour left it.
        if (row.size() == 1) {
            EXPECT_NEAR(here.center().x, 360, 1) << row.front().name;
        }
    }
}

class HubLayoutTest : public ShellTest {
protected:
    // The buttons a player can press now, with their screen rects.
    static std::vector<Shown> ShownButtons() {
        std::vector<Shown> out;
        for (platform::Button* b : GameObject::FindObjectsOfType<platform::Button>()) {
            GameObject* go = b->gameObject();
            if (!go->activeInHierarchy() || !b->interactable()) continue;
            out.push_back({go->name(), ScreenBox(go)});
        }
        return out;
    }
    void Check(const std::set<std::string>& expected, bool skipTopBar) {
        std::vector<Shown> shown = ShownButtons();
        std::set<std::string> names;
        for (const Shown& s : shown) names.insert(s.name);
        EXPECT_EQ(names, expected);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(shown[i].box, shown[j].box)) << shown[i].name << " over " << shown[j].name;
        if (skipTopBar) std::erase_if(shown, [](const Shown& s) { return s.name == "HomeBtn"; });
        ExpectNoHoles(shown);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(platform::headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
};
}  // namespace

TEST_F(HubLayoutTest, EveryHubShowsItsButtonsWithoutOverlapsOrHoles) {
    struct Case {
        const char* scene;
        int video, comment;
        bool pageTwo;
        std::set<std::string> expected;
    };
    std::vector<Case> cases;
    for (const char* scene : {"Mainmenu", "Mainmenu1"})
        for (int v : {0, 1, 2}) {
            cases.push_back({scene, v, v, false, With(kPageOne, v == 1, "VideoBtn")});
            cases.push_back({scene, v, v, true, With(kPageTwo, v == 1, "VideoBtn")});
        }
    for (int s : {0, 1}) {
        cases.push_back({"JovelMain", s, s, false, kJovel});
        cases.push_back({"MainMenu", s, s, false, kMenu});
        cases.push_back({"MainMenu1", s, s, false, kMenu});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " videoAppear " << c.video << " commentAppear " << c.comment
                                        << (c.pageTwo ? " page two" : ""));
        Store::DeleteAll();
        Store::SetInt("videoAppear", c.video);
        Store::SetInt("commentAppear", c.comment);
        Store::SetInt("allSoundPlay", 1);
        ASSERT_TRUE(Load(c.scene));
        Step(3);
        if (c.pageTwo) {
            ASSERT_TRUE(TapObject("Canvas/toMore"));
            Step(3);
        }
        Check(c.expected, true);
    }
}

// What looks like a button is one: on the hubs and the launch scenes every shown rounded picture lies
// on a Button (the coin badge, which shows a number and stands in the top bar, aside).
TEST_F(HubLayoutTest, OnlyButtonsLookLikeButtons) {
    for (const char* scene :
         {"Mainmenu", "Mainmenu1", "JovelMain", "MainMenu", "MainMenu1", "firstScene", "LaunchJovel", "LaunchMenu"}) {
        SCOPED_TRACE(scene);
        Store::DeleteAll();
        ASSERT_TRUE(Load(scene));
        Step(3);
        for (platform::Image* img : GameObject::FindObjectsOfType<platform::Image>()) {
            GameObject* go = img->gameObject();
            if (!go->activeInHierarchy() || img->sprite != "shell/Rounded") continue;
            bool onButton = false, onBadge = false;
            for (platform::Transform* t = go->transform(); t; t = t->parent()) {
                onButton = onButton || t->gameObject()->GetComponent<platform::Button>() != nullptr;
                onBadge = onBadge || t->gameObject()->name() == "CoinBadge";
            }
            EXPECT_TRUE(onButton || onBadge) << go->name() << " looks like a button";
        }
    }
}

// The page-one picture is a heading: it holds no button, spans the screen as a band (no button does),
// does not ask for a tap, and a tap on it leaves page one as it was.
TEST_F(HubLayoutTest, ThePictureReadsAsAHeadingNotAButton) {
    for (const char* scene : {"Mainmenu", "Mainmenu1"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        Step(3);
        GameObject* picture = Active("Canvas/Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->GetComponentsInChildren<platform::Button>().empty());
        const Rect band = ScreenBox(picture);
        EXPECT_NEAR(band.width, 720, 1);
        for (const Shown& s : ShownButtons()) EXPECT_LT(s.box.width, 700) << s.name;
        const std::string text = LabelText("Canvas/Picture/Text");
        EXPECT_TRUE(HasText(text));
        for (const char* ask : {"点", "按"}) EXPECT_EQ(text.find(ask), std::string::npos) << text;
        ASSERT_TRUE(TapObject("Canvas/Picture"));
        Step(2);
        EXPECT_EQ(Scene(), scene);
        EXPECT_NE(Active("Canvas/game1"), nullptr);
    }
}
