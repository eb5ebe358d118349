// The RFC 3339 date rule on arbitrary bytes, against an independent reading
// of the same grammar whose instant std::chrono computes: both accept the
// same texts, and for those give the same milliseconds.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dates/rfc3339.h"
#include "fuzz_check.h"

namespace {

using namespace std::chrono;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `count` digits from `pos`, giving nothing if one is not a digit or the text ends
// first. Signs and spaces are refused too, so "+5" is no number. Callers ask for at most four
// digits, so the int cannot overflow.
std::optional<int> number_at(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The length test comes first, so the fixed positions below can be indexed directly.
std::optional<std::int64_t> expected_millis(std::string_view text) {
  // "YYYY-MM-DDThh:mm:ss" at fixed positions.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  if (text[10] != 'T' && text[10] != 't' && text[10] != ' ') return std::nullopt;
  const auto y = number_at(text, 0, 4), mo = number_at(text, 5, 2), d = number_at(text, 8, 2);
  const auto h = number_at(text, 11, 2), mi = number_at(text, 14, 2), s = number_at(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // Building the date checks nothing; ok() on the next line refuses 2023-02-29 or month 13.
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Second 60 passes in any minute. It is added as a plain duration, so 23:59:60 becomes 00:00:00
  // of the next day.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;

  std::size_t pos = 19;
  milliseconds fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const std::size_t first = pos;
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    if (pos == first) return std::nullopt;
    int ms = 0;
    // Missing digits count as zero and digits after the third are dropped: ".5" gives 500, ".1239"
    // gives 123. The test on `pos` also keeps the index inside the text.
    for (std::size_t i = first; i < first + 3; ++i) ms = ms * 10 + (i < pos ? text[i] - '0' : 0);
    fraction = milliseconds{ms};
  }

  const std::string_view zone = text.substr(pos);
  minutes offset{0};
  // No zone at all reads as UTC.
  if (!zone.empty() && zone != "Z" && zone != "z") {
    int sign = 0;
    std::string_view rest;
    if (zone.starts_with("+")) {
      sign = 1, rest = zone.substr(1);
    } else if (zone.starts_with("-")) {
      sign = -1, rest = zone.substr(1);
    } else if (zone.starts_with("\xE2\x88\x92")) {  // U+2212 MINUS SIGN
      sign = -1, rest = zone.substr(3);
    } else {
      return std::nullopt;
    }
    if (rest.size() != 5 || rest[2] != ':') return std::nullopt;
    const auto oh = number_at(rest, 0, 2), om = number_at(rest, 3, 2);
    if (!oh || !om || *oh > 23 || *om > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-01:30" is -90 minutes.
    offset = sign * (hours{*oh} + minutes{*om});
  }

  // The written time is local, so its offset is subtracted: 12:00+02:00 is 10:00 UTC.
  const auto instant = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + fraction - offset;
  return instant.time_since_epoch().count();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(lumbra::rfc3339_to_unix_millis(text) == expected_millis(text));
  return 0;
}
