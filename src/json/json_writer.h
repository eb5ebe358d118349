#pragma once
// The JSON text form of every document the tool writes: compact in request
// bodies, indented by two spaces on the console.
//
// `to_text` writes a generic Value. `Writer` is the streaming form underneath,
// used directly for typed records whose members keep their declaration order
// and for documents written entry by entry (request bodies, the dry run),
// which never exist as a Value. With a sink the writer hands its text on in
// chunks of about 64 KiB, so a long document never sits in one growing string.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"

namespace lumbra::json {

enum class Style { Compact, Indented };

/// The text of `value` in the given style, without a trailing line feed.
std::string to_text(const Value& value, Style style);

/// The text form of one double: "0.0", "42.0", "1e-6", "1.5e+16", or "null"
/// when the value is not finite.
std::string format_double(double value);

/// Appends `text` as a JSON string literal, quotes included.
void append_quoted(std::string& out, std::string_view text);

/// The length of `text` as a JSON string literal, quotes included, without
/// making it.
std::size_t quoted_length(std::string_view text);

/// The length of format_double(value), without making a string of it.
std::size_t number_length(double value);

class Writer {
 public:
  /// Receives the text in order, chunk by chunk.
  using Sink = std::function<void(std::string_view)>;
  /// A writer that only counts the bytes it would write (strings are
  /// measured, not copied): see counted().
  struct CountOnly {};

  explicit Writer(Style style, Sink sink = {});
  Writer(Style style, CountOnly);

  void begin_object();
  /// Starts a member of the current object; the next call writes its value.
  void key(std::string_view name);
  void end_object();
  void begin_array();
  void end_array();

  void null();
  void boolean(bool b);
  void integer(std::int64_t i);
  /// Not finite gives null.
  void number(double d);
  void string(std::string_view text);
  void value(const Value& value);
  /// A counting writer: a value whose text is `length` bytes long (measured
  /// by its writer's own rules), counted as if written here.
  void counted_value(std::uint64_t length);

  /// Hands everything written so far to the sink (nothing without one).
  void flush();

  /// A counting writer: the bytes written so far.
  std::uint64_t counted() const { return counted_ + out_.size(); }

  /// Without a sink: the whole text written so far.
  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }
  /// Without a sink: hands the text written so far over in `text` (whose
  /// contents are dropped) and goes on in `text`'s memory, so that a text
  /// taken in pieces is never copied to be taken.
  void swap_text(std::string& text) {
    text.clear();
    text.swap(out_);
  }

 private:
  void before_value();
  void close(char bracket);
  void new_line();
  void after_value() {
    if ((sink_ || counting_) && out_.size() >= kChunk) flush();
  }

  static constexpr std::size_t kChunk = 64 * 1024;

  Style style_;
  Sink sink_;
  std::string out_;
  /// One entry per open array or object: whether it has an element yet
  /// (bytes, not std::vector<bool>'s bits: every value reads and sets one).
  std::vector<unsigned char> levels_;
  bool after_key_ = false;
  bool counting_ = false;
  std::uint64_t counted_ = 0;
};

}  // namespace lumbra::json
