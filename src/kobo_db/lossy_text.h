#pragma once
// Texts of the library as a reader is shown them: whatever a column stores,
// read as bytes and made valid UTF-8, so that a row the tool refuses can
// still be named.

#include <sqlite3.h>

#include <string>

namespace lumbra::kobo_db {

/// The column's bytes with every ill-formed sequence replaced by U+FFFD;
/// empty for NULL or an empty value.
std::string lossy_column_text(sqlite3_stmt* row, int index);

}  // namespace lumbra::kobo_db
