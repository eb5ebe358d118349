#pragma once
// Read-only counts of the highlights a sync leaves out, by cause. Runs on its
// own read-only connection after the tool has finished; never writes.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra {

/// Why a row of the Bookmark table is not in a sync, checked in this order.
enum class LeftOutCause { Deleted, PageMark, DatedBefore2000, NotSentBySetting };
inline constexpr std::size_t kLeftOutCauses = 4;

/// Which highlights the sync sends besides what the scan selects.
enum class BookmarkSending { All, None, FinishedBooksOnly };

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

}  // namespace lumbra
