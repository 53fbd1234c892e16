// Every level is won by drawing its own hint, none by the water alone, and each looks unlike the one
// before it.
#include <cmath>
#include <set>

#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/headless/FrameRaster.h"
#include "platform/render/Graphics.h"

namespace water_glass::testing {

constexpr float kUnalike = 0.12f;  // of the field's cells

class LevelsWin : public WaterGlassTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelsWin, EachLevelOfTheBlockIsWonByItsHint) {
    int from = GetParam();
    std::vector<int> failed, cut, again;
    for (int level = from; level < from + 10; ++level) {
        // The water is many small bodies: a drawing that wins almost always can, rarely, spill. A level
        // that is won along its hint wins on the player's second try at the latest.
        bool won = WinByHint(level);
        if (!won) again.push_back(level), won = WinByHint(level);
        // The whole hint was drawn: nothing on the field stopped the line.
        if (gm() && (gm()->stopHolding || gm()->listLine.size() != 1)) cut.push_back(level);
        if (!won) failed.push_back(level);
        else EXPECT_EQ(Store::GetInt("Star" + std::to_string(level), -1), -1);  // stored 2 s after the win
    }
    EXPECT_TRUE(cut.empty()) << "hint line cut short: " << ::testing::PrintToString(cut);
    EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
    if (!again.empty()) std::printf("won on the second try: %s\n", ::testing::PrintToString(again).c_str());
}

// Water left to itself never fills the glass: each level needs its line.
TEST_P(LevelsWin, NoLevelOfTheBlockIsWonWithoutALine) {
    int from = GetParam();
    std::vector<int> won;
    for (int level = from; level < from + 10; ++level) {
        ASSERT_TRUE(Load(std::to_string(level)));
        Step(2);
        Tap(360, 1000);  // starts the level, draws nothing
        ASSERT_EQ(gm()->clickCont, 1) << level;
        Seconds(4.5f);
        if (gm()->isTimel || (fill() && fill()->trigCont >= 71)) won.push_back(level);
    }
    EXPECT_TRUE(won.empty()) << ::testing::PrintToString(won);
}

INSTANTIATE_TEST_SUITE_P(Blocks, LevelsWin, ::testing::Range(1, 151, 10));

// Every piece, the tap, the glass and the hint stand inside the field and below the HUD.
TEST_F(WaterGlassTest, EveryLevelStandsInsideTheField) {
    const float half = content::kFieldHalf + 0.06f;
    for (int level = 1; level <= content::kLevels; ++level) {
        SCOPED_TRACE(level);
        content::LevelLayout L = content::Layout(level);
        EXPECT_LE(std::abs(L.tap.x), half - 0.2f);
        EXPECT_LE(L.tap.y, 2.8f);
        EXPECT_GE(L.glass.x, -half);
        EXPECT_LE(L.glass.x + content::kGlassSize.x, half);
        ASSERT_GE(L.hint.size(), 2u);
        for (Vector2 p : L.hint) {
            EXPECT_LE(std::abs(p.x), half);
            EXPECT_GT(p.y, content::kGroundTop);
            EXPECT_LT(p.y, L.tap.y);
        }
        for (const content::Piece& p : L.pieces) {
            EXPECT_GT(p.size.x, 0);
            EXPECT_GT(p.size.y, 0);
            EXPECT_LE(std::abs(p.pos.x) - p.size.x * 0.5f, half);
            EXPECT_LE(p.pos.y + p.size.y * 0.5f, 2.8f);
        }
    }
}

// The table changes the puzzle from one level to the next, and every kind comes back in each stretch
// of twenty levels.
TEST_F(WaterGlassTest, NeighbourLevelsAreOtherPuzzles) {
    for (int level = 2; level <= content::kLevels; ++level)
        EXPECT_NE(content::Def(level).kind, content::Def(level - 1).kind) << level;
    for (int from = 1; from + 19 <= content::kLevels; from += 10) {
        std::set<content::LevelKind> kinds;
        for (int level = from; level < from + 20; ++level) kinds.insert(content::Def(level).kind);
        EXPECT_EQ(kinds.size(), 10u) << from;
    }
}

// Later levels are harder: their settings rise and more of them carry extra heat, stretch by stretch.
TEST_F(WaterGlassTest, LaterLevelsAskMore) {
    float lastSetting = -1;
    int lastHot = -1;
    for (int from = 1; from <= content::kLevels; from += 50) {
        float setting = 0;
        int hot = 0;
        for (int level = from; level < from + 50; ++level) {
            setting += static_cast<float>(content::Def(level).rise) / 50;
            hot += content::Def(level).hot ? 1 : 0;
        }
        EXPECT_GT(setting, lastSetting) << from;
        EXPECT_GT(hot, lastHot) << from;
        lastSetting = setting, lastHot = hot;
    }
}

// What the player sees of neighbour levels differs over a good part of the field: counted in cells of
// 40 px, a cell differing when a tenth of its pixels do, so thin posts weigh as much as big blocks.
TEST_F(WaterGlassTest, NeighbourLevelsLookUnalike) {
    auto& raster = headless::FrameRaster::Shared();
    const int w = Screen::width(), h = Screen::height();
    const int top = 260, cell = 40, step = 4;  // the field below the HUD
    const int cols = w / cell, rows = (h - top) / cell;
    auto picture = [&](int level) {
        std::vector<Color> px;
        EXPECT_TRUE(Load(std::to_string(level)));
        Step(2);
        raster.RenderFrame(Graphics::frame());
        for (int y = top; y < top + rows * cell; y += step)
            for (int x = 0; x < cols * cell; x += step) px.push_back(raster.FramePixel(x, y));
        return px;
    };
    auto differ = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
    };
    const int per = cell / step, stride = cols * per;
    std::vector<Color> before = picture(1);
    float least = 1;
    int leastAt = 0;
    for (int level = 2; level <= content::kLevels; ++level) {
        std::vector<Color> now = picture(level);
        ASSERT_EQ(now.size(), before.size());
        int cells = 0;
        for (int cy = 0; cy < rows; ++cy)
            for (int cx = 0; cx < cols; ++cx) {
                int n = 0;
                for (int y = 0; y < per; ++y)
                    for (int x = 0; x < per; ++x) {
                        size_t i = static_cast<size_t>((cy * per + y) * stride + cx * per + x);
                        n += differ(now[i], before[i]) ? 1 : 0;
                    }
                cells += n * 10 >= per * per ? 1 : 0;
            }
        float share = static_cast<float>(cells) / static_cast<float>(cols * rows);
        if (share < least) least = share, leastAt = level;
        EXPECT_GE(share, kUnalike) << "levels " << level - 1 << " and " << level;
        before = std::move(now);
    }
    std::printf("neighbour levels differ in at least %.1f %% of the field's cells (levels %d and %d)\n", least * 100,
                leastAt - 1, leastAt);
}

}  // namespace water_glass::testing
