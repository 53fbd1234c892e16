/*
 * Converts between calendar dates, text, file times, 64-bit binary values and 100-ns ticks counted
 * from year 1. One integer formula turns a date into a day number for the constructors, and its
 * inverse serves the field getters and formatting. Constructors and arithmetic clamp to the valid
 * range, while the Try and From functions refuse bad input and leave their output alone. The
 * current time and the local conversions read a replaceable clock and offset held in file-level
 * variables.
 */
#include "platform/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::function<int64_t()> testClock;
// INT_MIN means no override, so 0 stays usable as a real offset.
int testOffsetMinutes = INT_MIN;

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months of the previous year, so a leap day ends its counted
    // year and needs no special case.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0, 1 April 31 and 1 January 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based, shifted to 0001-01-01
}
// Inverse of DaysFromCivil: adds the 306 back, splits off 400-year blocks of 146097 days, then
// finds year, March-based month and day in turn. Day 719162 gives 1970-01-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The divisions take out leap days before dividing by 365. On the last day of a block they
    // give 146096 - 100 + 4 - 1 = 145999 and so year 399; without the last term, 146000 would give
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
// DaysFromCivil(1,1,1) must be 0: the formula above is based on 0000-03-01 minus 306 days.
const int64_t kDayZero = DaysFromCivil(1, 1, 1);

int DaysInMonth(int y, int m) {
    static const int dm[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : dm[m - 1];
}

int64_t ClampTicks(int64_t t) {
    return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::UnixEpochTicks + ns / 100;
}

// Reads exactly `digits` decimal digits, with no sign or space. p moves and out is set only on
// success. Callers ask for at most four digits, so v can't overflow.
bool ParseInt(const char*& p, const char* end, int digits, int& out) {
    if (end - p < digits) return false;
    int v = 0;
    for (int i = 0; i < digits; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        v = v * 10 + (p[i] - '0');
    }
    p += digits;
    out = v;
    return true;
}
}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromSeconds(double s) {
    if (!std::isfinite(s)) return TimeSpan(0);
    double t = s * TicksPerSecond;
    // Both limits lie just inside the int64 range (about 9.22e18), so llround gets no value it
    // can't represent. The lower result is INT64_MIN + 1 because INT64_MIN itself can't be
    // negated.
    if (t > 9.2e18) return TimeSpan(INT64_MAX);
    if (t < -9.2e18) return TimeSpan(INT64_MIN + 1);
    return TimeSpan(static_cast<int64_t>(std::llround(t)));
}

// Formats the magnitude and puts the sign in front. Days appear only when not zero: 90061 s gives
// "1.01:01:01" and -90 s "-00:01:30". Fractions of a second are dropped.
std::string TimeSpan::ToString() const {
    int64_t t = ticks < 0 ? -ticks : ticks;
    char buf[64];
    int64_t d = t / TicksPerDay;
    int h = static_cast<int>(t / TicksPerHour % 24), m = static_cast<int>(t / TicksPerMinute % 60),
        s = static_cast<int>(t / TicksPerSecond % 60);
    if (d)
        std::snprintf(buf, sizeof buf, "%s%lld.%02d:%02d:%02d", ticks < 0 ? "-" : "", static_cast<long long>(d), h, m,
                      s);
    else std::snprintf(buf, sizeof buf, "%s%02d:%02d:%02d", ticks < 0 ? "-" : "", h, m, s);
    return buf;
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {
    if (ticks != ticks_) Log::Warn("DateTime: ticks out of range, clamped");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // Year and month must be clamped before the day, whose upper limit depends on both: 2023-02-31
    // becomes 2023-02-28. Unlike the tick constructor, this one doesn't log.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    ticks_ = (DaysFromCivil(year, month, day) - kDayZero) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    // The month test must come before DaysInMonth, which uses the month as a table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return false;
    out = DateTime(year, month, day, hour, minute, second, millisecond, kind);
    return true;
}

DateTime DateTime::UtcNow() { return DateTime(testClock ? testClock() : SystemUtcTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDayZero, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDayZero, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDayZero, y, m, d);
    return d;
}
// The + 1 makes Sunday 0: 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday
int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - (DaysFromCivil(y, 1, 1) - kDayZero)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// The offset in force at one UTC instant, daylight saving included, as localtime_r finds it. A
// failed lookup counts as offset 0.
int64_t DateTime::UtcOffsetTicks(int64_t utcTicks) {
    if (testOffsetMinutes != INT_MIN) return testOffsetMinutes * TimeSpan::TicksPerMinute;
    int64_t secs = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::time_t tt = static_cast<std::time_t>(secs);
    std::tm tmv{};
    if (!localtime_r(&tt, &tmv)) return 0;
    return static_cast<int64_t>(tmv.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset at the local reading, refined once at the UTC guess (daylight-saving edges).
    int64_t guess = ticks_ - UtcOffsetTicks(ticks_);
    // Say the offset goes from -5 h to -4 h at 07:00 UTC. Local 03:30 first reads -5 h, which
    // makes the guess 08:30; the offset there is -4 h, so the result is 07:30.
    int64_t utc = ticks_ - UtcOffsetTicks(guess);
    return DateTime(ClampTicks(utc), DateTimeKind::Utc);
}
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + UtcOffsetTicks(ticks_)), DateTimeKind::Local);
}

// An Unspecified time is taken as UTC here but as local in ToFileTime; for the other two kinds
// both give the same value.
int64_t DateTime::ToFileTimeUtc() const {
    int64_t t = (kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_) - FileTimeEpochTicks;
    if (t < 0) {
        Log::Warn("DateTime::ToFileTime: time before 1601");
        return 0;
    }
    return t;
}
int64_t DateTime::ToFileTime() const {
    int64_t t = (kind_ == DateTimeKind::Utc ? ticks_ : ToUniversalTime().ticks_) - FileTimeEpochTicks;
    if (t < 0) {
        Log::Warn("DateTime::ToFileTime: time before 1601");
        return 0;
    }
    return t;
}
bool DateTime::FromFileTimeUtc(int64_t fileTime, DateTime& out) {
    // Checked before the epoch is added, so the sum can neither overflow nor be clamped. 0 is
    // valid and means 1601-01-01.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeEpochTicks) return false;
    out = DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc);
    return true;
}
bool DateTime::FromFileTime(int64_t fileTime, DateTime& out) {
    DateTime utc;
    if (!FromFileTimeUtc(fileTime, utc)) return false;
    out = utc.ToLocalTime();
    return true;
}
bool DateTime::TryParseFileTime(const std::string& text, DateTime& out) {
    size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    if (*first < '0' || *first > '9') return false;  // no signs
    int64_t v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    // p must reach the end, or "123abc" would pass as 123. A number too large for int64 shows up
    // in ec.
    if (ec != std::errc() || p != last) return false;
    return FromFileTime(v, out);
}

namespace {
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcMask = 0x4000000000000000ULL;
// The low 62 bits. MaxTicks, about 3.16e18, is below 2^62 (about 4.61e18), so valid ticks don't
// touch the kind bits.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
}  // namespace

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        // ToUniversalTime would clamp here: 0001-01-01 00:00 at +9 h is -324000000000 UTC ticks,
        // and FromBinary needs that value to restore the local time.
        case DateTimeKind::Local: {
            // UTC ticks, wrapped into 62 bits when the offset takes them below year 1.
            int64_t utc = ticks_ - UtcOffsetTicks(ticks_ - UtcOffsetTicks(ticks_));
            uint64_t bits =
                utc < 0 ? static_cast<uint64_t>(utc + static_cast<int64_t>(kUtcMask)) : static_cast<uint64_t>(utc);
            return static_cast<int64_t>(bits | kLocalMask);
        }
        case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcMask);
        case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

bool DateTime::FromBinary(int64_t data, DateTime& out) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // A wrapped value (a UTC reading just below year 1) comes back negative.
        if (ticks > static_cast<int64_t>(kUtcMask) - TimeSpan::TicksPerDay) ticks -= static_cast<int64_t>(kUtcMask);
        int64_t local = ticks + UtcOffsetTicks(ticks);
        if (local < MinTicks || local > MaxTicks) return false;
        out = DateTime(local, DateTimeKind::Local);
        return true;
    }
    if (ticks < MinTicks || ticks > MaxTicks) return false;
    out = DateTime(ticks, (bits & kUtcMask) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    return true;
}

bool DateTime::TryParseBinary(const std::string& text, DateTime& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // A '-' is normal here: a local time has bit 63 set, so its int64 text is negative.
    const char* digits = *first == '-' ? first + 1 : first;
    if (digits == last || *digits < '0' || *digits > '9') return false;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || p != last) return false;
    return FromBinary(v, out);
}

DateTime DateTime::AddTicks(int64_t t) const {
    int64_t r;
    // ticks_ is never negative, so only a positive t can overflow, and the sign of t tells which
    // end was passed.
    if (__builtin_add_overflow(ticks_, t, &r) || r < MinTicks || r > MaxTicks) {
        Log::Warn("DateTime: result out of range, clamped");
        r = t < 0 ? MinTicks : MaxTicks;
    }
    return DateTime(r, kind_);
}
DateTime DateTime::AddSeconds(double s) const { return AddTicks(TimeSpan::FromSeconds(s).ticks); }

std::string DateTime::ToString(const std::string& f) const {
    int y, mo, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDayZero, y, mo, d);
    std::string out;
    char buf[16];
    // At each position a whole token is replaced, or else one character is copied. Case matters:
    // MM is the month, mm the minute, and a lone M stays as it is.
    for (size_t i = 0; i < f.size();) {
        auto tok = [&](const char* t) { return f.compare(i, std::char_traits<char>::length(t), t) == 0; };
        if (tok("yyyy")) std::snprintf(buf, sizeof buf, "%04d", y), i += 4;
        else if (tok("MM")) std::snprintf(buf, sizeof buf, "%02d", mo), i += 2;
        else if (tok("dd")) std::snprintf(buf, sizeof buf, "%02d", d), i += 2;
        else if (tok("HH")) std::snprintf(buf, sizeof buf, "%02d", Hour()), i += 2;
        else if (tok("mm")) std::snprintf(buf, sizeof buf, "%02d", Minute()), i += 2;
        else if (tok("ss")) std::snprintf(buf, sizeof buf, "%02d", Second()), i += 2;
        else if (tok("fff")) std::snprintf(buf, sizeof buf, "%03d", Millisecond()), i += 3;
        else {
            buf[0] = f[i++];
            buf[1] = 0;
        }
        out += buf;
    }
    return out;
}

bool DateTime::TryParse(const std::string& text, DateTime& out, DateTimeKind kind) {
    size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    const char* p = text.data() + b;
    const char* end = text.data() + e + 1;
    int y, mo, d, h = 0, mi = 0, s = 0, ms = 0;
    if (!ParseInt(p, end, 4, y) || p == end || (*p != '/' && *p != '-')) return false;
    char sep = *p++;
    if (!ParseInt(p, end, 2, mo) || p == end || *p++ != sep || !ParseInt(p, end, 2, d)) return false;
    // Time parts left out stay 0: "2024-01-05T09:30" gives 09:30:00.000. Trailing spaces are
    // already trimmed, so a separator here must be followed by a time.
    if (p != end) {
        if (*p != ' ' && *p != 'T') return false;
        ++p;
        if (!ParseInt(p, end, 2, h) || p == end || *p++ != ':' || !ParseInt(p, end, 2, mi)) return false;
        if (p != end) {
            if (*p++ != ':' || !ParseInt(p, end, 2, s)) return false;
            if (p != end) {
                if (*p++ != '.' || !ParseInt(p, end, 3, ms) || p != end) return false;
            }
        }
    }
    return TryCreate(y, mo, d, h, mi, s, ms, kind, out);
}

void DateTime::SetClock(std::function<int64_t()> utcTicks) { testClock = std::move(utcTicks); }
void DateTime::SetClockForTests(std::function<int64_t()> utcTicks) { SetClock(std::move(utcTicks)); }
void DateTime::SetUtcOffsetForTests(int minutes) { testOffsetMinutes = minutes; }
// Also removes a clock set through SetClock, as both setters store into the same variable.
void DateTime::ClearTestOverrides() {
    testClock = nullptr;
    testOffsetMinutes = INT_MIN;
}

}  // namespace platform
