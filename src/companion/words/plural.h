#pragma once
// The plural forms of the languages the catalogue speaks: CLDR's categories
// and, for each language, CLDR's rule that picks one for a count. Counts here
// are whole numbers (books, highlights, minutes), so only the integer part of
// each rule applies (CLDR's operands v = 0, f = t = 0, i = n; e = 0 for a
// number written without an exponent).

#include <cstdint>
#include <string_view>

namespace lumbra::companion {

/// CLDR's plural categories.
enum class PluralForm : std::uint8_t { Zero, One, Two, Few, Many, Other };

/// The form a language uses for a count.
using PluralRule = PluralForm (*)(std::int64_t count);

/// CLDR's name of the category: "zero", "one", ..., "other".
std::string_view plural_name(PluralForm form);

/// The rules, each written from CLDR's plural rules (plurals.xml) for its
/// language; the comment at each definition quotes the rule.
PluralForm plural_english(std::int64_t count);
PluralForm plural_german(std::int64_t count);
PluralForm plural_dutch(std::int64_t count);
PluralForm plural_french(std::int64_t count);
PluralForm plural_spanish(std::int64_t count);
PluralForm plural_italian(std::int64_t count);
PluralForm plural_portuguese(std::int64_t count);           ///< pt (CLDR's "pt" is Brazil's)
PluralForm plural_portuguese_portugal(std::int64_t count);  ///< pt_PT
PluralForm plural_japanese(std::int64_t count);
/// Not a language of the catalogue yet: the rule with most forms among
/// European languages, kept so that the engine is shown to carry it.
PluralForm plural_polish(std::int64_t count);

/// The rule of the language in use (catalogue.h chooses it).
PluralRule plural_rule_in_use();

}  // namespace lumbra::companion
