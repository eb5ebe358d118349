/*
 * Prepares statements and binds their text parameters, turning SQLite's result codes into failures
 * that carry the connection's message.
 */
#include "kobo_db/sqlite_statement.h"

#include <string>

#include "common/fill.h"

namespace lumbra::kobo_db {

Result<Statement> prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  // The length is passed because a string_view need not end in a NUL.
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), 0, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db));
  return statement;
}

Status bind_texts(sqlite3* db, sqlite3_stmt* statement, std::span<const std::string_view> values) {
  const int needed = sqlite3_bind_parameter_count(statement);
  int number = 0;
  for (std::string_view value : values) {
    ++number;
    // Stops at the first surplus value: three values for one parameter leave number at 2, reported
    // as "Got 2, needed 1".
    if (number > needed) break;
    const int rc =
        sqlite3_bind_text(statement, number, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db));
  }
  if (number != needed) {
    return fail(fill("Wrong number of parameters passed to query. Got {}, needed {}",
                     {std::to_string(number), std::to_string(needed)}));
  }
  return {};
}

}  // namespace lumbra::kobo_db
