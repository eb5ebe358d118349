/*
 * Searches the database for the first book or highlight row that the decoders refuse, over a
 * connection of its own. It runs the same query, bound date and decoders as the scan, so both
 * judge a row alike.
 */
#include "kobo_db/unreadable_row.h"

#include <array>

#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/lossy_text.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/row_decoders.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra {

Result<std::optional<UnreadableRow>> find_unreadable_row(std::string_view path, bool bookmarks) {
  auto connection = kobo_db::open_read_only(path, KoboDatabase::kDefaultBusyTimeout);
  if (!connection) return fail(connection.error());
  sqlite3* db = connection->get();
  // Declared after the connection, so it is finalized first; sqlite3_close refuses to close while
  // a statement is outstanding.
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
      // A book is named by column 0 alone; a highlight has its volume in column 1 and its own id
      // in column 0.
      if (!bookmarks) return UnreadableRow{kobo_db::lossy_column_text(row, 0), {}};
      return UnreadableRow{kobo_db::lossy_column_text(row, 1), kobo_db::lossy_column_text(row, 0)};
    }
  }
  // Any other code means the search broke off early, which must not pass for finding no such row.
  if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
  return std::nullopt;
}

}  // namespace lumbra
