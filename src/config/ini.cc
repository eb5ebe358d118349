#include "config/ini.h"

#include "common/ascii.h"
#include "common/fill.h"
#include "utf8/utf8.h"

namespace lumbra::ini {
namespace {

// Reads the characters taken after "\x". At most four characters arrive, so
// the value never exceeds 0xFFFF and only the surrogates need refusing.
Result<char32_t> hex_code(std::string_view digits) {
  const auto refuse = [&] { return fail(fill("invalid hexadecimal escape `\\x{}`", {digits})); };
  std::string_view rest = digits;
  // One sign is dropped, so `+41` reads as 0x41, while a lone `+` leaves nothing and is refused.
  if (rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty()) return refuse();
  char32_t code = 0;
  std::size_t pos = 0;
  while (pos < rest.size()) {
    const int digit = hex_digit_value(utf8::next_code_point(rest, pos));
    if (digit < 0) return refuse();
    code = code * 16 + static_cast<char32_t>(digit);
  }
  if (code >= 0xD800 && code <= 0xDFFF) return refuse();
  return code;
}

}  // namespace

bool is_white_space(char32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

std::string_view trim(std::string_view text) {
  // `begin` at text.size() means no visible character yet, while `end` moves past each one found.
  // For " a b " they finish at 1 and 4, giving "a b"; for blank text `begin` >= `end` holds and
  // the result is empty.
  std::size_t begin = text.size();
  std::size_t end = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (!is_white_space(utf8::next_code_point(text, pos))) {
      if (begin == text.size()) begin = start;
      end = pos;
    }
  }
  if (begin >= end) return text.substr(0, 0);
  return text.substr(begin, end - begin);
}

Result<std::string> unescape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) {
    // A backslash byte cannot occur inside a multi-byte UTF-8 character, so other bytes can be
    // copied singly.
    if (raw[pos] != '\\') {
      out.push_back(raw[pos++]);
      continue;
    }
    ++pos;
    if (pos == raw.size()) return fail("Backslash without escape");
    const std::size_t escaped = pos;
    const char32_t cp = utf8::next_code_point(raw, pos);
    switch (cp) {
      case '0': out.push_back('\0'); break;
      case 'a': out.push_back('\a'); break;
      case 'b': out.push_back('\b'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'x': {
        const std::size_t first = pos;
        // Takes up to four characters whether or not they are hex digits. `\x41` works at the end
        // of a value, but `\x41 ok` takes "41 o" and is refused; `\x0041 ok` gives "A ok".
        for (int taken = 0; taken < 4 && pos < raw.size(); ++taken) utf8::next_code_point(raw, pos);
        const auto code = hex_code(raw.substr(first, pos - first));
        if (!code) return fail(code.error());
        utf8::append_code_point(out, *code);
        break;
      }
      default: out.append(raw.substr(escaped, pos - escaped)); break;
    }
  }
  return out;
}

std::optional<std::string_view> section_header(std::string_view trimmed_line) {
  if (trimmed_line.size() < 2 || !trimmed_line.starts_with('[') || !trimmed_line.ends_with(']')) return std::nullopt;
  return trimmed_line.substr(1, trimmed_line.size() - 2);
}

std::expected<Document, ParseError> parse_located(std::string_view text) {
  if (const auto error = utf8::validate(text)) return std::unexpected(ParseError{0, {}, error->describe()});
  Document document;
  Section* current = &document[""];
  std::size_t line_start = 0;
  std::size_t line_number = 0;
  while (line_start <= text.size()) {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    const std::string_view line = trim(text.substr(line_start, line_end - line_start));
    line_start = line_end + 1;
    ++line_number;

    if (line.empty() || line.starts_with(';') || line.starts_with('#')) continue;
    if (const auto name = section_header(line)) {
      current = &document[std::string(*name)];
      current->clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string key(trim(line.substr(0, equals)));
    auto value = unescape(trim(line.substr(equals + 1)));
    if (!value) return std::unexpected(ParseError{line_number, std::move(key), std::move(value.error())});
    (*current)[std::move(key)] = std::move(*value);
  }
  return document;
}

Result<Document> parse(std::string_view text) {
  auto document = parse_located(text);
  if (!document) return fail(std::move(document.error().message));
  return std::move(*document);
}

}  // namespace lumbra::ini
