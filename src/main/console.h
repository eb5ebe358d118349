#pragma once
// The console conventions of the tool: standard output carries only help text
// or the one JSON result; standard error carries errors and the debug line.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "json/json_value.h"
#include "json/json_writer.h"

namespace lumbra {

/// Raised when standard output cannot be written (for instance a pipe whose
/// reader has gone). It is an internal fault: the entry reports it and exits
/// with status 101. It never leaves the main module.
class StdoutFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes all of `text` to standard output; throws StdoutFailure on error.
void write_stdout(std::string_view text);

/// Writes all of `text` to standard error; failures are ignored (there is
/// nowhere left to report them).
void write_stderr(std::string_view text);

/// Writes `prefix`, `text` and a line feed to standard error as write_stderr
/// does, in one system call when the stream takes it whole, but without
/// joining them first: `text` may quote a whole error page.
void write_stderr_line(std::string_view prefix, std::string_view text);

/// Writes `value` in the indented JSON text form and one line feed.
void print_json(const json::Value& value);

/// Writes what `write` hands to an indented JSON writer, and one line feed;
/// the text goes out in chunks as it is written (for answers printed straight
/// from the text they came in).
void print_json_with(const std::function<void(json::Writer&)>& write);

/// With `debug` configured, writes "[lumbra-kobo] " + message + line feed to
/// standard error; otherwise nothing.
void debug_log(std::string_view message);

}  // namespace lumbra
