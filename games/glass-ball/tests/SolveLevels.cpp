// Authoring aid, not a check: finds for each ball the release that breaks the most glasses, over
// every phase of the physics step against the frames (50 Hz steps, 60 Hz frames), so that a found
// solution wins however the level is entered.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "games/glass-ball/tests/GlassBallFixture.h"

namespace glass_ball::testing {

TEST_F(GlassBallTest, DISABLED_SolveLevels) {
    // GB_LEVELS="3,5,9" limits the run to those levels.
    std::vector<int> only;
    if (const char* env = std::getenv("GB_LEVELS"))
        for (const char* p = env; *p;) {
            only.push_back(std::atoi(p));
            while (*p && *p != ',') ++p;
            if (*p == ',') ++p;
        }
    constexpr int kPhases = kFramePhases;
    const auto& rows = content::Levels();
    for (int level = 1; level <= static_cast<int>(rows.size()); ++level) {
        if (!only.empty() && std::find(only.begin(), only.end(), level) == only.end()) continue;
        const auto& row = rows[static_cast<size_t>(level - 1)];
        bool selfBreak = false;
        auto toPhase = [&](int ph) { ToFramePhase(ph); };
        for (int ph = 0; ph < kPhases; ++ph) {
            toPhase(ph);
            Open(level);
            Seconds(8);
            selfBreak |= GlassesLeft() != static_cast<int>(row.glasses.size());
        }
        std::vector<float> xs;
        bool won = false;
        for (int ball = 0; ball < row.balls && !won && !selfBreak; ++ball) {
            float bestX = 0;
            int bestLeft = 1 << 20;
            std::vector<float> cands;
            for (auto& g : row.glasses)
                for (float d : {0.0f, 0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}) cands.push_back(g.shelf.x + g.dx + d);
            for (float x = content::kXMin; x <= content::kXMax + 1e-3f; x += 0.1f) cands.push_back(x);
            for (float x : cands) {
                if (x < content::kXMin || x > content::kXMax) continue;
                std::vector<float> trial = xs;
                trial.push_back(x);
                int left = 0;
                for (int ph = 0; ph < kPhases && left < bestLeft; ++ph) {
                    toPhase(ph);
                    left += PlayReleases(level, trial) ? 0 : std::max(GlassesLeft(), 1);
                }
                if (left < bestLeft) {
                    bestLeft = left;
                    bestX = x;
                }
                if (left == 0) break;
            }
            xs.push_back(bestX);
            won = bestLeft == 0;
        }
        std::printf("level %d %s:", level, selfBreak ? "SELFBREAK" : won ? "solved" : "UNSOLVED");
        for (float x : xs) std::printf(" %.2ff,", x);
        std::printf("\n");
        std::fflush(stdout);
    }
}

}  // namespace glass_ball::testing
