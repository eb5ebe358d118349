#pragma once
// Read-only counts of the highlights a sync leaves out, by cause, and the
// book rows a reader-facing summary names (title, author, ISBN, pages). Runs
// on its own read-only connection after the tool has finished; never writes.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace lumbra {

/// Why a row of the Bookmark table is not in a sync, checked in this order.
enum class LeftOutCause { Deleted, PageMark, DatedBefore2000, NotSentBySetting };
inline constexpr std::size_t kLeftOutCauses = 4;

/// Which highlights the sync sends besides what the scan selects.
enum class BookmarkSending { All, None, FinishedBooksOnly };

struct BookRow {
  std::string content_id;
  std::string title;   ///< lossy UTF-8 of the stored bytes; empty when none
  std::string author;
  std::string isbn;
  std::optional<std::int64_t> pages;
};

struct BookmarkCensus {
  std::int64_t sent = 0;
  std::int64_t left_out[kLeftOutCauses] = {};
  /// Per book (VolumeID) and cause, the number left out.
  std::map<std::string, std::array<std::int64_t, kLeftOutCauses>> left_out_by_book;

  std::int64_t left_out_total() const;
};

/// Counts every Bookmark row into sent or one cause: hidden (the reader
/// deleted it), without text (a page mark), modified no later than
/// 2000-01-01T00:00:00.000, or selected but not sent under `sending`. Fails
/// with "Failed to open {}: {}" or SQLite's message.
Result<BookmarkCensus> count_bookmarks(std::string_view path, BookmarkSending sending);

/// The book rows (ContentType 6), keyed by ContentID. Texts are read as bytes
/// and made valid UTF-8, so a row the tool cannot read is still listed.
Result<std::map<std::string, BookRow>> read_book_rows(std::string_view path);

/// The row a scan stops at: the content identifier (VolumeID for a highlight)
/// and, for a highlight, its BookmarkID, both made valid UTF-8.
struct UnreadableRow {
  std::string content_id;
  std::string bookmark_id;
};

/// Runs the tool's book scan (`bookmarks` false) or highlight scan again and
/// returns the first row whose columns the tool refuses, or nothing when
/// every row reads.
Result<std::optional<UnreadableRow>> find_unreadable_row(std::string_view path, bool bookmarks);

}  // namespace lumbra
