// Modules in one app: names that two modules register, the back-route row that several games share,
// the process-wide values a game changes, and every built module registered together.
#include <gtest/gtest.h>

#include <sstream>

#include "app/lib/App.h"
#include "app/lib/Modules.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Registrations.h"
#include "platform/headless/ProcessValues.h"
#include "platform/headless/TestSupport.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Sprite.h"
#include "shell/Module.h"

using namespace platform;

namespace {

// The smallest scene body, for tests where only the scene's name and owner matter.
void Camera() { GameObject::Create("Main Camera"); }

// An unusable data folder can also end a run with 1, so the exit code alone proves little. The
// message must name the scene and both modules.
TEST(ModuleClash, TwoModulesRegisteringOneSceneFailStartUpNamingBoth) {
    app::Environment env;
    std::ostringstream out, err;
    env.out = &out;
    env.err = &err;
    env.allowWindow = false;
    env.registerModules = [] {
        // A claim makes the module the owner of the registrations that follow, until the next
        // claim or EndRegistration. Order therefore decides who owns "Shared".
        shell::Module::Claim("fixture-a");
        SceneManager::Register("firstScene", Camera);
        SceneManager::Register("Shared", Camera);
        shell::Module::Claim("fixture-b");
        SceneManager::Register("Shared", Camera);
        shell::Module::EndRegistration();
    };
    const int rc =
        app::Run(app::ParseOptions({"--headless", "--frames", "1", "--data-dir", "/nonexistent"}).options, env);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.str().find("scene \"Shared\" registered by both \"fixture-a\" and \"fixture-b\""), std::string::npos)
        << err.str();
}

TEST(ModuleClash, EveryKindOfNameIsRefusedFromASecondModuleAndKeptForTheFirst) {
    // Registrations are shared by the whole process, so names left by another test would otherwise
    // count as clashes here.
    Registrations::ResetForTests();
    shell::Module::Claim("fixture-a");
    // Two colours make the sprites distinguishable: the blue channel is 0 in the first and 1 in
    // the second, which later shows whose sprite was kept.
    Sprite red;
    red.color = Color(1, 0, 0);
    Sprites::Register("shared/sprite", red);
    AudioClips::Register("shared/clip", ClipRecipe{});
    Templates::Register("Prefab/Shared", [] { return GameObject::Create("A"); });
    // The callbacks are empty because these registrations are compared by their keys: here the
    // bridge kind with the number 40, below the scene with "x".
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 40, [](shell::ServiceBase&) {});
    shell::Module::AddSceneLookup("SharedScene", "x", [](shell::ServiceBase&) {});
    // The same module again is harmless.
    Sprites::Register("shared/sprite", red);
    EXPECT_TRUE(Registrations::Clashes().empty());

    shell::Module::Claim("fixture-b");
    Sprite blue;
    blue.color = Color(0, 0, 1);
    Sprites::Register("shared/sprite", blue);
    AudioClips::Register("shared/clip", ClipRecipe{});
    Templates::Register("Prefab/Shared", [] { return GameObject::Create("B"); });
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 40, [](shell::ServiceBase&) {});
    shell::Module::AddSceneLookup("SharedScene", "x", [](shell::ServiceBase&) {});
    shell::Module::EndRegistration();

    // One clash for each name the second module repeats: sprite, clip, template, video reward and
    // scene lookup. The size is asserted first, since the loop below would pass on an empty list.
    ASSERT_EQ(Registrations::Clashes().size(), 5u);
    for (const std::string& c : Registrations::Clashes())
        EXPECT_NE(c.find("\"fixture-a\" and \"fixture-b\""), std::string::npos) << c;
    EXPECT_EQ(Sprites::Get("shared/sprite")->color.b, 0.0f);  // the first module's sprite stands
    EXPECT_EQ(Registrations::OwnerOf("template", "Prefab/Shared"), "fixture-a");
}

TEST(ModuleClash, EveryBuiltModuleRegistersWithoutAClash) {
    app::RegisterModules();
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Registrations::Clashes().empty()) << Registrations::Clashes().front();
    EXPECT_GT(SceneManager::sceneCountInBuildSettings(), 0);
    EXPECT_EQ(Registrations::OwnerOf("scene", "firstScene"), "shell");
}

TEST(ModuleClash, ASharedBackRouteRowKeepsOneCasePerModule) {
    std::string went;
    // Builds rows alike in route and target, so only the predicate tells them apart. The scene
    // name is captured by value because this parameter is gone when the row is used; went is
    // captured by reference so the test can see which action ran.
    auto row = [&went](const char* scene) {
        return shell::BackRoute{shell::BackMainRoute::ToHub, scene,
                                [scene](const shell::BackContext& c) { return c.scene == scene; },
                                [&went, scene](const shell::BackContext&) { went = scene; }};
    };
    shell::Module::Claim("fixture-a");
    shell::Module::AddBackRoute(shell::Router::BackMainScene, row("EnterName"));
    shell::Module::Claim("fixture-b");
    shell::Module::AddBackRoute(shell::Router::BackMainScene, row("KWMainMenu"));
    // A repeat from the same module replaces its own row and leaves the row of fixture-a in place,
    // which the loop below confirms.
    shell::Module::AddBackRoute(shell::Router::BackMainScene, row("KWMainMenu"));  // replaces b's own case
    shell::Module::EndRegistration();
    for (const char* scene : {"EnterName", "KWMainMenu"}) {
        went.clear();
        EXPECT_TRUE(shell::Module::Route(shell::Router::BackMainScene, {scene, nullptr, nullptr}));
        EXPECT_EQ(went, scene);
    }
    // No predicate accepts this scene, so Route reports that nothing was handled.
    EXPECT_FALSE(shell::Module::Route(shell::Router::BackMainScene, {"Elsewhere", nullptr, nullptr}));
}

// A fixture game that changes every process-wide value when its scene starts.
struct Changer : Behaviour {
    // Sets the nine values that the test compares after leaving the module. A new process-wide
    // value needs a line here and a comparison there.
    void Start() override {
        Time::setTimeScale(0.5f);
        Time::setFixedDeltaTime(0.01f);
        Physics2D::setGravity({0, -3});
        Physics::setGravity({0, -30, 0});
        Input::setMultiTouchEnabled(false);
        AudioListener::setVolume(0.2f);
        AudioListener::setPause(true);
        Application::setTargetFrameRate(30);
        Screen::setKeepAwake(true);
    }
};

// Builds two modules with a border between them: "hub" owns Hub, while "game" owns Play and
// Result. Result changes nothing itself, so values seen there were carried over from Play.
class Boundary : public headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell::Module::Claim("hub");
        SceneManager::Register("Hub", Camera);
        shell::Module::Claim("game");
        SceneManager::Register("Play", [] { GameObject::Create("Main Camera")->AddComponent<Changer>(); });
        SceneManager::Register("Result", Camera);
        shell::Module::EndRegistration();
    }
    // The time scale stands in for the whole set. 0.5 is exact in binary, so comparing with == is
    // reliable.
    static bool Changed() { return Time::timeScale() == 0.5f; }
};

TEST_F(Boundary, LeavingAModulePutsBackTheValuesInForceWhenItWasEntered) {
    ASSERT_TRUE(Load("Hub"));
    // Taken while Hub is active and before the game is entered, because these are the values that
    // must come back.
    const auto before = headless::ProcessValues::Capture();
    SceneManager::LoadScene("Play");
    Step(2);
    // An ASSERT, because if the game had changed nothing, the comparisons at the end would prove
    // nothing.
    ASSERT_TRUE(Changed());
    // A reload and a move within the module keep what the game set.
    SceneManager::ReloadActiveScene();
    Step(2);
    SceneManager::LoadScene("Result");
    Step(2);
    EXPECT_TRUE(Changed());
    EXPECT_FALSE(Input::multiTouchEnabled());

    // Hub belongs to the other module, so this load crosses the border. The values must be back
    // after a single step.
    SceneManager::LoadScene("Hub");
    Step(1);
    const auto after = headless::ProcessValues::Capture();
    EXPECT_EQ(after.timeScale, before.timeScale);
    EXPECT_EQ(after.fixedDeltaTime, before.fixedDeltaTime);
    EXPECT_EQ(after.gravity2D, before.gravity2D);
    EXPECT_EQ(after.gravity3D, before.gravity3D);
    EXPECT_EQ(after.multiTouch, before.multiTouch);
    EXPECT_EQ(after.listenerVolume, before.listenerVolume);
    EXPECT_EQ(after.listenerPause, before.listenerPause);
    EXPECT_EQ(after.targetFrameRate, before.targetFrameRate);
    EXPECT_EQ(after.keepAwake, before.keepAwake);
}

TEST(LazyClips, RegisteringAClipRendersNothingUntilItIsUsed) {
    ClipRecipe tone;
    tone.duration = 0.5f;
    ClipPtr c = AudioClips::Register("lazy/tone", tone);
    ASSERT_TRUE(c);
    // Must come before length(), because asking for the length already renders the clip, as the
    // next checks show.
    EXPECT_FALSE(c->rendered());
    EXPECT_NEAR(c->length(), 0.5f, 1e-3f);
    EXPECT_TRUE(c->rendered());
    // The same recipe synthesized under another name gives equal samples, so rendering late does
    // not change the sound and the name plays no part in it.
    EXPECT_EQ(c->samples(), AudioClip::Synthesize("x", tone)->samples());
}

}  // namespace
