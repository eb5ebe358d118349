#include "kobo_db/kobo_database.h"

#include <array>
#include <string>

#include "common/fill.h"
#include "kobo_db/column_rules.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/row_decoders.h"
#include "kobo_db/read_only_open.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra {
namespace {

using kobo_db::ScanMessages;
constexpr const ScanMessages& kBookMessages = kobo_db::kBookScanMessages;
constexpr const ScanMessages& kBookmarkMessages = kobo_db::kBookmarkScanMessages;
constexpr const ScanMessages& kRatingMessages = kobo_db::kRatingScanMessages;

std::string error_text(sqlite3* db) { return sqlite3_errmsg(db); }


// Prepares `sql`, binds `values`, steps through every row decoding each with
// `decode` into a view handed to `visit`, and resets the statement on every
// path (the Statement handle finalizes it).
template <typename View, typename Decode>
Status scan(sqlite3* db, std::string_view sql, std::span<const std::string_view> values,
            const ScanMessages& messages, Decode decode, const std::function<void(const View&)>& visit) {
  auto statement = kobo_db::prepare(db, sql);
  if (!statement) return fail(fill(messages.prepare_failed, {statement.error()}));
  sqlite3_stmt* row = statement->get();
  if (auto bound = kobo_db::bind_texts(db, row, values); !bound) {
    return fail(fill(messages.execute_failed, {bound.error()}));
  }

  View view;
  for (;;) {
    const int rc = sqlite3_step(row);
    if (rc == SQLITE_ROW) {
      if (Status decoded = decode(row, view); !decoded) {
        return fail(fill(messages.row_failed, {decoded.error()}));
      }
      visit(view);
    } else if (rc == SQLITE_DONE) {
      sqlite3_reset(row);
      return {};
    } else {
      // The message belongs to the failed step; read it before the reset.
      const std::string why = error_text(db);
      sqlite3_reset(row);
      return fail(fill(messages.row_failed, {why}));
    }
  }
}

Status decode_rating(sqlite3_stmt* row, KoboRatingView& rating) {
  using namespace kobo_db;
  Status status = take(rating.kobo_content_id, required_text(row, 0));
  rating.rating = optional_integer(row, 1);
  if (rating.rating && (*rating.rating < 1 || *rating.rating > 5)) rating.rating.reset();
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
  return scan<KoboBookView>(connection_.get(), kobo_db::kBooksQuery, {}, kBookMessages, kobo_db::decode_book_row,
                            visit);
}

Status KoboDatabase::visit_bookmarks(const std::function<void(const KoboBookmarkView&)>& visit) {
  const std::array<std::string_view, 1> values{kobo_db::kBookmarksModifiedAfter};
  return scan<KoboBookmarkView>(connection_.get(), kobo_db::kBookmarksQuery, values, kBookmarkMessages,
                                kobo_db::decode_bookmark_row, visit);
}

Status KoboDatabase::visit_ratings(const std::function<void(const KoboRatingView&)>& visit) {
  bool has_table = false;
  Status looked = scan<bool>(connection_.get(), kobo_db::kRatingsTableQuery, {}, kRatingMessages,
                             decode_nothing, [&](const bool&) { has_table = true; });
  if (!looked || !has_table) return looked;
  return scan<KoboRatingView>(connection_.get(), kobo_db::kRatingsQuery, {}, kRatingMessages, decode_rating,
                              visit);
}

Result<std::vector<KoboBook>> KoboDatabase::scan_books() {
  std::vector<KoboBook> books;
  Status scanned = visit_books([&](const KoboBookView& book) { books.push_back(to_record(book)); });
  if (!scanned) return fail(std::move(scanned.error()));
  return books;
}

Result<std::vector<KoboBookmark>> KoboDatabase::scan_bookmarks() {
  std::vector<KoboBookmark> bookmarks;
  Status scanned =
      visit_bookmarks([&](const KoboBookmarkView& bookmark) { bookmarks.push_back(to_record(bookmark)); });
  if (!scanned) return fail(std::move(scanned.error()));
  return bookmarks;
}

}  // namespace lumbra
