#include "json/json_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace lumbra::json {
namespace {

// Decimal digits as an unsigned 64-bit value, or nothing on overflow.
std::optional<std::uint64_t> parse_u64(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Whether a token that std::from_chars found out of range is too large (as
// opposed to too small). Out of range means a magnitude above 1.8e308 or below
// 2.5e-324, so the decimal order of the leading significant digit decides.
bool exceeds_double_range(std::string_view token) {
  if (!token.empty() && token.front() == '-') token.remove_prefix(1);
  const std::size_t e_pos = token.find_first_of("eE");
  const std::string_view mantissa = token.substr(0, e_pos);
  const std::size_t dot = mantissa.find('.');
  const std::string_view integral = mantissa.substr(0, dot);
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);

  std::int64_t order = 0;
  const std::size_t lead = integral.find_first_not_of('0');
  if (lead != std::string_view::npos) {
    order = static_cast<std::int64_t>(integral.size() - lead) - 1;
  } else {
    const std::size_t frac_lead = fraction.find_first_not_of('0');
    if (frac_lead == std::string_view::npos) return false;  // zero is never out of range
    order = -static_cast<std::int64_t>(frac_lead) - 1;
  }

  std::int64_t exponent = 0;
  if (e_pos != std::string_view::npos) {
    std::string_view digits = token.substr(e_pos + 1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
      negative = digits.front() == '-';
      digits.remove_prefix(1);
    }
    // Saturate: any exponent beyond a billion decides the side on its own.
    constexpr std::int64_t kCap = 1'000'000'000;
    for (char c : digits) {
      exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), kCap);
    }
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

}  // namespace

std::optional<Value> number_value(std::string_view token) {
  const bool negative = !token.empty() && token.front() == '-';
  if (token.find_first_of(".eE") == std::string_view::npos) {
    if (const auto magnitude = parse_u64(token.substr(negative ? 1 : 0))) {
      constexpr auto kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      if (!negative) {
        if (*magnitude <= kInt64Max) return Value(static_cast<std::int64_t>(*magnitude));
        return Value(*magnitude);
      }
      // "-0" keeps its sign as a double; the most negative int64 is 2^63.
      if (*magnitude == 0) return Value(-0.0);
      if (*magnitude <= kInt64Max + 1) return Value(static_cast<std::int64_t>(0 - *magnitude));
      return Value(-static_cast<double>(*magnitude));
    }
  }

  double value = 0.0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (exceeds_double_range(token)) return std::nullopt;
    return Value(negative ? -0.0 : 0.0);
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return Value(value);
}

}  // namespace lumbra::json
