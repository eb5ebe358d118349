#include "dates/rfc3339.h"

#include <chrono>

namespace lumbra {
namespace {

/// Cursor over the text; every reader consumes only on success.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool at_end() const { return pos_ == text_.size(); }

  /// Reads exactly `count` ASCII digits as a number.
  std::optional<int> digits(std::size_t count) {
    if (text_.size() - pos_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const char c = text_[pos_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    return value;
  }

  bool literal(std::string_view expected) {
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }

  bool peek_digit() const {
    return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9';
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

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

std::optional<std::int64_t> rfc3339_to_unix_millis(std::string_view text) {
  Scanner in(text);

  const auto year = in.digits(4);
  if (!year || !in.literal("-")) return std::nullopt;
  const auto month = in.digits(2);
  if (!month || *month < 1 || *month > 12 || !in.literal("-")) return std::nullopt;
  const auto day = in.digits(2);
  if (!day || *day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  if (!in.literal("T") && !in.literal("t") && !in.literal(" ")) return std::nullopt;

  const auto hour = in.digits(2);
  if (!hour || *hour > 23 || !in.literal(":")) return std::nullopt;
  const auto minute = in.digits(2);
  if (!minute || *minute > 59 || !in.literal(":")) return std::nullopt;
  const auto second = in.digits(2);
  if (!second || *second > 60) return std::nullopt;

  // Only the first three fraction digits can change a floored millisecond
  // count; the fraction is never negative, so truncating it floors the whole
  // instant even before 1970.
  int millis = 0;
  if (in.literal(".")) {
    if (!in.peek_digit()) return std::nullopt;
    int scale = 100;
    while (in.peek_digit()) {
      const int digit = *in.digits(1);
      millis += digit * scale;
      scale /= 10;
    }
  }

  // No zone designator at all: the e-reader writes its creation times in UTC
  // this way.
  int offset_seconds = 0;
  if (in.at_end()) {
  } else if (!in.literal("Z") && !in.literal("z")) {
    int sign = 0;
    if (in.literal("+")) {
      sign = 1;
    } else if (in.literal("-") || in.literal("\u2212")) {
      sign = -1;
    } else {
      return std::nullopt;
    }
    const auto offset_hours = in.digits(2);
    if (!offset_hours || *offset_hours > 23 || !in.literal(":")) return std::nullopt;
    const auto offset_minutes = in.digits(2);
    if (!offset_minutes || *offset_minutes > 59) return std::nullopt;
    offset_seconds = sign * (*offset_hours * 3600 + *offset_minutes * 60);
  }
  if (!in.at_end()) return std::nullopt;

  // Second 60 simply carries into the next minute (and day, and year).
  const std::int64_t seconds = days_from_civil(*year, *month, *day) * 86400 +
                               std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 +
                               *second - offset_seconds;
  return seconds * 1000 + millis;
}

std::int64_t unix_millis_now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::milliseconds>(now).count();
}

}  // namespace lumbra
