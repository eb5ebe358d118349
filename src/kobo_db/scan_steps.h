#pragma once
// The steps every scan of the library takes: prepare, bind, step, decode each
// row into a view for the caller, reset; and the fault it leaves behind. For
// the scans of kobo_database.h only.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/fill.h"
#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/lossy_text.h"
#include "kobo_db/sqlite_statement.h"

namespace lumbra::kobo_db {

inline std::string error_text(sqlite3* db) { return sqlite3_errmsg(db); }

using ScanFault = KoboDatabase::ScanFault;

// Which table a scan reads, and the columns that name a row of it.
struct Table {
  std::string_view name;
  int content_id_column;
  int title_column;        // -1: none
  int bookmark_id_column;  // -1: none
};
inline constexpr Table kBooksTable{"books", 0, 1, -1};
inline constexpr Table kBookmarksTable{"bookmarks", 1, -1, 0};
inline constexpr Table kRatingsTable{"ratings", 0, -1, -1};

inline ScanFault database_fault(sqlite3* db, const Table& table, std::string detail) {
  const bool busy = (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_BUSY;
  return {busy ? ScanFault::Kind::Busy : ScanFault::Kind::Unreadable, std::string(table.name), {}, {}, {},
          std::move(detail)};
}

inline ScanFault row_fault(sqlite3_stmt* row, const Table& table, std::string detail) {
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

  View view;
  for (;;) {
    const int rc = sqlite3_step(row);
    if (rc == SQLITE_ROW) {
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

}  // namespace lumbra::kobo_db
