/*
 * Turns a column's raw bytes into valid UTF-8 text.
 */
#include "kobo_db/lossy_text.h"

#include <string_view>

#include "utf8/utf8.h"

namespace lumbra::kobo_db {

std::string lossy_column_text(sqlite3_stmt* row, int index) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
  // Asked after the blob call, so the size matches the bytes that call returned.
  const int size = sqlite3_column_bytes(row, index);
  if (bytes == nullptr || size <= 0) return {};
  return utf8::decode_lossy(std::string_view(bytes, static_cast<std::size_t>(size)));
}

}  // namespace lumbra::kobo_db
