/*
 * Decodes one result row of the book or the bookmark statement into a view by fixed column index.
 * Text columns run through a chain of statuses, so once one is refused the later ones are skipped
 * and its message is returned. The view is then only partly filled: skipped fields keep what they
 * held before, so it must not be used after a failure.
 */
#include "kobo_db/row_decoders.h"

#include "kobo_db/column_rules.h"

namespace lumbra::kobo_db {

Status decode_book_row(sqlite3_stmt* row, KoboBookView& book) {
  // Columns are read in index order; the first failure ends the row.
  Status status = take(book.kobo_content_id, required_text(row, 0));
  if (status) status = take(book.title, optional_text(row, 1));
  if (status) status = take(book.author, optional_text(row, 2));
  if (status) status = take(book.isbn, optional_text(row, 3));
  // Numeric columns stand outside the status chain: they yield no failure to pass on, so they
  // cannot end the row.
  book.percent_read = optional_number(row, 4);
  book.read_status = optional_integer(row, 5);
  book.time_spent_reading = optional_integer(row, 6);
  if (status) status = take(book.date_last_read, optional_text(row, 7));
  if (status) status = take(book.date_added, optional_text(row, 8));
  return status;
}

Status decode_bookmark_row(sqlite3_stmt* row, KoboBookmarkView& bookmark, Utf8Check check) {
  Status status = take(bookmark.kobo_bookmark_id, required_text(row, 0, check));
  if (status) status = take(bookmark.kobo_content_id, required_text(row, 1, check));
  if (status) status = take(bookmark.text, required_text(row, 2, check));
  if (status) status = take(bookmark.annotation, optional_text(row, 3, check));
  bookmark.chapter_progress = optional_number(row, 4);
  if (status) status = take(bookmark.created_at, optional_text(row, 5, check));
  return status;
}

}  // namespace lumbra::kobo_db
