// The menu: first run, gold and the skin shop, wrap-around browsing, the buttons by UI type and
// video switch, the nickname, and the way into a round or back to the hub.
#include <algorithm>

#include "games/hook-arena/Metrica.h"
#include "games/hook-arena/Nicknames.h"
#include "games/hook-arena/tests/HookFixture.h"
#include "platform/headless/ScriptUi.h"

namespace hook_arena::test {

namespace {
class MenuTest : public HookTest {
protected:
    // Both switches are set before the scene loads, so the menu sees them from its first frame. A
    // failed ASSERT in here leaves this helper but not the calling test.
    void LoadMenu(int uiType = 1, int video = 0) {
        shell::GlobalValue::SetUITpyeAppear(uiType);
        shell::GlobalValue::SetVideoAppear(video);
        ASSERT_TRUE(Load("menu"));
        Step(2);
        ASSERT_NE(menu(), nullptr);
    }
    // Reads the skin on the stand from the name of its first live model; -1 means an empty stand
    // or a name without a digit. One digit is read, so skin numbers have to stay within 0 to 9.
    // The menu scene must be loaded, as the stand is used without a null check.
    static int StandSkin() {
        GameObject* place = GameObject::Find("skinPlace");
        // A replaced model can still be listed among the children while it waits for destruction,
        // so it is passed over.
        for (Transform* ch : place->transform()->children())
            if (!ch->gameObject()->isPendingDestroy()) {
                const std::string& n = ch->gameObject()->name();  // "Fighter<k>", maybe with a suffix
                size_t at = n.find_first_of("0123456789");
                return at == std::string::npos ? -1 : n[at] - '0';
            }
        return -1;
    }
    static bool On(const std::string& path) {
        GameObject* go = GameObject::Find("Canvas/" + path);
        return go != nullptr;
    }
};
}  // namespace

// Nothing is stored beforehand, so the menu takes its first-run path.
TEST_F(MenuTest, FirstRunGivesGoldSkinAndName) {
    LoadMenu();
    EXPECT_EQ(Store::GetInt("Gold"), 100);
    EXPECT_EQ(Store::GetInt("Skin0"), 1);
    EXPECT_EQ(Store::GetString("Nickname"), "魔法小王子");
    EXPECT_EQ(Store::GetInt("LevelIndex"), 1);
    EXPECT_EQ(Store::GetInt("RewardHook"), 0);
    EXPECT_TRUE(HasText("第 1 关"));
    EXPECT_TRUE(HasText("100"));
    EXPECT_TRUE(HasText("魔法小王子"));
    EXPECT_EQ(StandSkin(), 0);
    // A second visit keeps what the first run stored.
    Store::SetInt("Gold", 7);
    // 7 differs from the gift of 100, so a repeated first run would show in the gold.
    LoadMenu();
    EXPECT_EQ(Store::GetInt("Gold"), 7);
}

TEST_F(MenuTest, SkinsCostThreeHundredAndAreWornOrSelected) {
    // With firstStart stored, the menu leaves out its first-run gifts and the gold below stays at
    // 299.
    Store::SetInt("firstStart", 1);
    Store::SetInt("Skin0", 1);
    Store::SetInt("Gold", 299);
    LoadMenu();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/skinBtn"));
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideRight"));
    EXPECT_EQ(menu()->skinNum, 1);
    ASSERT_TRUE(Active("Canvas/SkinMenu/BUY"));
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/BUY"));
    EXPECT_EQ(Store::GetInt("Gold"), 299);  // short of 300: nothing
    Step();
    EXPECT_EQ(LabelText("t_gold"), "299");
    EXPECT_EQ(Store::GetInt("Skin1"), 0);

    // Enough for exactly two skins: 600 - 300 leaves 300 for the next purchase, which leaves 0.
    Store::SetInt("Gold", 600);
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/BUY"));
    EXPECT_EQ(Store::GetInt("Gold"), 300);
    EXPECT_EQ(Store::GetInt("Skin1"), 1);
    EXPECT_EQ(Store::GetInt("CurSkin"), 1);
    EXPECT_TRUE(Active("Canvas/SkinMenu/SELECT"));
    EXPECT_FALSE(Active("Canvas/SkinMenu/BUY"));
    Step();
    EXPECT_EQ(LabelText("t_gold"), "300");  // the balance label, not the price on the buy button
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideRight"));
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/BUY"));
    EXPECT_EQ(Store::GetInt("Gold"), 0);  // at the price: bought, nothing left
    Step();
    EXPECT_EQ(LabelText("t_gold"), "0");
    EXPECT_EQ(Store::GetInt("CurSkin"), 2);

    // The first bought skin is not lost: browsing back and selecting it wears it again.
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideLeft"));
    // Skin 1 is owned by now, so the page offers SELECT for it although skin 2 is the one worn.
    ASSERT_TRUE(Active("Canvas/SkinMenu/SELECT"));
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/SELECT"));
    EXPECT_EQ(Store::GetInt("CurSkin"), 1);
    // Back shows the worn skin on the stand again.
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideRight"));
    // Skin 2 is on view while skin 1 is worn, so going back has to change both skinNum and the
    // model for the checks below to pass.
    ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonBack"));
    Step();
    EXPECT_EQ(menu()->skinNum, 1);
    EXPECT_EQ(StandSkin(), 1);
    EXPECT_EQ(menu()->menuStep, 0);
    EXPECT_TRUE(Active("Canvas/MainMenu"));
}

// The wear button says when the skin shown is the one worn, and then wears nothing; each other owned
// skin offers to be worn. Read from the screen, with the layout check.
TEST_F(MenuTest, TheWornSkinShowsItIsWornInsteadOfOfferingToWearIt) {
    Store::SetInt("firstStart", 1);
    Store::SetInt("Skin0", 1);
    Store::SetInt("Skin1", 1);
    Store::SetInt("Gold", 300);
    LoadMenu();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/skinBtn"));
    struct Case {
        const char* what;
        const char* tap;  // a button of the skin page, or none
        // Expected after the tap: the skin on view and the stored CurSkin.
        int skin, worn;
        bool wornShown;
    };
    // The rows share one visit to the page and depend on their order: each starts from the state
    // the row before it left. The skin on view goes 0, 1, 1, 0, 1, 2 while CurSkin goes 0, 0, 1,
    // 1, 1, 2.
    const Case cases[] = {
        {"the page opens on the worn skin", nullptr, 0, 0, true},
        {"an owned skin not worn", "ButtonSlideRight", 1, 0, false},
        {"worn once chosen", "SELECT", 1, 1, true},
        {"the one worn before", "ButtonSlideLeft", 0, 1, false},
        {"a skin to buy", "ButtonSlideRight", 1, 1, true},
        {"bought: worn at once", nullptr, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tap) {
            ASSERT_TRUE(TapObject(std::string("Canvas/SkinMenu/") + c.tap));
        }
        // The last row needs two taps, more than its tap field can hold. The 300 gold stored at
        // the start pays for exactly this one skin.
        if (c.skin == 2) {
            ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideRight"));
            ASSERT_TRUE(TapObject("Canvas/SkinMenu/BUY"));
        }
        Step(30);
        EXPECT_EQ(menu()->skinNum, c.skin);
        EXPECT_EQ(Store::GetInt("CurSkin"), c.worn);
        ASSERT_TRUE(Active("Canvas/SkinMenu/SELECT"));
        const std::vector<std::string> texts = Texts();
        // std::count compares whole strings. The offer text is also the tail of the worn text, so
        // a substring search would find an offer on a worn skin too.
        const bool offer = std::count(texts.begin(), texts.end(), "穿上") > 0;
        const bool worn = std::count(texts.begin(), texts.end(), "已穿上") > 0;
        EXPECT_EQ(worn, c.wornShown);
        EXPECT_EQ(offer, !c.wornShown);
        std::vector<std::string> findings;
        std::string error;
        // A check that could not run is reported through the result and error; each layout finding
        // becomes a failure of its own, so one run lists them all.
        EXPECT_TRUE(headless::ui::Readable(findings, error)) << error;
        for (const std::string& f : findings) ADD_FAILURE() << f;
        // Pressing the worn state changes nothing.
        if (c.wornShown) {
            // The result of the tap is not asserted, so a button that refuses the press passes as
            // well; what counts is that CurSkin holds.
            TapObject("Canvas/SkinMenu/SELECT");
            Step();
            EXPECT_EQ(Store::GetInt("CurSkin"), c.worn);
        }
    }
}

TEST_F(MenuTest, BrowsingWrapsAround) {
    LoadMenu();
    const int count = content::kSkinCount;
    menu()->ButtonSkins();
    // From skin 0 one step left has to land on the last skin, and one step right from there on 0
    // again. The number is checked at once, the model after a frame.
    menu()->ButtonSlide(-1);
    EXPECT_EQ(menu()->skinNum, count - 1);
    Step();
    EXPECT_EQ(StandSkin(), count - 1);
    menu()->ButtonSlide(1);
    EXPECT_EQ(menu()->skinNum, 0);
    EXPECT_TRUE(Active("Canvas/SkinMenu/SELECT"));  // skin 0 is owned
}

TEST_F(MenuTest, ButtonsFollowTheUiTypeAndTheVideoSwitch) {
    struct Case {
        int uiType, video;
        bool gold, more, skinsReachable;
    };
    // The gold button needs both UI type 2 and the video switch; the other two buttons depend on
    // the UI type alone.
    for (const Case& c : {Case{1, 1, false, true, true}, Case{1, 0, false, true, true}, Case{2, 1, true, false, false},
                          Case{2, 0, false, false, false}}) {
        SCOPED_TRACE("UI type " + std::to_string(c.uiType) + ", video " + std::to_string(c.video));
        LoadMenu(c.uiType, c.video);
        EXPECT_EQ(Active("Canvas/MainMenu/goldBtn") != nullptr, c.gold);
        EXPECT_EQ(Active("Canvas/MainMenu/moreBtn") != nullptr, c.more);
        // The skin button is judged by its height and not by its active state: at 1000 or above it
        // counts as out of reach.
        float y = menu()->skinBtn->transform()->localPosition().y;
        EXPECT_EQ(y < 1000, c.skinsReachable);
    }
}

TEST_F(MenuTest, TheGoldVideoPaysThreeHundredOnlyThroughTheMenu) {
    Store::SetInt("firstStart", 1);
    Store::SetInt("Gold", 10);
    // Coming in through the entry scene brings the boot object along, which LoadMenu would not do.
    // The 2.1 s outlast its wait before it opens the menu.
    ASSERT_TRUE(Load("HookEntry"));
    Step();
    Seconds(2.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
    shell::GlobalValue::SetUITpyeAppear(2);
    shell::GlobalValue::SetVideoAppear(1);
    // The switches changed after the menu had loaded, so it gets a frame to show the gold button.
    Step();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/goldBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "31"));
    HostAnswer("GetVideoCallback", "false");
    Step();
    EXPECT_EQ(Store::GetInt("Gold"), 10);
    // The refusal left the order open: this answer pays without a new tap, 10 + 300 = 310.
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Gold"), 310);
    EXPECT_TRUE(HasText("310"));
    // The same order outside the menu finds no menu controller and pays nothing.
    ASSERT_TRUE(Load("game"));
    Step();
    Watched(31);
    EXPECT_EQ(Store::GetInt("Gold"), 310);
}

TEST_F(MenuTest, PlayOffersFasterRespawnsForAVideoWhenVideosAreOn) {
    LoadMenu(1, 1);
    // Any value other than 0 would do here; it makes the reset by the play button visible.
    shell::Service_hook::reviveCount = 77;
    ASSERT_TRUE(TapObject("Canvas/MainMenu/ButtonPlay"));
    EXPECT_EQ(shell::Service_hook::reviveCount, 0);
    EXPECT_TRUE(host().HasCall("get_UI_Type"));
    ASSERT_TRUE(Active("Canvas/rewardPanle"));
    EXPECT_FALSE(Active("Canvas/rewardPanle/Box/ButtonNo"));  // the decline shows after a moment
    // Just past the 1.5 s after which rewardedWindow shows its decline button.
    Seconds(1.6f);
    EXPECT_TRUE(Active("Canvas/rewardPanle/Box/ButtonNo"));
    ASSERT_TRUE(TapObject("Canvas/rewardPanle/Box/ButtonYes"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
    EXPECT_EQ(Store::GetInt("RewardHook"), 120);

    // Without videos the play button starts at once, with normal respawns.
    LoadMenu(1, 0);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/ButtonPlay"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
    // The video above had stored 120, so 0 shows that the faster respawns are not carried into a
    // later round.
    EXPECT_EQ(Store::GetInt("RewardHook"), 0);
}

TEST_F(MenuTest, ATypedNicknameIsStoredTrimmedAndABlankOneIsNot) {
    LoadMenu();
    auto* field = GameObject::Find("InputField")->GetComponent<InputField>();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/InputField"));
    ASSERT_TRUE(field->isFocused());
    field->setText("  小钩子  ");
    // Return ends the edit here; further down DeactivateInputField ends it without a key. Both
    // ways have to lead to the same trimming and storing.
    Input::KeyDown(KeyCode::Return);
    Step();
    Input::KeyUp(KeyCode::Return);
    EXPECT_EQ(Store::GetString("Nickname"), "小钩子");
    EXPECT_EQ(field->text(), "小钩子");
    field->ActivateInputField();
    field->setText("   ");
    field->DeactivateInputField();
    EXPECT_EQ(Store::GetString("Nickname"), "小钩子");
    // The field falls back to the stored name and does not stay blank.
    EXPECT_EQ(field->text(), "小钩子");
    // The draw button stores one of the built-in names.
    ASSERT_TRUE(TapObject("Canvas/MainMenu/GetInputName"));
    const auto& names = Nicknames();
    // The draw is random, so the test asks whether the name is in the list and expects no
    // particular one.
    EXPECT_NE(std::find(names.begin(), names.end(), Store::GetString("Nickname")), names.end());
    EXPECT_EQ(field->text(), Store::GetString("Nickname"));
}

TEST_F(MenuTest, TheListsHold187ShortNicknames) {
    const auto& names = Nicknames();
    EXPECT_EQ(names.size(), 187u);
    for (const auto& n : names) {
        size_t chars = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped. 钩 is E9 92 A9, and only E9 passes the mask, so three bytes count as one.
        for (unsigned char ch : n) chars += (ch & 0xC0) != 0x80;
        EXPECT_LE(chars, 10u) << n;
    }
}

TEST_F(MenuTest, BackKeyClosesTheAppFromTheMenuAndDoesNothingInTheRound) {
    LoadMenu();
    Back();
    Step();
    EXPECT_TRUE(host().HasCall("gameExit"));
    // Drops the gameExit recorded in the menu, which would otherwise fail the check made in the
    // round.
    host().Clear();
    ASSERT_TRUE(Load("game"));
    Step();
    Back();
    // Two frames give a scene change or an exit call time to show before both are ruled out.
    Step(2);
    EXPECT_FALSE(host().HasCall("gameExit"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
}

}  // namespace hook_arena::test
