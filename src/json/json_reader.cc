/*
 * Parses one value and returns it only if the parser's finish step succeeds as well.
 */
#include "json/json_reader.h"

#include "json/json_parser.h"

namespace lumbra::json {

Result<Value> parse_json(std::string_view text) {
  Parser parser(text);
  Result<Value> value = parser.parse_value();
  if (!value) return value;
  if (Status end = parser.finish(); !end) return fail(std::move(end.error()));
  return value;
}

}  // namespace lumbra::json
