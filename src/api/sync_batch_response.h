#pragma once
// The answer of the sync batch exchange, decoded from the body text: either
// into a typed record of generic values, or checked and held as the text it
// came in, which is written for the console without building any value (an
// answer of millions of tiny values costs its text, not a multiple of it).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "json/json_value.h"
#include "json/json_writer.h"

namespace lumbra {

/// The fields in declaration order, which is also the order they are printed
/// in. The values are held as received and not interpreted.
struct SyncBatchResponse {
  bool ok = false;
  std::optional<std::string> log_id;   ///< wire "logId"; absent when missing or null
  json::Value applied;                 ///< any value; null when null
  std::vector<json::Value> unlinked;   ///< empty when missing
  std::vector<json::Value> per_book;   ///< wire "perBook"; empty when missing

  friend bool operator==(const SyncBatchResponse&, const SyncBatchResponse&) = default;
};

/// Decodes one JSON document (surrounding whitespace allowed) into the record.
/// An object is matched by exact member names, unknown members are skipped;
/// an array gives the fields in declaration order (at least three elements).
/// Errors are the reader's description with its position, e.g.
/// "missing field `ok` at line 1 column 13" or
/// "invalid type: null, expected a boolean at line 1 column 10".
Result<SyncBatchResponse> decode_sync_batch_response(std::string_view text);

/// Indented text of the record with its members in declaration order and wire
/// names, generic values with their object members sorted; an absent logId is
/// written as null. No trailing line feed.
std::string to_indented_text(const SyncBatchResponse& response);

/// The same answer held as its text: decoded as decode_sync_batch_response
/// decodes it, with the same errors, but `applied`, `unlinked` and `perBook`
/// are kept as the places in the text where they stand.
class SyncBatchAnswer {
 public:
  /// Takes `text` only when it succeeds (a failure leaves it for the message).
  static Result<SyncBatchAnswer> read(std::string&& text);

  bool ok() const { return ok_; }
  const std::optional<std::string>& log_id() const { return log_id_; }

  /// The record as to_indented_text writes it, into `writer`.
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
