/*
 * Checks how events injected between frames appear in the snapshots that follow. Each test injects
 * raw events, calls BeginFrame once per simulated frame and compares what the getters report.
 * Input is static, so the tests expect the pointers and keys they use to start out released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

using namespace platform;

namespace {

// What the game sees of pointer 0 in one frame: down / held / up.
std::string Mouse() {
    // A fixed three-character code lets a run of frames be compared as a list: "DH-" is the first
    // frame of a press, "-H-" a hold, "--U" the release.
    return std::string(Input::GetMouseButtonDown(0) ? "D" : "-") + (Input::GetMouseButton(0) ? "H" : "-") +
           (Input::GetMouseButtonUp(0) ? "U" : "-");
}
std::string Key(KeyCode k) {
    return std::string(Input::GetKeyDown(k) ? "D" : "-") + (Input::GetKey(k) ? "H" : "-") +
           (Input::GetKeyUp(k) ? "U" : "-");
}

TEST(Input, PressAndReleaseInOneFrameShowsDownThenUp) {
    Input::PointerDown(0, {100, 200});
    // Without a position the release reuses the last one, which is why the mouse is expected at
    // (100, 200) afterwards.
    Input::PointerUp(0);
    Input::KeyDown(KeyCode::Escape);
    Input::KeyUp(KeyCode::Escape);
    std::vector<std::string> mouse, key;
    std::vector<TouchPhase> phases;
    for (int f = 0; f < 3; ++f) {
        Input::BeginFrame();
        mouse.push_back(Mouse());
        key.push_back(Key(KeyCode::Escape));
        // The third frame has no touch, so only two phases are collected.
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(mouse, (std::vector<std::string>{"DH-", "--U", "---"}));
    EXPECT_EQ(key, (std::vector<std::string>{"DH-", "--U", "---"}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST(Input, ReleaseAndPressAgainInOneFrameShowsUpThenDown) {
    Input::PointerDown(0, {1, 1});
    Input::KeyDown(KeyCode::Space);
    // Puts the press into a snapshot first; the release and new press below then meet an already
    // held pointer and key.
    Input::BeginFrame();
    Input::PointerUp(0);
    Input::PointerDown(0, {2, 2});
    Input::KeyUp(KeyCode::Space);
    Input::KeyDown(KeyCode::Space);
    std::vector<std::string> mouse, key;
    for (int f = 0; f < 3; ++f) {
        Input::BeginFrame();
        mouse.push_back(Mouse());
        key.push_back(Key(KeyCode::Space));
    }
    // The new press waits one frame behind the release, then carries on as a plain hold.
    EXPECT_EQ(mouse, (std::vector<std::string>{"--U", "DH-", "-H-"}));
    EXPECT_EQ(key, (std::vector<std::string>{"--U", "DH-", "-H-"}));
}

TEST(Input, HeldPointerMovesAndEnds) {
    Input::PointerDown(0, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove(0, {15, 12});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(Mouse(), "-H-");
    Input::PointerUp(0, {20, 20});
    Input::BeginFrame();
    // The pointer also moved to (20, 20) in this frame, but Ended takes precedence over Moved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Mouse(), "--U");
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 20, 0));
}

TEST(Input, MultiTouchSwitch) {
    Input::PointerDown(1, {10, 10});
    Input::PointerDown(2, {20, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Input::PointerUp(1);
    Input::PointerUp(2);
    Input::BeginFrame();
    // The first BeginFrame reports both fingers as Ended; the second one drops them.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Off: the first finger down is followed until it lifts; the others are ignored meanwhile.
    Input::setMultiTouchEnabled(false);
    Input::PointerDown(3, {30, 30});
    Input::BeginFrame();
    Input::PointerDown(1, {10, 10});
    // Finger 1 begins in this frame but is filtered out, because finger 3 is already followed.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::PointerUp(3);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Finger 3 is gone and finger 1 is still down, but its phase is Stationary, so it is not
    // picked up.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);  // finger 1 never began while it was ignored
    Input::PointerUp(1);
    // Lets the release be consumed on its own; with both events in one gap the next frame would
    // show the release and delay Began.
    Input::BeginFrame();
    Input::PointerDown(1, {11, 11});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The switch is static and would otherwise stay off for later tests in the same process.
    Input::setMultiTouchEnabled(true);
}

TEST(Input, BadIndicesAndKeysDoNothing) {
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    // Count is one past the last valid index, so it must be refused before the array is read.
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(-3)));
    Input::KeyDown(KeyCode::Count);
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::KeyFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(Input::KeyFromName("back"), KeyCode::Escape);
    EXPECT_EQ(Input::KeyFromName("q"), KeyCode::Q);
    EXPECT_EQ(Input::KeyFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(Input::KeyFromName("nonsense"), KeyCode::None);
}

TEST(Input, TypedTextLastsOneFrame) {
    // The escaped bytes are not ASCII and have to come back unchanged.
    Input::TypeText("h\xC3\xA9");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    // No text arrived since the last frame, so the snapshot is replaced by an empty string.
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
