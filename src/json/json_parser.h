#pragma once
// The byte-level JSON reader under `parse_json` and the typed decoders: a
// cursor over the text that knows the grammar, the nesting limit, and the
// wording and position of every reader error.
//
// Every error is a complete message "MESSAGE at line L column C". Lines count
// from 1; the column counts the bytes since the last line feed, 0 meaning that
// nothing of the line has been consumed. Errors name either the position after
// everything consumed so far ("here"), or the position one byte further, the
// offending byte included ("at next"), which at the end of the text is the end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "json/json_value.h"

namespace lumbra::json {

/// Deepest nesting of arrays and objects that the reader accepts.
inline constexpr int kMaxDepth = 127;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  /// Skips whitespace (space, tab, line feed, carriage return) and returns the
  /// next byte without consuming it, or nothing at the end of the text.
  std::optional<char> peek_token();
  /// Consumes one byte; only after `peek_token` returned one.
  void advance() { ++index_; }

  /// `message` placed after everything consumed so far.
  std::string error_here(std::string_view message) const;
  /// `message` placed one byte further than `error_here`, capped at the end.
  std::string error_at_next(std::string_view message) const;

  /// One complete value of any kind, starting at the next token. Objects keep
  /// the last of several members with the same name.
  Result<Value> parse_value();

  /// Reads past one complete value of any kind without keeping it: the
  /// grammar is checked as by `parse_value`, but a string escape may name any
  /// code unit (a lone surrogate such as "\ud800" included) and a number may
  /// lie beyond the range of a double, since nothing is made of either.
  Status skip_value();

  /// The remaining bytes of a literal whose first byte was consumed ("ull").
  Status parse_literal_rest(std::string_view rest);
  /// A string whose opening quote was consumed, through its closing quote,
  /// with its escapes decoded.
  Result<std::string> parse_string_body();
  /// A number whose first byte ('-' or a digit) is next. Integers that fit
  /// 64 bits stay integers (int64, or uint64 above the int64 range); "-0",
  /// fractions, exponents and larger integers become the nearest double.
  Result<Value> parse_number();

  /// Consumes the opening bracket that is next and enters one more level of
  /// nesting; the 128th level is refused with "recursion limit exceeded".
  Status open_nested();
  /// Leaves the level entered by `open_nested`.
  void close_nested() { --depth_; }

  /// Inside an array: true when another element follows (its separating comma
  /// consumed), false at the closing bracket (not consumed). `first` tracks
  /// whether an element has been read yet.
  Result<bool> has_next_element(bool& first);
  /// Inside an object: the next member's name, through its closing quote, or
  /// nothing at the closing brace (not consumed).
  Result<std::optional<std::string>> next_member_name(bool& first);
  /// The same up to the name's opening quote (consumed): true when a member
  /// follows, false at the closing brace.
  Result<bool> has_next_member(bool& first);
  /// The ":" between a member's name and its value.
  Status parse_colon();
  /// The closing bracket after the last element a reader wanted; more
  /// elements are "trailing characters".
  Status close_array();
  /// The closing brace after the last member.
  Status close_object();
  /// After the document only whitespace may follow.
  Status finish();

  /// The error for a value of the wrong kind at the next token:
  /// "invalid type: FOUND, expected EXPECTED" placed after a scalar (which is
  /// consumed) or before an opening bracket (which is not). A scalar that is
  /// itself malformed gives its own reader error instead.
  std::string wrong_kind_error(std::string_view expected);

 private:
  bool at_end() const { return index_ >= text_.size(); }
  std::string error_at(std::size_t offset, std::string_view message) const;
  Status skip_string_body();
  /// The number grammar from the next byte ('-' or a digit) on; the token.
  Result<std::string_view> scan_number();
  Status parse_escape(std::string& out);
  Status parse_unicode_escape(std::string& out);
  Result<unsigned> parse_hex4();
  Status append_raw(std::string& out, std::size_t from, std::size_t to) const;

  std::string_view text_;
  std::size_t index_ = 0;
  int depth_ = 0;
};

}  // namespace lumbra::json
