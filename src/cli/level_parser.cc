/*
 * Parses one level in a single pass over its arguments, filling a LevelValues as it goes. A
 * subcommand name ends the pass: the rest of the arguments go to a recursive call for that level,
 * whose outcome is returned unchanged. When the arguments run out, a help request is answered
 * first, then missing requirements are reported, and only a complete level reaches its build
 * function. Errors found during the pass return at once, so they come before help.
 */
#include "cli/level_parser.h"

#include <optional>
#include <vector>

#include "cli/help_text.h"
#include "cli/level_values.h"
#include "common/fill.h"

namespace lumbra::cli {
namespace {

bool is_help_trigger(std::string_view arg) { return arg == "--help" || arg == "help"; }

ParseError unrecognized(std::string_view arg) {
  return ParseError{fill("Unrecognized argument: {}\n", {arg})};
}

std::optional<std::size_t> find_option(const LevelDef& level, std::string_view arg) {
  for (std::size_t i = 0; i < level.options.size(); ++i) {
    if (level.options[i].name == arg) return i;
  }
  return std::nullopt;
}

const SubcommandDef* find_subcommand(const LevelDef& level, std::string_view arg) {
  for (const SubcommandDef& subcommand : level.subcommands) {
    if (subcommand.name == arg) return &subcommand;
  }
  return nullptr;
}

// The missing-requirements message, or nothing when the level is complete.
// Reached at the top level only when no subcommand was named.
std::optional<std::string> missing_requirements(const LevelDef& level,
                                                const LevelValues& values) {
  // Missing names are gathered into two lists first, so that one message can report them together.
  std::string positionals;
  for (std::size_t i = 0; i < level.positionals.size(); ++i) {
    if (!values.has_positional(i)) positionals.append("\n    ").append(level.positionals[i].name);
  }
  std::string options;
  for (std::size_t i = 0; i < level.options.size(); ++i) {
    if (level.options[i].required && !values.has(i)) {
      options.append("\n    ").append(level.options[i].name);
    }
  }

  std::string message;
  if (!positionals.empty()) message += "Required positional arguments not provided:" + positionals;
  if (!options.empty()) {
    if (!positionals.empty()) message += "\n";
    message += "Required options not provided:" + options;
  }
  if (!level.subcommands.empty()) {
    if (!options.empty()) message += "\n";
    // "help" is written out because it is a trigger of the parser and has no entry in the
    // subcommand table.
    message += "One of the following subcommands must be present:\n    help";
    for (const SubcommandDef& subcommand : level.subcommands) {
      message.append("\n    ").append(subcommand.name);
    }
  }
  if (message.empty()) return std::nullopt;
  return message + "\n";
}

}  // namespace

LevelOutcome parse_level(const LevelDef& level, std::string_view path,
                         std::span<const std::string> args) {
  LevelValues values(level);
  bool help = false;
  bool options_ended = false;
  std::size_t next_positional = 0;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options_ended && is_help_trigger(arg)) {
      // Only remembered, not answered yet, because a subcommand name may still follow: "help sync"
      // must show the help of sync.
      help = true;
      continue;
    }

    if (!options_ended && arg.starts_with('-')) {
      if (arg == "--") {
        options_ended = true;
        continue;
      }
      // Once help was requested, a further argument starting with a dash is an error, even a known
      // option; "--" has been dealt with above.
      if (help) return ParseError{"Trailing arguments are not allowed after `help`."};
      const std::optional<std::size_t> option = find_option(level, arg);
      if (!option) return unrecognized(arg);
      if (level.options[*option].kind == OptionKind::Switch) {
        values.set_switch(*option);
        continue;
      }
      if (i + 1 == args.size()) {
        return ParseError{fill("No value provided for option '{}'.\n", {arg})};
      }
      // Advancing `i` consumes the value, so the loop does not see it as an argument of its own:
      // in "--title --help" the title is "--help".
      const std::string& value = args[++i];
      if (const Status stored = values.store(*option, value); !stored) {
        return ParseError{fill("Error parsing option '{}' with value '{}': {}\n",
                               {arg, value, stored.error()})};
      }
      continue;
    }

    // The lookup comes before positionals and does not depend on `options_ended`, so a subcommand
    // is still recognized after "--". The recursive call starts with option recognition on again.
    if (const SubcommandDef* subcommand = find_subcommand(level, arg)) {
      // A help request made before the subcommand name belongs to the
      // subcommand, so it is handed down as its first argument.
      std::vector<std::string> rest;
      if (help) rest.emplace_back("help");
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      std::string sub_path(path);
      sub_path.append(" ").append(subcommand->name);
      // `rest` and `sub_path` are locals that the callee only views; they live until the call
      // returns.
      return parse_level(*subcommand->level, sub_path, rest);
    }

    // True at once on a level without positionals, so a stray word is rejected there; in "search a
    // b" it is "b" that is rejected.
    if (next_positional == level.positionals.size()) return unrecognized(arg);
    values.set_positional(next_positional++, arg);
  }

  // Help wins over missing requirements.
  if (help) return HelpRequest{help_text(level, path)};
  if (std::optional<std::string> missing = missing_requirements(level, values)) {
    return ParseError{std::move(*missing)};
  }
  // `build` is null at the top level, but a level with subcommands never gets here, because
  // missing_requirements has a message for it.
  return level.build(values);
}

}  // namespace lumbra::cli
