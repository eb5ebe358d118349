#pragma once
// The one walk of the JSON grammar. `Parser::read` reads one value and hands
// what it finds to a handler, SAX-style: building a generic Value, checking a
// document, skipping a value, printing an answer and decoding the sync answer
// are handlers of it. The parser knows the grammar, the nesting limit, and the
// wording and position of every reader error; a handler adds its own errors
// (a value of the wrong kind, a missing field) placed by the parser.
//
// Every error is a complete message "MESSAGE at line L column C". Lines count
// from 1; the column counts the bytes since the last line feed, 0 meaning that
// nothing of the line has been consumed. Errors name either the position after
// everything consumed so far ("here"), or the position one byte further, the
// offending byte included ("at next"), which at the end of the text is the end.
//
// A handler offers these members (HandlerBase gives a default for each):
//
//   bool decodes_text()       Whether the next string (or member name) is
//                             decoded and handed over. When false it is only
//                             checked against the grammar: an escape may then
//                             name any code unit, a lone surrogate included.
//   Status null(Parser&), boolean(Parser&, bool)
//   Status number(Parser&, std::string_view token)
//                             The number's text, grammar checked; what it is
//                             worth (and whether a double holds it) is the
//                             handler's business.
//   Status string(Parser&, std::string_view text)
//                             After the closing quote. The text lives until
//                             the next string is read.
//   Result<Descend> begin_array(Parser&), begin_object(Parser&)
//                             At the opening bracket, not yet consumed. Walk:
//                             the parser reads the elements and hands them on.
//                             Done: the handler has read the whole value
//                             itself (with `read` and another handler).
//   Status element(Parser&)   Before each element of an array, at its first
//                             byte (not consumed).
//   Status name(Parser&, std::string_view name)
//                             A member's name, after the whitespace that
//                             follows it and before the ":".
//   Status end_array(Parser&), end_object(Parser&)
//                             After the closing bracket.
//
// A value's handler errors are placed with `error_here` / `error_at_next`.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra::json {

/// Deepest nesting of arrays and objects that the reader accepts.
inline constexpr int kMaxDepth = 127;

/// What a handler asks of the parser at an opening bracket.
enum class Descend { Walk, Done };

class Parser;

/// Defaults that accept everything and keep nothing.
struct HandlerBase {
  bool decodes_text() const { return true; }
  Status null(Parser&) { return {}; }
  Status boolean(Parser&, bool) { return {}; }
  Status number(Parser&, std::string_view) { return {}; }
  Status string(Parser&, std::string_view) { return {}; }
  Result<Descend> begin_array(Parser&) { return Descend::Walk; }
  Status element(Parser&) { return {}; }
  Status end_array(Parser&) { return {}; }
  Result<Descend> begin_object(Parser&) { return Descend::Walk; }
  Status name(Parser&, std::string_view) { return {}; }
  Status end_object(Parser&) { return {}; }
};

/// Reads past a value, checking only the grammar.
struct Skipper : HandlerBase {
  bool decodes_text() const { return false; }
};

class Parser {
 public:
  /// A parser over `text`, starting at byte `start`.
  explicit Parser(std::string_view text, std::size_t start = 0) : text_(text), index_(start) {}

  /// One complete value of any kind, starting at the next token.
  template <typename Handler>
  Status read(Handler& handler);

  /// After the document only whitespace may follow.
  Status finish();
  /// The ":" between a member's name and its value.
  Status parse_colon();

  /// `message` placed after everything consumed so far.
  std::string error_here(std::string_view message) const;
  /// `message` placed one byte further than `error_here`, capped at the end.
  std::string error_at_next(std::string_view message) const;
  /// "invalid type: FOUND, expected EXPECTED" placed here.
  std::string wrong_kind(std::string_view found, std::string_view expected) const;

  /// Goes on at `offset`, the end of the value whose handler call is under
  /// way, for a handler that returns Done for a value of checked text whose
  /// extent it already knows instead of reading it.
  void jump_to(std::size_t offset) { index_ = offset; }

  std::string_view text() const { return text_; }
  /// The offset of the next byte.
  std::size_t position() const { return index_; }
  /// The offset of the first byte of the value being read (the innermost
  /// value whose handler call is under way).
  std::size_t value_start() const { return value_start_; }

 private:
  bool at_end() const { return index_ >= text_.size(); }
  std::optional<char> peek_token();
  void advance() { ++index_; }
  std::string error_at(std::size_t offset, std::string_view message) const;

  Status parse_literal_rest(std::string_view rest);
  /// A string whose opening quote was consumed, through its closing quote:
  /// the text itself when it has no escapes, else decoded into `scratch_`.
  Result<std::string_view> parse_string_body();
  Status skip_string_body();
  Result<std::string_view> string_body(bool decode);
  Status parse_escape(std::string& out);
  Status parse_unicode_escape(std::string& out);
  Result<unsigned> parse_hex4();
  /// The offset of the first '"', '\\' or control character at or after
  /// `from` (the size when none); `letters` is set when a byte of 0x80 or
  /// above comes before it, which only UTF-8 checking may pass.
  std::size_t plain_run_end(std::size_t from, bool& letters) const;
  /// Whether the bytes from `from` to `to` are UTF-8; the fault placed
  /// where the first invalid sequence starts, one byte further.
  Status check_raw(std::size_t from, std::size_t to) const;
  /// The number grammar from the next byte ('-' or a digit) on; the token.
  Result<std::string_view> scan_number();

  Status open_nested();
  void close_nested() { --depth_; }
  Result<bool> has_next_element(bool& first);
  Result<bool> has_next_member(bool& first);
  Status close_array();
  Status close_object();

  template <typename Handler>
  Status read_array(Handler& handler);
  template <typename Handler>
  Status read_object(Handler& handler);

  std::string_view text_;
  std::size_t index_ = 0;
  std::size_t value_start_ = 0;
  int depth_ = 0;
  std::string scratch_;
};

/// How wrong-kind messages name what was found.
std::string found_string(std::string_view text);
/// "integer `5`" or "floating point `1.5`"; nothing when no double holds it.
std::optional<std::string> found_number(std::string_view token);

// ---------------------------------------------------------------------------

template <typename Handler>
Status Parser::read(Handler& handler) {
  const std::optional<char> next = peek_token();
  if (!next) return fail(error_at_next("EOF while parsing a value"));
  value_start_ = index_;
  switch (*next) {
    case 'n':
      advance();
      if (Status s = parse_literal_rest("ull"); !s) return s;
      return handler.null(*this);
    case 't':
      advance();
      if (Status s = parse_literal_rest("rue"); !s) return s;
      return handler.boolean(*this, true);
    case 'f':
      advance();
      if (Status s = parse_literal_rest("alse"); !s) return s;
      return handler.boolean(*this, false);
    case '"': {
      advance();
      Result<std::string_view> text = string_body(handler.decodes_text());
      if (!text) return fail(std::move(text.error()));
      return handler.string(*this, *text);
    }
    case '[': return read_array(handler);
    case '{': return read_object(handler);
    default: {
      if (*next != '-' && (*next < '0' || *next > '9')) return fail(error_at_next("expected value"));
      Result<std::string_view> token = scan_number();
      if (!token) return fail(std::move(token.error()));
      return handler.number(*this, *token);
    }
  }
}

template <typename Handler>
Status Parser::read_array(Handler& handler) {
  Result<Descend> descend = handler.begin_array(*this);
  if (!descend) return fail(std::move(descend.error()));
  if (*descend == Descend::Done) return {};
  if (Status s = open_nested(); !s) return s;
  bool first = true;
  for (;;) {
    Result<bool> more = has_next_element(first);
    if (!more) return fail(std::move(more.error()));
    if (!*more) break;
    if (Status s = handler.element(*this); !s) return s;
    if (Status s = read(handler); !s) return s;
  }
  close_nested();
  if (Status s = close_array(); !s) return s;
  return handler.end_array(*this);
}

template <typename Handler>
Status Parser::read_object(Handler& handler) {
  Result<Descend> descend = handler.begin_object(*this);
  if (!descend) return fail(std::move(descend.error()));
  if (*descend == Descend::Done) return {};
  if (Status s = open_nested(); !s) return s;
  bool first = true;
  for (;;) {
    Result<bool> more = has_next_member(first);
    if (!more) return fail(std::move(more.error()));
    if (!*more) break;
    Result<std::string_view> name = string_body(handler.decodes_text());
    if (!name) return fail(std::move(name.error()));
    peek_token();
    if (Status s = handler.name(*this, *name); !s) return s;
    if (Status s = parse_colon(); !s) return s;
    if (Status s = read(handler); !s) return s;
  }
  close_nested();
  if (Status s = close_object(); !s) return s;
  return handler.end_object(*this);
}

}  // namespace lumbra::json
