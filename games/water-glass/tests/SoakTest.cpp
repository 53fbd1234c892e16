// A soak player: from the menu through the grid into levels, drawing carelessly, along the hint or at
// random, restarting and going on, over many seeds, as untidily as people (taps swept after every
// change on the screen, idle stretches, long holds, drags off the screen), with the back key in a
// level, on the win card, in the grid and on the menu (out to the hub and in again). It holds the game
// to what a player relies on: every level ends (won, or reloaded by the time-out) within its bound,
// water keeps moving while a level is under way, a hint drawn as the first line wins, the back key
// leads where its route says, and the grid and the win card show what is stored.
#include <random>

#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/host/Bridge.h"
#include "shell/testing/Soak.h"

namespace water_glass::testing {

namespace {

enum class Policy { Careless, Hint, Random };

class Soak : public WaterGlassTest {
protected:
    std::mt19937 rng;
    shell::testing::SoakWatch* watch = nullptr;
    shell::testing::SoakHand* hand = nullptr;
    bool drawing = false;            // the player's own finger is down
    GameManager2* tapped = nullptr;  // the level a swept tap drew in
    int wins = 0, reloads = 0, backs = 0, hubVisits = 0, cardTaps = 0;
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
    static std::string Scene() { return SceneManager::GetActiveScene().name; }
    // One frame, judged: a started, unwon level is in play. Before it, while the player's own finger is
    // up, the untidy hand sweeps a tap after each change on the screen (a level shown, its first line,
    // the win, the card), on the field in a level and beside the panels elsewhere.
    void Frame() {
        const bool card = Active("Canvas/LevComp") != nullptr, started = gm() && gm()->clickCont == 1;
        const long long kind = (Level() > 0 ? 8 : 0) + (started ? 4 : 0) + (card ? 2 : 0) + (Won() ? 1 : 0);
        if (!drawing &&
            hand->Frame(Level() * 16LL + kind, kind, Level() > 0 && !card ? Vector2(360, 700) : Vector2(60, 60)) &&
            Level() > 0)
            tapped = GameManager2::Instance.get();  // this level has a line of the hand's own now
        Step();
        bool inPlay = Level() > 0 && gm() && gm()->clickCont == 1 && !Won();
        watch->Frame(inPlay && !hand->idling(), inPlay ? Progress() : 0);
    }
    // The back key, as the player presses it: the scene it leaves the player in.
    std::string Back() {
        hand->Cancel();
        ++backs;
        host::BackKey();
        hand->Acted();
        Frames(3);
        return Scene();
    }
    // Lets the hand's gesture run its course before the player's own.
    void HandDone() {
        while (hand->busy()) Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void DrawJudged(const std::vector<Vector2>& world) {
        HandDone();
        drawing = true;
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
        drawing = false;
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
    bool Attempt(Policy usual) {
        const int level = Level();
        Frames(Pick(40) + 2);
        Policy policy = Pick(3) ? usual : static_cast<Policy>(Pick(3));
        if (policy != Policy::Hint && hand->Untidy(ScreenOf(FieldPoint()))) HandDone();
        bool hintFirst = false;
        if (policy == Policy::Hint) {
            if (Pick(2) == 0) {
                TapObject("Canvas/Hint");
                Frame();
                HostAnswer("GetVideoCallback", Pick(2) ? "true" : "false");
                Frame();
            }
            // The hint is the first line only when no swept tap drew before it.
            hintFirst = tapped != GameManager2::Instance.get() && gm()->clickCont == 0;
            DrawJudged(content::Layout(level).hint);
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
        const int backAt = Pick(3) == 0 ? Pick(60 * 4) : -1;
        for (int f = 0; f < 60 * 14 && !ended; ++f) {
            if (f == backAt && !Won() && Level() == level && before.get()) {
                // The back key in a level opens the grid, except in level 1, which has no route.
                const std::string to = Back();
                if (level == 1 && (to != "1" || GameManager2::Instance != before))
                    watch->Fail("the back key in level 1 left it for " + to);
                if (level >= 2) {
                    if (to != "LevelMenu")
                        watch->Fail("the back key in level " + std::to_string(level) + " opened " + to);
                    return true;
                }
            }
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
    // Two rounds of the three ways (one under the sanitizer).
    shell::testing::SoakOverSeeds(
        "water-glass", std::max(1, shell::testing::SoakSeeds(8) / 4), 12.f, [&](shell::testing::SoakTurn& t) {
            const Policy usual = t.policy == shell::testing::SoakPolicy::Careless     ? Policy::Careless
                                 : t.policy == shell::testing::SoakPolicy::Purposeful ? Policy::Hint
                                                                                      : Policy::Random;
            rng.seed(t.seed);
            Store::DeleteAll();
            hintMissed = 0;
            watch = &t.watch;
            hand = &t.hand;
            drawing = false;
            tapped = nullptr;
            ASSERT_TRUE(Load("game1MainMenu"));
            Frames(30);
            TapObject("Canvas/Play");
            hand->Acted();
            Frames(3);
            int cards = 0;
            bool gridBack = false;
            for (int attempt = 0; attempt < 5; ++attempt) {
                if (Scene() == "LevelMenu") {
                    CheckGrid();
                    if (!gridBack && attempt > 0) {
                        // The back key in the grid opens the menu; on the menu it leaves for the hub,
                        // whose entry leads to the menu again.
                        gridBack = true;
                        if (const std::string to = Back(); to != "game1MainMenu")
                            return watch->Fail("the back key in the grid opened " + to);
                        if (Pick(2)) {
                            if (const std::string to = Back(); to != "Mainmenu")
                                return watch->Fail("the back key on the menu opened " + to);
                            Frames(2);
                            if (!TapObject("Canvas/toMore") || (Frames(1), !TapObject("Canvas/game4/Game11")))
                                return watch->Fail("no way back into the game from the hub");
                            Frames(3);
                            if (Scene() != "game1MainMenu") return watch->Fail("the hub's entry opened " + Scene());
                            ++hubVisits;
                        }
                        TapObject("Canvas/Play");
                        hand->Acted();
                        Frames(3);
                        if (Scene() != "LevelMenu") return watch->Fail("the menu's play opened " + Scene());
                    }
                    // The newest open level on the first screen of the grid, or a random open one.
                    std::vector<int> open;
                    for (int n = 1; n <= 35; ++n)
                        if (LevelOpen(n)) open.push_back(n);
                    int n = Pick(3) ? open.back() : open[static_cast<size_t>(Pick(static_cast<int>(open.size())))];
                    HandDone();
                    TapObject("Canvas/Viewport/Grid/" + std::to_string(n));
                    hand->Acted();
                    Frames(3);
                }
                if (Level() == 0) return watch->Fail("not in a level: " + Scene());
                if (!Attempt(usual)) return watch->Fail("level " + std::to_string(Level()) + " never ended");
                if (Level() == 0) continue;  // the back key left for the grid
                // On the win card: again, then the grid, then at random; else the reloaded level again.
                if (Won() && Active("Canvas/LevComp")) {
                    const int level = Level();
                    if (Pick(3) == 0) {
                        // The back key on the card follows the level's route: the grid, or nothing in level 1.
                        const std::string to = Back();
                        if (level == 1 && (to != "1" || !Active("Canvas/LevComp")))
                            watch->Fail("the back key on level 1's card left it for " + to);
                        if (level >= 2 && to != "LevelMenu")
                            watch->Fail("the back key on level " + std::to_string(level) + "'s card opened " + to);
                        if (level >= 2) continue;
                    }
                    HandDone();
                    const int c = cards++ == 0 ? 1 : cards == 2 ? 0 : Pick(4);
                    ++cardTaps;
                    TapObject(c == 0   ? "Canvas/LevComp/Home"
                              : c == 1 ? "Canvas/LevComp/Reload"
                                       : "Canvas/LevComp/NextLevel");
                    hand->Acted();
                    Frames(3);
                } else if (Pick(4) == 0) {
                    HandDone();
                    TapObject(Pick(2) ? "Canvas/Reload" : "Canvas/Home");
                    hand->Acted();
                    Frames(3);
                }
            }
            hand->Cancel();
            watch->Ended();
        });
    std::printf(
        "soak water-glass: %d levels won, %d reloaded by the time-out, %d back keys, %d hub visits, %d "
        "win cards answered\n",
        wins, reloads, backs, hubVisits, cardTaps);
}

}  // namespace water_glass::testing
