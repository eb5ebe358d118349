#pragma once
// A result row of the book or highlight statement read into its view by the
// column rules, column by column in index order; the first refused column
// ends the row with its message. Shared by the scans and by whatever must
// find the row a scan refuses.

#include <sqlite3.h>

#include "common/result.h"
#include "kobo_db/column_rules.h"
#include "kobo_db/kobo_records.h"

namespace lumbra::kobo_db {

/// Stores a column's value in `field`, or passes its failure on.
template <typename Field>
Status take(Field& field, Result<Field> value) {
  if (!value) return fail(std::move(value.error()));
  field = *value;
  return {};
}

/// A row of kBooksQuery.
Status decode_book_row(sqlite3_stmt* row, KoboBookView& book);
/// A row of kBookmarksQuery (or of the queries with the same first columns).
Status decode_bookmark_row(sqlite3_stmt* row, KoboBookmarkView& bookmark, Utf8Check check = Utf8Check::Checked);

}  // namespace lumbra::kobo_db
