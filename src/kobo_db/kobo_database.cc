/*
 * Reads books, bookmarks and ratings over one read-only connection. Each `visit_` method hands the
 * shared `scan` a query, its table and messages, a row decoder and the caller's callback, with
 * `fault_` to hold the details of a failure. The `scan_` methods are built on the visits and
 * collect whole records. The title lookup stands apart: it prepares its own statement and reports
 * trouble as an empty title rather than an error.
 */
#include "kobo_db/kobo_database.h"

#include <array>
#include <map>
#include <string>

#include "common/fill.h"
#include "kobo_db/column_rules.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/lossy_text.h"
#include "kobo_db/row_decoders.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/scan_steps.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra {
namespace {

using kobo_db::error_text;
using kobo_db::kBooksTable;
using kobo_db::kBookmarksTable;
using kobo_db::kRatingsTable;
using kobo_db::scan;
using kobo_db::ScanMessages;
constexpr const ScanMessages& kBookMessages = kobo_db::kBookScanMessages;
constexpr const ScanMessages& kBookmarkMessages = kobo_db::kBookmarkScanMessages;
constexpr const ScanMessages& kRatingMessages = kobo_db::kRatingScanMessages;

// A rating that is not an INTEGER from 1 to 5 is dropped without failing the row: 6 and the REAL
// 4.0 both leave it unset. A content id or review of the wrong storage class is an error instead.
Status decode_rating(sqlite3_stmt* row, KoboRatingView& rating) {
  using namespace kobo_db;
  Status status = take(rating.kobo_content_id, required_text(row, 0));
  rating.rating = optional_integer(row, 1);
  if (rating.rating && (*rating.rating < 1 || *rating.rating > 5)) rating.rating.reset();
  // Skipped once the id has failed, so that the first error is the one returned.
  if (status) status = take(rating.review, optional_text(row, 2));
  return status;
}

// A row of the table lookup says all there is to know.
Status decode_nothing(sqlite3_stmt*, bool&) { return {}; }

}  // namespace

Result<KoboDatabase> KoboDatabase::open(std::string_view path,
                                        std::chrono::milliseconds busy_timeout) {
  auto connection = kobo_db::open_read_only(path, busy_timeout);
  if (!connection) return fail(std::move(connection.error()));
  return KoboDatabase(std::move(*connection));
}

Status KoboDatabase::visit_books(const std::function<void(const KoboBookView&)>& visit) {
  return scan<KoboBookView>(connection_.get(), kobo_db::kBooksQuery, {}, kBooksTable, kBookMessages,
                            kobo_db::decode_book_row, visit, fault_);
}

Status KoboDatabase::visit_bookmarks(const std::function<void(const KoboBookmarkView&)>& visit) {
  const std::array<std::string_view, 1> values{kobo_db::kBookmarksModifiedAfter};
  // The lambda settles on the two-argument call of `decode_bookmark_row`, which can also be called
  // with a Utf8Check.
  return scan<KoboBookmarkView>(connection_.get(), kobo_db::kBookmarksQuery, values, kBookmarksTable,
                                kBookmarkMessages,
                                [](sqlite3_stmt* row, KoboBookmarkView& view) { return kobo_db::decode_bookmark_row(row, view); },
                                visit, fault_);
}

Status KoboDatabase::visit_ratings(const std::function<void(const KoboRatingView&)>& visit) {
  bool has_table = false;
  // Looks for the table first, because preparing a query on a table that does not exist fails in
  // SQLite. A row from the lookup means it is there.
  Status looked = scan<bool>(connection_.get(), kobo_db::kRatingsTableQuery, {}, kRatingsTable, kRatingMessages,
                             decode_nothing, [&](const bool&) { has_table = true; }, fault_);
  // Without the table `looked` is a success, so the caller sees no ratings and no error.
  if (!looked || !has_table) return looked;
  return scan<KoboRatingView>(connection_.get(), kobo_db::kRatingsQuery, {}, kRatingsTable, kRatingMessages,
                              decode_rating, visit, fault_);
}

std::string KoboDatabase::book_title(std::string_view content_id) {
  return find_book_title(content_id).value_or(std::string());
}

// Nothing means the query ran and found no such book. An empty string means the lookup failed, or
// the title is empty or not TEXT, so the book may still exist; `book_title` folds both cases into
// the empty string.
std::optional<std::string> KoboDatabase::find_book_title(std::string_view content_id) {
  sqlite3* db = connection_.get();
  auto statement = kobo_db::prepare(db, "SELECT Title FROM content WHERE ContentType = 6 AND ContentID = ?1");
  if (!statement) return std::string();
  const std::array<std::string_view, 1> values{content_id};
  if (!kobo_db::bind_texts(db, statement->get(), values)) return std::string();
  const int rc = sqlite3_step(statement->get());
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW || sqlite3_column_type(statement->get(), 0) != SQLITE_TEXT) return std::string();
  return kobo_db::lossy_column_text(statement->get(), 0);
}

Result<std::vector<KoboBook>> KoboDatabase::scan_books() {
  std::vector<KoboBook> books;
  // Decoded texts belong to SQLite and last only until the statement steps on, so each view is
  // turned into a record inside the callback.
  Status scanned = visit_books([&](const KoboBookView& book) { books.push_back(to_record(book)); });
  if (!scanned) return fail(std::move(scanned.error()));
  return books;
}

Result<std::vector<KoboBookmark>> KoboDatabase::scan_bookmarks() {
  std::vector<KoboBookmark> bookmarks;
  Status scanned =
      visit_bookmarks([&](const KoboBookmarkView& bookmark) { bookmarks.push_back(to_record(bookmark)); });
  // A failure part way gives up the bookmarks already collected; the caller gets the error alone.
  if (!scanned) return fail(std::move(scanned.error()));
  return bookmarks;
}

}  // namespace lumbra
