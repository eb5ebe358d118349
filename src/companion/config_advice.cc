#include "companion/config_advice.h"

#include "common/fill.h"
#include "config/config_values.h"

namespace lumbra::companion {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The reader's error with the key it refused (when the error does not name
// it) and the values that key accepts.
std::string with_accepted_values(const ConfigReading& reading) {
  const std::string& error = *reading.error;
  const std::string key = reading.document ? refused_key(*reading.document) : std::string();
  const std::string_view accepted = accepted_values(key);
  if (key.empty() || accepted.empty()) return error;
  if (error.find(key) != std::string::npos) return fill("{} ({})", {error, accepted});
  return fill("{}: {} (only {})", {key, error, accepted});
}

// The name of the section the tool takes keys from.
std::string read_section(const ini::Document& document) {
  return document.contains("Config") ? "Config" : "";
}

// A comment line that would be a token line without its ";" or "#".
bool has_commented_token_line(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = ini::trim(text.substr(start, end - start));
    start = end + 1;
    if (!line.starts_with(';') && !line.starts_with('#')) continue;
    line = ini::trim(line.substr(1));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || ini::trim(line.substr(0, equals)) != "authorization") continue;
    const std::string_view value = ini::trim(line.substr(equals + 1));
    // The template's own example line is "lmb_...", not a token.
    if (value.starts_with("lmb_") && value != "lmb_...") return true;
  }
  return false;
}

// The lines that set authorization (not comments), in the whole text.
std::size_t token_lines(std::string_view text) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = ini::trim(text.substr(start, end - start));
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && ini::trim(line.substr(0, equals)) == "authorization") ++count;
  }
  return count;
}

// Why the file gave the tool no text, in the words of what to do; empty
// when it did give text.
std::string unread_advice(const ConfigReading& reading, const std::string& file) {
  // UTF-16 of plain ASCII is valid UTF-8 with a zero byte beside each
  // letter: the tool reads it, and finds nothing in it.
  const bool zero_bytes = reading.text.find('\0') != std::string::npos;
  switch (zero_bytes ? UnreadKind::Utf16 : reading.unread_kind) {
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
    case UnreadKind::TooLarge:
      return fill("Lumbra: {} is larger than 1 MiB, so the tool does not read it. Replace it with a copy of "
                  "config.ini.example and put your token in it.",
                  {file});
    case UnreadKind::CannotOpen:
    case UnreadKind::CannotRead: break;
  }
  return fill("Lumbra: {} cannot be read ({}). Copy config.ini.example over it and put your token in it.",
              {file, reading.error.value_or("")});
}

// The number of a line that sets authorization with ":" instead of "=".
std::size_t colon_token_line(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = ini::trim(text.substr(start, end - start));
    start = end + 1;
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && line.find('=') > colon && ini::trim(line.substr(0, colon)) == "authorization") {
      return number;
    }
  }
  return 0;
}

}  // namespace

std::string missing_token_advice(const ConfigReading& reading) {
  const std::string file(kConfigShownPath);
  if (std::string unread = unread_advice(reading, file); !unread.empty()) return unread;
  if (reading.error) {
    std::string where;
    if (reading.error_line > 0) {
      where = fill("line {}", {std::to_string(reading.error_line)});
      if (!reading.error_key.empty()) where += fill(" ({})", {reading.error_key});
      where += ": ";
    }
    std::string text = fill("Lumbra: the tool ignored all of {} and so has no token, because of {}{}.",
                            {file, where, with_accepted_values(reading)});
    if (reading.error_line > 0) text += " A backslash (\\) starts an escape there; write \\\\ for one.";
    return text + " Correct that and try again.";
  }
  if (!reading.path) {
    return fill("Lumbra: there is no {}. Reinstall the package or copy config.ini.example to config.ini.", {file});
  }
  if (reading.text.starts_with(kByteOrderMark)) {
    return fill("Lumbra: {} starts with an invisible byte-order mark, which hides its first line from the tool. "
                "Save it as UTF-8 without BOM (or leave the first line empty) and try again.",
                {file});
  }
  if (reading.document) {
    const std::string section = read_section(*reading.document);
    for (const auto& [name, keys] : *reading.document) {
      for (const auto& [key, value] : keys) {
        if (name != section && key == "authorization") {
          const std::string read = section.empty() ? std::string("only the lines above the first [section] line")
                                                   : std::string("only the section [Config]");
          const std::string found = name.empty() ? std::string("above [Config]") : fill("in [{}]", {name});
          return fill("Lumbra: your token line in {} is {}, but the tool reads {}. Move it there and try again.",
                      {file, found, read});
        }
        if (name == section && key != "authorization" && equals_ignoring_ascii_case(key, "authorization")) {
          return fill("Lumbra: write the key as authorization in lower case in {}, then try again.", {file});
        }
      }
    }
  }
  if (ini::trim(reading.text).empty()) {
    return fill("Lumbra: {} is empty. Copy config.ini.example over it (or write the line authorization = followed "
                "by your token from the Lumbra app), and try again.",
                {file});
  }
  if (const std::size_t line = colon_token_line(reading.text); line > 0) {
    return fill("Lumbra: line {} of {} writes authorization with \":\"; the tool needs \"=\" there "
                "(authorization = lmb_...). Correct it and try again.",
                {std::to_string(line), file});
  }
  if (reading.config.authorization == kTokenPlaceholder) {
    return fill("Lumbra: the token line in {} still holds {}. Put your token from the Lumbra app "
                "(Settings \u2192 Kobo sync) there, without quotes.",
                {file, kTokenPlaceholder});
  }
  if (has_commented_token_line(reading.text)) {
    return fill("Lumbra: your token line in {} starts with \";\", which makes it a comment. Remove the \";\" at "
                "the start of that line and try again.",
                {file});
  }
  return fill("Lumbra: no sync token is set yet. Open {} and on the line \";authorization = lmb_...\" remove the "
              "\";\" and put your token from the Lumbra app (Settings \u2192 Kobo sync), without quotes.",
              {file});
}

std::string token_hint(const ConfigReading& reading) {
  const std::string& token = reading.config.authorization;
  if (!token.empty()) {
    const char first = token.front();
    const char last = token.back();
    if (first == '"' || first == '\'' || last == '"' || last == '\'') return " Your token is in quotes: remove them.";
    if (first == ';') return " Your token starts with \";\": remove it.";
    if (token.size() > 7 && equals_ignoring_ascii_case(std::string_view(token).substr(0, 7), "bearer ")) {
      return " Your token line starts with \"Bearer \": write only the token itself, which starts with lmb_.";
    }
    for (const std::string_view comment : {" ;", "\t;", " #", "\t#"}) {
      if (token.find(comment) != std::string::npos) {
        return " A note after the token on the same line is read as part of the token: put notes on a line of their "
               "own.";
      }
    }
    if (token.find_first_of(" \t") != std::string::npos) return " Your token has a space in it: copy it again whole.";
  }
  if (const std::size_t lines = token_lines(reading.text); lines > 1) {
    return fill(" {} has {} authorization lines and the tool uses the last one: keep only the line with your newest "
                "token.",
                {std::string(kConfigShownPath), std::to_string(lines)});
  }
  if (has_commented_token_line(reading.text)) return " A token line that starts with \";\" is a comment and is not used.";
  return {};
}

std::string url_host(std::string_view url) {
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  if (const std::size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
  if (url.starts_with('[')) return std::string(url.substr(0, url.find(']') + 1));
  return std::string(url.substr(0, url.find(':')));
}

}  // namespace lumbra::companion
