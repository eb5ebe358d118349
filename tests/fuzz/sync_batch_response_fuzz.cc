// The sync answer decoder on arbitrary bytes. Property: an answer it accepts,
// printed as the console shows it, decodes again to an equal record.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "api/sync_batch_response.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto decoded = lumbra::decode_sync_batch_response(text);
  if (!decoded) {
    FUZZ_CHECK(!decoded.error().empty());
    return 0;
  }
  const auto printed = lumbra::to_indented_text(*decoded);
  const auto again = lumbra::decode_sync_batch_response(printed);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *decoded);
  return 0;
}
