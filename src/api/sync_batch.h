#pragma once
// The sync batch exchange: every selected book and highlight of the e-reader,
// with ratings, reviews and the time of the sync, uploaded in one POST to
// "/koboSyncBatch", and the service's answer.
//
// The body is written entry by entry in its final byte order: highlights as
// the scan reads them, then the books. A sync writes it twice, through the
// same writers: once to count its bytes (and take its digest), once while it
// is sent (main/sync_body_stream.h), so that no more of it than one stretch
// of highlights is ever held. SyncBatchBody holds it whole, in one text.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "api/sync_batch_answer.h"
#include "api/tool_http_client.h"
#include "common/result.h"
#include "config/config.h"
#include "json/growing_text.h"
#include "json/json_writer.h"
#include "kobo_db/book_shelf.h"
#include "kobo_db/kobo_records.h"

namespace lumbra {

/// The request body: {"bookmarks":[…],"books":[…],"ratings":[…],"reviews":[…],
/// "syncedAt":synced_at_ms}, one entry per record in the order given.
///
/// A book entry carries "conflictResolution" (the policy), "isbn" (null when
/// absent), "koboContentId", "lastReadAt" (the stored date in milliseconds,
/// null when absent or unreadable), "percent" (0.0 when absent, null when not
/// finite), "timeSpent" (0 when absent), and "author" and "title" only when
/// present. A bookmark entry always has its six members: "annotation",
/// "chapterProgress" (null when absent or not finite), "createdAt" (like
/// "lastReadAt"), "koboBookmarkId", "koboContentId" and "text". Books with a
/// rating add {"koboContentId","rating"} (a double), books with a review
/// {"koboContentId","review"}.
///
/// Highlights are added one by one while they are scanned; `finish` then adds
/// the books and the time. Neither copyable nor movable: the writer hands its
/// chunks to the text of the same object.
class SyncBatchBody {
 public:
  explicit SyncBatchBody(ConflictResolution policy);
  SyncBatchBody(const SyncBatchBody&) = delete;
  SyncBatchBody& operator=(const SyncBatchBody&) = delete;

  void add_bookmark(const KoboBookmarkView& bookmark);
  void finish(std::span<const KoboBook> books, std::int64_t synced_at_ms);

  /// The complete body, after `finish`.
  std::string_view text() const { return text_.view(); }
  /// The same, handed over as the request's own text; the body is then empty.
  std::string take_text() { return text_.take_string(); }

 private:
  std::string_view policy_;
  json::GrowingText text_;
  json::Writer writer_;
};

/// The entries of the body, one writer per kind; the rating and review
/// entries write nothing for a book without one.
void write_book_entry(json::Writer& writer, const KoboBook& book, std::string_view policy);
void write_bookmark_entry(json::Writer& writer, const KoboBookmarkView& bookmark);
/// The length of the entry write_bookmark_entry writes, without making it
/// (for a writer that counts: json::Writer::counted_value).
std::uint64_t bookmark_entry_length(const KoboBookmarkView& bookmark);
void write_rating_entry(json::Writer& writer, const KoboBook& book);
void write_review_entry(json::Writer& writer, const KoboBook& book);

/// The arrays after the highlights' in body order, each given the entries
/// of every book in turn: "books", "ratings", "reviews".
struct BodySection {
  std::string_view name;
  void (*entry)(json::Writer& writer, const KoboBook& book, std::string_view policy);
};
extern const std::array<BodySection, 3> kBooksSections;

/// The body's text before its time, in two steps, for SyncBatchBody and for
/// whoever needs the same bytes (the digest of what a sync sends): the
/// opening up to the highlights' array, then (after the highlights) the end
/// of that array and the members "books", "ratings" and "reviews".
void begin_selection(json::Writer& writer);
void end_selection(json::Writer& writer, std::span<const KoboBook> books, std::string_view policy);
void end_selection(json::Writer& writer, const BookShelf& books, std::string_view policy);
/// After end_selection: the member "syncedAt" and the end of the body.
void end_body(json::Writer& writer, std::int64_t synced_at_ms);

/// Sends `body` (a complete body text, see SyncBatchBody) and checks the
/// answer, which it holds as its text: what the sync command prints. Failures
/// are complete messages: "POST {url} failed: …", "read response body
/// failed: …", "koboSyncBatch returned {status}: {body}" or "decode batch
/// response failed: {why}; body={body}".
Result<SyncBatchAnswer> sync_batch_answer(const HttpClient& client, const Config& config,
                                          std::string body);

/// The same with the body made while it is sent; a stream that stops the
/// request fails it with the stream's own message.
Result<SyncBatchAnswer> sync_batch_answer(const HttpClient& client, const Config& config, BodyStream& body);

}  // namespace lumbra
