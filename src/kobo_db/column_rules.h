#pragma once
// The four ways a column of a result row is read into a record field. Each is
// judged on the storage class of the value in the current row, not on the
// column's declared type.
//
// Failures carry the text that follows "books row decode failed: " or
// "bookmarks row decode failed: ":
//   "Invalid column type {class} at index: {i}, name: {column name}"
//   "Conversion error from type Text at index: {i}, {utf-8 description}"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra::kobo_db {

/// "Null", "Integer", "Real", "Text" or "Blob" for a sqlite3_column_type value.
std::string_view storage_class_name(int type);

/// Whether a text's bytes are checked to be UTF-8: always, except in a row
/// read a second time whose values are then compared with the first
/// reading's, which were (kobo_db/row_check.h).
enum class Utf8Check { Checked, ComparedLater };

/// TEXT holding valid UTF-8 gives the text (possibly empty); invalid UTF-8 is
/// a conversion error; every other storage class is a type error. The text is
/// SQLite's own and lives until the statement steps on or is reset.
Result<std::string_view> required_text(sqlite3_stmt* row, int index, Utf8Check check = Utf8Check::Checked);

/// NULL and the empty text give nothing; other TEXT as `required_text`;
/// INTEGER, REAL and BLOB are type errors.
Result<std::optional<std::string_view>> optional_text(sqlite3_stmt* row, int index,
                                                      Utf8Check check = Utf8Check::Checked);

/// INTEGER (converted) and REAL give a double; NULL, TEXT and BLOB give
/// nothing. Never fails.
std::optional<double> optional_number(sqlite3_stmt* row, int index);

/// INTEGER gives its value; every other storage class gives nothing. Never fails.
std::optional<std::int64_t> optional_integer(sqlite3_stmt* row, int index);

}  // namespace lumbra::kobo_db
