#include "companion/config_advice.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/ascii.h"
#include "common/fill.h"
#include "config/config.h"
#include "config/ini.h"

namespace lumbra::companion {
namespace {

using facts::ConfigFacts;
using facts::TokenFault;
using facts::TokenLine;

// The reader's error with the key it refused (when the error does not name
// it) and the values that key accepts.
std::string with_accepted_values(const ConfigFacts& config) {
  // The caller must have checked that error is set, since this dereferences it.
  const std::string& error = *config.error;
  if (config.refused_key.empty() || config.accepted.empty()) return error;
  // With accepted values "1 to 60", an error "timeout is not a number" that already names the key
  // timeout becomes "timeout is not a number (1 to 60)". The plain error "not a number" takes the
  // form below: "timeout: not a number (only 1 to 60)".
  if (error.find(config.refused_key) != std::string::npos) return fill("{} ({})", {error, config.accepted});
  return fill("{}: {} (only {})", {config.refused_key, error, config.accepted});
}

// Finds the first line that matches both the form and the read flag, or null. The pointer refers
// into config.token_lines, so it must not outlive config.
const TokenLine* first_line(const ConfigFacts& config, TokenLine::Form form, bool read) {
  for (const TokenLine& line : config.token_lines) {
    if (line.form == form && line.read == read) return &line;
  }
  return nullptr;
}

std::size_t set_lines(const ConfigFacts& config) {
  std::size_t count = 0;
  for (const TokenLine& line : config.token_lines) count += line.form == TokenLine::Form::Set ? 1 : 0;
  return count;
}

// Why the file gave the tool no text, in the words of what to do; empty
// when it did give text.
std::string unread_advice(const ConfigFacts& config, const std::string& file) {
  switch (config.unread) {
    case UnreadKind::None: return {};
    case UnreadKind::Utf16:
      return fill("Lumbra: {} is saved as UTF-16 (Notepad calls it \"Unicode\"), which the tool cannot read. Open "
                  "it, choose Save As, set the encoding to UTF-8, save, and try again.",
                  {file});
    case UnreadKind::NotUtf8:
      return fill("Lumbra: {} is not saved as UTF-8 text. Open it in a text editor, save it with the encoding "
                  "UTF-8, and try again.",
                  {file});
    case UnreadKind::Folder:
      return fill("Lumbra: {} is a folder, not a file. Delete that folder from a computer; the next tap makes the "
                  "settings file again from config.ini.example.",
                  {file});
    case UnreadKind::NotAFile:
      return fill("Lumbra: {} is not a plain file (a named pipe or a device), so the tool does not read it. Delete "
                  "it from a computer; the next tap makes the settings file again from config.ini.example.",
                  {file});
    case UnreadKind::TooLarge:
      return fill("Lumbra: {} is larger than 1 MiB, so the tool does not read it. Replace it with a copy of "
                  "config.ini.example and put your token in it.",
                  {file});
    case UnreadKind::CannotOpen:
    case UnreadKind::CannotRead: break;
  }
  return fill("Lumbra: {} cannot be read ({}). Copy config.ini.example over it and put your token in it.",
              {file, config.error.value_or("")});
}

const TokenLine* used_line(const ConfigFacts& config) {
  for (const TokenLine& line : config.token_lines) {
    if (line.used) return &line;
  }
  return nullptr;
}

// "line 3" of the token in use, or "its line" when no line is known.
std::string line_of_token(const ConfigFacts& config) {
  const TokenLine* line = used_line(config);
  return line ? fill("line {}", {std::to_string(line->line)}) : std::string("its line");
}


std::string stray_settings_file(const ConfigFacts& config) {
  if (!config.path) return {};
  const std::size_t slash = config.path->rfind('/');
  return settings_file_under_another_name(slash == std::string::npos ? "." : config.path->substr(0, slash));
}

}  // namespace

std::string missing_token_advice(const ConfigFacts& config) {
  const std::string file(kConfigShownPath);
  if (std::string unread = unread_advice(config, file); !unread.empty()) return unread;
  if (config.error) {
    std::string where;
    if (config.error_line > 0) {
      where = fill("line {}", {std::to_string(config.error_line)});
      if (!config.error_key.empty()) where += fill(" ({})", {config.error_key});
      where += ": ";
    }
    std::string text = fill("Lumbra: the tool ignored all of {} and so has no token, because of {}{}.",
                            {file, where, with_accepted_values(config)});
    if (config.error_line > 0) text += " A backslash (\\) starts an escape there; write \\\\ for one.";
    return text + " Correct that and try again.";
  }
  if (!config.path) {
    return fill("Lumbra: there is no {}. Reinstall the package or copy config.ini.example to config.ini.", {file});
  }
  if (config.byte_order_mark) {
    return fill("Lumbra: {} starts with an invisible byte-order mark, which hides its first line from the tool. "
                "Save it as UTF-8 without BOM (or leave the first line empty) and try again.",
                {file});
  }
  if (first_line(config, TokenLine::Form::Set, false) == nullptr && first_line(config, TokenLine::Form::Set, true) == nullptr) {
    if (const std::string stray = stray_settings_file(config); !stray.empty()) {
      return fill("Lumbra: your settings may be in {}, beside {}, but the tool reads only the file named exactly "
                  "config.ini. From a computer, delete config.ini and rename {} to config.ini (on Windows, turn on "
                  "\"File name extensions\" in Explorer's View menu to see the whole name), then try again.",
                  {stray, file, stray});
    }
  }
  const TokenLine* unread_set = first_line(config, TokenLine::Form::Set, false);
  if (unread_set != nullptr && first_line(config, TokenLine::Form::Set, true) == nullptr) {
    const TokenLine& line = *unread_set;
    if (line.section != "Config" && ini::trim(line.section) == "Config") {
      return fill("Lumbra: the line [{}] in {} has spaces inside its brackets, so it is not the section [Config] "
                  "and the tool does not read the lines under it. Write it as [Config] and try again.",
                  {line.section, file});
    }
    const std::string read = config.section.empty() ? std::string("only the lines above the first [section] line")
                                                    : std::string("only the section [Config]");
    const std::string found = line.section.empty() ? std::string("above [Config]") : fill("in [{}]", {line.section});
    return fill("Lumbra: your token line in {} is {}, but the tool reads {}. Move it there and try again.",
                {file, found, read});
  }
  if (first_line(config, TokenLine::Form::OtherCase, true) != nullptr) {
    return fill("Lumbra: write the key as authorization in lower case in {}, then try again.", {file});
  }
  if (config.blank) {
    return fill("Lumbra: {} is empty. Copy config.ini.example over it (or write the line authorization = followed "
                "by your token from the Lumbra app), and try again.",
                {file});
  }
  if (const TokenLine* colon = first_line(config, TokenLine::Form::Colon, true)) {
    return fill("Lumbra: line {} of {} writes authorization with \":\"; the tool needs \"=\" there "
                "(authorization = lmb_...). Correct it and try again.",
                {std::to_string(colon->line), file});
  }
  if (const TokenLine* bare = first_line(config, TokenLine::Form::Bare, true)) {
    return fill("Lumbra: line {} of {} holds your token alone; the tool needs \"authorization = \" before it "
                "(authorization = lmb_...). Correct that line and try again.",
                {std::to_string(bare->line), file});
  }
  if (config.token_fault == TokenFault::Placeholder) {
    return fill("Lumbra: the token line in {} still holds {}. Put your token from the Lumbra app "
                "(Settings \u2192 Kobo sync) there, without quotes.",
                {file, kTokenPlaceholder});
  }
  if (first_line(config, TokenLine::Form::Commented, true) != nullptr) {
    return fill("Lumbra: your token line in {} starts with \";\", which makes it a comment. Remove the \";\" at "
                "the start of that line and try again.",
                {file});
  }
  return fill("Lumbra: no sync token is set yet. Open {} and on the line \";authorization = lmb_...\" remove the "
              "\";\" and put your token from the Lumbra app (Settings \u2192 Kobo sync), without quotes.",
              {file});
}

std::string token_hint(const ConfigFacts& config) {
  switch (config.token_fault) {
    case TokenFault::Quoted: return " Your token is in quotes: remove them.";
    case TokenFault::Semicolon: return " Your token starts with \";\": remove it.";
    case TokenFault::BearerPrefix:
      return " Your token line starts with \"Bearer \": write only the token itself, which starts with lmb_.";
    case TokenFault::NoteAfter:
      return " A note after the token on the same line is read as part of the token: put notes on a line of their "
             "own.";
    case TokenFault::SpaceInside: return " Your token has a space in it: copy it again whole.";
    case TokenFault::Example:
      return fill(" The token on {} is still the example lmb_...: put your own token from the Lumbra app "
                  "(Settings \u2192 Kobo sync) in its place.",
                  {line_of_token(config)});
    case TokenFault::CurlyQuotes:
      return fill(" Your token on {} is in typographic quotes (\u201C \u201D): remove them.", {line_of_token(config)});
    case TokenFault::Invisible:
      return fill(" Your token on {} holds an invisible or non-English character that came with the copy: delete "
                  "the token from that line and paste or type it again.",
                  {line_of_token(config)});
    case TokenFault::Doubled:
      return fill(" Your token on {} is pasted twice in a row: keep it once.", {line_of_token(config)});
    case TokenFault::None:
    case TokenFault::Placeholder: break;
  }
  if (const std::size_t lines = set_lines(config); lines > 1) {
    return fill(" {} has {} authorization lines and the tool uses the last one: keep only the line with your newest "
                "token.",
                {std::string(kConfigShownPath), std::to_string(lines)});
  }
  for (const TokenLine& line : config.token_lines) {
    if (line.form == TokenLine::Form::Commented) return " A token line that starts with \";\" is a comment and is not used.";
  }
  return {};
}

std::string settings_file_under_another_name(const std::string& dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  if (error) return {};
  std::vector<std::string> found;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name == "config.ini") continue;
    for (const std::string_view meant : {"config.ini.txt", "config.ini.ini", "config.txt", "config.ini"}) {
      if (equals_ignoring_ascii_case(name, meant)) found.push_back(name);
    }
  }
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

std::string certain_token_fault(const ConfigFacts& config, const std::string& name) {
  switch (config.token_fault) {
    case TokenFault::Example:
    case TokenFault::CurlyQuotes:
    case TokenFault::Invisible:
    case TokenFault::Doubled:
      return fill("Lumbra {}: nothing was sent: the token in {} cannot work as it is written.{} Fix that line and "
                  "try again.\n",
                  {name, std::string(kConfigShownPath), token_hint(config)});
    default: return {};
  }
}

}  // namespace lumbra::companion
