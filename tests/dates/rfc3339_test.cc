/*
 * Checks the conversion of RFC 3339 text to Unix milliseconds and the reading of the current time
 * in the same unit. Two tables feed one parameterised test that compares the returned optional
 * with the expected one, so acceptance and refusal go through the same line. A second test damages
 * or cuts one valid text byte by byte, and a third brackets the current time between two readings
 * of the system clock.
 */
#include "dates/rfc3339.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace lumbra {
namespace {

// 2024-03-01T10:00:00Z in milliseconds since the epoch.
constexpr std::int64_t kMarch1 = 1709287200000;
// Offsets are subtracted from the written time: 10:00 at +01:00 is 09:00 UTC, hence kMarch1 -
// kHour, and a negative offset adds.
constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kMinute = 60000;

struct DateCase {
  // Becomes the last part of the test's name, so it must be unique within its table and made of
  // letters, digits or underscores.
  std::string label;
  std::string text;
  // Empty means the text must be refused, which keeps a refusal apart from the epoch, whose
  // expected value is 0.
  std::optional<std::int64_t> millis;
};

// GoogleTest prints the parameter of a failed case through this operator instead of dumping its
// bytes.
std::ostream& operator<<(std::ostream& out, const DateCase& c) { return out << c.label << ": " << c.text; }

class Rfc3339Test : public ::testing::TestWithParam<DateCase> {};

TEST_P(Rfc3339Test, ConvertsToUnixMillis) {
  const DateCase& c = GetParam();
  EXPECT_EQ(rfc3339_to_unix_millis(c.text), c.millis);
}

// Digits past the millisecond are floored, and before 1970 that means towards the past:
// 23:59:59.9995 on the last day of 1969 is -0.5 ms and gives -1, while 23:59:59.0001 is -999.9 ms
// and gives -1000. Second 60 counts as the start of the next minute, so 10:59:60 equals 11:00:00.
const DateCase kAccepted[] = {
    {"Utc", "2024-03-01T10:00:00Z", kMarch1},
    {"Epoch", "1970-01-01T00:00:00Z", 0},
    {"SpaceAndPositiveOffset", "2024-03-01 10:00:00+01:00", kMarch1 - kHour},
    {"NegativeOffset", "2024-03-01T10:00:00-01:00", kMarch1 + kHour},
    {"UnicodeMinusOffset", "2024-03-01T10:00:00\u221201:00", kMarch1 + kHour},
    {"NegativeZeroOffset", "2024-03-01T10:00:00-00:00", kMarch1},
    {"LargestPositiveOffset", "2024-03-01T10:00:00+23:59", kMarch1 - 23 * kHour - 59 * kMinute},
    {"LargestNegativeOffset", "2024-03-01T10:00:00-23:59", kMarch1 + 23 * kHour + 59 * kMinute},
    {"OffsetCrossesYear", "2024-01-01T00:30:00+01:00", 1704067200000 - 30 * kMinute},
    {"LowerCaseTAndZ", "2024-03-01t10:00:00z", kMarch1},
    {"MicrosecondsFloored", "2024-03-01T10:00:00.123456Z", kMarch1 + 123},
    {"OneFractionDigit", "2024-03-01T10:00:00.5Z", kMarch1 + 500},
    {"FractionBeyondNineDigits", "2024-03-01T10:00:00.123456789999Z", kMarch1 + 123},
    {"FractionNinesFloored", "2024-03-01T10:00:00.99999999999999Z", kMarch1 + 999},
    {"FractionWithOffset", "2024-03-01T11:00:00.250+01:00", kMarch1 + 250},
    {"LeapDay", "2024-02-29T00:00:00Z", 1709164800000},
    {"LeapDayOfCentury400", "2000-02-29T12:00:00Z", 951825600000},
    {"LeapSecondRollsIntoNextMinute", "2024-03-01T10:59:60Z", kMarch1 + kHour},
    {"LeapSecondRollsIntoNextYear", "2023-12-31T23:59:60Z", 1704067200000},
    {"PreEpochWholeSecond", "1969-12-31T23:59:59Z", -1000},
    {"PreEpochFractionFlooredTowardPast", "1969-12-31T23:59:59.9995Z", -1},
    {"PreEpochSmallFraction", "1969-12-31T23:59:59.0001Z", -1000},
    {"PreEpochOffsetMovesPastEpoch", "1970-01-01T00:30:00+01:00", -30 * kMinute},
    {"FirstYear", "0001-01-01T00:00:00Z", -62135596800000},
    {"LastInstant", "9999-12-31T23:59:59.999Z", 253402300799999},
    // The e-reader stores creation times in UTC without a zone designator.
    {"NoZoneIsUtc", "2024-03-01T10:00:00", kMarch1},
    {"NoZoneWithFraction", "2024-03-01T10:00:00.000", kMarch1},
    {"NoZoneDeviceMillis", "2025-02-04T17:16:33.795", 1738689393795},
    {"NoZoneSevenFractionDigits", "2018-03-22T00:00:00.0000000", 1521676800000},
    {"NoZoneFractionFloored", "2024-12-15T21:53:12.9999999", 1734299592999},
    {"NoZoneWithSpace", "2024-03-01 10:00:00", kMarch1},
};

// Several rows sit one step past an accepted one: offset 24:00 against 23:59, second 61 against
// 60. TruncatedUnicodeMinus holds two of the three UTF-8 bytes of U+2212; its literal is split
// because the digits after \x88 would otherwise be read as part of the escape.
const DateCase kRejected[] = {
    {"Empty", "", std::nullopt},
    {"DateOnly", "2024-03-01", std::nullopt},
    {"NoSeconds", "2024-03-01T10:00Z", std::nullopt},
    {"NoZoneDotWithoutDigits", "2024-03-01T10:00:00.", std::nullopt},
    {"NoZoneTrailingSpace", "2024-03-01T10:00:00 ", std::nullopt},
    {"NoZoneTrailingText", "2024-03-01T10:00:00.000x", std::nullopt},
    {"NoZoneHour24", "2024-03-01T24:00:00", std::nullopt},
    {"NoZoneImpossibleDate", "2025-02-30T10:00:00", std::nullopt},
    {"OffsetWithoutColon", "2024-03-01T10:00:00+0100", std::nullopt},
    {"OffsetHoursOnly", "2024-03-01T10:00:00+01", std::nullopt},
    {"OffsetOf24Hours", "2024-03-01T10:00:00+24:00", std::nullopt},
    {"NegativeOffsetOf24Hours", "2024-03-01T10:00:00-24:00", std::nullopt},
    {"OffsetMinutes60", "2024-03-01T10:00:00+01:60", std::nullopt},
    {"TruncatedUnicodeMinus", "2024-03-01T10:00:00\xe2\x88" "01:00", std::nullopt},
    {"TwoZones", "2024-03-01T10:00:00Z+01:00", std::nullopt},
    {"TrailingSpace", "2024-03-01T10:00:00Z ", std::nullopt},
    {"TrailingTextAfterOffset", "2024-03-01T10:00:00+01:00x", std::nullopt},
    {"LeadingSpace", " 2024-03-01T10:00:00Z", std::nullopt},
    {"DotWithoutDigits", "2024-03-01T10:00:00.Z", std::nullopt},
    {"CommaFraction", "2024-03-01T10:00:00,5Z", std::nullopt},
    {"NotALeapYear", "2023-02-29T00:00:00Z", std::nullopt},
    {"CenturyNotALeapYear", "1900-02-29T00:00:00Z", std::nullopt},
    {"February30", "2024-02-30T00:00:00Z", std::nullopt},
    {"April31", "2024-04-31T00:00:00Z", std::nullopt},
    {"Month13", "2024-13-01T00:00:00Z", std::nullopt},
    {"Month0", "2024-00-01T00:00:00Z", std::nullopt},
    {"Day0", "2024-03-00T00:00:00Z", std::nullopt},
    {"Hour24", "2024-03-01T24:00:00Z", std::nullopt},
    {"Minute60", "2024-03-01T10:60:00Z", std::nullopt},
    {"Second61", "2024-03-01T10:00:61Z", std::nullopt},
    {"LetterInHour", "2024-03-01T1O:00:00Z", std::nullopt},
    {"SignInYear", "+024-03-01T10:00:00Z", std::nullopt},
    {"NegativeYear", "-2024-03-01T10:00:00Z", std::nullopt},
    {"SignInMonth", "2024-+3-01T10:00:00Z", std::nullopt},
    {"SlashSeparators", "2024/03/01T10:00:00Z", std::nullopt},
    {"UnderscoreSeparator", "2024-03-01_10:00:00Z", std::nullopt},
    {"TwoSpaces", "2024-03-01  10:00:00Z", std::nullopt},
    {"ShortFields", "2024-3-1T10:00:00Z", std::nullopt},
};

std::string case_name(const ::testing::TestParamInfo<DateCase>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(Accepted, Rfc3339Test, ::testing::ValuesIn(kAccepted), case_name);
INSTANTIATE_TEST_SUITE_P(Rejected, Rfc3339Test, ::testing::ValuesIn(kRejected), case_name);

// The fixed part is read by position: a byte out of place anywhere in it, or
// a text cut anywhere short of it, is no date; what follows it still counts.
TEST(Rfc3339FixedPart, EveryPositionIsChecked) {
  const std::string valid = "2024-03-01T10:00:00.250+01:00";
  // The undamaged text has to be accepted first, or the refusals below would prove nothing.
  ASSERT_EQ(rfc3339_to_unix_millis(valid), kMarch1 - kHour + 250);
  for (std::size_t at = 0; at < 19; ++at) {
    for (const char stray : {'x', '/', ':', '-', 'T', '\0'}) {  // '/' and ':' border the digits
      std::string text = valid;
      // Where the byte already equals the stray one, such as '-' at index 4, the text would stay
      // valid.
      if (text[at] == stray) continue;
      text[at] = stray;
      EXPECT_EQ(rfc3339_to_unix_millis(text), std::nullopt) << text;
    }
  }
  for (std::size_t length = 0; length < valid.size(); ++length) {
    const std::string cut = valid.substr(0, length);
    // Nineteen bytes end after the seconds, and 21 to 23 add a dot with one to three digits.
    // Length 20 ends on the bare dot and 24 to 28 end inside the offset, so those are refused.
    const bool whole = length == 19 || length == 21 || length == 22 || length == 23;  // no zone: UTC
    EXPECT_EQ(rfc3339_to_unix_millis(cut).has_value(), whole) << cut;
  }
}

TEST(UnixMillisNow, LiesBetweenSystemClockReadingsInSeconds) {
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
  const std::int64_t now = unix_millis_now();
  // std::time drops the part of a second, so one second is added to get an upper bound: at 100.9 s
  // both readings give 100, and 100900 has to lie from 100000 up to, but not including, 101000.
  const std::int64_t after = (static_cast<std::int64_t>(std::time(nullptr)) + 1) * 1000;
  EXPECT_LE(before, now);
  EXPECT_LT(now, after);
}

}  // namespace
}  // namespace lumbra
