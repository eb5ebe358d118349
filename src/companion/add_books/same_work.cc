#include "companion/add_books/same_work.h"

#include <utf8proc.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>

#include "common/ascii.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// --- Unicode text, by utf8proc -------------------------------------------------

struct FreeMapped {
  void operator()(utf8proc_uint8_t* text) const { std::free(text); }
};

// Double quotation marks and the low single ones, which utf8proc's lumping
// leaves as they are, as their plain ASCII forms.
utf8proc_int32_t plain_quote(utf8proc_int32_t c, void*) {
  switch (c) {
    case 0x201A: case 0x201B: case 0x2039: case 0x203A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x00AB: case 0x00BB: return '"';
    default: return c;
  }
}

// `text` mapped by utf8proc with `options` (spaces, apostrophes, dashes and
// quotes plain as well); text that is not UTF-8 is first decoded lossily,
// so that it still compares with itself.
std::string mapped(std::string_view text, utf8proc_option_t options) {
  const std::string valid = utf8::is_valid(text) ? std::string(text) : utf8::decode_lossy(text);
  utf8proc_uint8_t* out = nullptr;
  const auto options_used = static_cast<utf8proc_option_t>(options | UTF8PROC_STABLE | UTF8PROC_LUMP);
  const utf8proc_ssize_t length =
      utf8proc_map_custom(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                          static_cast<utf8proc_ssize_t>(valid.size()), &out, options_used, plain_quote, nullptr);
  const std::unique_ptr<utf8proc_uint8_t, FreeMapped> owned(out);
  if (length < 0 || out == nullptr) return valid;  // out of memory: compared as it is
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

constexpr auto kCompared =
    static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_IGNORE);
constexpr auto kSearched = static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE);

// Whether code point `c` reads as a space between words: ASCII other than
// letters and digits, and every Unicode punctuation, space, separator and
// control.
bool separates(utf8proc_int32_t c) {
  if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  switch (utf8proc_category(c)) {
    case UTF8PROC_CATEGORY_PC: case UTF8PROC_CATEGORY_PD: case UTF8PROC_CATEGORY_PS: case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI: case UTF8PROC_CATEGORY_PF: case UTF8PROC_CATEGORY_PO: case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL: case UTF8PROC_CATEGORY_ZP: case UTF8PROC_CATEGORY_CC:
      return true;
    default: return false;
  }
}

// Words of `text` (already mapped) joined by one space.
std::string words_of(std::string_view text) {
  std::string form;
  bool space = false;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &c);
    if (used <= 0) break;  // mapped text is UTF-8: not reached
    if (separates(c)) {
      space = true;
    } else {
      if (space && !form.empty()) form += ' ';
      space = false;
      form.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(used));
    }
    bytes += used;
    left -= used;
  }
  return form;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The markers stores add to a title, as compare forms.
constexpr std::array<std::string_view, 17> kEditionMarkers = {
    "kobo edition", "kobo ebook",     "kobo e book",     "kindle edition",   "kindle ebook", "nook edition",
    "nook book",    "ebook",          "e book",          "ebook edition",    "e book edition", "epub",
    "epub edition", "digital edition", "electronic edition", "kobo",          "kepub"};

// `text` (mapped, spaces plain) without a trailing "(marker)" or "[marker]",
// or as it is.
std::string_view without_marker(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || (text.back() != ')' && text.back() != ']')) return text;
  const std::size_t open = text.find_last_of(text.back() == ')' ? '(' : '[');
  if (open == std::string_view::npos) return text;
  const std::string marker = words_of(mapped(text.substr(open + 1, text.size() - open - 2), kCompared));
  for (const std::string_view known : kEditionMarkers) {
    if (marker == known) {
      const std::string_view rest = trimmed(text.substr(0, open));
      return words_of(mapped(rest, kCompared)).empty() ? text : rest;
    }
  }
  return text;
}

// Spaces squeezed: one between words, none around.
std::string squeezed(std::string_view text) {
  std::string out;
  for (const char c : trimmed(text)) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// --- ISBNs -----------------------------------------------------------------------

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit(char c) { return c - '0'; }

bool valid_isbn10(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    const char c = digits[i];
    int value = 0;
    if (is_digit(c)) value = digit(c);
    else if (i == 9 && c == 'X') value = 10;
    else return false;
    sum += static_cast<int>(10 - i) * value;
  }
  return sum % 11 == 0;
}

char isbn13_check(std::string_view first12) {
  int sum = 0;
  for (std::size_t i = 0; i < 12; ++i) sum += digit(first12[i]) * (i % 2 == 0 ? 1 : 3);
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

bool valid_isbn13(std::string_view digits) {
  for (const char c : digits) {
    if (!is_digit(c)) return false;
  }
  return isbn13_check(digits.substr(0, 12)) == digits[12];
}

// The prefixes written before an ISBN, longest first, in lower case: each
// may be followed by a colon and spaces.
constexpr std::array<std::string_view, 6> kIsbnPrefixes = {"urn:isbn:", "isbn-13", "isbn-10", "isbn13", "isbn10",
                                                           "isbn"};

std::string_view without_isbn_prefix(std::string_view text) {
  text = trimmed(text);
  for (const std::string_view prefix : kIsbnPrefixes) {
    if (text.size() < prefix.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < prefix.size() && same; ++i) same = ascii_lower(text[i]) == prefix[i];
    if (!same) continue;
    text.remove_prefix(prefix.size());
    text = trimmed(text);
    if (!text.empty() && text.front() == ':') text.remove_prefix(1);
    return trimmed(text);
  }
  return text;
}

}  // namespace

std::optional<std::string> normal_isbn(std::string_view text) {
  // NFKC makes full-width digits and letters ASCII, and the lumping makes
  // every dash "-" and every space " ".
  const std::string plain = mapped(text, static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_COMPAT));
  std::string digits;
  for (const char c : without_isbn_prefix(plain)) {
    if (c == '-' || c == ' ') continue;
    if (!is_digit(c) && c != 'x' && c != 'X') return std::nullopt;
    digits += c == 'x' ? 'X' : c;
  }
  if (digits.size() == 10 && valid_isbn10(digits)) {
    const std::string first12 = "978" + digits.substr(0, 9);
    return first12 + isbn13_check(first12);
  }
  if (digits.size() == 13 && valid_isbn13(digits)) return digits;
  return std::nullopt;
}

std::string compare_form(std::string_view text) { return words_of(mapped(text, kCompared)); }

std::string title_form(std::string_view title) {
  return compare_form(without_marker(mapped(title, kSearched)));
}

std::string plain_search_title(std::string_view title) {
  const std::string plain = mapped(title, kSearched);
  std::string search = squeezed(without_marker(plain));
  if (const std::size_t colon = search.find(": "); colon != std::string::npos && colon > 0) {
    search = squeezed(search.substr(0, colon));
  }
  return search == squeezed(title) ? std::string() : search;
}

std::vector<std::string> search_queries(const ReaderBook& book) {
  std::vector<std::string> queries;
  const auto add = [&](std::string query) {
    if (query.empty()) return;
    for (const std::string& asked : queries) {
      if (asked == query) return;
    }
    queries.push_back(std::move(query));
  };
  if (auto isbn = normal_isbn(book.isbn)) add(*isbn);
  const std::string typed = squeezed(book.title);
  add(typed);
  std::string plain = plain_search_title(book.title);
  if (plain.empty()) plain = typed;
  add(plain);
  std::string typographic;
  for (const char c : plain) typographic += c == '\'' ? std::string("\u2019") : std::string(1, c);
  add(typographic);
  return queries;
}

bool same_author(std::string_view a, std::string_view b) {
  const std::string form_a = compare_form(a), form_b = compare_form(b);
  if (form_a.empty() || form_b.empty()) return false;
  if (form_a == form_b) return true;
  // "Herbert, Frank" is "Frank Herbert"; several commas are a list of
  // people or a suffix ("King, Jr."), not turned round.
  const auto turned = [](std::string_view text) -> std::string {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return {};
    return compare_form(std::string(text.substr(comma + 1)) + " " + std::string(text.substr(0, comma)));
  };
  const std::string turned_a = turned(a), turned_b = turned(b);
  return (!turned_a.empty() && turned_a == form_b) || (!turned_b.empty() && turned_b == form_a);
}

namespace {

// The e-reader book's side of the comparison, made once for all the library
// books it is compared with.
struct ReaderForms {
  explicit ReaderForms(const ReaderBook& of)
      : book(of), isbn(normal_isbn(of.isbn)), title(title_form(of.title)), named(!compare_form(of.author).empty()) {}
  const ReaderBook& book;
  std::optional<std::string> isbn;
  std::string title;
  bool named;
};

Verdict compare_forms(const ReaderForms& ours, const LibraryBook& candidate) {
  const auto theirs = normal_isbn(candidate.isbn);
  if (ours.isbn && theirs) return *ours.isbn == *theirs ? Verdict::Same : Verdict::Different;
  if (ours.title.empty() || ours.title != title_form(candidate.title)) return Verdict::Different;
  // Neither names an author: the title is all there is on both sides.
  const bool theirs_named = !compare_form(candidate.author).empty();
  if (!ours.named && !theirs_named) return Verdict::Same;
  if (!ours.named || !theirs_named) return Verdict::AuthorUnknown;
  return same_author(ours.book.author, candidate.author) ? Verdict::Same : Verdict::TitleOnly;
}

}  // namespace

Verdict compare_work(const ReaderBook& book, const LibraryBook& candidate) {
  return compare_forms(ReaderForms(book), candidate);
}

WorkMatch match_work(const ReaderBook& book, const std::vector<LibraryBook>& library) {
  const ReaderForms ours(book);
  std::set<std::string> linked, same;
  bool title_only = false, author_unknown = false;
  for (const LibraryBook& candidate : library) {
    bool lists_it = false;
    for (const std::string& id : candidate.content_ids) lists_it = lists_it || id == book.content_id;
    if (lists_it) {
      linked.insert(candidate.id);
      continue;
    }
    switch (compare_forms(ours, candidate)) {
      case Verdict::Same: same.insert(candidate.id); break;
      case Verdict::TitleOnly: title_only = true; break;
      case Verdict::AuthorUnknown: author_unknown = true; break;
      case Verdict::Different: break;
    }
  }
  // Linked to two library books already: only the reader can say which.
  if (linked.size() == 1) return {WorkMatch::Kind::Linked, *linked.begin()};
  if (linked.size() > 1) return {WorkMatch::Kind::Several, {}};
  if (same.size() == 1) return {WorkMatch::Kind::Same, *same.begin()};
  if (same.size() > 1) return {WorkMatch::Kind::Several, {}};
  if (title_only) return {WorkMatch::Kind::AuthorDiffers, {}};
  if (author_unknown) return {WorkMatch::Kind::AuthorUnknown, {}};
  return {WorkMatch::Kind::None, {}};
}

std::vector<LibraryBook> twins_of(const ReaderBook& book, const std::string& made_id,
                                  const std::vector<LibraryBook>& library) {
  const ReaderForms ours(book);
  std::vector<LibraryBook> twins;
  std::set<std::string> seen{made_id};
  for (const LibraryBook& candidate : library) {
    if (candidate.content_ids.empty() || seen.contains(candidate.id)) continue;
    bool lists_it = false;
    for (const std::string& id : candidate.content_ids) lists_it = lists_it || id == book.content_id;
    if (!lists_it && compare_forms(ours, candidate) != Verdict::Same) continue;
    seen.insert(candidate.id);
    twins.push_back(candidate);
  }
  return twins;
}

}  // namespace lumbra::companion
