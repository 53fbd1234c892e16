/*
 * Maps a score to a percentage by interpolating inside its band, then rounds that figure and sets
 * it into the display sentence.
 */
#include "shell/PlayerShare.h"

#include <charconv>
#include <cmath>

namespace shell {

float PlayerShare::Percent(float score, const Table& s, const Table& u, const Table& b) {
    if (score == 0) return 0;
    float percent = 0;
    for (int i = 0; i < 4; ++i) {
        if (s[i] < score && score <= s[i + 1]) {
            // With the default tables 150 lies in the band 100 to 200: 72 + 0.08 * 100 / 100 * 50
            // gives about 76.
            percent = b[i] + (u[i + 1] - u[i]) * 100.0f / (s[i + 1] - s[i]) * (score - s[i]);
        } else if (score > s[4]) {
            percent = 99.2f;
        }
    }
    return percent;
}

std::string PlayerShare::Format(float percent) {
    // Round in double, as the figure is rounded after widening: scale, round half to even, unscale.
    double scaled = static_cast<double>(percent) * 10.0;
    double rounded = std::floor(scaled);
    double rest = scaled - rounded;
    // 0.25 scales to 2.5 and stays at 2, giving 0.2; 0.75 scales to 7.5 and goes to 8.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
    double v = rounded / 10.0;
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string PlayerShare::Text(float percent) { return "超越了全国" + Format(percent) + "% 的玩家"; }

}  // namespace shell
