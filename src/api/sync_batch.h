#pragma once
// The sync batch exchange: every selected book and highlight of the e-reader,
// with ratings, reviews and the time of the sync, uploaded in one POST to
// "/koboSyncBatch", and the service's answer.

#include <cstdint>
#include <span>

#include "api/api_client.h"
#include "api/sync_batch_response.h"
#include "common/result.h"
#include "config/config.h"
#include "json/json_value.h"
#include "kobo_db/kobo_records.h"

namespace lumbra {

/// The request body: {"bookmarks":[…],"books":[…],"ratings":[…],"reviews":[…],
/// "syncedAt":synced_at_ms}, one entry per record in the order given.
///
/// A book entry carries "conflictResolution" (`policy`), "isbn" (null when
/// absent), "koboContentId", "lastReadAt" (the stored date in milliseconds,
/// null when absent or unreadable), "percent" (0.0 when absent, null when not
/// finite), "timeSpent" (0 when absent), and "author" and "title" only when
/// present. A bookmark entry always has its six members: "annotation",
/// "chapterProgress" (null when absent or not finite), "createdAt" (like
/// "lastReadAt"), "koboBookmarkId", "koboContentId" and "text". Books with a
/// rating add {"koboContentId","rating"} (a double), books with a review
/// {"koboContentId","review"}.
json::Value build_sync_batch_body(std::span<const KoboBook> books,
                                  std::span<const KoboBookmark> bookmarks,
                                  ConflictResolution policy, std::int64_t synced_at_ms);

/// Sends the batch built from the records, `config.conflict_resolution` and the
/// current time, and decodes the answer. Failures are complete messages:
/// "POST {url} failed: …", "read response body failed: …",
/// "koboSyncBatch returned {status}: {body}" or
/// "decode batch response failed: {why}; body={body}".
Result<SyncBatchResponse> sync_batch(const ApiClient& client, const Config& config,
                                     std::span<const KoboBook> books,
                                     std::span<const KoboBookmark> bookmarks);

}  // namespace lumbra
