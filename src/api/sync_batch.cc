#include "api/sync_batch.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/exchange.h"
#include "common/fill.h"
#include "dates/rfc3339.h"

namespace lumbra {
namespace {

constexpr ExchangeTemplates kTemplates{
    .read_failure = "read response body failed: {}",
    .status = "koboSyncBatch returned {}: {}",
    .decode = "decode batch response failed: {}; body={}",
};

json::Value text_or_null(const std::optional<std::string>& text) {
  return text ? json::Value(*text) : json::Value(nullptr);
}

/// A stored date that cannot be read is sent as unknown rather than failing
/// the whole batch.
json::Value date_or_null(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  const std::optional<std::int64_t> millis = rfc3339_to_unix_millis(*text);
  return millis ? json::Value(*millis) : json::Value(nullptr);
}

/// JSON has no NaN or infinity.
json::Value finite_or_null(std::optional<double> number) {
  return number && std::isfinite(*number) ? json::Value(*number) : json::Value(nullptr);
}

json::Value book_entry(const KoboBook& book, std::string_view policy) {
  json::Object entry;
  if (book.author) entry.emplace("author", *book.author);
  entry.emplace("conflictResolution", std::string(policy));
  entry.emplace("isbn", text_or_null(book.isbn));
  entry.emplace("koboContentId", book.kobo_content_id);
  entry.emplace("lastReadAt", date_or_null(book.date_last_read));
  entry.emplace("percent", finite_or_null(book.percent_read.value_or(0.0)));
  entry.emplace("timeSpent", book.time_spent_reading.value_or(0));
  if (book.title) entry.emplace("title", *book.title);
  return json::Value(std::move(entry));
}

json::Value bookmark_entry(const KoboBookmark& bookmark) {
  json::Object entry;
  entry.emplace("annotation", text_or_null(bookmark.annotation));
  entry.emplace("chapterProgress", finite_or_null(bookmark.chapter_progress));
  entry.emplace("createdAt", date_or_null(bookmark.created_at));
  entry.emplace("koboBookmarkId", bookmark.kobo_bookmark_id);
  entry.emplace("koboContentId", bookmark.kobo_content_id);
  entry.emplace("text", bookmark.text);
  return json::Value(std::move(entry));
}

}  // namespace

json::Value build_sync_batch_body(std::span<const KoboBook> books,
                                  std::span<const KoboBookmark> bookmarks,
                                  ConflictResolution policy, std::int64_t synced_at_ms) {
  const std::string_view policy_text = to_string(policy);
  json::Array book_entries;
  book_entries.reserve(books.size());
  for (const KoboBook& book : books) book_entries.push_back(book_entry(book, policy_text));

  json::Array bookmark_entries;
  bookmark_entries.reserve(bookmarks.size());
  for (const KoboBookmark& bookmark : bookmarks) {
    bookmark_entries.push_back(bookmark_entry(bookmark));
  }

  json::Array ratings;
  for (const KoboBook& book : books) {
    if (!book.rating) continue;
    ratings.emplace_back(json::Object{{"koboContentId", book.kobo_content_id},
                                      {"rating", static_cast<double>(*book.rating)}});
  }
  json::Array reviews;
  for (const KoboBook& book : books) {
    if (!book.review) continue;
    reviews.emplace_back(
        json::Object{{"koboContentId", book.kobo_content_id}, {"review", *book.review}});
  }

  // emplace, not an initializer list, so the arrays are moved rather than copied.
  json::Object body;
  body.emplace("bookmarks", std::move(bookmark_entries));
  body.emplace("books", std::move(book_entries));
  body.emplace("ratings", std::move(ratings));
  body.emplace("reviews", std::move(reviews));
  body.emplace("syncedAt", synced_at_ms);
  return json::Value(std::move(body));
}

Result<SyncBatchResponse> sync_batch(const ApiClient& client, const Config& config,
                                     std::span<const KoboBook> books,
                                     std::span<const KoboBookmark> bookmarks) {
  const json::Value body =
      build_sync_batch_body(books, bookmarks, config.conflict_resolution, unix_millis_now());
  const Result<std::string> text =
      fetch_success_body(client, config, HttpMethod::Post, "/koboSyncBatch", &body, kTemplates);
  if (!text) return fail(text.error());

  Result<SyncBatchResponse> response = decode_sync_batch_response(*text);
  if (!response) return fail(fill(kTemplates.decode, {response.error(), *text}));
  return response;
}

}  // namespace lumbra
