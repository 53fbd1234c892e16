#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/services/DateTime.h"

using namespace platform;

namespace {
// A zone with daylight saving given by rule, so the test needs no zone files.
class BerlinZone : public ::testing::Test {
protected:
    void SetUp() override {
        DateTime::ClearTestOverrides();
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
        DateTime::ClearTestOverrides();
    }
};
}  // namespace

TEST_F(BerlinZone, BinaryFormRoundTripsEachKind) {
    const DateTime local(2026, 7, 1, 12, 30, 15, 0, DateTimeKind::Local);
    const DateTime utc(2026, 7, 1, 10, 30, 15, 0, DateTimeKind::Utc);
    const DateTime plain(2026, 7, 1, 12, 30, 15, 0, DateTimeKind::Unspecified);

    // Local: bit 63 and the UTC ticks (summer time is two hours ahead).
    const uint64_t lb = static_cast<uint64_t>(local.ToBinary());
    EXPECT_EQ(lb >> 62, 2u);
    EXPECT_EQ(static_cast<int64_t>(lb & 0x3FFFFFFFFFFFFFFFULL), utc.Ticks());
    EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()) >> 62, 1u);
    EXPECT_EQ(plain.ToBinary(), plain.Ticks());

    for (const DateTime& d : {local, utc, plain}) {
        DateTime back;
        ASSERT_TRUE(DateTime::FromBinary(d.ToBinary(), back));
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
        ASSERT_TRUE(DateTime::TryParseBinary(std::to_string(d.ToBinary()), back));
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
    // The local value's text is negative (bit 63 is the sign).
    EXPECT_EQ(std::to_string(local.ToBinary())[0], '-');
}

TEST_F(BerlinZone, BinaryFormAcrossTheSpringDaylightSavingChange) {
    // 2026-03-29: clocks go from 02:00 to 03:00. Two hours apart on the clock, one hour apart in UTC.
    const DateTime before(2026, 3, 29, 1, 30, 0, 0, DateTimeKind::Local);
    const DateTime after(2026, 3, 29, 3, 30, 0, 0, DateTimeKind::Local);
    const int64_t mask = 0x3FFFFFFFFFFFFFFFLL;
    EXPECT_EQ((after.ToBinary() & mask) - (before.ToBinary() & mask), TimeSpan::TicksPerHour);
    EXPECT_EQ(before.ToBinary() & mask, DateTime(2026, 3, 29, 0, 30, 0, 0).Ticks());
    for (const DateTime& d : {before, after}) {
        DateTime back;
        ASSERT_TRUE(DateTime::FromBinary(d.ToBinary(), back));
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Hour(), d.Hour());
    }
}

TEST_F(BerlinZone, BinaryTextsThatAreNotStrictlyDecimalAreRefused) {
    DateTime out(5, DateTimeKind::Utc);
    const char* bad[] = {"",
                         " ",
                         "-",
                         "+5",
                         " 5",
                         "5 ",
                         "5.0",
                         "0x10",
                         "12a",
                         "--5",
                         "9223372036854775808",    // one past the largest int64
                         "-9223372036854775809",   // one below the smallest
                         "3155378976000000000",    // unspecified, past 9999-12-31
                         "-6067993060854775809"};  // local, past 9999-12-31 once the zone offset is added
    for (const char* t : bad) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(DateTime::TryParseBinary(t, out));
        EXPECT_EQ(out.Ticks(), 5);  // untouched
    }
    ASSERT_TRUE(DateTime::TryParseBinary("0", out));
    EXPECT_EQ(out.Ticks(), 0);
    EXPECT_EQ(out.Kind(), DateTimeKind::Unspecified);
}
