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

std::string cut_to(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  if (limit < 3) return std::string(limit, '.');
  std::size_t end = limit - 3;
  // Back off continuation bytes, then the lead byte they belong to.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  // Then off whatever joins the character cut off, and a joiner left at the end.
  while (end > 0) {
    std::size_t length = 0;
    const std::size_t before = previous_start(text, end);
    if (!joins_previous(code_point_at(text, end, &length)) && code_point_at(text, before, &length) != 0x200D) break;
    end = before;
  }
  return std::string(text.substr(0, end)) + "...";
}

std::string cut_between_sentences(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // The last sentence that ends within the limit: a full stop followed by a
  // space or a line break.
  for (std::size_t end = limit; end > 1; --end) {
    if (text[end - 1] == '.' && (text[end] == ' ' || text[end] == '\n')) return std::string(text.substr(0, end));
  }
  return cut_to(text, limit);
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
