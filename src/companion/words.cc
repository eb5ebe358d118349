/*
 * Small helpers that count, shorten, split and tidy text; each returns new strings and keeps no
 * state.
 */
#include "companion/words.h"

#include <algorithm>

namespace lumbra::companion {

std::string plural(std::int64_t count, std::string_view noun) {
  std::string text = std::to_string(count) + " " + std::string(noun);
  if (count != 1) text += "s";
  return text;
}

std::string duration_words(std::int64_t seconds) {
  // 120 gives "2 minutes", while 90 and 0 stay in seconds.
  if (seconds % 60 == 0 && seconds > 0) return plural(seconds / 60, "minute");
  return plural(seconds, "second");
}

std::string cut_to(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  if (limit < 3) return std::string(limit, '.');
  // The limit counts bytes, dots included, and text[end] is the first byte dropped. "ééé" cut to 4
  // starts at end 1, inside the first letter, and gives only "...".
  std::size_t end = limit - 3;
  // Back off continuation bytes, then the lead byte they belong to.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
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
      // A run of blanks is written only before a later character, so none is left at either end.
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
