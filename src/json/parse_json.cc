/*
 * The builder's value is taken only after both the read and the closing check have succeeded;
 * otherwise the parser's error is returned.
 */
#include "json/parse_json.h"

#include "json/json_parser.h"
#include "json/value_builder.h"

namespace lumbra::json {

Result<Value> parse_json(std::string_view text) {
  Parser parser(text);
  ValueBuilder builder;
  if (Status s = parser.read(builder); !s) return fail(std::move(s.error()));
  if (Status end = parser.finish(); !end) return fail(std::move(end.error()));
  return builder.take();
}

}  // namespace lumbra::json
