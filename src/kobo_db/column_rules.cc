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

// Reads a value already known to be TEXT. sqlite3_column_bytes must follow
// sqlite3_column_text so that it counts the bytes of the text form.
Result<std::string_view> text_value(sqlite3_stmt* row, int index, Utf8Check check) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, index));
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
  const int type = sqlite3_column_type(row, index);
  if (type != SQLITE_TEXT) return fail(type_error(row, index, type));
  return text_value(row, index, check);
}

Result<std::optional<std::string_view>> optional_text(sqlite3_stmt* row, int index, Utf8Check check) {
  const int type = sqlite3_column_type(row, index);
  if (type == SQLITE_NULL) return std::optional<std::string_view>();
  if (type != SQLITE_TEXT) return fail(type_error(row, index, type));
  auto text = text_value(row, index, check);
  if (!text) return fail(std::move(text.error()));
  if (text->empty()) return std::optional<std::string_view>();
  return std::optional<std::string_view>(*text);
}

std::optional<double> optional_number(sqlite3_stmt* row, int index) {
  switch (sqlite3_column_type(row, index)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_column_int64(row, index));
    case SQLITE_FLOAT: return sqlite3_column_double(row, index);
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> optional_integer(sqlite3_stmt* row, int index) {
  if (sqlite3_column_type(row, index) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(row, index);
}

}  // namespace lumbra::kobo_db
