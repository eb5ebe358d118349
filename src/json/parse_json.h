#pragma once
// Reads one JSON document (surrounding whitespace allowed) into a generic
// Value. Errors describe the problem and where it is:
// "expected value at line 1 column 1".

#include <string_view>

#include "common/result.h"
#include "json/json_value.h"

namespace lumbra::json {

/// Arrays and objects may nest at most 127 levels; the 128th is refused with
/// "recursion limit exceeded". Integers that fit stay integers.
Result<Value> parse_json(std::string_view text);

}  // namespace lumbra::json
