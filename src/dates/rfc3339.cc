#include "dates/rfc3339.h"

#include <chrono>

namespace lumbra {
namespace {

// The number written by the `count` bytes at `p`, or -1 when one of them
// is not an ASCII digit.
int number_at(const char* p, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(p[i])) - unsigned{'0'};
    if (digit > 9) return -1;
    value = value * 10 + static_cast<int>(digit);
  }
  return value;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

/// Days from 1970-01-01 to the given proleptic Gregorian date.
std::int64_t days_from_civil(int year, int month, int day) {
  // Counting years from March moves the leap day to the end of the year.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t year_of_era = y - era * 400;
  const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

}  // namespace

// The fixed part, "YYYY-MM-DDTHH:MM:SS", is read by position (it is on every
// highlight of a sync, twice), then what may follow it.
std::optional<std::int64_t> rfc3339_to_unix_millis(std::string_view text) {
  constexpr std::size_t kFixed = 19;
  if (text.size() < kFixed) return std::nullopt;
  const char* const s = text.data();
  const int year = number_at(s, 4);
  const int month = number_at(s + 5, 2);
  if (year < 0 || s[4] != '-' || month < 1 || month > 12 || s[7] != '-') return std::nullopt;
  const int day = number_at(s + 8, 2);
  if (day < 1 || day > days_in_month(year, month)) return std::nullopt;
  if (s[10] != 'T' && s[10] != 't' && s[10] != ' ') return std::nullopt;
  const int hour = number_at(s + 11, 2);
  const int minute = number_at(s + 14, 2);
  const int second = number_at(s + 17, 2);
  if (hour < 0 || hour > 23 || s[13] != ':' || minute < 0 || minute > 59 || s[16] != ':' || second < 0 ||
      second > 60) {
    return std::nullopt;
  }
  std::size_t at = kFixed;

  // Only the first three fraction digits can change a floored millisecond
  // count; the fraction is never negative, so truncating it floors the whole
  // instant even before 1970.
  int millis = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (at == text.size() || !is_digit(text[at])) return std::nullopt;
    int scale = 100;
    for (; at < text.size() && is_digit(text[at]); ++at) {
      millis += (text[at] - '0') * scale;
      scale /= 10;
    }
  }

  // No zone designator at all: the e-reader writes its creation times in UTC
  // this way.
  int offset_seconds = 0;
  const std::string_view zone = text.substr(at);
  if (zone.empty() || zone == "Z" || zone == "z") {
  } else {
    int sign = 0;
    std::string_view offset;
    if (zone.starts_with('+')) {
      sign = 1;
      offset = zone.substr(1);
    } else if (zone.starts_with('-')) {
      sign = -1;
      offset = zone.substr(1);
    } else if (zone.starts_with("\u2212")) {
      sign = -1;
      offset = zone.substr(std::string_view("\u2212").size());
    } else {
      return std::nullopt;
    }
    if (offset.size() != 5 || offset[2] != ':') return std::nullopt;
    const int offset_hours = number_at(offset.data(), 2);
    const int offset_minutes = number_at(offset.data() + 3, 2);
    if (offset_hours < 0 || offset_hours > 23 || offset_minutes < 0 || offset_minutes > 59) return std::nullopt;
    offset_seconds = sign * (offset_hours * 3600 + offset_minutes * 60);
  }

  // Second 60 simply carries into the next minute (and day, and year).
  const std::int64_t seconds = days_from_civil(year, month, day) * 86400 + std::int64_t{hour} * 3600 +
                               std::int64_t{minute} * 60 + second - offset_seconds;
  return seconds * 1000 + millis;
}

std::int64_t unix_millis_now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::milliseconds>(now).count();
}

}  // namespace lumbra
