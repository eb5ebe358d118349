#pragma once
// A JSON document held as the text it came in, checked as `parse_json` reads
// it, and written in the tool's text form straight from that text: members of
// each object sorted by name, the last of several with the same name kept.
// Nothing of the document is built, so an answer of any shape costs its text
// and, while an object whose members arrive out of order is written, twelve
// bytes per member of that object.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "json/json_parser.h"
#include "json/json_writer.h"

namespace lumbra::json {

/// The reader's handler that checks a value as the ValueBuilder would read
/// it (numbers within the range of a double) and notes each object whose
/// member names are not in strictly ascending order, by the offset of its
/// opening brace.
class Checker : public HandlerBase {
 public:
  Status number(Parser& parser, std::string_view token);
  Result<Descend> begin_object(Parser& parser);
  Status name(Parser&, std::string_view name);
  Status end_object(Parser&);

  /// The objects noted so far, in ascending order of their offsets.
  std::vector<std::size_t> take_unordered_objects();

 private:
  struct Open {
    std::size_t start;
    bool ordered;
    bool named;
    std::string last_name;
  };
  // One entry per nesting level, kept for reuse; `depth_` are open.
  std::vector<Open> open_;
  std::size_t depth_ = 0;
  std::vector<std::size_t> unordered_;
};

/// Writes the value that starts at `offset` of `text`, a text that a Checker
/// accepted, whose notes are `unordered_objects`.
void write_checked_value(std::string_view text, std::size_t offset,
                         std::span<const std::size_t> unordered_objects, Writer& writer);

class TextDocument {
 public:
  /// The document in `text`, or the error parse_json gives for it. Takes
  /// `text` only when it succeeds (a failure leaves it for the message).
  static Result<TextDocument> read(std::string&& text);

  std::string_view text() const { return text_; }
  void write(Writer& writer) const;

 private:
  TextDocument(std::string text, std::size_t start, std::vector<std::size_t> unordered)
      : text_(std::move(text)), start_(start), unordered_(std::move(unordered)) {}

  std::string text_;
  std::size_t start_ = 0;
  std::vector<std::size_t> unordered_;
};

}  // namespace lumbra::json
