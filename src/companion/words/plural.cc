#include "companion/words/plural.h"

namespace lumbra::companion {
namespace {

// CLDR's operand i of a count: its absolute value ("-1 book" reads as one).
std::int64_t whole(std::int64_t count) { return count < 0 ? -count : count; }

// CLDR's "many" of the Romance languages, for a whole number:
// "many: e = 0 and i != 0 and i % 1000000 = 0 and v = 0 or e != 0..5"
// (a million, two millions: "1 000 000 de livres").
bool romance_many(std::int64_t i) { return i != 0 && i % 1000000 == 0; }

}  // namespace

std::string_view plural_name(PluralForm form) {
  switch (form) {
    case PluralForm::Zero: return "zero";
    case PluralForm::One: return "one";
    case PluralForm::Two: return "two";
    case PluralForm::Few: return "few";
    case PluralForm::Many: return "many";
    case PluralForm::Other: break;
  }
  return "other";
}

// en, de, nl: "one: i = 1 and v = 0"; everything else "other".
PluralForm plural_english(std::int64_t count) { return whole(count) == 1 ? PluralForm::One : PluralForm::Other; }
PluralForm plural_german(std::int64_t count) { return plural_english(count); }
PluralForm plural_dutch(std::int64_t count) { return plural_english(count); }

// fr: "one: i = 0,1"; "many: e = 0 and i != 0 and i % 1000000 = 0 and v = 0
// or e != 0..5"; "other".
PluralForm plural_french(std::int64_t count) {
  const std::int64_t i = whole(count);
  if (i == 0 || i == 1) return PluralForm::One;
  return romance_many(i) ? PluralForm::Many : PluralForm::Other;
}

// es: "one: n = 1"; "many: e = 0 and i != 0 and i % 1000000 = 0 and v = 0 or
// e != 0..5"; "other".
PluralForm plural_spanish(std::int64_t count) {
  const std::int64_t i = whole(count);
  if (i == 1) return PluralForm::One;
  return romance_many(i) ? PluralForm::Many : PluralForm::Other;
}

// it: "one: i = 1 and v = 0"; "many: e = 0 and i != 0 and i % 1000000 = 0 and
// v = 0 or e != 0..5"; "other".
PluralForm plural_italian(std::int64_t count) { return plural_spanish(count); }

// pt: "one: i = 0..1"; "many: e = 0 and i != 0 and i % 1000000 = 0 and v = 0
// or e != 0..5"; "other".
PluralForm plural_portuguese(std::int64_t count) { return plural_french(count); }

// pt_PT: "one: i = 1 and v = 0"; "many: e = 0 and i != 0 and i % 1000000 = 0
// and v = 0 or e != 0..5"; "other".
PluralForm plural_portuguese_portugal(std::int64_t count) { return plural_spanish(count); }

// ja: "other" only (no "one": "1冊", "2冊").
PluralForm plural_japanese(std::int64_t) { return PluralForm::Other; }

// pl: "one: i = 1 and v = 0"; "few: v = 0 and i % 10 = 2..4 and i % 100 !=
// 12..14"; "many: v = 0 and i != 1 and i % 10 = 0..1 or v = 0 and i % 10 =
// 5..9 or v = 0 and i % 100 = 12..14"; "other" (fractions only).
PluralForm plural_polish(std::int64_t count) {
  const std::int64_t i = whole(count);
  if (i == 1) return PluralForm::One;
  const std::int64_t ones = i % 10;
  const std::int64_t tens = i % 100;
  if (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14)) return PluralForm::Few;
  return PluralForm::Many;
}

}  // namespace lumbra::companion
