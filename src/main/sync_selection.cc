#include "main/sync_selection.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace lumbra {
namespace {

constexpr std::int64_t kReadStatusFinished = 2;

template <typename T>
json::Value or_null(const std::optional<T>& value) {
  if (!value) return nullptr;
  return json::Value(*value);
}

json::Value book_object(const KoboBook& book) {
  return json::Object{
      {"author", or_null(book.author)},
      {"date_added", or_null(book.date_added)},
      {"date_last_read", or_null(book.date_last_read)},
      {"isbn", or_null(book.isbn)},
      {"kobo_content_id", book.kobo_content_id},
      {"percent_read", or_null(book.percent_read)},
      {"rating", or_null(book.rating)},
      {"read_status", or_null(book.read_status)},
      {"review", or_null(book.review)},
      {"time_spent_reading", or_null(book.time_spent_reading)},
      {"title", or_null(book.title)},
  };
}

json::Value bookmark_object(const KoboBookmark& bookmark) {
  return json::Object{
      {"annotation", or_null(bookmark.annotation)},
      {"chapter_progress", or_null(bookmark.chapter_progress)},
      {"created_at", or_null(bookmark.created_at)},
      {"kobo_bookmark_id", bookmark.kobo_bookmark_id},
      {"kobo_content_id", bookmark.kobo_content_id},
      {"text", bookmark.text},
  };
}

}  // namespace

std::vector<KoboBook> select_books(std::span<const KoboBook> scanned) {
  std::vector<KoboBook> selected;
  for (const KoboBook& book : scanned) {
    // NaN compares false, so a percentage that is not a number counts as no progress.
    const bool has_progress = book.percent_read && *book.percent_read > 0.0;
    if (has_progress || book.rating || book.review) selected.push_back(book);
  }
  return selected;
}

std::vector<KoboBookmark> select_bookmarks(SyncBookmarksPolicy policy,
                                           std::span<const KoboBook> selected_books,
                                           std::vector<KoboBookmark> scanned) {
  if (policy == SyncBookmarksPolicy::Never) return {};
  if (policy == SyncBookmarksPolicy::Always) return scanned;

  std::unordered_set<std::string> finished;
  for (const KoboBook& book : selected_books) {
    if (book.read_status == kReadStatusFinished) finished.insert(book.kobo_content_id);
  }
  std::vector<KoboBookmark> kept;
  for (KoboBookmark& bookmark : scanned) {
    if (finished.contains(bookmark.kobo_content_id)) kept.push_back(std::move(bookmark));
  }
  return kept;
}

json::Value dry_run_document(std::span<const KoboBook> books,
                             std::span<const KoboBookmark> bookmarks) {
  json::Array book_values;
  book_values.reserve(books.size());
  for (const KoboBook& book : books) book_values.push_back(book_object(book));
  json::Array bookmark_values;
  bookmark_values.reserve(bookmarks.size());
  for (const KoboBookmark& bookmark : bookmarks) bookmark_values.push_back(bookmark_object(bookmark));
  return json::Object{{"bookmarks", std::move(bookmark_values)}, {"books", std::move(book_values)}};
}

}  // namespace lumbra
