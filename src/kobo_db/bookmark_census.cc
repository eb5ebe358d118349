#include "kobo_db/bookmark_census.h"

#include <algorithm>
#include <array>

#include "common/fill.h"
#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/row_decoders.h"
#include "kobo_db/sqlite_statement.h"
#include "utf8/utf8.h"

namespace lumbra {
namespace {

// Opened as the tool opens the database, with the tool's busy timeout.
Result<kobo_db::Connection> open_read_only(std::string_view path) {
  return kobo_db::open_read_only(path, KoboDatabase::kDefaultBusyTimeout);
}

std::string column_text(sqlite3_stmt* row, int index) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
  const int size = sqlite3_column_bytes(row, index);
  if (bytes == nullptr || size <= 0) return {};
  return utf8::decode_lossy(std::string_view(bytes, static_cast<std::size_t>(size)));
}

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

Result<std::vector<std::string>> finished_books(sqlite3* db) {
  auto statement = kobo_db::prepare(db, kFinishedQuery);
  if (!statement) return fail(statement.error());
  std::vector<std::string> ids;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement->get())) == SQLITE_ROW) {
    if (sqlite3_column_type(statement->get(), 0) != SQLITE_TEXT) continue;
    ids.push_back(column_text(statement->get(), 0));
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return ids;
}

}  // namespace

std::int64_t BookmarkCensus::left_out_total() const {
  std::int64_t total = 0;
  for (const std::int64_t count : left_out) total += count;
  return total;
}

Result<BookmarkCensus> count_bookmarks(std::string_view path, BookmarkSending sending) {
  auto connection = open_read_only(path);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  std::vector<std::string> finished;
  if (sending == BookmarkSending::FinishedBooksOnly) {
    auto ids = finished_books(db);
    if (!ids) return fail(ids.error());
    finished = std::move(*ids);
  }
  auto statement = kobo_db::prepare(db, kCensusQuery);
  if (!statement) return fail(statement.error());
  const std::array<std::string_view, 1> bound{kobo_db::kBookmarksModifiedAfter};
  if (auto status = kobo_db::bind_texts(db, statement->get(), bound); !status) return fail(status.error());

  BookmarkCensus census;
  sqlite3_stmt* row = statement->get();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    // The tool matches a highlight to its book by exact text.
    const bool volume_is_text = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const std::string volume = column_text(row, 0);
    const std::int64_t cause = sqlite3_column_int64(row, 1);
    const std::int64_t count = sqlite3_column_int64(row, 2);
    std::size_t slot = 0;
    if (cause >= 0) {
      slot = static_cast<std::size_t>(cause);
    } else {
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
    census.left_out_by_book[volume][slot] += count;
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return census;
}

Result<std::map<std::string, BookRow>> read_book_rows(std::string_view path) {
  auto connection = open_read_only(path);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  // Page counts live in a column that not every database version has.
  auto statement = kobo_db::prepare(
      db, "SELECT ContentID, Title, Attribution, ISBN, ___NumPages FROM content WHERE ContentType = 6");
  if (!statement) {
    statement = kobo_db::prepare(db, "SELECT ContentID, Title, Attribution, ISBN FROM content WHERE ContentType = 6");
  }
  if (!statement) return fail(statement.error());
  sqlite3_stmt* row = statement->get();
  const bool has_pages = sqlite3_column_count(row) == 5;
  std::map<std::string, BookRow> books;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) continue;
    BookRow book{column_text(row, 0), column_text(row, 1), column_text(row, 2), column_text(row, 3), {}};
    if (has_pages && sqlite3_column_type(row, 4) == SQLITE_INTEGER && sqlite3_column_int64(row, 4) > 0) {
      book.pages = sqlite3_column_int64(row, 4);
    }
    std::string key = book.content_id;
    books.emplace(std::move(key), std::move(book));
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return books;
}

Result<std::optional<UnreadableRow>> find_unreadable_row(std::string_view path, bool bookmarks) {
  auto connection = open_read_only(path);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  auto statement = kobo_db::prepare(db, bookmarks ? kobo_db::kBookmarksQuery : kobo_db::kBooksQuery);
  if (!statement) return fail(statement.error());
  sqlite3_stmt* row = statement->get();
  if (bookmarks) {
    const std::array<std::string_view, 1> bound{kobo_db::kBookmarksModifiedAfter};
    if (auto status = kobo_db::bind_texts(db, row, bound); !status) return fail(status.error());
  }
  // Each row is decoded exactly as the tool's scan decodes it.
  KoboBookView book;
  KoboBookmarkView bookmark;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const bool readable = bookmarks ? kobo_db::decode_bookmark_row(row, bookmark).has_value()
                                    : kobo_db::decode_book_row(row, book).has_value();
    if (!readable) {
      if (bookmarks) return UnreadableRow{column_text(row, 1), column_text(row, 0)};
      return UnreadableRow{column_text(row, 0), {}};
    }
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return std::nullopt;
}

}  // namespace lumbra
