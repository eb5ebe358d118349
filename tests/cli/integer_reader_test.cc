/*
 * Checks the reading of decimal text into a signed 64-bit integer, for the value as well as for
 * the exact wording of the error. Each case pairs a text with the whole expected result, so one
 * test body serves the accepted and the rejected texts alike. The cases gather around the ends of
 * the range, signs and stray characters.
 */
#include "cli/integer_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

namespace lumbra::cli {
namespace {

struct IntegerCase {
  std::string text;
  Result<std::int64_t> expected;
};

// The quotes keep an empty text and the blanks of " 12" and "12 " visible when GoogleTest prints a
// case.
std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  return out << "'" << c.text << "'";
}

class ReadInt64Test : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInt64Test, ValueOrReason) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(read_int64(c.text), c.expected);
}

constexpr std::int64_t kMax = 9223372036854775807;
// Written as a subtraction because 9223372036854775808 does not fit in the type, so it cannot be
// negated as a literal.
constexpr std::int64_t kMin = -kMax - 1;
const std::string kEmpty = "cannot parse integer from empty string";
const std::string kInvalid = "invalid digit found in string";
const std::string kTooLarge = "number too large to fit in target type";
const std::string kTooSmall = "number too small to fit in target type";

// Leading zeros must not count towards overflow: 29 digits still give 1. The magnitude of kMin is
// one more than kMax, so a reader that builds the positive number first and then negates it would
// fail there.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadInt64Test,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"-0", 0}, IntegerCase{"+0", 0},
                      IntegerCase{"12", 12}, IntegerCase{"+3", 3}, IntegerCase{"-3", -3},
                      IntegerCase{"007", 7},
                      IntegerCase{"00000000000000000000000000001", 1},
                      IntegerCase{"9223372036854775807", kMax},
                      IntegerCase{"+9223372036854775807", kMax},
                      IntegerCase{"-9223372036854775808", kMin},
                      IntegerCase{"922337203685477580", 922337203685477580},
                      IntegerCase{"-922337203685477580", -922337203685477580}),
    test_names::NameByText<&IntegerCase::text>{});

// A lone sign is an invalid digit, not an empty text. With kMax / 10 = 922337203685477580, the
// text ending in 808 overflows only when its last digit 8 is added, while the one ending in 810
// already does so when 922337203685477581 is multiplied by ten. In the last case the "x" after an
// overflowing number decides the error, so the reader may not report "too large" before it has
// seen the remaining characters.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ReadInt64Test,
    ::testing::Values(IntegerCase{"", fail(kEmpty)}, IntegerCase{"+", fail(kInvalid)},
                      IntegerCase{"-", fail(kInvalid)}, IntegerCase{"12x", fail(kInvalid)},
                      IntegerCase{"x12", fail(kInvalid)}, IntegerCase{" 12", fail(kInvalid)},
                      IntegerCase{"12 ", fail(kInvalid)}, IntegerCase{"+-3", fail(kInvalid)},
                      IntegerCase{"--3", fail(kInvalid)}, IntegerCase{"1_000", fail(kInvalid)},
                      IntegerCase{"1.0", fail(kInvalid)}, IntegerCase{"0x10", fail(kInvalid)},
                      IntegerCase{"\xD9\xA1\xD9\xA2", fail(kInvalid)},  // Arabic-Indic digits
                      IntegerCase{"9223372036854775808", fail(kTooLarge)},
                      IntegerCase{"9223372036854775810", fail(kTooLarge)},
                      IntegerCase{"99999999999999999999", fail(kTooLarge)},
                      IntegerCase{"-9223372036854775809", fail(kTooSmall)},
                      IntegerCase{"-99999999999999999999", fail(kTooSmall)},
                      IntegerCase{"99999999999999999999x", fail(kInvalid)}),
    test_names::NameByText<&IntegerCase::text>{});

}  // namespace
}  // namespace lumbra::cli
