#include "kobo_db/column_rules.h"

#include <cstdint>

#include "common/fill.h"
#include "utf8/utf8.h"

namespace lumbra::kobo_db {
namespace {

std::string type_error(sqlite3_stmt* row, int index, int type) {
  const char* name = sqlite3_column_name(row, index);
  return fill("Invalid column type {} at index: {}, name: {}",
              {storage_class_name(type), std::to_string(index), name ? name : ""});
}

// A column's value is taken once and read through the value interface: each
// sqlite3_column_* call looks the column up again and checks for a failed
// allocation, three times a text. The connection serves one thread, which
// is all an unprotected value asks for.
sqlite3_value* value_of(sqlite3_stmt* row, int index) { return sqlite3_column_value(row, index); }

// Reads a value already known to be TEXT. sqlite3_value_bytes must follow
// sqlite3_value_text so that it counts the bytes of the text form.
Result<std::string_view> text_value(sqlite3_value* value, int index, Utf8Check check) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
  std::string_view text = bytes ? std::string_view(bytes, size) : std::string_view();
  if (check == Utf8Check::ComparedLater || utf8::is_valid(text)) return text;
  // The full check again, for the exact place and kind of the fault.
  const auto error = utf8::validate(text);
  return fail(fill("Conversion error from type Text at index: {}, {}",
                   {std::to_string(index), error ? error->describe() : std::string()}));
}

}  // namespace

std::string_view storage_class_name(int type) {
  switch (type) {
    case SQLITE_NULL: return "Null";
    case SQLITE_INTEGER: return "Integer";
    case SQLITE_FLOAT: return "Real";
    case SQLITE_TEXT: return "Text";
    default: return "Blob";
  }
}

Result<std::string_view> required_text(sqlite3_stmt* row, int index, Utf8Check check) {
  sqlite3_value* value = value_of(row, index);
  const int type = sqlite3_value_type(value);
  if (type != SQLITE_TEXT) return fail(type_error(row, index, type));
  return text_value(value, index, check);
}

Result<std::optional<std::string_view>> optional_text(sqlite3_stmt* row, int index, Utf8Check check) {
  sqlite3_value* value = value_of(row, index);
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_NULL) return std::optional<std::string_view>();
  if (type != SQLITE_TEXT) return fail(type_error(row, index, type));
  auto text = text_value(value, index, check);
  if (!text) return fail(std::move(text.error()));
  if (text->empty()) return std::optional<std::string_view>();
  return std::optional<std::string_view>(*text);
}

std::optional<double> optional_number(sqlite3_stmt* row, int index) {
  sqlite3_value* value = value_of(row, index);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> optional_integer(sqlite3_stmt* row, int index) {
  sqlite3_value* value = value_of(row, index);
  if (sqlite3_value_type(value) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_value_int64(value);
}

}  // namespace lumbra::kobo_db
