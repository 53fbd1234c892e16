// A soak player: from the menu through the grid into levels, drawing carelessly, along the hint or at
// random, restarting and going on, over many seeds. It holds the game to what a player relies on:
// every level ends (won, or reloaded by the time-out) within its bound, water keeps moving while a
// level is under way, a hint drawn as the first line wins, and the grid and the win card show what
// is stored.
#include <random>

#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/tests/WaterGlassFixture.h"
#include "shell/testing/Soak.h"

namespace water_glass::testing {

namespace {

enum class Policy { Careless, Hint, Random };

class Soak : public WaterGlassTest {
protected:
    std::mt19937 rng;
    shell::testing::SoakWatch* watch = nullptr;
    int wins = 0, reloads = 0;
    int hintMissed = 0;  // the level whose last hint drawing did not win

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    Vector2 FieldPoint() { return {Uniform(-2.7f, 2.7f), Uniform(-3.8f, 2.6f)}; }

    bool LevelOpen(int n) { return n == 1 || Store::GetInt(std::to_string(n), 0) == 1; }
    int Level() {
        const std::string& s = SceneManager::GetActiveScene().name;
        return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit) ? std::stoi(s) : 0;
    }
    bool Won() { return gm() && gm()->isTimel; }
    long long Progress() {
        long long p = Drops() + (fill() ? fill()->trigCont : 0) * 1000LL;
        if (gm() && gm()->relifeTimer >= 0) p += 100000LL * (static_cast<int>(gm()->relifeTimer) + 1);
        return p;
    }
    // One frame, judged: a started, unwon level is in play.
    void Frame() {
        Step();
        bool inPlay = Level() > 0 && gm() && gm()->clickCont == 1 && !Won();
        watch->Frame(inPlay, inPlay ? Progress() : 0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void DrawJudged(const std::vector<Vector2>& world) {
        runner().Press(ScreenOf(world[0]));
        Frames(2);
        for (size_t i = 1; i < world.size(); ++i) {
            Vector2 a = world[i - 1], b = world[i];
            int n = std::max(1, static_cast<int>(glm::length(b - a) / 0.08f));
            for (int k = 1; k <= n; ++k) {
                runner().Move(ScreenOf(a + (b - a) * (float(k) / n)));
                Frame();
            }
        }
        runner().Release();
        Frame();
    }

    // The grid shows what is stored: open tiles pressable, the latest win's stars.
    void CheckGrid() {
        for (int n = 1; n <= content::kLevels; ++n) {
            std::string name = std::to_string(n);
            GameObject* tile = GameObject::Find("Canvas/Viewport/Grid/" + name);
            if (!tile) return watch->Fail("no grid tile " + name);
            auto* b = tile->GetComponent<Button>();
            if (b->interactable() != LevelOpen(n))
                return watch->Fail("tile " + name + " pressable differs from the store");
            if (!LevelOpen(n)) continue;
            int shown = 0;
            for (int s = 0; s < 3; ++s)
                if (Active("Canvas/Viewport/Grid/" + name + "/Stars/S" + std::to_string(s))) ++shown;
            if (shown != Store::GetInt("Star" + name, 0)) return watch->Fail("tile " + name + " shows other stars");
        }
    }
    // The win card shows the stars stored for the level and the next level is open.
    void CheckWinCard(int level) {
        int shown = 0;
        for (int s = 0; s < 3; ++s)
            if (Active("Canvas/LevComp/Star" + std::to_string(s))) ++shown;
        if (shown != Store::GetInt("Star" + std::to_string(level), -1))
            watch->Fail("level " + std::to_string(level) + ": the card's stars differ from the store");
        if (Store::GetInt(std::to_string(level + 1), 0) != 1)
            watch->Fail("level " + std::to_string(level) + " won but the next one is not open");
    }

    // Plays one attempt at the current level; false when it did not end in its bound.
    bool Attempt() {
        const int level = Level();
        Frames(Pick(40) + 2);
        Policy policy = static_cast<Policy>(Pick(3));
        bool hintFirst = false;
        if (policy == Policy::Hint) {
            if (Pick(2) == 0) {
                TapObject("Canvas/Hint");
                Frame();
                HostAnswer("GetVideoCallback", Pick(2) ? "true" : "false");
                Frame();
            }
            DrawJudged(content::Layout(level).hint);
            hintFirst = true;
        } else if (policy == Policy::Careless) {
            for (int i = 0, n = 1 + Pick(3); i < n; ++i) {
                DrawJudged({FieldPoint(), FieldPoint()});
                Frames(Pick(60));
            }
        } else {
            for (int i = 0, n = 2 + Pick(6); i < n; ++i) {
                if (Pick(3) == 0) Tap(Uniform(0, 720), Uniform(0, 1280));
                else DrawJudged({FieldPoint(), FieldPoint(), FieldPoint()});
                Frames(Pick(30));
            }
        }
        // Won, or reloaded by the time-out (a fresh level manager), within the level's bound.
        Ref<GameManager2> before = GameManager2::Instance;  // lost with its scene
        bool ended = false;
        for (int f = 0; f < 60 * 14 && !ended; ++f) {
            Frame();
            if (Level() != level || !before.get()) ended = true, ++reloads;
            else if (Won()) ended = true;
        }
        if (!ended) return false;
        if (Won()) {
            ++wins;
            if (hintFirst && hintMissed == level) hintMissed = 0;
            Frames(60 * 2 + 10);  // the card comes 2 s after the win
            CheckWinCard(level);
        } else if (hintFirst) {
            // Many small bodies can, rarely, spill a good drawing: twice in a row on one level is a fault.
            if (hintMissed == level) watch->Fail("level " + std::to_string(level) + " not won along its hint twice");
            hintMissed = level;
        }
        return true;
    }
};

}  // namespace

TEST_F(Soak, PlaysMenuGridAndLevelsOverManySeeds) {
    shell::testing::SoakReport report;
    const int seeds = shell::testing::SoakSeeds(6);
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        rng.seed(static_cast<unsigned>(seed));
        Store::DeleteAll();
        hintMissed = 0;
        shell::testing::SoakWatch w(12.f);
        watch = &w;
        ASSERT_TRUE(Load("game1MainMenu"));
        Frames(30);
        TapObject("Canvas/Play");
        Frames(3);
        bool ended = true;
        for (int attempt = 0; attempt < 5 && ended; ++attempt) {
            if (SceneManager::GetActiveScene().name == "LevelMenu") {
                CheckGrid();
                // The newest open level on the first screen of the grid, or a random open one.
                std::vector<int> open;
                for (int n = 1; n <= 35; ++n)
                    if (LevelOpen(n)) open.push_back(n);
                int n = Pick(3) ? open.back() : open[static_cast<size_t>(Pick(static_cast<int>(open.size())))];
                TapObject("Canvas/Viewport/Grid/" + std::to_string(n));
                Frames(3);
            }
            if (Level() == 0) {
                w.Fail("not in a level: " + SceneManager::GetActiveScene().name);
                ended = false;
            } else if (!(ended = Attempt())) {
                w.Fail("level " + std::to_string(Level()) + " never ended");
            }
            if (!ended) break;
            // On the win card: next level, the grid or again; else the reloaded level is played again.
            if (Won() && Active("Canvas/LevComp")) {
                int c = Pick(4);
                TapObject(c == 0   ? "Canvas/LevComp/Home"
                          : c == 1 ? "Canvas/LevComp/Reload"
                                   : "Canvas/LevComp/NextLevel");
                Frames(3);
            } else if (Pick(4) == 0) {
                TapObject(Pick(2) ? "Canvas/Reload" : "Canvas/Home");
                Frames(3);
            }
        }
        if (ended) w.Ended();
        EXPECT_TRUE(w.ok()) << w.Why();
        EXPECT_FALSE(w.frozen());
        report.Add(w);
    }
    report.Print("water-glass");
    std::printf("soak water-glass: %d levels won, %d reloaded by the time-out\n", wins, reloads);
}

}  // namespace water_glass::testing
