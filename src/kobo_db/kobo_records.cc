/*
 * Converts between row views, whose texts are borrowed, and records that own their texts. The
 * to_record overloads copy every text so the result outlives the scan's row; view_of goes the
 * other way without copying.
 */
#include "kobo_db/kobo_records.h"

namespace lumbra {
namespace {

std::optional<std::string> owned(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return std::string(*text);
}

// Takes the optional by reference because the returned view points into the caller's string; a
// by-value parameter would leave it dangling.
std::optional<std::string_view> viewed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return std::string_view(*text);
}

}  // namespace

KoboBook to_record(const KoboBookView& row) {
  return KoboBook{
      .kobo_content_id = std::string(row.kobo_content_id),
      .title = owned(row.title),
      .author = owned(row.author),
      .isbn = owned(row.isbn),
      .percent_read = row.percent_read,
      .read_status = row.read_status,
      .time_spent_reading = row.time_spent_reading,
      .date_last_read = owned(row.date_last_read),
      .date_added = owned(row.date_added),
      .rating = std::nullopt,
      .review = std::nullopt,
  };
}

// Initialised by position, so the order must follow KoboBookmark's fields: swapping the two ids
// would still compile.
KoboBookmark to_record(const KoboBookmarkView& row) {
  return KoboBookmark{std::string(row.kobo_bookmark_id), std::string(row.kobo_content_id),
                      std::string(row.text),             owned(row.annotation),
                      row.chapter_progress,              owned(row.created_at)};
}

KoboBookmarkView view_of(const KoboBookmark& bookmark) {
  return KoboBookmarkView{bookmark.kobo_bookmark_id, bookmark.kobo_content_id, bookmark.text,
                          viewed(bookmark.annotation), bookmark.chapter_progress,
                          viewed(bookmark.created_at)};
}

}  // namespace lumbra
