#pragma once
// Status lines as the tool names them in messages: the decimal code, one space
// and the standard reason phrase, e.g. "404 Not Found".

#include <string>
#include <string_view>

namespace lumbra {

/// The standard reason phrase of `code`, or "<unknown status code>" when the
/// code has none (e.g. 599).
std::string_view reason_phrase(int code);

/// "<code> <reason phrase>", e.g. "203 Non-Authoritative Information".
std::string status_line(int code);

}  // namespace lumbra
