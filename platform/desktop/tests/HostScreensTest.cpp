#include <gtest/gtest.h>

#include "platform/desktop/EventRouter.h"
#include "platform/desktop/HostScreens.h"
#include "platform/desktop/Offscreen.h"
#include "platform/headless/TestSupport.h"
#include "platform/host/StandInHost.h"

using namespace platform;
using namespace platform::desktop;
using platform::host::StandInHost;

namespace {

// The scene's factory creates this component and the tests hold no pointer to it, so what it hears
// goes into a static list. That list outlives the scene, which is why SetUp empties it.
struct Receiver : Behaviour {
    static inline std::vector<std::string> got;
    void Video(const std::string& a) { got.push_back("video:" + a); }
    void Rating(const std::string& a) { got.push_back("rating:" + a); }
    void DeclareMethods(Methods& m) override {
        m.Add("GetVideoCallback", &Receiver::Video);
        m.Add("GetCmCallback", &Receiver::Rating);
    }
};

// Takes a point with y pointing up, as the screens' rectangles and the game use it, and flips it
// for SDL: a logical y of 1000 becomes 280.
SDL_Event Mouse(Uint32 type, Vector2 logical) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = static_cast<int>(logical.x);
    e.button.y = static_cast<int>(1280 - logical.y);  // SDL's y points down
    return e;
}

class HostScreensTest : public headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Receiver::got.clear();
        SceneManager::Register("hostScreens", [] { GameObject::Create("Main Camera")->AddComponent<Receiver>(); });
        ASSERT_TRUE(Load("hostScreens"));
        Step(1);
    }
    // The input is sampled between press and release, after BeginFrame, while a press that got
    // through would still be held. The flag is only ever set here, so it covers all clicks of a
    // test.
    void Click(Vector2 p) {
        ASSERT_TRUE(router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, p)));
        Input::BeginFrame();
        pressSeenByGame = pressSeenByGame || Input::GetMouseButtonDown(0) || Input::pointerHeld(0);
        ASSERT_TRUE(router.Handle(Mouse(SDL_MOUSEBUTTONUP, p)));
    }
    // The order of these three matters: each later one keeps a pointer to the one before, and
    // members are built top down and destroyed bottom up.
    StandInHost standIn{host::StandInSettings{}};
    HostScreens screens{&standIn};
    EventRouter router{&screens};
    bool pressSeenByGame = false;
};

}  // namespace

TEST_F(HostScreensTest, ClosingTheVideoAnswersFalseAndTheGameSeesNoPress) {
    standIn.Call("show_Inter_Video_Ad", 2);
    ASSERT_TRUE(screens.modal());
    screens.Tick(0.5f);  // part-way through
    Click(HostScreens::CloseButton().centre());
    EXPECT_FALSE(pressSeenByGame);
    EXPECT_FALSE(screens.modal());
    Step(1);
    EXPECT_EQ(Receiver::got, std::vector<std::string>{"video:false"});
}

TEST_F(HostScreensTest, VideoRunToTheEndAnswersTrue) {
    standIn.Call("show_Inter_Video_Ad", 1);
    Click(HostScreens::Card().centre());  // a press on the card is swallowed and does nothing
    EXPECT_TRUE(screens.modal());
    EXPECT_FALSE(pressSeenByGame);
    // Four seconds in frame-sized ticks. The drawing test below finds the bar half filled at 1.5
    // seconds for the same argument, so this runs past the end.
    for (int i = 0; i < 60 * 4; ++i) screens.Tick(1.0f / 60);
    EXPECT_FALSE(screens.modal());
    Step(1);
    EXPECT_EQ(Receiver::got, std::vector<std::string>{"video:true"});
}

TEST_F(HostScreensTest, RatingButtonsAnswer) {
    for (bool yes : {true, false}) {
        // SetUp runs once for the whole test, so the second round must drop the first round's
        // answer itself.
        Receiver::got.clear();
        standIn.Call("show_Cm_Dialog");
        Click((yes ? HostScreens::RateYesButton() : HostScreens::RateNoButton()).centre());
        EXPECT_FALSE(screens.modal());
        Step(1);
        EXPECT_EQ(Receiver::got, std::vector<std::string>{std::string("rating:") + (yes ? "true" : "false")});
    }
}

TEST_F(HostScreensTest, WithoutAnOverlayClicksReachTheGameInScreenPixels) {
    Click({100, 1000});
    EXPECT_TRUE(pressSeenByGame);
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition().x, 100);
    EXPECT_EQ(Input::mousePosition().y, 1000);
}

TEST_F(HostScreensTest, OverlayAndToastAreDrawnOverTheGame) {
    standIn.Call("showToast", std::string("Saved!"));
    standIn.Call("show_Inter_Video_Ad", 1);
    screens.Tick(1.5f);
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(DrawList{}));
    screens.Draw(*f.renderer());
    f.renderer()->EndFrame();
    // The progress bar is half filled: accent on the left of its centre, track on the right.
    Vector2 l{200, 576}, r{520, 576};
    // PixelRGB counts rows from the top, so y 576 is row 704.
    uint32_t left = f.PixelRGB(int(l.x), 1280 - int(l.y)), right = f.PixelRGB(int(r.x), 1280 - int(r.y));
    EXPECT_GT((left >> 8) & 255, (left >> 16) & 255);  // green dominates
    EXPECT_NE(left, right);
    // The toast pill near the bottom.
    EXPECT_NE(f.PixelRGB(110, 1280 - 188), 0u);
}
