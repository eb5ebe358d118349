#pragma once
// One sentence of the catalogue of what the reader is told (the families are
// the sentences_*.h headers): a template whose count of "{}" placeholders is
// part of its type, checked when the catalogue is compiled, and filled with
// exactly that many words.
//
// Why the count is in the type: a template that lost or gained a "{}" (an
// edit, or one day a translation) would otherwise drop a word or print "{}"
// to the reader without any test noticing. Here it does not compile.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fill.h"

namespace lumbra::companion {

/// The number of "{}" placeholders in `text`.
consteval std::size_t placeholders_in(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
  return count;
}

namespace detail {
// Not constexpr on purpose: reaching it while the catalogue is compiled
// stops the build, and its name says why.
void sentence_has_another_number_of_placeholders_than_its_type_says();
}  // namespace detail

/// A template with `Holes` placeholders, made only from a literal while
/// compiling. A sentence without placeholders reads as its text.
template <std::size_t Holes>
struct Sentence {
  consteval Sentence(const char* literal) : text(literal) {  // NOLINT: made from literals in the catalogue
    if (placeholders_in(text) != Holes) detail::sentence_has_another_number_of_placeholders_than_its_type_says();
  }
  constexpr operator std::string_view() const  // NOLINT: a plain sentence is its text
    requires(Holes == 0)
  {
    return text;
  }

  std::string_view text;
};

/// A sentence whose words change with a count ("1 book is", "2 books are"):
/// both forms are whole templates, so that a language with other forms
/// needs no English glue in the code.
template <std::size_t Holes>
struct Counted {
  Sentence<Holes> one;   ///< for a count of exactly 1
  Sentence<Holes> many;  ///< for every other count, 0 included

  constexpr const Sentence<Holes>& of(std::int64_t count) const { return count == 1 ? one : many; }
};

/// "{} book" / "{} books" filled with `count`: "1 book", "3 books".
inline std::string counted(const Counted<1>& noun, std::int64_t count);

}  // namespace lumbra::companion

namespace lumbra {

/// The sentence filled with its words, one per placeholder: a call with
/// more or fewer words than the template has placeholders does not compile.
/// (Beside lumbra::fill, so that both are found from any namespace below.)
template <std::size_t Holes>
std::string fill(const companion::Sentence<Holes>& sentence, const std::string_view (&words)[Holes]) {
  std::string out;
  std::size_t from = 0;
  for (const std::string_view word : words) {
    const std::size_t hole = sentence.text.find("{}", from);
    out.append(sentence.text.substr(from, hole - from));
    out.append(word);
    from = hole + 2;
  }
  out.append(sentence.text.substr(from));
  return out;
}

}  // namespace lumbra

namespace lumbra::companion {

inline std::string counted(const Counted<1>& noun, std::int64_t count) {
  return fill(noun.of(count), {std::to_string(count)});
}

}  // namespace lumbra::companion
