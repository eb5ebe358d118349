#pragma once
// The INI dialect of config.ini: lines split at LF and trimmed of Unicode
// white space, whole-line ";" and "#" comments, "[name]" section headers and
// "key = value" assignments whose values take backslash escapes.

#include <cstddef>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra::ini {

/// Key → value of one section.
using Section = std::map<std::string, std::string>;
/// Section name → section. The top section (lines above the first header, or
/// under "[]") has the empty name and is always present.
using Document = std::map<std::string, Section>;

/// True for the code points trimmed from lines, keys and values: tab, LF, VT,
/// FF, CR, space, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
/// U+202F, U+205F, U+3000.
bool is_white_space(char32_t cp);

/// `text` (valid UTF-8) without leading and trailing white space.
std::string_view trim(std::string_view text);

/// The name of the section that a trimmed line opens ("[name]", the name as
/// it stands between the brackets, spaces included), or nothing when the
/// line is no section header.
std::optional<std::string_view> section_header(std::string_view trimmed_line);

/// Replaces the backslash escapes of a raw value (valid UTF-8): \0 \a \b \n \r
/// \t, \x followed by up to four characters read as a hexadecimal code (an
/// optional leading "+"), and a backslash before any other character gives
/// that character. Errors: "Backslash without escape" for a trailing
/// backslash; a message naming the characters of a bad \x escape.
Result<std::string> unescape(std::string_view raw);

/// Splits `text` into sections. A repeated header replaces the earlier
/// section of that name; a repeated key in one section keeps the last value.
/// Fails on the first bad escape, or when `text` is not valid UTF-8.
Result<Document> parse(std::string_view text);

/// Where parse stops: the line (counted from 1; 0 when the text is not
/// UTF-8), the trimmed key of that line and parse's own message.
struct ParseError {
  std::size_t line = 0;
  std::string key;
  std::string message;
};

/// parse, with the place of the first error.
std::expected<Document, ParseError> parse_located(std::string_view text);

}  // namespace lumbra::ini
