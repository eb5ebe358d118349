#include "companion/add_books/same_work.h"

#include <set>

#include "common/ascii.h"

namespace lumbra::companion {
namespace {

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

// The length of the punctuation sign (outside ASCII: the quotes, dashes and
// ellipsis titles are typed with) that starts `text`, or 0.
std::size_t punctuation_at(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) return (c < '0' || (c > '9' && c < 'A') || (c > 'Z' && c < 'a') || c > 'z') ? 1 : 0;
  // U+2010 to U+201F (dashes and quotes), U+2026 (ellipsis): E2 80 90-9F, A6.
  if (text.size() >= 3 && c == 0xE2 && static_cast<unsigned char>(text[1]) == 0x80) {
    const auto third = static_cast<unsigned char>(text[2]);
    if ((third >= 0x90 && third <= 0x9F) || third == 0xA6) return 3;
  }
  // U+00AB, U+00BB (guillemets), U+00A0 (no-break space): C2 AB, BB, A0.
  if (text.size() >= 2 && c == 0xC2) {
    const auto second = static_cast<unsigned char>(text[1]);
    if (second == 0xAB || second == 0xBB || second == 0xA0) return 2;
  }
  return 0;
}

bool same_text(std::string_view a, std::string_view b) { return compare_form(a) == compare_form(b); }

// Same work by what both sides say: the ISBN when both have a valid one,
// else the title and the author together.
enum class Verdict { Same, Different, TitleOnly };

Verdict compare(const ReaderBook& book, const LibraryBook& candidate) {
  const auto ours = normal_isbn(book.isbn);
  const auto theirs = normal_isbn(candidate.isbn);
  if (ours && theirs) return *ours == *theirs ? Verdict::Same : Verdict::Different;
  if (compare_form(book.title).empty() || !same_text(book.title, candidate.title)) return Verdict::Different;
  return same_text(book.author, candidate.author) ? Verdict::Same : Verdict::TitleOnly;
}

}  // namespace

std::optional<std::string> normal_isbn(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c == '-' || c == ' ') continue;
    digits += c == 'x' ? 'X' : c;
  }
  if (digits.size() == 10 && valid_isbn10(digits)) {
    const std::string first12 = "978" + digits.substr(0, 9);
    return first12 + isbn13_check(first12);
  }
  if (digits.size() == 13 && valid_isbn13(digits)) return digits;
  return std::nullopt;
}

std::string compare_form(std::string_view text) {
  std::string form;
  bool space = false;
  while (!text.empty()) {
    const std::size_t sign = punctuation_at(text);
    if (sign > 0) {
      space = true;
      text.remove_prefix(sign);
      continue;
    }
    if (space && !form.empty()) form += ' ';
    space = false;
    const char c = text.front();
    form += ascii_lower(c);
    text.remove_prefix(1);
  }
  return form;
}

WorkMatch match_work(const ReaderBook& book, const std::vector<LibraryBook>& library) {
  std::set<std::string> linked, same;
  bool title_only = false;
  for (const LibraryBook& candidate : library) {
    bool lists_it = false;
    for (const std::string& id : candidate.content_ids) lists_it = lists_it || id == book.content_id;
    if (lists_it) {
      linked.insert(candidate.id);
      continue;
    }
    switch (compare(book, candidate)) {
      case Verdict::Same: same.insert(candidate.id); break;
      case Verdict::TitleOnly: title_only = true; break;
      case Verdict::Different: break;
    }
  }
  // Linked to two library books already: only the reader can say which.
  if (linked.size() == 1) return {WorkMatch::Kind::Linked, *linked.begin()};
  if (linked.size() > 1) return {WorkMatch::Kind::Several, {}};
  if (same.size() == 1) return {WorkMatch::Kind::Same, *same.begin()};
  if (same.size() > 1) return {WorkMatch::Kind::Several, {}};
  if (title_only) return {WorkMatch::Kind::AuthorDiffers, {}};
  return {WorkMatch::Kind::None, {}};
}

}  // namespace lumbra::companion
