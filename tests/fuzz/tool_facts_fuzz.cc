// The facts reader on arbitrary bytes: the companion reads what a tool wrote,
// and a tool cut off mid-write or a stray descriptor gives it anything.
// Properties: it never crashes; what it accepts is written again by the
// writer into a document that reads back equal.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "facts/tool_facts.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto facts = lumbra::facts::read_tool_facts(text);
  if (!facts) {
    FUZZ_CHECK(!facts.error().empty());
    return 0;
  }
  const auto again = lumbra::facts::read_tool_facts(lumbra::facts::to_json(*facts));
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *facts);
  return 0;
}
