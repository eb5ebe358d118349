#pragma once
// Opening the e-reader database the one way the project opens it: read-only,
// never created, the path a plain file name (never a URI), nothing but a
// regular file, with a busy timeout against the e-reader's own software.

#include <chrono>
#include <string_view>

#include "common/result.h"
#include "kobo_db/sqlite_handles.h"

namespace lumbra::kobo_db {

/// The template of every failure to open the database.
inline constexpr std::string_view kOpenFailedMessage = "Failed to open {}: {}";

/// Opens `path` read-only. Fails with "Failed to open {path}: {why}", where a
/// missing file gives "unable to open database file: {path}", a path holding
/// a NUL byte "nul byte found in provided data at position: {n}" and anything
/// but a regular file (a FIFO would block) "not a regular file"; a journal,
/// write-ahead log or its index beside it that is not a regular file gives
/// "{path}-wal is not a regular file" (with its own suffix).
Result<Connection> open_read_only(std::string_view path, std::chrono::milliseconds busy_timeout);

}  // namespace lumbra::kobo_db
