#include "json/json_parser.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/ascii.h"
#include "common/fill.h"
#include "json/escape_marks.h"
#include "json/json_number.h"
#include "json/json_writer.h"
#include "utf8/utf8.h"

namespace lumbra::json {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A double as wrong-kind messages show it: the text form of the writer, but
// with the exponent's sign only when it is negative ("1e16", "1.5e-7").
std::string describe_double(double value) {
  std::string text = format_double(value);
  const std::size_t plus = text.find("e+");
  if (plus != std::string::npos) text.erase(plus + 1, 1);
  return text;
}

}  // namespace

// A string as wrong-kind messages quote it: in double quotes, with quotes,
// backslashes and control characters escaped.
std::string found_string(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = utf8::next_code_point(text, pos);
    switch (cp) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case 0: out += "\\0"; continue;
      default: break;
    }
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
      out += "\\u{";
      if (cp >= 0x10) out.push_back(kHex[cp >> 4]);
      out.push_back(kHex[cp & 0xF]);
      out += "}";
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  out += "\"";
  return "string " + out;
}

std::optional<std::string> found_number(std::string_view token) {
  const std::optional<Value> number = number_value(token);
  if (!number) return std::nullopt;
  if (number->is<std::int64_t>()) return "integer `" + std::to_string(number->as<std::int64_t>()) + "`";
  if (number->is<std::uint64_t>()) return "integer `" + std::to_string(number->as<std::uint64_t>()) + "`";
  return "floating point `" + describe_double(number->as<double>()) + "`";
}

std::optional<char> Parser::peek_token() {
  while (!at_end()) {
    const char c = text_[index_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    ++index_;
  }
  return std::nullopt;
}

std::string Parser::error_at(std::size_t offset, std::string_view message) const {
  const std::string_view before = text_.substr(0, offset);
  const std::size_t last_feed = before.rfind('\n');
  const std::size_t line_start = last_feed == std::string_view::npos ? 0 : last_feed + 1;
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  return fill("{} at line {} column {}",
              {message, std::to_string(line), std::to_string(offset - line_start)});
}

std::string Parser::error_here(std::string_view message) const {
  return error_at(std::min(index_, text_.size()), message);
}

std::string Parser::error_at_next(std::string_view message) const {
  return error_at(std::min(index_ + 1, text_.size()), message);
}

Status Parser::parse_literal_rest(std::string_view rest) {
  for (char expected : rest) {
    if (at_end()) return fail(error_here("EOF while parsing a value"));
    if (text_[index_++] != expected) return fail(error_here("expected ident"));
  }
  return {};
}

Result<std::string_view> Parser::string_body(bool decode) {
  if (decode) return parse_string_body();
  if (Status s = skip_string_body(); !s) return fail(std::move(s.error()));
  return std::string_view();
}

Result<std::string_view> Parser::parse_string_body() {
  const std::size_t start = index_;
  std::size_t segment = index_;
  bool escaped = false;
  for (;;) {
    bool letters = false;
    index_ = plain_run_end(index_, letters);
    if (at_end()) return fail(error_here("EOF while parsing a string"));
    // Text between escapes is taken as it is, but must be UTF-8: a reader
    // fed raw bytes refuses what is not text instead of passing it on. A run
    // of ASCII alone is.
    if (letters) {
      if (Status s = check_raw(segment, index_); !s) return fail(std::move(s.error()));
    }
    if (escaped) scratch_.append(text_.substr(segment, index_ - segment));
    const char c = text_[index_++];
    if (c == '"') {
      if (!escaped) return text_.substr(start, index_ - 1 - start);
      return std::string_view(scratch_);
    }
    if (c != '\\') {
      return fail(error_here("control character (\\u0000-\\u001F) found while parsing a string"));
    }
    if (!escaped) {
      escaped = true;
      scratch_.assign(text_.substr(start, index_ - 1 - start));
    }
    if (Status s = parse_escape(scratch_); !s) return fail(std::move(s.error()));
    segment = index_;
  }
}

std::size_t Parser::plain_run_end(std::size_t from, bool& letters) const {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const char* const begin = text_.data();
  const char* p = begin + from;
  const char* const end = begin + text_.size();
  std::uint64_t high = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time: the first mark is the stop, and the high bits
    // below it are those of the bytes before it.
    for (; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t marks = detail::escape_marks(word);
      if (marks != 0) {
        high |= word & kHighBits & ((marks & (0 - marks)) - 1);
        p += std::countr_zero(marks) / 8;
        letters = letters || high != 0;
        return static_cast<std::size_t>(p - begin);
      }
      high |= word & kHighBits;
    }
  }
  for (; p != end; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == '"' || byte == '\\' || byte < 0x20) break;
    high |= byte & 0x80U;
  }
  letters = letters || high != 0;
  return static_cast<std::size_t>(p - begin);
}

Status Parser::check_raw(std::size_t from, std::size_t to) const {
  const std::string_view raw = text_.substr(from, to - from);
  // The quick judgement first; the full one only to place the fault.
  if (utf8::is_valid(raw)) return {};
  if (const auto error = utf8::validate(raw)) {
    return fail(error_at(from + error->valid_up_to + 1, "invalid unicode code point"));
  }
  return {};
}

Status Parser::parse_escape(std::string& out) {
  if (at_end()) return fail(error_here("EOF while parsing a string"));
  switch (text_[index_++]) {
    case '"': out.push_back('"'); break;
    case '\\': out.push_back('\\'); break;
    case '/': out.push_back('/'); break;
    case 'b': out.push_back('\b'); break;
    case 'f': out.push_back('\f'); break;
    case 'n': out.push_back('\n'); break;
    case 'r': out.push_back('\r'); break;
    case 't': out.push_back('\t'); break;
    case 'u': return parse_unicode_escape(out);
    default: return fail(error_here("invalid escape"));
  }
  return {};
}

Status Parser::parse_unicode_escape(std::string& out) {
  const Result<unsigned> first = parse_hex4();
  if (!first) return fail(first.error());
  if (*first >= 0xDC00 && *first <= 0xDFFF) return fail(error_here("invalid unicode code point"));
  if (*first < 0xD800 || *first > 0xDBFF) {
    utf8::append_code_point(out, static_cast<char32_t>(*first));
    return {};
  }
  // A leading surrogate must be followed at once by a trailing one.
  for (const char expected : {'\\', 'u'}) {
    if (at_end()) return fail(error_here("EOF while parsing a string"));
    if (text_[index_++] != expected) return fail(error_here("unexpected end of hex escape"));
  }
  const Result<unsigned> second = parse_hex4();
  if (!second) return fail(second.error());
  if (*second < 0xDC00 || *second > 0xDFFF) {
    return fail(error_here("lone leading surrogate in hex escape"));
  }
  const char32_t cp = 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00);
  utf8::append_code_point(out, cp);
  return {};
}

Result<unsigned> Parser::parse_hex4() {
  if (text_.size() - index_ < 4) {
    index_ = text_.size();
    return fail(error_here("EOF while parsing a string"));
  }
  unsigned value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hex_digit_value(static_cast<unsigned char>(text_[index_++]));
    if (digit < 0) return fail(error_here("invalid escape"));
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

Result<std::string_view> Parser::scan_number() {
  const std::size_t start = index_;
  auto next_is_digit = [&] { return !at_end() && is_digit(text_[index_]); };
  if (text_[index_] == '-') ++index_;

  if (at_end()) return fail(error_here("EOF while parsing a value"));
  const char lead = text_[index_++];
  if (lead == '0') {
    if (next_is_digit()) return fail(error_at_next("invalid number"));
  } else if (is_digit(lead)) {
    while (next_is_digit()) ++index_;
  } else {
    return fail(error_here("invalid number"));
  }

  if (!at_end() && text_[index_] == '.') {
    ++index_;
    if (!next_is_digit()) {
      return fail(error_at_next(at_end() ? "EOF while parsing a value" : "invalid number"));
    }
    while (next_is_digit()) ++index_;
  }

  if (!at_end() && (text_[index_] == 'e' || text_[index_] == 'E')) {
    ++index_;
    if (!at_end() && (text_[index_] == '+' || text_[index_] == '-')) ++index_;
    if (at_end()) return fail(error_here("EOF while parsing a value"));
    if (!is_digit(text_[index_++])) return fail(error_here("invalid number"));
    while (next_is_digit()) ++index_;
  }
  return text_.substr(start, index_ - start);
}

Status Parser::skip_string_body() {
  std::size_t segment = index_;
  for (;;) {
    bool letters = false;
    index_ = plain_run_end(index_, letters);
    if (at_end()) return fail(error_here("EOF while parsing a string"));
    if (letters) {
      if (Status s = check_raw(segment, index_); !s) return s;
    }
    const char c = text_[index_++];
    if (c == '"') return {};
    if (c != '\\') {
      return fail(error_here("control character (\\u0000-\\u001F) found while parsing a string"));
    }
    if (at_end()) return fail(error_here("EOF while parsing a string"));
    switch (text_[index_++]) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
      case 'u': {
        const Result<unsigned> unit = parse_hex4();
        if (!unit) return fail(unit.error());
        break;
      }
      default: return fail(error_here("invalid escape"));
    }
    segment = index_;
  }
}

Status Parser::open_nested() {
  if (depth_ >= kMaxDepth) return fail(error_at_next("recursion limit exceeded"));
  ++depth_;
  advance();
  return {};
}

Result<bool> Parser::has_next_element(bool& first) {
  const std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing a list"));
  if (*next == ']') return false;
  if (first) {
    first = false;
    return true;
  }
  if (*next != ',') return fail(error_at_next("expected `,` or `]`"));
  advance();
  const std::optional<char> after = peek_token();
  if (!after) return fail(error_at_next("EOF while parsing a value"));
  if (*after == ']') return fail(error_at_next("trailing comma"));
  return true;
}

Result<bool> Parser::has_next_member(bool& first) {
  std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing an object"));
  if (*next == '}') return false;
  if (first) {
    first = false;
  } else if (*next == ',') {
    advance();
    next = peek_token();
  } else {
    return fail(error_at_next("expected `,` or `}`"));
  }
  if (!next) return fail(error_at_next("EOF while parsing a value"));
  if (*next == '}') return fail(error_at_next("trailing comma"));
  if (*next != '"') return fail(error_at_next("key must be a string"));
  advance();
  return true;
}

Status Parser::parse_colon() {
  const std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing an object"));
  if (*next != ':') return fail(error_at_next("expected `:`"));
  advance();
  return {};
}

Status Parser::close_array() {
  const std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing a list"));
  if (*next == ']') {
    advance();
    return {};
  }
  if (*next == ',') {
    advance();
    if (peek_token() == ']') return fail(error_at_next("trailing comma"));
  }
  return fail(error_at_next("trailing characters"));
}

Status Parser::close_object() {
  const std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing an object"));
  if (*next == '}') {
    advance();
    return {};
  }
  if (*next == ',') return fail(error_at_next("trailing comma"));
  return fail(error_at_next("trailing characters"));
}

Status Parser::finish() {
  if (peek_token()) return fail(error_at_next("trailing characters"));
  return {};
}

std::string Parser::wrong_kind(std::string_view found, std::string_view expected) const {
  return error_here(fill("invalid type: {}, expected {}", {found, expected}));
}

}  // namespace lumbra::json
