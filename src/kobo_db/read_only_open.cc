#include "kobo_db/read_only_open.h"

#include <sys/stat.h>

#include <string>

#include "common/fill.h"

namespace lumbra::kobo_db {
namespace {

// Some SQLite builds (Debian's among them) read a name starting with "file:"
// as a URI even without SQLITE_OPEN_URI. The configured path is a plain file
// name, so URI handling is switched off before SQLite initializes. Once SQLite
// is running (only possible where something else used it first) the call is
// refused and changes nothing.
void use_plain_file_names() {
  static const int once = sqlite3_config(SQLITE_CONFIG_URI, 0);
  (void)once;
}

// Each scan reads its table once from start to end, so a page cache larger
// than the tree's inner pages only adds to the memory of a sync; SQLite
// recycles its cached pages above this much heap.
constexpr sqlite3_int64 kSqliteHeapLimit = 1 << 20;

}  // namespace

Result<Connection> open_read_only(std::string_view path, std::chrono::milliseconds busy_timeout) {
  constexpr std::string_view kOpenFailed = kOpenFailedMessage;
  if (const auto nul = path.find('\0'); nul != std::string_view::npos) {
    return fail(fill(kOpenFailed, {path, fill("nul byte found in provided data at position: {}",
                                              {std::to_string(nul)})}));
  }
  const std::string file_name(path);
  // SQLite opens a FIFO, and waits in open() for a writer that never comes;
  // nothing but a regular file can be the e-reader's database.
  struct stat info {};
  if (::stat(file_name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return fail(fill(kOpenFailed, {path, "not a regular file"}));
  }
  // The same for the files SQLite opens beside it: a journal to roll back,
  // the write-ahead log and its index.
  for (const std::string_view suffix : {"-journal", "-wal", "-shm"}) {
    const std::string beside = file_name + std::string(suffix);
    if (::stat(beside.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return fail(fill(kOpenFailed, {path, beside + " is not a regular file"}));
    }
  }
  use_plain_file_names();
  sqlite3_soft_heap_limit64(kSqliteHeapLimit);
  sqlite3* raw = nullptr;
  // Read-only and nothing else: no CREATE (a missing file stays missing), no
  // URI. One thread uses a connection: SQLite's own mutexes would only cost.
  const int rc = sqlite3_open_v2(file_name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection connection(raw);  // closes a failed handle too
  if (rc != SQLITE_OK) {
    if (!connection) return fail(fill(kOpenFailed, {path, path}));
    std::string why = std::string(sqlite3_errmsg(raw));
    if ((rc & 0xFF) == SQLITE_CANTOPEN) why += ": " + file_name;
    return fail(fill(kOpenFailed, {path, why}));
  }
  sqlite3_extended_result_codes(raw, 1);
  if (sqlite3_busy_timeout(raw, static_cast<int>(busy_timeout.count())) != SQLITE_OK) {
    return fail(fill(kOpenFailed, {path, std::string(sqlite3_errmsg(raw))}));
  }
  return connection;
}

}  // namespace lumbra::kobo_db
