#pragma once
// Books and highlights as read from the e-reader database: texts exactly as
// stored (an empty optional text counts as absent), numbers unscaled, dates
// as the stored text.
//
// The records own their texts. The row views carry the same fields over
// texts that live only while the scan stands on their row: a scan hands each
// row to its caller as a view, so a long scan holds nothing per row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbra {

struct KoboBook {
  std::string kobo_content_id;
  std::optional<std::string> title;
  std::optional<std::string> author;
  std::optional<std::string> isbn;
  std::optional<double> percent_read;
  std::optional<std::int64_t> read_status;  ///< 2 marks a finished book
  std::optional<std::int64_t> time_spent_reading;
  std::optional<std::string> date_last_read;
  std::optional<std::string> date_added;
  std::optional<std::int64_t> rating;  ///< 1 to 5; filled only from the ratings read
  std::optional<std::string> review;   ///< filled only from the ratings read

  friend bool operator==(const KoboBook&, const KoboBook&) = default;
};

struct KoboBookmark {
  std::string kobo_bookmark_id;
  std::string kobo_content_id;  ///< the ContentID of the book it belongs to
  std::string text;
  std::optional<std::string> annotation;
  std::optional<double> chapter_progress;
  std::optional<std::string> created_at;

  friend bool operator==(const KoboBookmark&, const KoboBookmark&) = default;
};

/// One book row as the scan reads it; the scan never fills rating or review.
struct KoboBookView {
  std::string_view kobo_content_id;
  std::optional<std::string_view> title;
  std::optional<std::string_view> author;
  std::optional<std::string_view> isbn;
  std::optional<double> percent_read;
  std::optional<std::int64_t> read_status;
  std::optional<std::int64_t> time_spent_reading;
  std::optional<std::string_view> date_last_read;
  std::optional<std::string_view> date_added;
};

struct KoboBookmarkView {
  std::string_view kobo_bookmark_id;
  std::string_view kobo_content_id;
  std::string_view text;
  std::optional<std::string_view> annotation;
  std::optional<double> chapter_progress;
  std::optional<std::string_view> created_at;
};

/// One row of the `ratings` table: the reader's star rating (only a stored
/// integer from 1 to 5 counts) and review of one book.
struct KoboRatingView {
  std::string_view kobo_content_id;
  std::optional<std::int64_t> rating;
  std::optional<std::string_view> review;
};

KoboBook to_record(const KoboBookView& row);
KoboBookmark to_record(const KoboBookmarkView& row);
/// A view of a held record, valid while the record is unchanged.
KoboBookmarkView view_of(const KoboBookmark& bookmark);

}  // namespace lumbra
