/*
 * Tests the bridge from both ends: answers queued by Bridge::Answer must reach a component on
 * "Main Camera" one tick later, and calls made through Bridge::Current must be recorded or played
 * out by the host in use. Receiver turns each delivered answer into a short text in a static list,
 * which the tests compare after stepping the engine. BridgeTest sets up the scene with that
 * component, and StandInTest adds a way to swap in a StandInHost. A separate table checks how
 * Printable escapes and cuts text.
 */
#include <gtest/gtest.h>

#include "platform/headless/TestSupport.h"
#include "platform/host/ScriptedHost.h"
#include "platform/host/StandInHost.h"

using namespace platform;
using platform::headless::EngineTest;
using platform::host::Bridge;
using platform::host::StandInHost;
using platform::host::StandInSettings;

namespace {

// Stands where the shell's bridge component sits: on "Main Camera", taking the host's answers.
struct Receiver : Behaviour {
    // Static, so tests can read it without looking up the component. It outlives the scene, which
    // is why SetUp has to clear it.
    static inline std::vector<std::string> got;
    static inline bool escapeSeenWithExit = false;
    // An argument is joined with a colon, so "ui" with "2" is noted as "ui:2"; an empty one leaves
    // the bare name, as in "exit".
    void Note(const std::string& m, const std::string& a) { got.push_back(a.empty() ? m : m + ":" + a); }
    void Video(const std::string& a) { Note("video", a); }
    void Rating(const std::string& a) { Note("rating", a); }
    void UiType(const std::string& a) { Note("ui", a); }
    void VideoSwitch(const std::string& a) { Note("videoSwitch", a); }
    void RatingSwitch(const std::string& a) { Note("ratingSwitch", a); }
    void Exit() {
        Note("exit", "");
        // Sampled while the answer is being delivered, which shows whether the key press and the
        // exit message fall in the same frame.
        escapeSeenWithExit = Input::GetKeyDown(KeyCode::Escape);
    }
    // Links the method names that answers carry to the handlers above. A name not added here has
    // no taker on this component, and the missing-method test relies on that.
    void DeclareMethods(Methods& m) override {
        m.Add("GetVideoCallback", &Receiver::Video);
        m.Add("GetCmCallback", &Receiver::Rating);
        m.Add("GetUIType", &Receiver::UiType);
        m.Add("GetValueOfVideoCallback", &Receiver::VideoSwitch);
        m.Add("GetValueOfCommentCallback", &Receiver::RatingSwitch);
        m.Add("GameExit", &Receiver::Exit);
    }
};

// Answers from inside a frame must wait for the next one.
struct AnswersInUpdate : Behaviour {
    int frame = 0;
    void Update() override {
        // Answers on the first Update only, so the test can tell one late delivery from a repeated
        // one.
        if (++frame == 1) Bridge::Answer("Main Camera", "GetUIType", "from-update");
    }
};

// Fixture with a loaded scene whose "Main Camera" holds a Receiver. One tick has run and the list
// is empty when a test body starts.
class BridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Receiver::got.clear();
        SceneManager::Register("hostScene", [] { GameObject::Create("Main Camera")->AddComponent<Receiver>(); });
        ASSERT_TRUE(Load("hostScene"));
        Step(1);
    }
    std::vector<std::string> logs;
    // Collects log lines from this point on, so lines logged during setup are not counted. The
    // sink captures this fixture, so TearDown must replace it before the fixture is destroyed.
    void CaptureLog() {
        Log::SetSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        EngineTest::TearDown();
    }
};

// Covers both places an answer can come from: outside a tick, where the next Step delivers it, and
// inside a frame's Update, where it has to wait for the tick after.
TEST_F(BridgeTest, AnswersArriveInOrderAtTheNextTickNotTheSameOne) {
    Bridge::Answer("Main Camera", "GetUIType", "2");
    Bridge::Answer("Main Camera", "GameExit");
    Bridge::Answer("Main Camera", "GetVideoCallback", "true");
    // Answer only queues, so nothing may have arrived before the Step.
    EXPECT_TRUE(Receiver::got.empty());
    Step(1);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"ui:2", "exit", "video:true"}));

    // The component's first Update runs within the next Step, after that tick's queued answers
    // were delivered, so its own answer shows up only in the second Step.
    GameObject::Find("Main Camera")->AddComponent<AnswersInUpdate>();
    Receiver::got.clear();
    Step(1);  // the answer is queued during this frame's Update
    EXPECT_TRUE(Receiver::got.empty());
    Step(1);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"ui:from-update"}));
}

// The good answer is queued last on purpose: it must still arrive after two drops in the same
// tick, and only the two drops may log.
TEST_F(BridgeTest, AnswerToMissingObjectOrMethodIsLoggedAndDropped) {
    CaptureLog();
    Bridge::Answer("No Such Camera", "GetUIType", "1");
    Bridge::Answer("Main Camera", "NoSuchMethod", "x\ny");
    Bridge::Answer("Main Camera", "GetUIType", "3");
    Step(1);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"ui:3"}));
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("No Such Camera"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("GetUIType"), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("NoSuchMethod"), std::string::npos) << logs[1];
    // Untrusted text stays on one log line.
    EXPECT_EQ(logs[1].find('\n'), std::string::npos) << logs[1];
    // The newline in "x\ny" is byte 0x0a, so the log shows it as the four characters \x0a.
    EXPECT_NE(logs[1].find("x\\x0ay"), std::string::npos) << logs[1];
}

// Back() already includes the tick that delivers the answer, so "exit" is expected without a Step
// here.
TEST_F(BridgeTest, BackKeyIsEscapeForOneFrameAndGameExitToMainCamera) {
    Back();
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"exit"}));
    EXPECT_TRUE(Receiver::escapeSeenWithExit);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step(1);
    // One tick later both the pressed-this-frame state and the held state must be gone, and the
    // exit must not be sent again.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Receiver::got.size(), 1u);
}

// Arguments are compared as text, so the int 15 is found as "15" and a call without an argument
// reads as "".
TEST_F(BridgeTest, ScriptedHostRecordsEveryCallInOrderAndAnswersNothing) {
    Bridge::Current().Call("get_UI_Type");
    Bridge::Current().Call("show_Inter_Video_Ad", 15);
    Bridge::Current().Call("showToast", std::string("金币不足"));
    auto& calls = host().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].method, "show_Inter_Video_Ad");
    EXPECT_EQ(calls[1].ArgText(), "15");
    EXPECT_EQ(calls[2].ArgText(), "金币不足");
    EXPECT_EQ(calls[0].ArgText(), "");
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "15"));
    EXPECT_FALSE(host().HasCall("show_Inter_Video_Ad", "16"));
    // Several ticks pass so that an answer, had one been queued, would have been delivered.
    Step(3);
    EXPECT_TRUE(Receiver::got.empty());
    // Clear must empty the per-method tallies that HasCall reads, not just the list of recent
    // calls.
    host().Clear();
    EXPECT_FALSE(host().HasCall("get_UI_Type"));
}

class StandInTest : public BridgeTest {
protected:
    // The bridge and the test share ownership: calls go through Bridge::Current, while the
    // returned pointer lets the test inspect the overlay and make the player's choices.
    std::shared_ptr<StandInHost> Install(StandInSettings s) {
        auto h = std::make_shared<StandInHost>(s);
        Bridge::Install(h);
        return h;
    }
};

TEST_F(StandInTest, SwitchesAndUiTypeAnsweredFromSettings) {
    struct Case {
        StandInSettings s;
        std::vector<std::string> want;
    };
    // Each row gives the UI type, video switch and rating switch; the durations keep their
    // defaults. The wanted texts follow the order of the three calls below, so row two, {2, false,
    // true}, expects ui:2, videoSwitch:0 and ratingSwitch:1.
    std::vector<Case> cases = {
        {{1, true, true}, {"ui:1", "videoSwitch:1", "ratingSwitch:1"}},
        {{2, false, true}, {"ui:2", "videoSwitch:0", "ratingSwitch:1"}},
        {{0, true, false}, {"ui:0", "videoSwitch:1", "ratingSwitch:0"}},
    };
    // Every row installs a fresh host, because the settings are fixed when it is constructed.
    for (auto& c : cases) {
        Receiver::got.clear();
        Install(c.s);
        Bridge::Current().Call("get_UI_Type");
        Bridge::Current().Call("get_Show_Video_Button");
        Bridge::Current().Call("get_Show_Cm_Button");
        Step(1);
        EXPECT_EQ(Receiver::got, c.want) << "ui type " << c.s.uiType;
    }
}

// Runs a one-second video twice: once to its end and once closed halfway. Each run must give
// exactly one answer.
TEST_F(StandInTest, VideoAnswersTrueAfterItsTimeAndFalseWhenClosed) {
    StandInSettings s;
    s.videoSeconds = 1.0f;
    auto h = Install(s);
    Bridge::Current().Call("show_Inter_Video_Ad", 3);
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::Video);
    // Half of the one second has passed, so progress is near 0.5 and no answer is due. The margin
    // allows for time advancing in whole frames.
    Seconds(0.5f);
    EXPECT_TRUE(Receiver::got.empty());
    EXPECT_NEAR(h->overlay().progress, 0.5f, 0.05f);
    // 0.5 + 0.6 = 1.1 seconds is past the end, so the answer is out and the overlay is gone.
    Seconds(0.6f);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"video:true"}));
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::None);

    Receiver::got.clear();
    Bridge::Current().Call("show_Inter_Video_Ad", 4);
    Seconds(0.5f);
    h->CloseOverlay();
    // Waits well past the video's full length to show that closing it also stops the timer: a late
    // "true" would appear here as a second entry.
    Seconds(2.0f);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"video:false"}));
}

// Walks one host through its other requests in turn. Later checks build on earlier ones: the count
// of received answers and the count of recorded calls both cover the whole test.
TEST_F(StandInTest, RatingToastInterstitialAndExit) {
    auto h = Install({});
    Bridge::Current().Call("show_Cm_Dialog", 1);
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::Rating);
    Seconds(5);  // the dialog waits for the player
    EXPECT_TRUE(Receiver::got.empty());
    h->AnswerRating(true);
    // A second dialog opens and is answered before the first answer has been delivered; both must
    // then arrive, in order, in a single tick.
    Bridge::Current().Call("show_Cm_Dialog", 2);
    h->AnswerRating(false);
    Step(1);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"rating:true", "rating:false"}));

    Bridge::Current().Call("showToast", std::string("hello"));
    // A toast lasts 2 seconds: after 1.0 it is still up, and after 1.0 + 1.1 = 2.1 it has gone.
    Seconds(1.0f);
    EXPECT_EQ(h->toasts(), (std::vector<std::string>{"hello"}));
    Seconds(1.1f);
    EXPECT_TRUE(h->toasts().empty());

    Bridge::Current().Call("show_Inter_Ad");
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::Interstitial);
    // Just over the default interstitial length of 1.5 seconds.
    Seconds(1.6f);
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::None);
    Bridge::Current().Call("QM_MoreGame");
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::Notice);
    // Closed by hand before its 2.5 seconds are over, to cover closing an overlay that is not a
    // video.
    h->CloseOverlay();
    EXPECT_EQ(h->overlay().kind, StandInHost::Overlay::Kind::None);
    // Still the two rating answers from above.
    EXPECT_EQ(Receiver::got.size(), 2u);  // none of these answer

    EXPECT_FALSE(Application::quitRequested());
    Bridge::Current().Call("gameExit");
    EXPECT_TRUE(Application::quitRequested());
    // Two ratings, one toast, one interstitial, one more-games request and one exit make six.
    // Closing overlays and answering ratings are not host calls and do not count.
    EXPECT_EQ(h->calls().size(), 6u);
}

// Log lines carry host texts: what is not well-formed UTF-8 is escaped like a control byte.
TEST(Printable, EscapesControlsAndBytesThatAreNotWholeCharacters) {
    struct Case {
        std::string in, out;
        // Same as Printable's own default, so only a row that tests the cut needs to set it.
        size_t max = 80;
    };
    // Each row pairs raw bytes with the expected log text. In the row with limit 4, the text is a,
    // b and the three bytes e9 87 91. Position 4 holds a continuation byte, and so does position
    // 3, so the cut steps back to 2, where the character starts, and the result is "ab...".
    const Case cases[] = {
        {"plain \"q\" \\", "plain \\\"q\\\" \\\\"},
        {"a\nb\x7f", "a\\x0ab\\x7f"},
        {"金币 \xd9\xa3", "金币 \xd9\xa3"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe9\x87", "\\xe9\\x87"},                    // a character cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xc2\x9b[2J", "\\xc2\\x9b[2J"},              // a C1 control (CSI)
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"ab金", "ab...", 4},  // no cut inside a character
        // Format characters that reorder or hide what a terminal shows.
        {"a\u202Ab", "a\\xe2\\x80\\xaab"},                    // left-to-right embedding
        {"a\u202Bb", "a\\xe2\\x80\\xabb"},                    // right-to-left embedding
        {"a\u202Cb", "a\\xe2\\x80\\xacb"},                    // pop directional formatting
        {"a\u202Db", "a\\xe2\\x80\\xadb"},                    // left-to-right override
        {"evil\u202Etxt.exe", "evil\\xe2\\x80\\xaetxt.exe"},  // right-to-left override
        {"a\u2066b", "a\\xe2\\x81\\xa6b"},                    // isolates
        {"a\u2067b", "a\\xe2\\x81\\xa7b"},
        {"a\u2068b", "a\\xe2\\x81\\xa8b"},
        {"a\u2069b", "a\\xe2\\x81\\xa9b"},
        {"a\u200Bb", "a\\xe2\\x80\\x8bb"},           // zero-width space
        {"a\uFEFFb", "a\\xef\\xbb\\xbfb"},           // byte-order mark
        {"a\u200Fb", "a\\xe2\\x80\\x8fb"},           // right-to-left mark
        {"a\u061Cb", "a\\xd8\\x9cb"},                // Arabic letter mark
        {"a\u2060b", "a\\xe2\\x81\\xa0b"},           // word joiner
        {"a\u00ADb", "a\\xc2\\xadb"},                // soft hyphen
        {"a\u180Eb", "a\\xe1\\xa0\\x8eb"},           // Mongolian vowel separator
        {"a\u2028b", "a\\xe2\\x80\\xa8b"},           // line separator
        {"a\u2029b", "a\\xe2\\x80\\xa9b"},           // paragraph separator
        {"a\U000E0001b", "a\\xf3\\xa0\\x80\\x81b"},  // tags, first and last
        {"a\U000E007Fb", "a\\xf3\\xa0\\x81\\xbfb"},
        // Their visible neighbours pass: not sign, registered sign, Arabic semicolon, narrow no-break
        // space, hyphenation point, a Mongolian free variation selector (a mark, not a format character).
        {"\u00AC\u00AE\u061B\u202F\u2027\u180D", "\u00AC\u00AE\u061B\u202F\u2027\u180D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::Printable(c.in, c.max), c.out) << c.out;
    }
    // Continuation bytes alone do not make the cut back up to nothing.
    EXPECT_EQ(host::Printable(std::string(100, '\x80'), 8).substr(0, 4), "\\x80");
}

// Makes far more calls than the host stores, then checks that counts and old methods survive while
// the stored lists stay short.
TEST_F(BridgeTest, ScriptedHostStaysBoundedAndStillAnswersItsExpectations) {
    host().Call("get_UI_Type");
    // The two calls load the host differently: the first brings a new argument each time and
    // overflows its list, while the second repeats one text that takes a single entry.
    for (int i = 0; i < 100'000; ++i) {
        host().Call("show_Inter_Video_Ad", i);
        host().Call("showToast", std::string("金币不足"));
    }
    // Called once, before 200,000 others, so it left the recent list long ago and is found only
    // through its tally.
    EXPECT_TRUE(host().HasCall("get_UI_Type"));
    EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "99999"));
    EXPECT_EQ(host().CountCalls("show_Inter_Video_Ad"), 100'000);
    // One first call plus two for each of the 100,000 rounds.
    EXPECT_EQ(host().total(), 200'001u);
    EXPECT_EQ(host().calls().size(), host::ScriptedHost::kRecent);
    EXPECT_EQ(host().calls().back().ArgText(), "金币不足");
    // Each round ends with the toast, so the entry before the last is the final video call.
    EXPECT_EQ(host().calls()[host().calls().size() - 2].ArgText(), "99999");
    // Only the latest distinct arguments of one method are kept.
    EXPECT_FALSE(host().HasCall("show_Inter_Video_Ad", "0"));
    host().Clear();
    EXPECT_FALSE(host().HasCall("showToast"));
    EXPECT_EQ(host().total(), 0u);
}

// Covers the limit on recorded calls and the longer life of the app's own warnings.
TEST_F(StandInTest, KeepsOnlyRecentCalls) {
    auto h = Install({});
    for (int i = 0; i < 1000; ++i) Bridge::Current().Call("showToast", std::to_string(i));
    ASSERT_EQ(h->calls().size(), StandInHost::kRecent);
    // Calls 0 to 967 have been pushed out, which leaves the 32 from 968 to 999.
    EXPECT_EQ(h->calls().back().ArgText(), "999");
    h->Warn("Progress cannot be saved");
    // After 2.5 seconds the 1000 host toasts, at 2 seconds each, have expired, while the warning
    // still has 3.5 of its 6 seconds left.
    Seconds(StandInHost::kToastSeconds + 0.5f);
    EXPECT_EQ(h->toasts(), std::vector<std::string>{"Progress cannot be saved"});
}

}  // namespace
