/*
 * Holds the frame clocks and application settings as static inline fields, so there is one copy
 * per process and nothing to construct. BeginFrame moves the scaled and unscaled clocks together,
 * and the getters just read them. Nothing is locked.
 */
#pragma once

namespace platform {

// Frame clocks. Process-wide: the time scale and the fixed step survive scene loads.
class Time {
public:
    static float time() { return time_; }  // scaled, since start
    // Inside a fixed step this gives the fixed step length, so the same movement code works in
    // both kinds of update.
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float timeSinceLevelLoad() { return time_ - levelLoadTime_; }
    static float unscaledTime() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // A sum of frame lengths, so it does not advance within a frame.
    static float realtimeSinceStartup() { return unscaledTime_; }
    static float fixedTime() { return fixedTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s);
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void setFixedDeltaTime(float s);
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    // Zero, negative and NaN values keep the old maximum.
    static void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s > 0 ? s : maximumDeltaTime_; }
    static int frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // Engine side.
    static void BeginFrame(float realDelta);
    // Later timeSinceLevelLoad calls count scaled time from here.
    static void MarkLevelLoad() { levelLoadTime_ = time_; }
    static void ResetForTests();

private:
    friend class World;
    static inline float time_ = 0, deltaTime_ = 0, smoothDeltaTime_ = 0, levelLoadTime_ = 0;
    static inline float unscaledTime_ = 0, unscaledDeltaTime_ = 0, fixedTime_ = 0;
    static inline float timeScale_ = 1, fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline int frameCount_ = 0;
    static inline bool inFixed_ = false;
};

// Quit only raises a flag, which stays set until ClearQuit; the caller of quitRequested has to act
// on it.
class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static void Quit();
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }
    static bool isPlaying() { return true; }
    static const char* platformName() { return "Android"; }

private:
    static inline int targetFrameRate_ = 60;
    static inline bool quitRequested_ = false;
};

}  // namespace platform
