#pragma once
// Calendar and clock: the current time and RFC 3339 date-time texts, both as
// milliseconds since 1970-01-01T00:00:00Z.

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumbra {

/// Reads an RFC 3339 date-time: "YYYY-MM-DD", then "T", "t" or one space, then
/// "hh:mm:ss" (second 60 counts as second 0 of the next minute), an optional
/// "." with one or more fraction digits (those after the ninth are ignored),
/// and at most one zone designator ending the text: "Z", "z", or a sign
/// ("+", "-" or U+2212) with "hh:mm" below 24 hours. A text without a zone
/// designator is UTC, as the e-reader writes it. The date must exist.
/// Yields the instant (local time minus offset) floored to whole milliseconds
/// toward the past, or nothing for any other text.
std::optional<std::int64_t> rfc3339_to_unix_millis(std::string_view text);

/// The system clock's current time, floored to whole milliseconds.
std::int64_t unix_millis_now();

}  // namespace lumbra
