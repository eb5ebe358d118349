// The bookmark scan in runs that can be read again (kobo_database.h): the
// first reading records each run's last rowid, row count and check; a second
// reading of one run compares what it finds before its bytes are used.

#include <array>
#include <limits>
#include <string>

#include "kobo_db/column_rules.h"
#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/row_check.h"
#include "kobo_db/row_decoders.h"
#include "kobo_db/scan_steps.h"
#include "utf8/utf8.h"

namespace lumbra {
namespace {

using kobo_db::kBookmarksTable;
constexpr const kobo_db::ScanMessages& kMessages = kobo_db::kBookmarkScanMessages;
constexpr int kRowidColumn = 6;
constexpr int kCauseColumn = 7;
constexpr std::int64_t kScanned = -1;  // the cause of a row the scan reads

// A row of the ordered scan: the highlight, and whether the scan reads it
// (a row of the counting form may be one it passes over).
struct OrderedRow {
  KoboBookmarkView bookmark;
  std::int64_t rowid = 0;
  std::int64_t cause = kScanned;
  bool scanned() const { return cause == kScanned; }
};

// The content id of a row of the counting form as the census keeps it: its
// bytes, made valid UTF-8 only when they are not.
void count(PassedOverCensus& census, sqlite3_stmt* row, std::int64_t cause) {
  if (cause == kScanned && !census.counts_read()) return;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
  const std::string_view raw =
      text == nullptr ? std::string_view()
                      : std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
  if (utf8::is_valid(raw)) {
    census.add(raw, cause);
  } else {
    census.add(kobo_db::lossy_column_text(row, 1), cause);
  }
}

}  // namespace

Status KoboDatabase::visit_bookmarks_in_runs(const CheckedBookmarkVisit& visit,
                                             std::vector<BookmarkRun>* runs, PassedOverCensus* passed_over) {
  if (runs != nullptr) runs->clear();
  const bool counting = passed_over != nullptr;
  // Taken within the reading's transaction, at its first row.
  first_reading_version_.reset();
  bool first_row = true;
  // A row passed over is never decoded: its columns may hold anything.
  const auto decode = [&](sqlite3_stmt* row, OrderedRow& ordered) -> Status {
    if (first_row) {
      first_row = false;
      first_reading_version_ = data_version();
    }
    ordered.rowid = sqlite3_column_int64(row, kRowidColumn);
    ordered.cause = counting ? sqlite3_column_int64(row, kCauseColumn) : kScanned;
    if (counting) count(*passed_over, row, ordered.cause);
    if (!ordered.scanned()) return {};
    return kobo_db::decode_bookmark_row(row, ordered.bookmark);
  };
  kobo_db::RowCheck check;
  BookmarkRun run;
  const std::function<void(const OrderedRow&)> take_row = [&](const OrderedRow& ordered) {
    if (!ordered.scanned()) return;
    const std::uint64_t row_check = kobo_db::RowCheck::of(ordered.bookmark);
    visit(ordered.bookmark, row_check);
    if (runs == nullptr) return;
    check.add(row_check);
    ++run.rows;
    run.last_rowid = ordered.rowid;
    if (run.rows == kRunRows) {
      run.check = check.value();
      runs->push_back(run);
      run = {};
      check = {};
    }
  };
  const std::array<std::string_view, 1> values{kobo_db::kBookmarksModifiedAfter};
  const std::string_view sql = counting ? kobo_db::kBookmarksWithCausesQuery : kobo_db::kBookmarksInOrderQuery;
  Status scanned = kobo_db::scan<OrderedRow>(connection_.get(), sql, values, kBookmarksTable, kMessages, decode,
                                             take_row, fault_);
  if (!scanned) return scanned;
  if (run.rows > 0) {
    run.check = check.value();
    runs->push_back(run);
  }
  return {};
}

Status KoboDatabase::count_passed_over(PassedOverCensus& census) {
  // Nothing is decoded: a row that would not read is only counted.
  const auto decode = [&](sqlite3_stmt* row, bool&) -> Status {
    count(census, row, sqlite3_column_int64(row, kCauseColumn));
    return {};
  };
  const std::array<std::string_view, 1> values{kobo_db::kBookmarksModifiedAfter};
  ScanFault ignored;
  return kobo_db::scan<bool>(connection_.get(), kobo_db::kBookmarksWithCausesQuery, values, kBookmarksTable,
                             kMessages, decode, [](const bool&) {}, ignored);
}

Status KoboDatabase::revisit_bookmark_run(std::span<const BookmarkRun> runs, std::size_t index,
                                          const std::function<void(const KoboBookmarkView&)>& visit) {
  sqlite3* db = connection_.get();
  fault_ = {};
  if (run_statement_.get() == nullptr) {
    auto prepared = kobo_db::prepare(db, kobo_db::kBookmarksRunQuery);
    if (!prepared) {
      fault_ = kobo_db::database_fault(db, kBookmarksTable, prepared.error());
      return fail(fill(kMessages.prepare_failed, {prepared.error()}));
    }
    run_statement_ = std::move(*prepared);
  }
  sqlite3_stmt* row = run_statement_.get();
  const BookmarkRun& run = runs[index];
  const std::int64_t after = index == 0 ? std::numeric_limits<std::int64_t>::min() : runs[index - 1].last_rowid;
  constexpr std::string_view kAfter = kobo_db::kBookmarksModifiedAfter;
  if (sqlite3_bind_text(row, 1, kAfter.data(), static_cast<int>(kAfter.size()), SQLITE_STATIC) != SQLITE_OK ||
      sqlite3_bind_int64(row, 2, after) != SQLITE_OK || sqlite3_bind_int64(row, 3, run.last_rowid) != SQLITE_OK) {
    const std::string why = kobo_db::error_text(db);
    fault_ = kobo_db::database_fault(db, kBookmarksTable, why);
    return fail(fill(kMessages.execute_failed, {why}));
  }

  const auto changed = [&]() -> Status {
    fault_ = {ScanFault::Kind::Changed, "bookmarks", {}, {}, {}, std::string(kBookmarksChangedMessage)};
    return fail(std::string(kBookmarksChangedMessage));
  };
  kobo_db::RowCheck check;
  std::uint32_t rows = 0;
  bool compared = true;
  KoboBookmarkView bookmark;
  for (;;) {
    const int rc = sqlite3_step(row);
    if (rc == SQLITE_ROW) {
      // The read transaction ends with the reset, on every path.
      if (rows == 0) {
        // Within this transaction: nothing committed since the first reading?
        const std::optional<std::int64_t> version = data_version();
        compared = !version || !first_reading_version_ || *version != *first_reading_version_;
      }
      // The texts were checked by the first reading; the comparison below
      // tells whether these are the same.
      if (!kobo_db::decode_bookmark_row(row, bookmark, kobo_db::Utf8Check::ComparedLater) || ++rows > run.rows) {
        sqlite3_reset(row);
        return changed();
      }
      if (compared) check.add(bookmark);
      visit(bookmark);
    } else if (rc == SQLITE_DONE) {
      sqlite3_reset(row);
      if (rows != run.rows || (compared && check.value() != run.check)) return changed();
      return {};
    } else {
      const std::string why = kobo_db::error_text(db);
      fault_ = kobo_db::database_fault(db, kBookmarksTable, why);
      sqlite3_reset(row);
      return fail(fill(kMessages.row_failed, {why}));
    }
  }
}

std::optional<std::int64_t> KoboDatabase::data_version() {
  if (version_statement_.get() == nullptr) {
    auto prepared = kobo_db::prepare(connection_.get(), "PRAGMA data_version");
    if (!prepared) return std::nullopt;
    version_statement_ = std::move(*prepared);
  }
  sqlite3_stmt* statement = version_statement_.get();
  std::optional<std::int64_t> version;
  if (sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
  sqlite3_reset(statement);
  return version;
}

}  // namespace lumbra
