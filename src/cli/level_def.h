#pragma once
// Declarative description of one level of the command line (the top level or
// a subcommand): its description, positional arguments, options and, for the
// top level, its subcommands. The parser and the help texts both work from it.

#include <span>
#include <string_view>

#include "cli/command.h"

namespace lumbra::cli {

class LevelValues;

enum class OptionKind {
  Switch,   ///< takes no value; on when present
  Text,     ///< takes the next argument as text
  Integer,  ///< takes the next argument as a signed 64-bit decimal integer
};

struct OptionDef {
  std::string_view name;  ///< the whole argument, e.g. "--dry-run"
  OptionKind kind;
  bool required;  ///< switches are never required
  std::string_view description;
};

/// A positional argument; every positional of this tool is required.
struct PositionalDef {
  std::string_view name;
  std::string_view description;
};

struct LevelDef;

struct SubcommandDef {
  std::string_view name;
  const LevelDef* level;
};

struct LevelDef {
  std::string_view description;
  std::span<const PositionalDef> positionals = {};
  std::span<const OptionDef> options = {};
  std::span<const SubcommandDef> subcommands = {};  ///< non-empty only at the top level
  /// Turns a complete set of values into the parsed command; null at the top
  /// level, which never completes without a subcommand.
  Command (*build)(const LevelValues&) = nullptr;
};

}  // namespace lumbra::cli
