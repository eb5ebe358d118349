// The JSON reader on arbitrary bytes. Property: a document it accepts, written
// back compact or indented, reads back to an equal value, and writing that
// value again gives the same text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "json/json_writer.h"
#include "json/parse_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = lumbra::json::parse_json(text);
  if (!value) {
    FUZZ_CHECK(!value.error().empty());
    return 0;
  }
  for (const auto style : {lumbra::json::Style::Compact, lumbra::json::Style::Indented}) {
    const auto written = lumbra::json::to_text(*value, style);
    const auto reread = lumbra::json::parse_json(written);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == *value);
    FUZZ_CHECK(lumbra::json::to_text(*reread, style) == written);
  }
  return 0;
}
