/*
 * Reads books, bookmarks and ratings from one read-only connection. The visit methods share one
 * scan routine, which prepares, binds, steps and decodes, and hands each row on as a view; the
 * scan methods collect those views as records. Each scan clears the shared fault and fills it
 * again when it fails, so it describes the latest scan only. The title lookup and the count by
 * cause run their own statements and leave that fault alone.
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
#include "kobo_db/sqlite_statement.h"

namespace lumbra {
namespace {

using kobo_db::ScanMessages;
constexpr const ScanMessages& kBookMessages = kobo_db::kBookScanMessages;
constexpr const ScanMessages& kBookmarkMessages = kobo_db::kBookmarkScanMessages;
constexpr const ScanMessages& kRatingMessages = kobo_db::kRatingScanMessages;

std::string error_text(sqlite3* db) { return sqlite3_errmsg(db); }


using ScanFault = KoboDatabase::ScanFault;

// Which table a scan reads, and the columns that name a row of it.
struct Table {
  std::string_view name;
  int content_id_column;
  int title_column;        // -1: none
  int bookmark_id_column;  // -1: none
};
// The numbers are result column positions, so they must change together with the select list of
// the matching query; row_fault uses them to name the row that failed.
constexpr Table kBooksTable{"books", 0, 1, -1};
constexpr Table kBookmarksTable{"bookmarks", 1, -1, 0};
constexpr Table kRatingsTable{"ratings", 0, -1, -1};

// Takes the code of the connection's latest error, so it has to run before another call on db
// replaces it. The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT is 517,
// and 517 & 0xFF is 5, SQLITE_BUSY.
ScanFault database_fault(sqlite3* db, const Table& table, std::string detail) {
  const bool busy = (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_BUSY;
  return {busy ? ScanFault::Kind::Busy : ScanFault::Kind::Unreadable, std::string(table.name), {}, {}, {},
          std::move(detail)};
}

// Must be called while the statement still stands on the failed row. Texts are read lossily
// because invalid UTF-8 may be the very reason for the fault, and a column of -1 gives an empty
// string.
ScanFault row_fault(sqlite3_stmt* row, const Table& table, std::string detail) {
  const auto column = [row](int index) { return index < 0 ? std::string() : kobo_db::lossy_column_text(row, index); };
  return {ScanFault::Kind::Row, std::string(table.name), column(table.content_id_column), column(table.title_column),
          column(table.bookmark_id_column), std::move(detail)};
}

// Prepares `sql`, binds `values`, steps through every row decoding each with
// `decode` into a view handed to `visit`, and resets the statement on every
// path (the Statement handle finalizes it). A failure is also put in `fault`.
template <typename View, typename Decode>
Status scan(sqlite3* db, std::string_view sql, std::span<const std::string_view> values, const Table& table,
            const ScanMessages& messages, Decode decode, const std::function<void(const View&)>& visit,
            ScanFault& fault) {
  // Cleared first, so that a successful scan does not leave the fault of an earlier one behind.
  fault = {};
  auto statement = kobo_db::prepare(db, sql);
  if (!statement) {
    fault = database_fault(db, table, statement.error());
    return fail(fill(messages.prepare_failed, {statement.error()}));
  }
  sqlite3_stmt* row = statement->get();
  if (auto bound = kobo_db::bind_texts(db, row, values); !bound) {
    fault = database_fault(db, table, bound.error());
    return fail(fill(messages.execute_failed, {bound.error()}));
  }

  // One view serves all rows and is overwritten by the next, so visit must copy whatever it wants
  // to keep.
  View view;
  for (;;) {
    const int rc = sqlite3_step(row);
    if (rc == SQLITE_ROW) {
      // The first row that cannot be decoded ends the scan; the rows before it have already been
      // handed to visit.
      if (Status decoded = decode(row, view); !decoded) {
        fault = row_fault(row, table, decoded.error());
        return fail(fill(messages.row_failed, {decoded.error()}));
      }
      visit(view);
    } else if (rc == SQLITE_DONE) {
      sqlite3_reset(row);
      return {};
    } else {
      // The message belongs to the failed step; read it before the reset.
      const std::string why = error_text(db);
      fault = database_fault(db, table, why);
      sqlite3_reset(row);
      return fail(fill(messages.row_failed, {why}));
    }
  }
}

// Only the id is required. A rating outside 1 to 5, such as 0 or 6, is read as no rating and does
// not fail the row.
Status decode_rating(sqlite3_stmt* row, KoboRatingView& rating) {
  using namespace kobo_db;
  Status status = take(rating.kobo_content_id, required_text(row, 0));
  rating.rating = optional_integer(row, 1);
  if (rating.rating && (*rating.rating < 1 || *rating.rating > 5)) rating.rating.reset();
  // Skipped when the id has failed, so that the first error is the one reported.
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
  return scan<KoboBookmarkView>(connection_.get(), kobo_db::kBookmarksQuery, values, kBookmarksTable,
                                kBookmarkMessages, kobo_db::decode_bookmark_row, visit, fault_);
}

// Looks for the table first, because preparing the ratings query would fail on a database without
// it. The lookup goes through the same scan, so its errors are reported like those of the ratings
// themselves.
Status KoboDatabase::visit_ratings(const std::function<void(const KoboRatingView&)>& visit) {
  bool has_table = false;
  Status looked = scan<bool>(connection_.get(), kobo_db::kRatingsTableQuery, {}, kRatingsTable, kRatingMessages,
                             decode_nothing, [&](const bool&) { has_table = true; }, fault_);
  // Without the table this returns the lookup's success, and visit is never called.
  if (!looked || !has_table) return looked;
  return scan<KoboRatingView>(connection_.get(), kobo_db::kRatingsQuery, {}, kRatingsTable, kRatingMessages,
                              decode_rating, visit, fault_);
}

// A failure at any step gives the empty string, just as an unknown id does, and is not recorded as
// a fault.
std::string KoboDatabase::book_title(std::string_view content_id) {
  sqlite3* db = connection_.get();
  auto statement = kobo_db::prepare(db, "SELECT Title FROM content WHERE ContentType = 6 AND ContentID = ?1");
  if (!statement) return {};
  const std::array<std::string_view, 1> values{content_id};
  if (!kobo_db::bind_texts(db, statement->get(), values)) return {};
  if (sqlite3_step(statement->get()) != SQLITE_ROW) return {};
  return kobo_db::lossy_column_text(statement->get(), 0);
}

Result<std::vector<KoboDatabase::PassedOver>> KoboDatabase::count_bookmarks_by_cause() {
  sqlite3* db = connection_.get();
  auto statement = kobo_db::prepare(db, kobo_db::kBookmarkCausesQuery);
  if (!statement) return fail(statement.error());
  sqlite3_stmt* row = statement->get();
  const std::array<std::string_view, 1> values{kobo_db::kBookmarksModifiedAfter};
  if (auto bound = kobo_db::bind_texts(db, row, values); !bound) return fail(bound.error());
  // Counted here rather than grouped by SQLite, which would sort the table
  // or walk it in the order of its VolumeID index.
  std::map<std::string, PassedOver, std::less<>> by_volume;
  // Inserting into a std::map leaves its iterators valid, so the remembered entry can be kept from
  // row to row.
  auto last = by_volume.end();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    const std::string_view raw =
        text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    // A book's highlights mostly follow one another: the last one is tried first.
    if (last == by_volume.end() || last->first != raw) {
      // Keys are repaired text while raw holds the stored bytes, so a volume with invalid UTF-8 is
      // not found here. The emplace below then returns the entry already made for its repaired
      // form, and the counts still gather in one place.
      last = by_volume.find(raw);
      if (last == by_volume.end()) {
        std::string volume = kobo_db::lossy_column_text(row, 0);
        last = by_volume.emplace(volume, PassedOver{volume, {}, 0}).first;
      }
    }
    auto found = last;
    const std::int64_t cause = sqlite3_column_int64(row, 1);
    // A negative cause marks a row the scan selects; 0 to 2 are indexes into counts, and a larger
    // number is not counted.
    if (cause < 0) {
      ++found->second.scanned;
    } else if (cause < 3) {
      ++found->second.counts[static_cast<std::size_t>(cause)];
    }
  }
  std::vector<PassedOver> books;
  books.reserve(by_volume.size());
  for (auto& [volume, counts] : by_volume) books.push_back(std::move(counts));
  // The loop also ends when a step fails, and the counts gathered until then are dropped.
  if (rc != SQLITE_DONE) return fail(error_text(db));
  return books;
}

Result<std::vector<KoboBook>> KoboDatabase::scan_books() {
  std::vector<KoboBook> books;
  // The view is turned into a record inside the callback, before the next row overwrites it.
  Status scanned = visit_books([&](const KoboBookView& book) { books.push_back(to_record(book)); });
  if (!scanned) return fail(std::move(scanned.error()));
  return books;
}

Result<std::vector<KoboBookmark>> KoboDatabase::scan_bookmarks() {
  std::vector<KoboBookmark> bookmarks;
  Status scanned =
      visit_bookmarks([&](const KoboBookmarkView& bookmark) { bookmarks.push_back(to_record(bookmark)); });
  // A failed scan returns only its error, without the bookmarks collected before it.
  if (!scanned) return fail(std::move(scanned.error()));
  return bookmarks;
}

}  // namespace lumbra
