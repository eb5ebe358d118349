#pragma once
// UTF-8 checking and decoding with the strict rules of the Unicode standard:
// overlong forms, surrogates and code points above U+10FFFF are invalid.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumbra::utf8 {

/// Where and how a byte string stops being valid UTF-8.
struct Utf8Error {
  std::size_t valid_up_to = 0;               ///< length of the valid prefix
  std::optional<std::size_t> error_length;   ///< bytes of the invalid sequence; empty when the input ends mid-sequence

  /// "invalid utf-8 sequence of N bytes from index I" or
  /// "incomplete utf-8 byte sequence from index I".
  std::string describe() const;
};

/// The first error in `bytes`, or nothing when all of it is valid UTF-8.
std::optional<Utf8Error> validate(std::string_view bytes);

/// Whether all of `bytes` is valid UTF-8: validate() without its report,
/// made for the texts of a library, mostly ASCII: runs of ASCII are passed
/// over eight bytes at a time, a sequence is checked where it stands.
bool is_valid(std::string_view bytes);

/// Decodes `bytes`, replacing each maximal invalid subsequence by U+FFFD.
std::string decode_lossy(std::string_view bytes);

/// Where a cut of `bytes` after at most `limit` bytes (of `bytes`, or of a
/// longer text whose start `bytes` is) ends so that it does not end inside a
/// character: `limit` (or the size, when smaller), less the bytes of a
/// sequence that starts before it and is not complete there. Bytes that are
/// no UTF-8 are cut anywhere, as they are.
std::size_t whole_characters_end(std::string_view bytes, std::size_t limit);

/// Number of code points in valid UTF-8 text.
std::size_t count_code_points(std::string_view text);

/// Decodes the code point starting at `text[pos]` of valid UTF-8 text and
/// advances `pos` past it.
char32_t next_code_point(std::string_view text, std::size_t& pos);

/// Appends the UTF-8 form of `cp` (which must be a Unicode scalar value).
void append_code_point(std::string& out, char32_t cp);

}  // namespace lumbra::utf8
