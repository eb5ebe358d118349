#include "facts/config_facts.h"

#include <vector>

#include "common/ascii.h"
#include "config/config_values.h"

namespace lumbra::facts {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTokenKey = "authorization";


// Blank lines are kept, so an index plus one is the line number in the file; a final newline adds
// no empty line: "a\n\nb\n" gives "a", "" and "b". The views point into the text and must not
// outlive it.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The form of a line that sets, or looks meant to set, the token; nothing
// for any other line.
std::optional<TokenLine::Form> token_form(std::string_view line) {
  if (line.starts_with(';') || line.starts_with('#')) {
    line = ini::trim(line.substr(1));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || ini::trim(line.substr(0, equals)) != kTokenKey) return std::nullopt;
    const std::string_view value = ini::trim(line.substr(equals + 1));
    // The shipped template's own example line is "lmb_...", not a token.
    if (value.starts_with("lmb_") && value != "lmb_...") return TokenLine::Form::Commented;
    return std::nullopt;
  }
  const std::size_t equals = line.find('=');
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon < equals && ini::trim(line.substr(0, colon)) == kTokenKey) {
    return TokenLine::Form::Colon;
  }
  // The token pasted on a line of its own: the reader passes over a line
  // without "=".
  if (equals == std::string_view::npos && line.starts_with("lmb_")) return TokenLine::Form::Bare;
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = ini::trim(line.substr(0, equals));
  if (key == kTokenKey) return TokenLine::Form::Set;
  if (equals_ignoring_ascii_case(key, kTokenKey)) return TokenLine::Form::OtherCase;
  return std::nullopt;
}

// Every token line with its section; a repeated section header replaces the
// earlier section of that name, so the lines under the earlier one are not
// read, and of several lines in the read section the last one is used.
std::vector<TokenLine> token_lines(std::string_view text, const std::string& read_section, bool token_in_use) {
  std::vector<TokenLine> found;
  std::string section;
  const std::vector<std::string_view> lines = lines_of(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = ini::trim(lines[i]);
    // The reader's own rule: "[ Config ]" names the section " Config ".
    if (const auto header = ini::section_header(line)) {
      section = std::string(*header);
      for (TokenLine& earlier : found) {
        if (earlier.section == section) earlier.read = false;
      }
      continue;
    }
    const auto form = token_form(line);
    if (!form) continue;
    found.push_back({i + 1, *form, section, section == read_section, false});
  }
  if (token_in_use) {
    for (auto line = found.rbegin(); line != found.rend(); ++line) {
      if (line->read && line->form == TokenLine::Form::Set) {
        line->used = true;
        break;
      }
    }
  }
  return found;
}

// Typographic quotes, as a word processor or a phone's keyboard puts them
// around a pasted text.
constexpr std::string_view kCurlyQuotes[] = {"\u201C", "\u201D", "\u2018", "\u2019", "\u00AB", "\u00BB", "\u201E"};

bool has_curly_quote(std::string_view token) {
  for (const std::string_view quote : kCurlyQuotes) {
    if (token.starts_with(quote) || token.ends_with(quote)) return true;
  }
  return false;
}

// A token is ASCII letters, digits and a few marks: anything else in it is
// an invisible character (a zero-width space, a no-break space, a
// byte-order mark, a control character) or a letter from elsewhere.
bool has_invisible_or_foreign(std::string_view token) {
  for (const char c : token) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) return true;
  }
  return false;
}

bool is_doubled(std::string_view token) {
  const std::size_t half = token.size() / 2;
  return token.size() >= 8 && token.size() % 2 == 0 && token.substr(0, half) == token.substr(half);
}

TokenFault token_fault(const std::string& token) {
  if (token.empty()) return TokenFault::None;
  if (token == kTokenPlaceholder) return TokenFault::Placeholder;
  // The shipped template's and the README's examples, left in place.
  if (token == "lmb_..." || token == "lmb_your_token_here") return TokenFault::Example;
  if (has_curly_quote(token)) return TokenFault::CurlyQuotes;
  const char first = token.front();
  const char last = token.back();
  if (first == '"' || first == '\'' || last == '"' || last == '\'') return TokenFault::Quoted;
  if (first == ';') return TokenFault::Semicolon;
  if (token.size() > 7 && equals_ignoring_ascii_case(std::string_view(token).substr(0, 7), "bearer ")) {
    return TokenFault::BearerPrefix;
  }
  for (const std::string_view note : {" ;", "\t;", " #", "\t#"}) {
    if (token.find(note) != std::string::npos) return TokenFault::NoteAfter;
  }
  if (token.find_first_of(" \t") != std::string::npos) return TokenFault::SpaceInside;
  if (has_invisible_or_foreign(token)) return TokenFault::Invisible;
  if (is_doubled(token)) return TokenFault::Doubled;
  return TokenFault::None;
}

}  // namespace

ConfigFacts config_facts(const ConfigReading& reading) {
  ConfigFacts facts;
  facts.path = reading.path;
  // UTF-16 of plain ASCII is valid UTF-8 with a zero byte beside each
  // letter: the reader takes it, and finds nothing in it.
  facts.unread = reading.text.find('\0') != std::string::npos ? UnreadKind::Utf16 : reading.unread_kind;
  facts.error = reading.error;
  facts.error_line = reading.error_line;
  facts.error_key = reading.error_key;
  if (reading.document) {
    facts.section = std::string(read_section_name(*reading.document));
    if (reading.error) facts.refused_key = refused_key(*reading.document);
  } else {
    // Without a parsed document the section can only be judged from the raw text.
    facts.section = reading.text.find("[Config]") != std::string::npos ? "Config" : "";
  }
  facts.accepted = std::string(accepted_values(facts.refused_key));
  facts.byte_order_mark = reading.text.starts_with(kByteOrderMark);
  facts.blank = ini::trim(reading.text).empty();
  facts.token_set = has_sync_token(reading.config);
  facts.token_fault = token_fault(reading.config.authorization);
  facts.token_lines = token_lines(reading.text, facts.section, !reading.config.authorization.empty());
  facts.server_host = url_host(reading.config.server_url);
  facts.sync_bookmarks = std::string(to_string(reading.config.sync_bookmarks));
  facts.sync_ratings = reading.config.sync_ratings;
  return facts;
}

std::string url_host(std::string_view url) {
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  // The path goes before "@" is looked for, so an "@" in the path is not taken for the end of a
  // user name: "u:p@h:80/a@b" gives "h".
  url = url.substr(0, url.find_first_of("/?#"));
  // The last "@" counts, so a password that holds one is dropped whole.
  if (const std::size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
  // A bracketed IPv6 address has colons of its own: "[::1]:80" gives "[::1]". Without a closing
  // bracket, npos + 1 wraps to 0 and the host is empty.
  if (url.starts_with('[')) return std::string(url.substr(0, url.find(']') + 1));
  return std::string(url.substr(0, url.find(':')));
}

}  // namespace lumbra::facts
