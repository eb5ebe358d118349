#pragma once
// Preparing a statement and binding its parameters, with SQLite's own
// message as the failure text.

#include <sqlite3.h>

#include <span>
#include <string_view>

#include "common/result.h"
#include "kobo_db/sqlite_handles.h"

namespace lumbra::kobo_db {

/// Prepares the whole of `sql` (its byte length given, preparation flags 0).
/// Fails with sqlite3_errmsg, e.g. "no such table: content".
Result<Statement> prepare(sqlite3* db, std::string_view sql);

/// Binds `values` in turn to ?1, ?2, ... as texts that SQLite copies. Values
/// beyond the statement's parameter count are not bound; the number of the
/// last value considered must equal that count, otherwise fails with
/// "Wrong number of parameters passed to query. Got {}, needed {}". A refused
/// bind fails with sqlite3_errmsg.
Status bind_texts(sqlite3* db, sqlite3_stmt* statement, std::span<const std::string_view> values);

}  // namespace lumbra::kobo_db
