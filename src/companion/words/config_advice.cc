/*
 * Turns the facts about how config.ini was read into advice for the reader. missing_token_advice
 * goes through the possible causes in a fixed order, from a file that gave no text to one that
 * simply has no token yet, and the first that fits decides the answer. token_hint and
 * certain_token_fault deal with a token that is in use, the second building its dialog around the
 * first's sentence. The wording comes from config_sentences(), so it follows the language in use
 * at the time of the call.
 */
#include "companion/words/config_advice.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/words/sentences_config.h"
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
  // config.error must hold a value here; missing_token_advice calls this only after testing it.
  const std::string& error = *config.error;
  if (config.refused_key.empty() || config.accepted.empty()) return error;
  const ConfigSentences& say = config_sentences();
  if (error.find(config.refused_key) != std::string::npos) return fill(say.error_with_values, {error, config.accepted});
  return fill(say.key_error_with_values, {config.refused_key, error, config.accepted});
}

// `read` must equal the line's own flag: true looks among the lines the tool read, false among
// those it passed over. The pointer refers into config.token_lines.
const TokenLine* first_line(const ConfigFacts& config, TokenLine::Form form, bool read) {
  for (const TokenLine& line : config.token_lines) {
    if (line.form == form && line.read == read) return &line;
  }
  return nullptr;
}

// Counts lines of the Set form whether or not the tool read them.
std::size_t set_lines(const ConfigFacts& config) {
  std::size_t count = 0;
  for (const TokenLine& line : config.token_lines) count += line.form == TokenLine::Form::Set ? 1 : 0;
  return count;
}

// Why the file gave the tool no text, in the words of what to do; empty
// when it did give text.
std::string unread_advice(const ConfigFacts& config, const std::string& file) {
  const ConfigSentences& say = config_sentences();
  switch (config.unread) {
    case UnreadKind::None: return {};
    case UnreadKind::Utf16: return fill(say.utf16, {file});
    case UnreadKind::NotUtf8: return fill(say.not_utf8, {file});
    case UnreadKind::Folder: return fill(say.folder, {file});
    case UnreadKind::NotAFile: return fill(say.not_a_file, {file});
    case UnreadKind::TooLarge: return fill(say.too_large, {file});
    case UnreadKind::CannotOpen:
    case UnreadKind::CannotRead: break;
  }
  // Both failures to open and to read end here, with the error's text when there is one.
  return fill(say.cannot_read, {file, config.error.value_or("")});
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
  const ConfigSentences& say = config_sentences();
  return line ? fill(say.line_number, {std::to_string(line->line)}) : std::string(say.its_line);
}

std::string stray_settings_file(const ConfigFacts& config) {
  if (!config.path) return {};
  const std::size_t slash = config.path->rfind('/');
  // "/a/b/config.ini" searches "/a/b"; a path without a slash searches the current directory.
  return settings_file_under_another_name(slash == std::string::npos ? "." : config.path->substr(0, slash));
}

}  // namespace

std::string missing_token_advice(const ConfigFacts& config) {
  const ConfigSentences& say = config_sentences();
  const std::string file(kConfigShownPath);
  // Comes before the error test because unread_advice already puts the error into its own sentence
  // for a file that could not be opened or read.
  if (std::string unread = unread_advice(config, file); !unread.empty()) return unread;
  if (config.error) {
    std::string where;
    // Without a known line `where` stays empty, and the note about backslashes is left out as
    // well.
    if (config.error_line > 0) {
      const std::string line = std::to_string(config.error_line);
      where = config.error_key.empty() ? fill(say.at_line, {line}) : fill(say.at_line_of_key, {line, config.error_key});
    }
    std::string text = fill(say.ignored_whole_file, {file, where, with_accepted_values(config)});
    if (config.error_line > 0) text += say.backslash_note;
    return text += say.correct_and_retry;
  }
  if (!config.path) return fill(say.no_file, {file});
  if (config.byte_order_mark) return fill(say.byte_order_mark, {file});
  const TokenLine* unread_set = first_line(config, TokenLine::Form::Set, false);
  const TokenLine* first_read_set = first_line(config, TokenLine::Form::Set, true);
  // Another file is suggested only when this one has no Set line at all, read or not; otherwise
  // the advice is about the line that is there.
  if (unread_set == nullptr && first_read_set == nullptr) {
    if (const std::string stray = stray_settings_file(config); !stray.empty()) {
      return fill(say.stray_file, {stray, file, stray});
    }
  }
  // A token line exists, but only where the tool did not read it. The cases below tell why, the
  // narrowest first: a blank inside the section's brackets, a section written twice, then any
  // other place.
  if (unread_set != nullptr && first_read_set == nullptr) {
    const TokenLine& line = *unread_set;
    // Only the blanks differ: " Config " trims to "Config" yet is not equal to it.
    if (line.section != "Config" && ini::trim(line.section) == "Config") {
      return fill(say.spaced_section, {line.section, file});
    }
    // The section the tool reads, written twice: the later header replaces
    // the earlier section, and the token line is under the earlier one.
    if (!config.section.empty() && line.section == config.section) {
      return fill(say.section_twice, {file, line.section});
    }
    // An empty config.section means that the tool read the lines above the first section header.
    const std::string_view read = config.section.empty() ? say.reads_above_first_section : say.reads_config_section;
    const std::string found =
        line.section.empty() ? std::string(say.found_above_config) : fill(say.found_in_section, {line.section});
    return fill(say.token_line_elsewhere, {file, found, read});
  }
  if (first_line(config, TokenLine::Form::OtherCase, true) != nullptr) return fill(say.key_case, {file});
  if (config.blank) return fill(say.blank_file, {file});
  if (const TokenLine* colon = first_line(config, TokenLine::Form::Colon, true)) {
    return fill(say.colon_line, {std::to_string(colon->line), file});
  }
  if (const TokenLine* bare = first_line(config, TokenLine::Form::Bare, true)) {
    return fill(say.bare_token, {std::to_string(bare->line), file});
  }
  if (config.token_fault == TokenFault::Placeholder) return fill(say.placeholder_left, {file, kTokenPlaceholder});
  // Of several authorization lines the last one counts: an empty one after
  // the token's line leaves no token, whatever the lines before it hold.
  std::vector<const TokenLine*> read_set;
  for (const TokenLine& line : config.token_lines) {
    if (line.form == TokenLine::Form::Set && line.read) read_set.push_back(&line);
  }
  if (read_set.size() >= 2) {
    return fill(say.later_empty_line,
                {std::to_string(read_set.back()->line), file, std::to_string(read_set[read_set.size() - 2]->line)});
  }
  if (first_line(config, TokenLine::Form::Commented, true) != nullptr) return fill(say.commented_line, {file});
  return fill(say.no_token_yet, {file});
}

std::string token_hint(const ConfigFacts& config) {
  const ConfigSentences& say = config_sentences();
  switch (config.token_fault) {
    case TokenFault::Quoted: return std::string(say.hint_quoted);
    case TokenFault::Semicolon: return std::string(say.hint_semicolon);
    case TokenFault::BearerPrefix: return std::string(say.hint_bearer);
    case TokenFault::NoteAfter: return std::string(say.hint_note_after);
    case TokenFault::SpaceInside: return std::string(say.hint_space_inside);
    case TokenFault::Example: return fill(say.hint_example, {line_of_token(config)});
    case TokenFault::CurlyQuotes: return fill(say.hint_curly_quotes, {line_of_token(config)});
    case TokenFault::Invisible: return fill(say.hint_invisible, {line_of_token(config)});
    case TokenFault::Doubled: return fill(say.hint_doubled, {line_of_token(config)});
    case TokenFault::None:
    case TokenFault::Placeholder: break;
  }
  // Reached only when the token shows no fault of its own, or the placeholder. Several Set lines
  // are then mentioned before a commented one, because the token in use may not be the one the
  // reader meant.
  if (const std::size_t lines = set_lines(config); lines > 1) {
    return fill(say.hint_several_lines.of(static_cast<std::int64_t>(lines)), {kConfigShownPath, std::to_string(lines)});
  }
  for (const TokenLine& line : config.token_lines) {
    if (line.form == TokenLine::Form::Commented) return std::string(say.hint_commented_line);
  }
  return {};
}

// A directory that cannot be opened gives an empty answer, the same as one without such a file.
std::string settings_file_under_another_name(const std::string& dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  if (error) return {};
  std::vector<std::string> found;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // The exact name is skipped first, so "config.ini" in the list below can match only another
    // letter case, such as "Config.ini".
    if (name == "config.ini") continue;
    for (const std::string_view meant : {"config.ini.txt", "config.ini.ini", "config.txt", "config.ini"}) {
      if (equals_ignoring_ascii_case(name, meant)) found.push_back(name);
    }
  }
  // Directory order is unspecified; sorting makes the choice the same on each run when several
  // files match.
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

// Covers only the faults that rule the token out. For the rest, such as Quoted or BearerPrefix,
// the answer is empty although token_hint has a sentence for them.
std::string certain_token_fault(const ConfigFacts& config, const std::string& name) {
  switch (config.token_fault) {
    case TokenFault::Example:
    case TokenFault::CurlyQuotes:
    case TokenFault::Invisible:
    case TokenFault::Doubled:
      return fill(config_sentences().certain_token_fault, {name, kConfigShownPath, token_hint(config)});
    default: return {};
  }
}

}  // namespace lumbra::companion
