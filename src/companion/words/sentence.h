#pragma once
// One sentence of the catalogue of what the reader is told (the families are
// the sentences_*.h headers): a template with numbered holes "{1}" ... "{N}",
// N part of its type and checked when the catalogue is compiled, filled with
// exactly N words; and the sentences whose words change with a count, one
// template per plural form of the language (CLDR's categories).
//
// Why the holes are numbered and checked: a translation puts the words in
// the order its language needs ("am {2} um {1}"), and a template that lost,
// gained or misnumbered a hole (an edit, a translation) would otherwise drop
// a word or print "{}" to the reader without any test noticing. Here it does
// not compile.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fill.h"
#include "companion/words/plural.h"

namespace lumbra::companion {

/// Whether `text` holds the holes "{1}" ... "{holes}", each at least once,
/// and no other hole: no "{0}", no "{N+1}", no unnumbered "{}". A brace not
/// followed by digits and "}" is text.
consteval bool holes_are_one_to(std::string_view text, std::size_t holes) {
  bool seen[10] = {};
  if (holes > 9) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '{') continue;
    if (at + 1 < text.size() && text[at + 1] == '}') return false;  // "{}": the old, unnumbered hole
    std::size_t end = at + 1;
    std::size_t number = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
    }
    if (end == at + 1 || end >= text.size() || text[end] != '}') continue;  // a brace of the text
    if (number == 0 || number > holes) return false;
    seen[number] = true;
    at = end;
  }
  for (std::size_t number = 1; number <= holes; ++number) {
    if (!seen[number]) return false;
  }
  return true;
}

namespace detail {
// Not constexpr on purpose: reaching it while the catalogue is compiled
// stops the build, and its name says why.
void sentence_holes_are_not_one_to_the_number_its_type_says();
}  // namespace detail

/// A template with the holes {1} ... {Holes}, made only from a literal while
/// compiling. A sentence without holes reads as its text.
template <std::size_t Holes>
struct Sentence {
  consteval Sentence(const char* literal) : text(literal) {  // NOLINT: made from literals in the catalogue
    if (!holes_are_one_to(text, Holes)) detail::sentence_holes_are_not_one_to_the_number_its_type_says();
  }
  /// The plural form a language does not have (Counted's default).
  static consteval Sentence absent() { return Sentence(); }
  constexpr bool present() const { return text.data() != nullptr; }

  constexpr operator std::string_view() const  // NOLINT: a plain sentence is its text
    requires(Holes == 0)
  {
    return text;
  }

  std::string_view text;

 private:
  consteval Sentence() = default;
};

/// A sentence whose words change with a count: one whole template per plural
/// form of CLDR ("1 book is", "2 books are"; French "0 livre", Polish
/// "2 książki", "5 książek"). A language writes the forms its plural rule
/// (plural.h) gives and no other; the catalogue's table test checks that
/// each language has exactly those.
template <std::size_t Holes>
struct Counted {
  Sentence<Holes> zero = Sentence<Holes>::absent();
  Sentence<Holes> one = Sentence<Holes>::absent();
  Sentence<Holes> two = Sentence<Holes>::absent();
  Sentence<Holes> few = Sentence<Holes>::absent();
  Sentence<Holes> many = Sentence<Holes>::absent();
  Sentence<Holes> other = Sentence<Holes>::absent();

  constexpr const Sentence<Holes>& form(PluralForm which) const {
    switch (which) {
      case PluralForm::Zero: return zero;
      case PluralForm::One: return one;
      case PluralForm::Two: return two;
      case PluralForm::Few: return few;
      case PluralForm::Many: return many;
      case PluralForm::Other: break;
    }
    return other;
  }
  /// The form for `count` by `rule`; "other" should the language lack it.
  constexpr const Sentence<Holes>& of(std::int64_t count, PluralRule rule) const {
    const Sentence<Holes>& chosen = form(rule(count));
    return chosen.present() ? chosen : other;
  }
  /// The form for `count` by the rule of the language in use.
  const Sentence<Holes>& of(std::int64_t count) const { return of(count, plural_rule_in_use()); }
};

}  // namespace lumbra::companion

namespace lumbra {

/// The sentence filled with its words: {k} becomes words[k - 1], wherever
/// the template puts it. A call with more or fewer words than the template
/// has holes does not compile. A word that holds "{1}" (a title, a server's
/// message) is written as it is, never filled in its turn.
/// (Beside lumbra::fill, so that both are found from any namespace below.)
template <std::size_t Holes>
std::string fill(const companion::Sentence<Holes>& sentence, const std::string_view (&words)[Holes]) {
  const std::string_view text = sentence.text;
  std::string out;
  // Room for the template and each word once, made at once (a log names a
  // thousand books with a sentence each); a word used twice grows it once more.
  std::size_t room = text.size();
  for (const std::string_view word : words) room += word.size();
  out.reserve(room);
  std::size_t from = 0;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    std::size_t end = at + 1;
    std::size_t number = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
    }
    if (end == at + 1 || end >= text.size() || text[end] != '}' || number == 0 || number > Holes) continue;
    out.append(text.substr(from, at - from));
    out.append(words[number - 1]);
    from = end + 1;
    at = end;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace lumbra

namespace lumbra::companion {

/// The counted sentence of one hole filled with `count`: "1 book", "3 books",
/// the form chosen by the rule of the language in use.
inline std::string counted(const Counted<1>& noun, std::int64_t count) {
  return fill(noun.of(count), {std::to_string(count)});
}

/// The same by the rule of a given language (the catalogue's tests).
inline std::string counted(const Counted<1>& noun, std::int64_t count, PluralRule rule) {
  return fill(noun.of(count, rule), {std::to_string(count)});
}

}  // namespace lumbra::companion
