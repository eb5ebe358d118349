#pragma once
// The sync answer decoded into a record of values: what the tests and the
// fuzz target compare the answer held as its text (api/sync_batch_answer.h)
// with. Decoded by the same handler, so the two accept, refuse and describe
// the same texts alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/sync_batch_answer.h"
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

/// Decodes one JSON document (surrounding whitespace allowed) into the
/// record, with the errors of SyncBatchAnswer::read.
Result<SyncBatchResponse> decode_sync_batch_response(std::string_view text);

/// Indented text of the record with its members in declaration order and wire
/// names, generic values with their object members sorted; an absent logId is
/// written as null. No trailing line feed.
std::string to_indented_text(const SyncBatchResponse& response);

/// The answer as it prints, in the indented form, without a trailing line feed.
std::string to_indented_text(const SyncBatchAnswer& answer);

}  // namespace lumbra
