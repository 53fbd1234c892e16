#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A duration in 100-ns ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }

    // Parts truncate toward zero, so a negative span has negative parts.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    TimeSpan operator-() const { return TimeSpan(-ticks); }
    auto operator<=>(const TimeSpan&) const = default;
    std::string ToString() const;  // "[-][d.]hh:mm:ss"
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar time in 100-ns ticks since 0001-01-01 00:00, as a local or a UTC reading.
// Out-of-range results clamp to the representable range (and log once per call).
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999LL;           // 9999-12-31 23:59:59.9999999
    static constexpr int64_t FileTimeEpochTicks = 504911232000000000LL;  // 1601-01-01
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;      // 1970-01-01

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Fields out of range (month 13, day 32, ...) give false from TryCreate; this constructor
    // clamps them into range instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);

    static DateTime Now();  // local
    static DateTime UtcNow();
    static DateTime Today();  // local midnight

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1..366
    DateTime Date() const;

    // Unspecified readings count as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // File time: 100-ns intervals since 1601-01-01 UTC. ToFileTime treats this time as local
    // (unless it is UTC); before 1601 it gives 0 and logs.
    int64_t ToFileTime() const;
    int64_t ToFileTimeUtc() const;
    static bool FromFileTime(int64_t fileTime, DateTime& outLocal);  // false when out of range
    static bool FromFileTimeUtc(int64_t fileTime, DateTime& outUtc);
    // The decimal text of a file time, and back. Parsing accepts optional surrounding spaces and
    // digits only; anything else (signs, fractions, overflow, out of range) returns false.
    std::string ToFileTimeText() const { return std::to_string(ToFileTime()); }
    static bool TryParseFileTime(const std::string& text, DateTime& outLocal);

    // The 64-bit binary form: a local time as its UTC ticks with bit 63 set, a UTC time with bit 62
    // set, an unspecified time as its ticks alone. FromBinary takes a local value back to local time;
    // it gives false for bits that name no representable time.
    int64_t ToBinary() const;
    static bool FromBinary(int64_t data, DateTime& out);
    // The decimal text of a binary form: an optional '-' and digits, nothing else (no spaces, no '+',
    // no overflow); false otherwise or when FromBinary refuses the value.
    static bool TryParseBinary(const std::string& text, DateTime& out);

    DateTime AddTicks(int64_t t) const;
    DateTime AddMilliseconds(double ms) const { return AddSeconds(ms / 1000.0); }
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    DateTime operator+(TimeSpan s) const { return AddTicks(s.ticks); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.ticks); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Default text form: "yyyy/MM/dd HH:mm:ss". Format tokens: yyyy MM dd HH mm ss fff; other
    // characters are copied.
    std::string ToString() const { return ToString("yyyy/MM/dd HH:mm:ss"); }
    std::string ToString(const std::string& format) const;
    // Accepts "yyyy/MM/dd", "yyyy-MM-dd", each optionally followed by " HH:mm[:ss[.fff]]" (or "T");
    // false on anything else. The result has kind `kind`.
    static bool TryParse(const std::string& text, DateTime& out, DateTimeKind kind = DateTimeKind::Local);

    // The clock in place of the system's (UTC ticks), as a repeatable run takes its own; empty
    // restores the system's.
    static void SetClock(std::function<int64_t()> utcTicks);
    // Tests: a fixed clock (UTC ticks) and a fixed local offset. Empty / INT_MIN restore the system.
    static void SetClockForTests(std::function<int64_t()> utcTicks);
    static void SetUtcOffsetForTests(int minutes);
    static void ClearTestOverrides();
    static int64_t UtcOffsetTicks(int64_t utcTicks);  // local minus UTC at that instant

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
