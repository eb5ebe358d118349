#pragma once
// The answer of the sync batch exchange: decoded from the body text into a
// typed record, and written back as indented text for the console.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "json/json_value.h"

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

}  // namespace lumbra
