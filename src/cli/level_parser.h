#pragma once
// Parsing the arguments of one command-line level, recursing into a
// subcommand when one is named.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command.h"
#include "cli/level_def.h"

namespace lumbra::cli {

/// Help was requested; `text` is the help text of the level it was asked for.
struct HelpRequest {
  std::string text;
};

/// The arguments were rejected; `message` is the parser's message, without the
/// hint that points to --help.
struct ParseError {
  std::string message;
};

using LevelOutcome = std::variant<Command, HelpRequest, ParseError>;

/// Parses `args` as the arguments of `level`, whose command path is `path`.
/// Help triggers are "--help" and "help"; "--" ends option and help
/// recognition on this level only; a value option takes the next argument
/// whatever it looks like. A named subcommand parses all remaining arguments
/// (preceded by "help" when help was requested before it) and its outcome is
/// the outcome of the whole parse.
LevelOutcome parse_level(const LevelDef& level, std::string_view path,
                         std::span<const std::string> args);

}  // namespace lumbra::cli
