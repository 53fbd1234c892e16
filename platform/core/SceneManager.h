#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

// A load in progress. With allowSceneActivation false it stops at progress 0.9 until allowed.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int sceneIndex = -1;
};

// Scenes are builders registered by name; the registration order gives the build indices.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    static int IndexOf(const std::string& name);  // -1 if unknown
    static int sceneCountInBuildSettings();
    static std::vector<std::string> SceneNames();

    // Takes effect at the end of the frame; an unknown scene is logged and the current one stays.
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void ReloadActiveScene();
    static Scene GetActiveScene();
    static bool loadPending();

    // Builds the scene now (start-up and tests); returns false for an unknown name.
    static bool LoadImmediately(const std::string& name);

    static Event<const Scene&>& sceneLoaded();

    // Called before a scene is built when its module (the one that registered it) differs from the
    // active scene's: the first load, or a move from one game to another. Not on a reload or a move
    // within one module.
    using CrossingHook = std::function<void(const std::string& fromModule, const std::string& toModule)>;
    static void SetModuleCrossingHook(CrossingHook hook);
};

}  // namespace platform
