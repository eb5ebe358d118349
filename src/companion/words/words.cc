#include "companion/words/words.h"

#include <algorithm>

#include "companion/words/sentences_words.h"

namespace lumbra::companion {

std::string duration_words(std::int64_t seconds) {
  const WordSentences& say = word_sentences();
  if (seconds % 60 == 0 && seconds > 0) return counted(say.minutes, seconds / 60);
  return counted(say.seconds, seconds);
}

namespace {

// The code point starting at `at` (text is valid UTF-8) and its length.
char32_t code_point_at(std::string_view text, std::size_t at, std::size_t* length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t count = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + count > text.size()) count = text.size() - at;
  const unsigned lead_bits = count == 1 ? lead : lead & (0xFFu >> (count + 1));
  char32_t value = static_cast<char32_t>(lead_bits);
  for (std::size_t i = 1; i < count; ++i) value = (value << 6) | static_cast<char32_t>(byte(at + i) & 0x3Fu);
  *length = count;
  return value;
}

std::size_t previous_start(std::string_view text, std::size_t at) {
  do {
    --at;
  } while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  return at;
}

// Characters that belong to the one before: a cut before them would split
// what shows as one sign (an accent, an emoji with its skin tone or joiner).
bool joins_previous(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || c == 0x20E3;
}

// Shown as a space: control characters (an ANSI colour sequence included)
// and the marks that turn the direction of the text.
bool hidden_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::size_t characters_in(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

namespace {

// The byte where the `count`-th character of `text` starts (its size when
// it has fewer).
std::size_t start_of_character(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (seen++ == count) return at;
  }
  return text.size();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A character of a number, a date or a time: "2027-01-03", "05:11", "1,5".
bool in_number(char c) { return is_digit(c) || c == ':' || c == '-' || c == '/' || c == '.' || c == ','; }

// Whether a cut before `at` falls inside a number, a date or a time
// ("2027-0|1", "05|:11"), or between two of them written with a space
// ("2027-01-03 | 05:11").
bool inside_number(std::string_view text, std::size_t at) {
  if (at == 0 || at >= text.size()) return false;
  const char left = text[at - 1];
  const char right = text[at];
  if ((in_number(left) && is_digit(right)) || (is_digit(left) && in_number(right))) return true;
  std::size_t before = at;
  while (before > 0 && text[before - 1] == ' ') --before;
  std::size_t after = at;
  while (after < text.size() && text[after] == ' ') ++after;
  return before > 0 && after < text.size() && is_digit(text[before - 1]) && is_digit(text[after]);
}

// The longest start of `text` that ends before byte `end` at a boundary:
// after a word, never in a number or time; at a character in a text without
// spaces (Japanese), never in a number there either.
std::size_t cut_point(std::string_view text, std::size_t end) {
  // Off whatever joins the character cut off, and a joiner left at the end.
  while (end > 0) {
    std::size_t length = 0;
    const std::size_t before = previous_start(text, end);
    if (!joins_previous(code_point_at(text, end, &length)) && code_point_at(text, before, &length) != 0x200D) break;
    end = before;
  }
  // After a word: the last space at or before the cut, when it keeps at
  // least half of what could be kept.
  for (std::size_t space = end; space > end / 2; --space) {
    if (text[space] == ' ' && !inside_number(text, space)) return space;
  }
  // No such space: at a character, before the number it would cut.
  while (end > 0 && inside_number(text, end)) --end;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

std::string with_mark(std::string_view text, std::size_t end) {
  std::string_view kept = text.substr(0, end);
  // No "x, …" or "(…": what is left out starts after the mark.
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',' || kept.back() == ';' || kept.back() == ':' ||
                           kept.back() == '(')) {
    kept.remove_suffix(1);
  }
  return std::string(kept) + std::string(kLeftOutMark);
}

}  // namespace

std::string cut_to(std::string_view text, std::size_t limit) {
  if (characters_in(text) <= limit) return std::string(text);
  if (limit == 0) return {};
  return with_mark(text, cut_point(text, start_of_character(text, limit - 1)));
}

std::string cut_to_bytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  if (limit < kLeftOutMark.size()) return {};
  std::size_t end = limit - kLeftOutMark.size();
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return with_mark(text, cut_point(text, end));
}

namespace {

// Words after which a full stop ends no sentence: titles of people in the
// languages of the catalogue ("Dr. Jekyll and Mr. Hyde").
constexpr std::string_view kTitlesBeforeNames[] = {"Mr",  "Mrs", "Ms",  "Dr",  "St",  "Jr",   "Sr",  "Prof",
                                                   "Mt",  "Mme", "Mlle", "Mgr", "Hr",  "Fr",   "Frl", "Nr",
                                                   "Sra", "Srta", "Dra", "Sig", "Dott", "Ing", "vs",  "ca"};

bool title_before_name(std::string_view text, std::size_t stop) {
  std::size_t start = stop;
  while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '(' && text[start - 1] != '\n') --start;
  const std::string_view word = text.substr(start, stop - start);
  if (characters_in(word) <= 1) return true;  // an initial: "Ursula K. Le Guin"
  for (const std::string_view title : kTitlesBeforeNames) {
    if (word == title) return true;
  }
  return false;
}

// The bytes just after each sentence end of `text`.
std::vector<std::size_t> sentence_ends(std::string_view text) {
  std::vector<std::size_t> ends;
  int quoted = 0;  // typographic quotes open
  bool straight = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t c = code_point_at(text, at, &length);
    const std::size_t next = at + length;
    if (c == U'\u201C' || c == U'\u00AB' || c == U'\u201E' || c == U'\u300C' || c == U'\u300E') ++quoted;
    if ((c == U'\u201D' || c == U'\u00BB' || c == U'\u300D' || c == U'\u300F') && quoted > 0) --quoted;
    if (c == U'"') straight = !straight;
    const bool inside = quoted > 0 || straight;
    if (!inside && (c == U'\u3002' || c == U'\uFF01' || c == U'\uFF1F') && next < text.size()) ends.push_back(next);
    if (!inside && (c == U'.' || c == U'!' || c == U'?') && next < text.size() &&
        (text[next] == ' ' || text[next] == '\n') &&
        !(c == U'.' && at > 0 && (is_digit(text[at - 1]) || title_before_name(text, at)))) {
      ends.push_back(next);
    }
    at = next;
  }
  return ends;
}

}  // namespace

namespace {

std::string gap_after(std::string_view text, std::size_t end) {
  return end < text.size() && (text[end] == ' ' || text[end] == '\n') ? " " : "";
}

// The first sentences that fit with the mark after them.
std::string first_sentences(std::string_view text, const std::vector<std::size_t>& ends, std::size_t limit) {
  for (std::size_t k = ends.size(); k-- > 0;) {
    const std::string gap = gap_after(text, ends[k]);
    if (ends[k] + gap.size() + kLeftOutMark.size() <= limit) {
      return std::string(text.substr(0, ends[k])) + gap + std::string(kLeftOutMark);
    }
  }
  return cut_to_bytes(text, limit);
}

}  // namespace

std::string cut_between_sentences(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return first_sentences(text, sentence_ends(text), limit);
}

std::string cut_keeping_next_step(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  const std::vector<std::size_t> ends = sentence_ends(text);
  if (ends.empty()) return cut_to_bytes(text, limit);
  std::size_t from = ends.back();
  while (from < text.size() && (text[from] == ' ' || text[from] == '\n')) ++from;
  const std::string_view last = text.substr(from);
  // As many of the first sentences as fit before the mark and the last.
  for (std::size_t k = ends.size() - 1; k-- > 0;) {
    const std::string gap = gap_after(text, ends[k]);
    const std::string kept =
        std::string(text.substr(0, ends[k])) + gap + std::string(kLeftOutMark) + gap + std::string(last);
    if (kept.size() <= limit) return kept;
  }
  return first_sentences(text, ends, limit);
}

std::string plain_title(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 0;
    const char32_t c = code_point_at(text, at, &length);
    if (c == 0x1B && at + 1 < text.size() && text[at + 1] == '[') {
      // ESC [ parameters final-byte: a terminal's colour or cursor sequence.
      std::size_t end = at + 2;
      while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7E)) ++end;
      at = std::min(end + 1, text.size());
      out.push_back(' ');
      continue;
    }
    if (hidden_control(c)) {
      out.push_back(' ');
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  return squeeze(out);
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string squeeze(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace lumbra::companion
