/*
 * Formats with two rounded decimals, so 123.456 gives "123.46"; NaN and the infinities count as 0.
 */
#include "games/toss-climb/TwoDecimals.h"

#include <charconv>
#include <cmath>

namespace toss_climb {

std::string TwoDecimals(float value) {
    if (!std::isfinite(value)) value = 0;
    // Ample: the largest float has 39 digits before the point.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0.00";
    return std::string(buf, end);
}

}  // namespace toss_climb
