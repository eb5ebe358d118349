#pragma once
// The JSON text form of every document the tool writes: compact in request
// bodies, indented by two spaces on the console.
//
// `to_text` writes a generic Value. `Writer` is the streaming form underneath,
// used directly for typed records whose members keep their declaration order.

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

class Writer {
 public:
  explicit Writer(Style style) : style_(style) {}

  void begin_object();
  /// Starts a member of the current object; the next call writes its value.
  void key(std::string_view name);
  void end_object();
  void begin_array();
  void end_array();
  void value(const Value& value);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  struct Level {
    bool empty = true;
  };
  void before_value();
  void close(char bracket);
  void new_line();

  Style style_;
  std::string out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace lumbra::json
