#pragma once
#include <array>
#include <string>

namespace shell {

// The "share of players beaten" figure three games show at game over: piecewise linear over score
// bands, in single-precision floats evaluated left to right, 99.2 above the last band.
class PlayerShare {
public:
    using Table = std::array<float, 5>;
    static constexpr Table kScoredPeriod{0, 100, 200, 500, 1000};
    static constexpr Table kPeriodUpLimit{0, 0.72f, 0.8f, 0.9f, 0.95f};
    static constexpr Table kPeriodBasedScore{0, 72, 80, 90, 99.2f};

    static float Percent(float score, const Table& scoredPeriod = kScoredPeriod,
                         const Table& periodUpLimit = kPeriodUpLimit,
                         const Table& periodBasedScore = kPeriodBasedScore);
    // The value rounded to one decimal, halves to even, in its shortest form ("72", "0.7").
    static std::string Format(float percent);
    // "超越了全国" + Format(percent) + "% 的玩家".
    static std::string Text(float percent);
    static std::string TextForScore(float score) { return Text(Percent(score)); }
};

}  // namespace shell
