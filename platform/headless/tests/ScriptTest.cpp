/*
 * Checks the script language that drives the headless engine, from splitting a line into words to
 * the wording of a failure. Script text goes through ParseScript, which reports a bad line before
 * anything runs. RunScript then plays the parsed commands against the runner and host, and returns
 * whether they passed and, if not, a message naming the line. The fixtures build small scenes
 * whose behaviours turn input and host answers into Store entries, and the scripts read those
 * back. Store, Share and the active scene are shared state, so several tests reload a scene or
 * reset the shares before they look at results.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/TestSupport.h"
#include "platform/services/Services.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::headless;

namespace {

// Makes engine input visible to scripts: what the player does ends up as a Store value that an
// expect command can read. The host call in Start gives expect-host something to find, so scripts
// run a frame before they look for it.
struct Probe : Behaviour {
    void Start() override { host::Bridge::Current().Call("get_UI_Type"); }
    void Update() override {
        // A missing key reads as 0, so the first tap stores 1 and the second stores 2.
        if (Input::GetMouseButtonDown(0)) Store::SetInt("taps", Store::GetInt("taps") + 1);
        // Keeps the highest count seen, not the current one, so a script can check it after the
        // touches have ended. A held press counts along with finger 1, which is how the journey
        // reaches 2.
        if (Input::touchCount() > Store::GetInt("maxTouches")) Store::SetInt("maxTouches", Input::touchCount());
        if (Input::GetKeyDown(KeyCode::Space)) Store::SetInt("space", 1);
        // Written only while the button is held, so a drag must spend a frame at its end point
        // with the button still down for lastX to end at 300.
        if (Input::GetMouseButton(0)) Store::SetFloat("lastX", Input::mousePosition().x);
    }
    // std::stoi throws on text that does not start with a number, so the scripts answer this
    // callback with digits only.
    void UiType(const std::string& s) { Store::SetInt("ui", std::stoi(s)); }
    void Exit() { SceneManager::LoadScene("second"); }
    // Host answers are matched against these strings, not the C++ method names: "GetUIType"
    // reaches UiType. Exit is the only code here that loads "second", so the journey's back
    // command depends on the "GameExit" entry.
    void DeclareMethods(Methods& m) override {
        m.Add("GetUIType", &Probe::UiType);
        m.Add("GameExit", &Probe::Exit);
    }
};

// Loads a scene with active, inactive, nested and repeated objects before each test, so that
// paths, counts and positions each have a case to match and one to miss.
class ScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("first", [] {
            GameObject::Create("Main Camera")->AddComponent<Probe>();
            auto* canvas = GameObject::Create("Canvas");
            GameObject::Create("Shown", canvas->transform());
            auto* hidden = GameObject::Create("Hidden", canvas->transform());
            GameObject::Create("Panel", hidden->transform());
            // Panel itself is never switched off. It counts as inactive because its parent is, and
            // the scripts check both Canvas/Hidden and Canvas/Hidden/Panel.
            hidden->SetActive(false);
            // Three "Dot"s, one of them inactive; the world position of "Canvas/Moved" adds its parent's.
            for (int i = 0; i < 3; ++i) GameObject::Create("Dot")->SetActive(i != 2);
            // With the canvas at (10, 20, 0) and Moved at local (1, 2, 3), the world position is
            // (11, 22, 3), the numbers the expect-near lines use.
            canvas->transform()->setPosition(Vector3(10, 20, 0));
            GameObject::Create("Moved", canvas->transform())->transform()->setLocalPosition(Vector3(1, 2, 3));
        });
        // This camera carries no Probe, so a host answer finds the object here but no component to
        // take it.
        SceneManager::Register("second", [] { GameObject::Create("Main Camera"); });
        ASSERT_TRUE(Load("first"));
    }
    // Parses and runs in one go, under the file name that the expected messages begin with. It
    // returns a value, so it must use EXPECT_TRUE: the ASSERT macros work only in functions
    // returning void. What the script prints to the stream is dropped.
    ScriptResult RunText(const std::string& text) {
        Script s;
        std::string error;
        EXPECT_TRUE(ParseScript(text, "journey.txt", s, error)) << error;
        std::ostringstream out;
        return RunScript(s, runner(), host(), out);
    }
};

TEST(ScriptWords, QuotesEscapesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // A # opens a comment only where a word would begin: inside quotes or in the middle of a word,
    // as in A#B, it is an ordinary character. Within quotes a backslash escapes a quote or another
    // backslash, and an empty pair of quotes still yields a word, the empty one.
    std::vector<Case> cases = {
        {"  tap  10\t20 ", {"tap", "10", "20"}},
        {"expect-text \"Game Over\" # the end", {"expect-text", "Game Over"}},
        {"set-string k \"a \\\"b\\\" \\\\ #c\"", {"set-string", "k", "a \"b\" \\ #c"}},
        {"set-string k \"\"", {"set-string", "k", ""}},
        {"# only a comment", {}},
        {"host A#B", {"host", "A#B"}},
        {"expect-text 金币不足", {"expect-text", "金币不足"}},
    };
    for (auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        ASSERT_TRUE(SplitWords(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(SplitWords("expect-text \"open", words, error));
    EXPECT_NE(error.find("quote"), std::string::npos);
}

// Arguments are checked while parsing, not when their command is reached. That includes scene
// names, so "nowhere" is refused because the fixture registered no such scene.
TEST_F(ScriptTest, MalformedLinesAreRejectedBeforeAnythingRuns) {
    struct Case {
        std::string bad;
        std::string mentions;
    };
    // For expect-near the tolerance comes last and Z is optional: path, X, Y, tolerance makes four
    // arguments, and a Z before the tolerance makes five. In the set-int case 99999999999 is a
    // whole number but exceeds the largest 32-bit int, 2147483647, so it gets a range message
    // instead.
    std::vector<Case> cases = {
        {"frames abc", "\"abc\" is not a whole number"},
        {"frames 1.5", "not a whole number"},
        {"frames -3", "out of range"},
        {"seconds nan", "not a number"},
        {"tap 10", "takes 2 arguments, got 1"},
        {"tap 10 1e99", "not a number"},
        {"jump 1 2", "unknown command \"jump\""},
        {"expect-text \"unterminated", "unterminated quote"},
        {"key hyperspace", "unknown key"},
        {"touch 1 wiggle 2 3", "not press, move or release"},
        {"touch 1 press", "needs X and Y"},
        {"touch 99 press 1 1", "out of range"},
        {"scene nowhere", "unknown scene \"nowhere\""},
        {"set-int k 99999999999", "int range"},
        {"screenshot out.txt", "not a .png"},
        {"expect-host", "takes 1 to 2 arguments"},
        {"expect-share colour red", "no share field \"colour\""},
        {"expect-no-object", "takes 1 argument, got 0"},
        {"expect-count Shown", "takes 2 arguments, got 1"},
        {"expect-count Shown -1", "out of range"},
        {"expect-count Shown two", "not a whole number"},
        {"expect-near Shown 1 2", "takes 4 to 5 arguments, got 3"},
        {"expect-near Shown 1 2 3 4 5", "takes 4 to 5 arguments, got 6"},
        {"expect-near Shown 1 y 0.1", "\"y\" is not a finite number"},
        {"expect-near Shown 1 2 -0.5", "tolerance \"-0.5\" is negative"},
        {"expect-near Shown 1 2 3 inf", "not a finite number"},
    };
    for (auto& c : cases) {
        // Puts the bad line fourth, after a command, a comment and a blank line, so the expected
        // prefix "bad.txt:4: " also proves that comments and blank lines are counted.
        std::string text = "set-int ran 1\n# comment\n\n" + c.bad + "\nset-int ran 2\n";
        Script s;
        std::string error;
        EXPECT_FALSE(ParseScript(text, "bad.txt", s, error)) << c.bad;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means "begins with". The other tests use the same idiom.
        EXPECT_EQ(error.rfind("bad.txt:4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.bad << " -> " << error;
    }
    // Parsing alone must leave no trace: no frame has passed, and the valid set-int lines around
    // the bad one have stored nothing.
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Store::HasKey("ran"));
}

// Walks through the commands in one passing run, where later lines rely on earlier ones. The
// answer "2" travels through GetUIType into the key ui. The touch and the press are down together
// for a frame before either is released, and clear-host must precede expect-no-host because
// Probe's call is already recorded.
TEST_F(ScriptTest, JourneyDrivesInputHostStoreAndScenes) {
    // Paths match level by level, so Canvas/Panel finds nothing while Canvas/Hidden/Panel exists.
    // expect-count sees active objects only: two of the three Dots. Without a Z, expect-near
    // ignores depth, so Moved matches 11 22 although its Z is 3. Its tolerance is a straight-line
    // distance: 11.3 22.4 is off by 0.3 and 0.4, which makes 0.5, just inside the limit.
    ScriptResult r = RunText(R"(# a journey through the test scene
frames 2
expect-host get_UI_Type
host GetUIType "2"
expect-int ui 2
tap 100 200
tap 100 200
expect-int taps 2
key space
expect-int space 1
touch 1 press 10 10
press 20 20
frames 1
expect-int maxTouches 2
release
touch 1 release
drag 0 0 300 0 0.5
expect-float lastX 300
set-string name "two words"
expect-string name "two words"
set-float f 0.25
expect-float f 0.25
delete name
expect-missing name
expect-active Canvas/Shown
expect-inactive Canvas/Hidden/Panel
expect-inactive Canvas/Hidden
expect-no-object Canvas/Missing
expect-no-object Canvas/Panel
expect-count Dot 2
expect-count Missing 0
expect-count Panel 0
expect-near Canvas/Moved 11 22 0.001
expect-near Canvas/Moved 11 22 3 0.001
expect-near Canvas/Moved 11.3 22.4 0.5
clear-host
expect-no-host get_UI_Type
back
expect-scene second
)");
    EXPECT_TRUE(r.passed) << r.message;
}

TEST_F(ScriptTest, FailingExpectationStopsAtItsLineAndSaysWhatWasFound) {
    struct Case {
        std::string script;
        int line;
        std::string found;
    };
    std::vector<Case> cases = {
        {"tap 1 1\n\nexpect-int taps 5\nset-int after 1\n", 3, "found int 1"},
        {"set-string taps x\nexpect-int taps 1\n", 2, "found string \"x\""},
        {"expect-float nothing 1\n", 1, "found no value"},
        {"expect-active Canvas/Hidden/Panel\n", 1, "is inactive"},
        {"expect-inactive Canvas/Shown\n", 1, "is active"},
        {"expect-active Canvas/Missing\n", 1, "no object at"},
        {"expect-scene second\n", 1, "the active scene is \"first\""},
        {"frames 1\nexpect-host show_Inter_Ad\n", 2, "host calls: get_UI_Type"},
        {"frames 1\nexpect-no-host get_UI_Type\n", 2, "get_UI_Type"},
        {"expect-no-object Canvas/Hidden/Panel\n", 1, "1 object at \"Canvas/Hidden/Panel\" (inactive)"},
        {"expect-count Dot 3\n", 1, "found 2 active \"Dot\""},
        {"expect-near Canvas/Moved 11 22 0 0.5\n", 1, "found at (11, 22, 3)"},
        {"expect-near Canvas/Moved 11.4 22.4 0.5\n", 1, "found at (11, 22)"},
        {"expect-near Nowhere 0 0 1\n", 1, "no object at \"Nowhere\""},
        {"expect-share text hi\n", 1, "no share"},
    };
    for (auto& c : cases) {
        // Runs the set-up again for each case, on top of the framework's own call, so that every
        // script starts from a newly loaded "first" scene.
        SetUp();
        ScriptResult r = RunText(c.script);
        EXPECT_FALSE(r.passed) << c.script;
        EXPECT_EQ(r.failedLine, c.line) << c.script;
        EXPECT_EQ(r.message.rfind("journey.txt:" + std::to_string(c.line) + ": ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.found), std::string::npos) << r.message;
        // Only the first case would set this key, on the line after its failing one, so its
        // absence shows that the run stopped there.
        EXPECT_FALSE(Store::HasKey("after"));
    }
}

// expect-share reads a field of the latest share; a share before it does not count.
TEST_F(ScriptTest, ExpectShareChecksTheLatestSharesFields) {
    // The share record outlives a single test, so it is cleared here and again at the end to keep
    // other tests from seeing these shares.
    Share::ResetForTests();
    Share::Text("older");
    Share::Send({.text = "Beat me  https://x.org/a",
                 .subject = "My score",
                 .title = "Share via",
                 .link = "https://x.org/a",
                 .path = "/data/shot.png",
                 .mime = "image/png"});
    // The script's field names differ from the struct's in two places: image reads path, and type
    // reads mime. The quotes keep the double space in the text intact.
    EXPECT_TRUE(RunText("expect-share text \"Beat me  https://x.org/a\"\nexpect-share subject \"My score\"\n"
                        "expect-share title \"Share via\"\nexpect-share link https://x.org/a\n"
                        "expect-share image /data/shot.png\nexpect-share type image/png\n")
                    .passed);
    // "older" really was shared, so this line would pass if any share but the latest were
    // consulted.
    ScriptResult r = RunText("expect-share text older\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.message.find("the latest share's text is \"Beat me  https://x.org/a\""), std::string::npos)
        << r.message;
    Share::ResetForTests();
}

// An answer that reaches no callback tests nothing: its line fails, naming the callback and why.
TEST_F(ScriptTest, HostAnswerThatReachesNoCallbackFailsItsLineNamingIt) {
    struct Case {
        std::string script;
        std::string says;  // empty: passes
    };
    // Begins with the quote that closes the object's name in the message, so it can be appended
    // directly after "Main Camera".
    const std::string taking = "\" has no component taking it";
    const Case cases[] = {
        {"frames 1\nhost GetUIType \"2\"\nexpect-int ui 2\n", ""},
        {"frames 1\nhost NoSuchCallback 1\n",
         "journey.txt:2: host NoSuchCallback 1: the answer reached no callback: host answer \"NoSuchCallback\" "
         "(\"1\") dropped: \"Main Camera" +
             taking},
        {"frames 1\nhost \"\" 1\n",
         "journey.txt:2: host \"\" 1: the answer reached no callback: host answer \"\" (\"1\") dropped"},
        {"frames 1\nhost \"Get Video Callback\" true\n",
         "journey.txt:2: host \"Get Video Callback\" true: the answer reached no callback: host answer \"Get Video "
         "Callback\" (\"true\") dropped"},
        {"frames 1\nhost NoArgument\n",
         "journey.txt:2: host NoArgument: the answer reached no callback: host answer \"NoArgument\" dropped"},
        {"scene second\nframes 1\nhost GetUIType 4\nexpect-missing ui\n",
         "journey.txt:3: host GetUIType 4: the answer reached no callback: host answer \"GetUIType\" (\"4\") "
         "dropped: \"Main Camera" +
             taking},
        // A scene without a "Main Camera", or with one that is not active, has no one to answer.
        {"scene bare\nframes 1\nhost GetUIType 4\n",
         "journey.txt:3: host GetUIType 4: the answer reached no callback: host answer \"GetUIType\" (\"4\") "
         "dropped: no active object \"Main Camera\""},
        {"scene asleep\nframes 1\nhost GetUIType 4\nexpect-missing ui\n",
         "journey.txt:3: host GetUIType 4: the answer reached no callback: host answer \"GetUIType\" (\"4\") "
         "dropped: no active object \"Main Camera\""},
    };
    // Both scenes must be registered before RunText, because parsing rejects a scene command with
    // an unknown name.
    SceneManager::Register("bare", [] { GameObject::Create("Canvas"); });
    // The camera has a Probe that could take the answer, but it is inactive, and the message is
    // the same as for a scene with no camera.
    SceneManager::Register("asleep", [] {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->AddComponent<Probe>();
        camera->SetActive(false);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Earlier cases may have left another scene active, so each one starts again from "first".
        SceneManager::LoadImmediately("first");
        ScriptResult r = RunText(c.script);
        EXPECT_EQ(r.passed, c.says.empty()) << r.message;
        if (!c.says.empty()) {
            // Only the beginning is compared, so a case may end its expected text at "dropped" and
            // leave out the reason that follows.
            EXPECT_EQ(r.message.rfind(c.says, 0), 0u) << r.message;
        }
    }
}

// A canvas with a play button that shows a label and records the click in the store.
struct PlayButton : Behaviour {
    // Counts clicks, then shows the label. The label is looked up through its parent's transform,
    // which finds it even while inactive. Both Canvas and Label must exist, since neither result
    // is checked for null.
    void Play() {
        Store::SetInt("played", Store::GetInt("played") + 1);
        GameObject::Find("Canvas")->transform()->Find("Label")->gameObject()->SetActive(true);
    }
    void DeclareMethods(Methods& m) override { m.Add("Play", &PlayButton::Play); }
};

// Provides a menu with one button and a hidden text, so that a click has two visible effects: the
// played count and the words "Game Over" on screen.
class ScriptUiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(720, 1280);
        SceneManager::Register("menu", [] {
            GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* btn = GameObject::CreateWith<RectTransform>("PlayBtn", canvas->transform());
            static_cast<RectTransform*>(btn->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 300}, {160, 80});
            btn->AddComponent<Image>();
            auto* handler = btn->AddComponent<PlayButton>();
            // The listener holds the handler through a Ref and tests it before the call, so a
            // click with an empty Ref does nothing.
            btn->AddComponent<Button>()->onClick.AddListener([h = Ref<PlayButton>(handler)] {
                if (h) h->Play();
            });
            GameObject* label = GameObject::CreateWith<RectTransform>("Label", canvas->transform());
            label->AddComponent<Text>()->text = "Game Over";
            label->SetActive(false);
        });
        ASSERT_TRUE(Load("menu"));
    }
};

// Follows the label from hidden to shown. The tap at 10 10 misses the button, so played stays
// missing until tap-object hits it. expect-text accepts part of a text, "Over" within "Game Over",
// and the dump goes to the stream given to RunScript.
TEST_F(ScriptUiTest, TapObjectTextsAndDump) {
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript(R"(frames 1
expect-no-text "Game Over"
tap 10 10
expect-missing played
tap-object Canvas/PlayBtn
expect-int played 1
frames 1
expect-text "Over"
dump
)",
                            "ui.txt", s, error))
        << error;
    std::ostringstream out;
    ScriptResult r = RunScript(s, runner(), host(), out);
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_NE(out.str().find("PlayBtn [active]"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Game Over"), std::string::npos) << out.str();

    ASSERT_TRUE(ParseScript("tap-object Canvas/Label\nexpect-no-text Over\n", "ui.txt", s, error));
    // Parsing replaced the earlier commands in s, so cutting to one leaves just the tap-object
    // line.
    s.commands.resize(1);
    // The previous run's click made the label active. It is hidden again so that tapping it fails
    // for being inactive.
    GameObject::Find("Canvas")->transform()->Find("Label")->gameObject()->SetActive(false);
    r = RunScript(s, runner(), host(), out);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.message.find("is inactive"), std::string::npos) << r.message;

    ASSERT_TRUE(ParseScript("frames 1\nexpect-text \"Victory\"\n", "ui.txt", s, error));
    r = RunScript(s, runner(), host(), out);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.message.find("ui.txt:2: expect-text \"Victory\": texts on screen:"), std::string::npos) << r.message;
}

// What a message echoes of the script, a word or the failing line, is cut to a few hundred bytes
// and shows control bytes and broken UTF-8 escaped; the line's own quotes stay as written.
TEST_F(ScriptUiTest, MessagesEchoTheScriptCutAndEscaped) {
    // One mebibyte, far longer than any message may be.
    const std::string huge(1 << 20, 'A');
    struct Case {
        std::string text;
        bool parses;
        std::string says;
    };
    // The byte E9 on its own is not valid UTF-8, so it must appear as the four characters \xe9.
    // Longer characters are escaped byte by byte: U+202E becomes \xe2\x80\xae. The flag tells
    // whether the message comes from a failing run or from the parser, as both must follow the
    // same rules.
    const std::vector<Case> cases = {
        {"frames 1\nexpect-text \"" + huge + "\"\n", true, "ui.txt:2: expect-text \"AAAA"},
        {"frames 1\nexpect-text \"caf\xE9 \x01\"\n", true,
         "ui.txt:2: expect-text \"caf\\xe9 \\x01\": texts on screen:"},
        {"expect-text \"caf\xE9\" \"" + huge + "\"\n", false, "expect-text takes 1 argument, got 2"},
        {"tap-object \"Canvas/caf\xE9" + huge + "\"\n", true, "no object at \"Canvas/caf\\xe9AAAA"},
        {"touch 1 \"" + huge + "\xE9\"\n", false, "touch: \"AAAA"},
        {"jump\xE9 1\n", false, "unknown command \"jump\\xe9\""},
        // The line's own backslashes and escaped quotes, exactly as written.
        {"frames 1\nexpect-text \"a\\\\b \\\"c\\\"\"\n", true,
         "ui.txt:2: expect-text \"a\\\\b \\\"c\\\"\": texts on screen:"},
        {"frames 1\nexpect-int \"k\\\\\\\"\" 3\n", true, "ui.txt:2: expect-int \"k\\\\\\\"\" 3: found "},
        // A right-to-left override or a zero-width space in a word reaches no terminal raw.
        {"jump\u202Eabc 1\n", false, "unknown command \"jump\\xe2\\x80\\xaeabc\""},
        {"frames 1\nexpect-text \"a\u200Bb\u2066c\uFEFF\"\n", true,
         "ui.txt:2: expect-text \"a\\xe2\\x80\\x8bb\\xe2\\x81\\xa6c\\xef\\xbb\\xbf\": texts on screen:"},
    };
    for (const Case& c : cases) {
        // Traces the expected text, not the script, which can be over a megabyte long.
        SCOPED_TRACE(c.says);
        Script s;
        std::string error;
        std::string message;
        if (c.parses) {
            ASSERT_TRUE(ParseScript(c.text, "ui.txt", s, error)) << error;
            std::ostringstream out;
            ScriptResult r = RunScript(s, runner(), host(), out);
            EXPECT_FALSE(r.passed);
            message = r.message;
        } else {
            EXPECT_FALSE(ParseScript(c.text, "ui.txt", s, error));
            message = error;
        }
        EXPECT_NE(message.find(c.says), std::string::npos) << message.substr(0, 300);
        EXPECT_LT(message.size(), 1000u);
        EXPECT_EQ(message.find('\xE9'), std::string::npos);
        EXPECT_EQ(message.find('\x01'), std::string::npos);
        // A long message must show that something was left out; a shorter one need not carry the
        // dots.
        if (message.size() > 500) {
            EXPECT_NE(message.find("..."), std::string::npos);
        }
    }
}

// A byte-order mark at the top (as some editors write) is not part of the first command.
TEST_F(ScriptUiTest, ALeadingByteOrderMarkIsSkipped) {
    Script s;
    std::string error;
    // The mark is a separate literal because a hex escape takes in every hex digit after it, and
    // the f of "frames" is one.
    ASSERT_TRUE(
        ParseScript("\xEF\xBB\xBF"
                    "frames 1\nexpect-scene menu\n",
                    "ui.txt", s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].name, "frames");
    EXPECT_EQ(s.commands[0].line, 1);
    std::ostringstream out;
    EXPECT_TRUE(RunScript(s, runner(), host(), out).passed);
    // Anywhere else it stays a character of the word, and an unknown command.
    EXPECT_FALSE(
        ParseScript("frames 1\n\xEF\xBB\xBF"
                    "frames 1\n",
                    "ui.txt", s, error));
    EXPECT_EQ(error.rfind("ui.txt:2: unknown command", 0), 0u) << error;
}

// Repeats the button journey from C++ through the fixture's own helpers instead of a script.
// HasText must likewise ignore the label while it is inactive and find it once the click has shown
// it.
TEST_F(ScriptUiTest, FixtureHelpersTapAndReadTexts) {
    Step(1);
    EXPECT_FALSE(HasText("Game Over"));
    ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
    Step(1);
    EXPECT_EQ(Store::GetInt("played"), 1);
    EXPECT_TRUE(HasText("Game Over"));
}

}  // namespace
