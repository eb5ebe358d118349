#pragma once
// The answer of the sync batch exchange, checked and held as the text it came
// in, which is written for the console without building any value (an answer
// of millions of tiny values costs its text, not a multiple of it).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "json/json_writer.h"

namespace lumbra {

/// The answer's fields are, in the order they are printed in: "ok" (a
/// boolean), "logId" (a string, null when missing or null), "applied" (any
/// value), "unlinked" and "perBook" (arrays, empty when missing). An object is
/// matched by exact member names, unknown members are checked against the
/// grammar only; an array gives the fields in that order (at least three
/// elements). `applied`, `unlinked` and `perBook` are kept as the places in
/// the text where they stand.
class SyncBatchAnswer {
 public:
  /// Takes `text` only when it succeeds (a failure leaves it for the
  /// message). Errors are the reader's description with its position, e.g.
  /// "missing field `ok` at line 1 column 13" or
  /// "invalid type: null, expected a boolean at line 1 column 10".
  static Result<SyncBatchAnswer> read(std::string&& text);

  bool ok() const { return ok_; }
  const std::optional<std::string>& log_id() const { return log_id_; }
  /// The answer's text as it came.
  const std::string& text() const { return text_; }
  /// Where in text() the value of `applied` starts, and that of `unlinked`
  /// (nothing when the answer leaves it out).
  std::size_t applied_at() const { return applied_at_; }
  const std::optional<std::size_t>& unlinked_at() const { return unlinked_at_; }

  /// The fields in the order above, under their wire names, the values as
  /// received with their object members sorted; an absent logId is written as
  /// null.
  void write(json::Writer& writer) const;

 private:
  SyncBatchAnswer() = default;

  std::string text_;
  bool ok_ = false;
  std::optional<std::string> log_id_;
  std::size_t applied_at_ = 0;
  std::optional<std::size_t> unlinked_at_;
  std::optional<std::size_t> per_book_at_;
  std::vector<std::size_t> unordered_objects_;
};

}  // namespace lumbra
