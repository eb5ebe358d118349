/*
 * Converts an option value to a signed 64-bit number in two passes: the first checks the
 * characters, the second accumulates the value and checks the range before each step.
 */
#include "cli/integer_reader.h"

#include <algorithm>
#include <limits>

namespace lumbra::cli {

Result<std::int64_t> read_int64(std::string_view text) {
  if (text.empty()) return fail("cannot parse integer from empty string");
  const bool negative = text.front() == '-';
  std::string_view digits = text;
  if (text.front() == '+' || text.front() == '-') digits.remove_prefix(1);
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_digit)) {
    return fail("invalid digit found in string");
  }

  // Accumulating towards the sign of the result lets the most negative value
  // through without ever overflowing an intermediate.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (const char c : digits) {
    const int digit = c - '0';
    if (negative) {
      // Division truncates towards zero, which makes the bound exact. With -922337203685477580 so
      // far, a digit 8 passes and gives the minimum, while a digit 9 moves the bound to
      // -922337203685477579 and is rejected.
      if (value < (kMin + digit) / 10) return fail("number too small to fit in target type");
      value = value * 10 - digit;
    } else {
      if (value > (kMax - digit) / 10) return fail("number too large to fit in target type");
      value = value * 10 + digit;
    }
  }
  return value;
}

}  // namespace lumbra::cli
