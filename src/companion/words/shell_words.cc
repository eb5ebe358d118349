/*
 * Quotes log arguments by the mildest form that holds them: bare, single-quoted, or $'...' once a
 * control character appears.
 */
#include "companion/words/shell_words.h"

#include <cstdio>

namespace lumbra::companion {
namespace {

bool is_plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '/' || c == ',' || c == ':' || c == '=' || c == '+' || c == '@' || c == '%';
}

bool is_control(char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as below 0x20; the
  // cast keeps "é" out of the escapes.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// $'...': the one quoting in which a line break is written as two characters.
std::string ansi_c_quoted(std::string_view word) {
  std::string out = "$'";
  for (const char c : word) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      default:
        if (is_control(c)) {
          char escape[8];
          // Two digits are the most bash reads after \x, so byte 7 before "A" gives \x07A and the
          // A stays text.
          std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escape;
        } else {
          out.push_back(c);
        }
    }
  }
  return out + "'";
}

}  // namespace

std::string shell_word(std::string_view word) {
  if (word.empty()) return "''";
  bool plain = true;
  bool control = false;
  for (const char c : word) {
    plain = plain && is_plain(c);
    control = control || is_control(c);
  }
  if (plain) return std::string(word);
  if (control) return ansi_c_quoted(word);
  std::string out = "'";
  for (const char c : word) {
    // Single quotes cannot contain one: close, add an escaped quote, reopen, so it's becomes
    // 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out.push_back(c);
  }
  return out + "'";
}

std::string shell_words(const std::vector<std::string>& arguments) {
  std::string out;
  for (const std::string& argument : arguments) {
    // Even an empty argument adds '', so out is empty only before the first word.
    if (!out.empty()) out.push_back(' ');
    out += shell_word(argument);
  }
  return out;
}

}  // namespace lumbra::companion
