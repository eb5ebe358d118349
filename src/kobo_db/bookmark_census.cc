/*
 * Sorts the rows of the Bookmark table into sent or one cause for being left out. SQLite does the
 * grouping and gives each group of a volume a cause number; the setting then decides about the
 * groups that the scan would select. The list of finished books is read beforehand, and only when
 * the setting depends on it.
 */
#include "kobo_db/bookmark_census.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/lossy_text.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra {
namespace {

// The cause of a row, in the order the reader is told about them: a hidden
// row is "deleted" whatever else holds; an empty one is a page mark.
constexpr std::string_view kCensusQuery =
    "SELECT VolumeID,\n"
    "  CASE WHEN Hidden = 'false' THEN\n"
    "    CASE WHEN Text IS NOT NULL AND Text != '' THEN\n"
    "      CASE WHEN DateModified IS NULL OR DateModified > (?1) THEN -1 ELSE 2 END\n"
    "    ELSE 1 END\n"
    "  ELSE 0 END AS cause,\n"
    "  count(*)\n"
    "FROM Bookmark GROUP BY VolumeID, cause";

// Books whose highlights the setting `finished` sends: a book row with
// progress above zero and ReadStatus the integer 2.
constexpr std::string_view kFinishedQuery =
    "SELECT ContentID FROM content WHERE ContentType = 6\n"
    "  AND typeof(___PercentRead) IN ('integer', 'real') AND ___PercentRead > 0\n"
    "  AND typeof(ReadStatus) = 'integer' AND ReadStatus = 2";

// Ids are converted with the same lossy function as the volumes in count_bookmarks, so the two can
// be compared as strings. An id that is not stored as text is passed over, since no highlight
// could match it.
Result<std::vector<std::string>> finished_books(sqlite3* db) {
  auto statement = kobo_db::prepare(db, kFinishedQuery);
  if (!statement) return fail(statement.error());
  std::vector<std::string> ids;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement->get())) == SQLITE_ROW) {
    if (sqlite3_column_type(statement->get(), 0) != SQLITE_TEXT) continue;
    ids.push_back(kobo_db::lossy_column_text(statement->get(), 0));
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return ids;
}

}  // namespace

// Adds up the causes only; the highlights counted as sent are not part of it.
std::int64_t BookmarkCensus::left_out_total() const {
  std::int64_t total = 0;
  for (const std::int64_t count : left_out) total += count;
  return total;
}

Result<BookmarkCensus> count_bookmarks(std::string_view path, BookmarkSending sending) {
  auto connection = kobo_db::open_read_only(path, KoboDatabase::kDefaultBusyTimeout);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  // Stays empty under the other two settings, which never look into it.
  std::vector<std::string> finished;
  if (sending == BookmarkSending::FinishedBooksOnly) {
    auto ids = finished_books(db);
    if (!ids) return fail(ids.error());
    finished = std::move(*ids);
  }
  auto statement = kobo_db::prepare(db, kCensusQuery);
  if (!statement) return fail(statement.error());
  // The one bound value is the date limit ?1 of the census query.
  const std::array<std::string_view, 1> bound{kobo_db::kBookmarksModifiedAfter};
  if (auto status = kobo_db::bind_texts(db, statement->get(), bound); !status) return fail(status.error());

  BookmarkCensus census;
  sqlite3_stmt* row = statement->get();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    // The tool matches a highlight to its book by exact text.
    const bool volume_is_text = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const std::string volume = kobo_db::lossy_column_text(row, 0);
    const std::int64_t cause = sqlite3_column_int64(row, 1);
    const std::int64_t count = sqlite3_column_int64(row, 2);
    std::size_t slot = 0;
    // Causes 0, 1 and 2 are the positions of Deleted, PageMark and DatedBefore2000 in
    // LeftOutCause, so the query and the enum must keep the same order. A Hidden that is NULL
    // fails the comparison with 'false' and counts as 0.
    if (cause >= 0) {
      slot = static_cast<std::size_t>(cause);
    } else {
      // Cause -1 means the scan selects the row. With 7 such rows in an unfinished book, All adds
      // 7 to sent, while None and FinishedBooksOnly add 7 to NotSentBySetting.
      const bool sent = sending == BookmarkSending::All ||
                        (sending == BookmarkSending::FinishedBooksOnly && volume_is_text &&
                         std::find(finished.begin(), finished.end(), volume) != finished.end());
      if (sent) {
        census.sent += count;
        continue;
      }
      slot = static_cast<std::size_t>(LeftOutCause::NotSentBySetting);
    }
    census.left_out[slot] += count;
    // The first access to a volume creates its counts as zeros, so a book appears here only when
    // something of it was left out.
    census.left_out_by_book[volume][slot] += count;
  }
  // A step that fails midway gives an error instead of partial counts.
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return census;
}

}  // namespace lumbra
