#pragma once
// Read-only access to the e-reader's library database (KoboReader.sqlite):
// opening it and scanning its books and visible highlights into records, and
// reading the highlights again, run by run, as they were first read.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "kobo_db/kobo_records.h"
#include "kobo_db/passed_over_census.h"
#include "kobo_db/sqlite_handles.h"

namespace lumbra {

/// An open, read-only connection to the database file. The file is never
/// written, never created and its schema never changed. Move-only; the
/// connection closes when the object is destroyed. Each scan prepares, steps
/// and finalizes its own statement; a failed scan leaves the connection usable.
class KoboDatabase {
 public:
  /// The program's wait for a database that another process holds.
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

  /// Opens `path` (a plain file name, used exactly as given) read-only. While
  /// another process holds the database, each call waits up to `busy_timeout`
  /// before it fails with "database is locked". Fails with "Failed to open {path}: {why}", where
  /// a missing file gives "unable to open database file: {path}" and a path
  /// holding a NUL byte "nul byte found in provided data at position: {n}".
  /// Nothing is read yet: a file that is not a database fails at the first scan.
  static Result<KoboDatabase> open(std::string_view path,
                                   std::chrono::milliseconds busy_timeout = kDefaultBusyTimeout);

  /// Every book row (`content` with ContentType 6) in the order SQLite returns
  /// them; `rating` and `review` stay absent. All or nothing: fails with
  /// "prepare books query failed: {}", "execute books query failed: {}" or
  /// "books row decode failed: {}".
  Result<std::vector<KoboBook>> scan_books();

  /// Every visible (Hidden 'false'), non-empty highlight modified after
  /// 2000-01-01T00:00:00.000, in the order SQLite returns them. All or
  /// nothing: fails with "prepare bookmarks query failed: {}",
  /// "execute bookmarks query failed: {}" or "bookmarks row decode failed: {}".
  Result<std::vector<KoboBookmark>> scan_bookmarks();

  /// The scans above without holding the rows: each row is handed to `visit`
  /// as a view that lives only during the call, and the next row is read
  /// when it returns. Same order, same failures; a failure can come after
  /// some rows were visited, so a caller that must be all or nothing keeps
  /// what it makes of them until the scan has succeeded.
  Status visit_books(const std::function<void(const KoboBookView&)>& visit);
  Status visit_bookmarks(const std::function<void(const KoboBookmarkView&)>& visit);

  /// Every row of the `ratings` table, in the order SQLite returns them; a
  /// library without that table has none. A rating outside 1 to 5 (or not
  /// stored as an integer) reads as absent. Fails with "prepare ratings query
  /// failed: {}" or "ratings row decode failed: {}".
  Status visit_ratings(const std::function<void(const KoboRatingView&)>& visit);

  /// A stretch of the bookmark scan in rowid order, which can be read again
  /// on its own: the rows after the previous run's last rowid and up to its
  /// own, with a check of their values (row_check.h).
  struct BookmarkRun {
    std::int64_t last_rowid = 0;
    std::uint32_t rows = 0;
    std::uint64_t check = 0;
  };
  /// The rows of one run: a few tens of kilobytes of request body.
  static constexpr std::uint32_t kRunRows = 256;

  /// visit_bookmarks, in rowid order (the order SQLite's plain scan of the
  /// table gives too), each row handed on with its check
  /// (kobo_db::RowCheck::of), recording its runs of kRunRows rows in `runs`
  /// (none when null: nothing will read them again). With
  /// `passed_over`, the same pass counts, by book, the highlights the scan
  /// passes over by cause (each condition the scan's own) and those it reads
  /// (its content ids made valid UTF-8).
  using CheckedBookmarkVisit = std::function<void(const KoboBookmarkView&, std::uint64_t check)>;
  Status visit_bookmarks_in_runs(const CheckedBookmarkVisit& visit,
                                 std::vector<BookmarkRun>* runs, PassedOverCensus* passed_over = nullptr);

  /// Only the counts of visit_bookmarks_in_runs' `passed_over`, for a sync
  /// that reads no highlight: no row is decoded, and a failure leaves
  /// last_fault() as it was.
  Status count_passed_over(PassedOverCensus& census);

  /// Reads the run `runs[index]` again, in a read transaction that ends
  /// before the call returns (so the e-reader's own writes wait for no more
  /// than one run), handing each row to `visit`. The check comes after the
  /// last row: fails with kBookmarksChangedMessage when the rows are not
  /// those first read (another count, other values, a row that no longer
  /// reads), and with the scan's messages when SQLite fails. While no other
  /// connection has committed since the first reading (SQLite's
  /// data_version), the rows are those first read and their values need no
  /// comparison.
  Status revisit_bookmark_run(std::span<const BookmarkRun> runs, std::size_t index,
                              const std::function<void(const KoboBookmarkView&)>& visit);

  /// The failure of a run read again that differs from its first reading.
  static constexpr std::string_view kBookmarksChangedMessage =
      "bookmarks changed while they were read a second time";

  /// What stopped the last scan that failed, as a kind and the row it stopped at.
  struct ScanFault {
    /// Changed: a run read again was not what the first reading found.
    enum class Kind { None, Busy, Unreadable, Row, Changed };
    Kind kind = Kind::None;
    std::string table;        ///< "books", "bookmarks" or "ratings"
    std::string content_id;   ///< of a row that does not decode (VolumeID for a highlight), valid UTF-8
    std::string title;        ///< of a book row that does not decode, as far as it reads
    std::string bookmark_id;  ///< of a highlight row that does not decode
    std::string detail;       ///< the column rule's or SQLite's words
  };
  const ScanFault& last_fault() const { return fault_; }

  /// The title of the book row with `content_id`, as far as it reads; empty
  /// when there is none or it cannot be read.
  std::string book_title(std::string_view content_id);

  /// The title of the book row with `content_id` as stored; nothing when
  /// there is no such row, an empty text when it has no title or the title
  /// cannot be read.
  std::optional<std::string> find_book_title(std::string_view content_id);

 private:
  explicit KoboDatabase(kobo_db::Connection connection) : connection_(std::move(connection)) {}

  // SQLite's count of the commits of other connections, as the read
  // transaction in course sees it; nothing when it cannot be read.
  std::optional<std::int64_t> data_version();

  kobo_db::Connection connection_;
  // Prepared once, and finalized before the connection closes.
  kobo_db::Statement run_statement_;      // revisit_bookmark_run's
  kobo_db::Statement version_statement_;  // data_version's
  // data_version during the first reading of the highlights.
  std::optional<std::int64_t> first_reading_version_;
  ScanFault fault_;
};

}  // namespace lumbra
