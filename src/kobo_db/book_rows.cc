/*
 * Reads the book rows into a map by ContentID. The query with the page column is tried first and
 * the one without it second, and the column count of whichever was prepared decides whether pages
 * are read.
 */
#include "kobo_db/book_rows.h"

#include <utility>

#include "kobo_db/kobo_database.h"
#include "kobo_db/lossy_text.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra {

Result<std::map<std::string, BookRow>> read_book_rows(std::string_view path) {
  auto connection = kobo_db::open_read_only(path, KoboDatabase::kDefaultBusyTimeout);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  // Page counts live in a column that not every database version has.
  auto statement = kobo_db::prepare(
      db, "SELECT ContentID, Title, Attribution, ISBN, ___NumPages FROM content WHERE ContentType = 6");
  if (!statement) {
    statement = kobo_db::prepare(db, "SELECT ContentID, Title, Attribution, ISBN FROM content WHERE ContentType = 6");
  }
  // When both queries fail to prepare, the error returned is that of the second, simpler one.
  if (!statement) return fail(statement.error());
  sqlite3_stmt* row = statement->get();
  const bool has_pages = sqlite3_column_count(row) == 5;
  std::map<std::string, BookRow> books;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) continue;
    BookRow book{kobo_db::lossy_column_text(row, 0), kobo_db::lossy_column_text(row, 1), kobo_db::lossy_column_text(row, 2), kobo_db::lossy_column_text(row, 3), {}};
    // A count of zero or below, or one not stored as an integer, leaves pages empty.
    if (has_pages && sqlite3_column_type(row, 4) == SQLITE_INTEGER && sqlite3_column_int64(row, 4) > 0) {
      book.pages = sqlite3_column_int64(row, 4);
    }
    std::string key = book.content_id;
    // When two ids become equal as valid UTF-8, emplace keeps the first row.
    books.emplace(std::move(key), std::move(book));
  }
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return books;
}

}  // namespace lumbra
