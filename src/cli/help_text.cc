/*
 * Renders the help of one level from the same table the parser uses, so an option added to the
 * table shows up here without further work. help_text puts the sections together, taking the usage
 * line from usage_arguments and the list entries from layout_entry. An entry brings its own
 * leading line break and no trailing one, which is why the section code adds the breaks after a
 * list.
 */
#include "cli/help_text.h"

#include "utf8/utf8.h"

namespace lumbra::cli {
namespace {

constexpr std::string_view kHelpEntryName = "--help, help";
constexpr std::string_view kHelpEntryDescription = "display usage information";

// Pads `line` to the description column; false when it already reaches it.
bool pad_to_description(std::string& line) {
  const std::size_t length = utf8::count_code_points(line);
  if (length >= kDescriptionColumn) return false;
  line.append(kDescriptionColumn - length, ' ');
  return true;
}

// The placeholder is the option name without its dashes: "--title" is shown as "--title <title>".
std::string_view value_name(const OptionDef& option) {
  std::string_view name = option.name;
  while (name.starts_with('-')) name.remove_prefix(1);
  return name;
}

std::string usage_arguments(const LevelDef& level) {
  std::string out;
  for (const OptionDef& option : level.options) {
    std::string entry(option.name);
    if (option.kind != OptionKind::Switch) {
      entry.append(" <").append(value_name(option)).append(">");
    }
    // Square brackets mark what may be left out: a required title gives " --title <title>", an
    // optional author " [--author <author>]".
    out += option.required ? " " + entry : " [" + entry + "]";
  }
  if (!level.positionals.empty()) {
    out += " [--]";
    for (const PositionalDef& positional : level.positionals) {
      out.append(" <").append(positional.name).append(">");
    }
  }
  if (!level.subcommands.empty()) out += " <command> [<args>]";
  return out;
}

}  // namespace

std::string layout_entry(std::string_view name, std::string_view description) {
  std::string out;
  std::string line = "  ";
  line.append(name);
  const auto flush = [&] {
    out.push_back('\n');
    out.append(line);
    line.clear();
  };
  if (description.empty()) {
    flush();
    return out;
  }
  // "--kobo-content-id" with its indent takes 19 columns and gets one space; "--include-external"
  // takes 20, so its description starts on the next line.
  if (!pad_to_description(line)) flush();

  // The first word of a line is always placed; a further word joins it only
  // if the line stays within the wrap width.
  bool line_has_word = false;
  std::size_t pos = 0;
  while (true) {
    const std::size_t space = description.find(' ', pos);
    // For the last word `space` is npos, and the oversized count makes substr take the rest.
    const std::string_view word = description.substr(pos, space - pos);
    if (line_has_word &&
        utf8::count_code_points(line) + 1 + utf8::count_code_points(word) > kWrapWidth) {
      flush();
      line_has_word = false;
    }
    if (line_has_word) {
      line.push_back(' ');
    } else {
      // Indents a fresh line after a wrap; on the first line the column is already reached and
      // this does nothing.
      pad_to_description(line);
    }
    line.append(word);
    line_has_word = true;
    if (space == std::string_view::npos) break;
    pos = space + 1;
  }
  flush();
  return out;
}

std::string help_text(const LevelDef& level, std::string_view path) {
  std::string out = "Usage: ";
  out.append(path).append(usage_arguments(level)).append("\n\n");
  out.append(level.description).append("\n\n");

  if (!level.positionals.empty()) {
    out += "Positional Arguments:";
    for (const PositionalDef& positional : level.positionals) {
      out += layout_entry(positional.name, positional.description);
    }
    out += "\n\n";
  }

  out += "Options:";
  for (const OptionDef& option : level.options) {
    out += layout_entry(option.name, option.description);
  }
  // Help is not in the option tables, since the parser recognizes it by itself, so its entry is
  // added by hand.
  out += layout_entry(kHelpEntryName, kHelpEntryDescription);
  out += "\n";

  if (!level.subcommands.empty()) {
    out += "\nCommands:";
    for (const SubcommandDef& subcommand : level.subcommands) {
      out += layout_entry(subcommand.name, subcommand.level->description);
    }
    out += "\n";
  }
  return out;
}

}  // namespace lumbra::cli
