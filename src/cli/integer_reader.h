#pragma once
// Reading a signed 64-bit decimal integer from an option value: an optional
// leading "+" or "-" followed by ASCII digits, nothing else.

#include <cstdint>
#include <string_view>

#include "common/result.h"

namespace lumbra::cli {

/// The value of `text`, or one of the reasons "cannot parse integer from empty
/// string", "invalid digit found in string" (any other character, or a sign
/// alone), "number too large to fit in target type" and "number too small to
/// fit in target type". A stray character wins over the range: "99999999999999999999x"
/// is an invalid digit, not an overflow.
Result<std::int64_t> read_int64(std::string_view text);

}  // namespace lumbra::cli
