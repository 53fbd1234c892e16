/*
 * Checks how scene loads behave when they are requested, held back, refused or made from inside
 * another load. A test registers builder lambdas under scene names, asks SceneManager for a load
 * and calls Frames to let it take effect; LoadImmediately gives the starting scene without running
 * a frame. What happened is read from the active scene, from GameObject::Find, from the journal
 * the probes write to and from captured log lines. Registration comes first, since a scene is
 * found by its name or by its place in the registration order.
 */
#include "platform/core/tests/CoreTestSupport.h"

using namespace coretest;

namespace {

// The usual kept singleton: the first copy stays across loads, later copies remove themselves.
struct Keeper : Behaviour {
    // Shared by all copies and kept across loads, so a later copy can see that an earlier one
    // holds the place.
    static inline Ref<Keeper> instance;
    static inline int awakes = 0;
    int loadsSeen = 0;
    void Awake() override {
        ++awakes;
        KeepFirstAcrossLoads(instance, this);
    }
};
struct KeeperPeer : Behaviour {  // a second component on the same object
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// The order here fixes the build indices, first as 0 and second as 1. Both scenes build their own
// GameManager, so going from one to the other brings in a second copy.
void RegisterScenes() {
    SceneManager::Register("first", [] {
        auto* gm = GameObject::Create("GameManager");
        gm->AddComponent<Keeper>();
        gm->AddComponent<KeeperPeer>();
        AddProbe(GameObject::Create("first.obj"), "f");
    });
    SceneManager::Register("second", [] {
        auto* gm = GameObject::Create("GameManager");
        gm->AddComponent<Keeper>();
        gm->AddComponent<KeeperPeer>();
        AddProbe(GameObject::Create("second.obj"), "s");
    });
}

TEST(Scene, BuildIndicesAndUnknownNames) {
    RegisterScenes();
    EXPECT_EQ(SceneManager::IndexOf("first"), 0);
    EXPECT_EQ(SceneManager::IndexOf("second"), 1);
    EXPECT_EQ(SceneManager::IndexOf("third"), -1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    ASSERT_TRUE(SceneManager::LoadImmediately("first"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("third"));
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(SceneManager::LoadSceneAsync("third"));
    EXPECT_FALSE(SceneManager::loadPending());
    // Two frames give a wrongly queued load the chance to show itself.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    EXPECT_TRUE(GameObject::Find("first.obj"));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.Contains("third"));

    EXPECT_TRUE(SceneManager::LoadScene(1));
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

TEST(Scene, LoadTakesEffectAtTheEndOfTheFrame) {
    Time::setFixedDeltaTime(1.0f);  // keep fixed steps out of the journal
    RegisterScenes();
    SceneManager::LoadImmediately("first");
    // Runs f.Start now, so that it stays out of the journal compared below.
    Frames(1);
    Journal().clear();
    ASSERT_TRUE(SceneManager::LoadScene("second"));
    EXPECT_TRUE(SceneManager::loadPending());
    EXPECT_TRUE(GameObject::Find("first.obj"));  // still this scene for the rest of the frame
    Frames(1);
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    // The old scene's last frame, its teardown, then the new scene wakes; it starts next frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"f.Update", "f.LateUpdate", "f.OnDisable", "f.OnDestroy", "s.Awake",
                                                   "s.OnEnable"}));
    EXPECT_EQ(GameObject::Find("first.obj"), nullptr);
    Frames(1);
    EXPECT_EQ(CountOf("s.Start"), 1);
    EXPECT_LT(IndexOf("s.Start"), IndexOf("s.Update"));
}

TEST(Scene, KeptObjectSurvivesAndTheSecondCopyDestroysItself) {
    RegisterScenes();
    SceneManager::LoadImmediately("first");
    Keeper* first = Keeper::instance.get();
    ASSERT_TRUE(first);
    Frames(1);
    SceneManager::LoadScene("second");
    Frames(1);
    EXPECT_EQ(Keeper::instance.get(), first);
    // One wake for the first copy and one for the copy built by second, which has to wake to find
    // out that it is not needed.
    EXPECT_EQ(Keeper::awakes, 2);
    // The doomed copy's other components never woke, and it is gone before the scene's first frame.
    EXPECT_EQ(KeeperPeer::awakes, 1);
    int named = 0;
    // Find returns a single object, so leftovers of the same name are counted by walking the
    // world.
    for (GameObject* g : World::Get().Objects())
        if (g->name() == "GameManager") ++named;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(GameObject::Find("GameManager"), first->gameObject());
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());

    // Reload keeps it too.
    SceneManager::ReloadActiveScene();
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_TRUE(GameObject::Find("second.obj"));
}

TEST(Scene, FindDuringTheLoadSkipsTheCopyPendingDestruction) {
    // Static because the member functions of a local struct cannot use the enclosing function's
    // ordinary locals. It is filled in Awake, while the load is still going on.
    static GameObject* foundInStart = nullptr;
    struct Looker : Behaviour {
        void Awake() override { foundInStart = GameObject::Find("GameManager"); }
    };
    RegisterScenes();
    SceneManager::Register("third", [] {
        GameObject::Create("GameManager")->AddComponent<Keeper>();
        GameObject::Create("looker")->AddComponent<Looker>();
    });
    SceneManager::LoadImmediately("first");
    Keeper* first = Keeper::instance.get();
    SceneManager::LoadScene("third");
    Frames(1);
    EXPECT_EQ(foundInStart, first->gameObject());
}

// The frame runs in this order: f.OnDestroy asks for first and is ignored, the builder of second
// asks for first and is deferred, then s.Awake asks for third and replaces that request. So second
// stays active for one frame and third follows.
TEST(Scene, ReentrantRequestsDuringALoad) {
    static int secondBuilds = 0;
    struct LoadsInAwake : Behaviour {
        void Awake() override { SceneManager::LoadScene("third"); }
    };
    struct LoadsInOnDestroy : Behaviour {
        void OnDestroy() override { SceneManager::LoadScene("first"); }
    };
    SceneManager::Register("first", [] { GameObject::Create("f")->AddComponent<LoadsInOnDestroy>(); });
    SceneManager::Register("second", [] {
        ++secondBuilds;
        // The component is added before the call below, yet its Awake request counts as the later
        // one, since third is what loads next.
        GameObject::Create("s")->AddComponent<LoadsInAwake>();
        SceneManager::LoadImmediately("first");  // from inside a build: deferred, not nested
    });
    SceneManager::Register("third", [] { GameObject::Create("t"); });
    LogCapture log;
    SceneManager::LoadImmediately("first");
    SceneManager::LoadScene("second");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_TRUE(GameObject::Find("s"));
    EXPECT_TRUE(log.Contains("unloads"));  // the outgoing scene's request was ignored
    EXPECT_TRUE(SceneManager::loadPending());
    Frames(1);
    // The latest request made during the build wins, one frame later.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "third");
    EXPECT_EQ(secondBuilds, 1);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "third");
}

TEST(Scene, AsyncLoadWithActivationHeldBack) {
    RegisterScenes();
    SceneManager::LoadImmediately("first");
    auto op = SceneManager::LoadSceneAsync("second");
    ASSERT_TRUE(op);
    // Set before a frame runs, because a load that is not held back finishes within one frame.
    op->allowSceneActivation = false;
    Frames(5);
    // A held load waits at 0.9 however many frames pass; 1.0 comes with activation.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    EXPECT_TRUE(SceneManager::loadPending());
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_FALSE(SceneManager::loadPending());

    // Two requests load one after the other.
    auto a = SceneManager::LoadSceneAsync("first");
    auto b = SceneManager::LoadSceneAsync("second");
    Frames(1);
    EXPECT_TRUE(a->isDone);
    EXPECT_FALSE(b->isDone);
    Frames(1);
    EXPECT_TRUE(b->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

// Loading b destroys x, whose OnDestroy creates straggler in the middle of the unload. It must not
// leak into b.
TEST(Scene, ObjectsMadeWhileTheOldSceneUnloadsGoWithIt) {
    struct SpawnsOnDestroy : Behaviour {
        void OnDestroy() override { GameObject::Create("straggler"); }
    };
    SceneManager::Register("a", [] { GameObject::Create("x")->AddComponent<SpawnsOnDestroy>(); });
    SceneManager::Register("b", [] { GameObject::Create("y"); });
    SceneManager::LoadImmediately("a");
    SceneManager::LoadScene("b");
    Frames(1);
    EXPECT_EQ(GameObject::Find("straggler"), nullptr);
    EXPECT_TRUE(GameObject::Find("y"));
}

TEST(Scene, SceneLoadedEventAndTimeSinceLevelLoad) {
    RegisterScenes();
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Subscribe([&](const Scene& s) { loaded.push_back(s.name); });
    SceneManager::LoadImmediately("first");
    Frames(6, 0.1f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.6f, 1e-4);
    SceneManager::LoadScene("second");
    Frames(1, 0.1f);
    // The load happens at the end of this frame, after its 0.1 s was counted, so the level clock
    // reads 0 while the total is 0.7.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-4);
    Frames(2, 0.1f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.2f, 1e-4);
    // Six, one and two frames of 0.1 s make 0.9; a load does not reset this clock.
    EXPECT_NEAR(Time::time(), 0.9f, 1e-4);
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
