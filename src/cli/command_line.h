#pragma once
// The command line of the tool: from the process arguments to either the
// parsed subcommand or the exact text to print instead (help or a diagnostic).
// Pure: nothing is written here; the entry writes the outcome.

#include <span>
#include <string>
#include <variant>

#include "cli/command.h"

namespace lumbra {

/// What the entry prints instead of running a command.
struct CliExit {
  enum class Kind {
    Help,   ///< `text` goes to standard output; exit status 0
    Error,  ///< `text` goes to standard error; exit status 1
  };
  Kind kind;
  std::string text;  ///< complete, including its final line break
};

/// Parses the process arguments (argument zero first).
///
/// - An argument that is not valid UTF-8 (checked first, argument zero
///   included): Error "Invalid utf8: {}\n" with the argument decoded lossily.
/// - No arguments at all: Error "No program name, argv is empty\n".
/// - Help requested: Help with the level's help text plus one more line break.
/// - Arguments rejected: Error with the parser's message, a line break and
///   "Run <program> --help for more information.\n".
std::variant<Command, CliExit> parse_command_line(std::span<const std::string> args);

}  // namespace lumbra
