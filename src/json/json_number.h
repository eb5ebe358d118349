#pragma once
// The value of a JSON number token: integers that fit 64 bits keep an integer
// kind, everything else becomes the correctly rounded nearest double.

#include <optional>
#include <string_view>

#include "json/json_value.h"

namespace lumbra::json {

/// `token` must follow the JSON number grammar. Non-negative integers give
/// int64, or uint64 above the int64 range; negative ones int64; "-0" gives the
/// double -0.0; fractions, exponents and integers beyond 64 bits give a double,
/// values too small for a double giving a zero of the same sign. Nothing when
/// the magnitude is too large for a double.
std::optional<Value> number_value(std::string_view token);

}  // namespace lumbra::json
