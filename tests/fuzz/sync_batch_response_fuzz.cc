// The sync answer decoders on arbitrary bytes. Properties: the answer held as
// its text accepts and refuses what the record decoder does, with the same
// message, and prints as the record prints; that print decodes again to an
// equal record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/sync_batch_response.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto decoded = lumbra::decode_sync_batch_response(text);
  const auto answer = lumbra::SyncBatchAnswer::read(std::string(text));
  FUZZ_CHECK(answer.has_value() == decoded.has_value());
  if (!decoded) {
    FUZZ_CHECK(!decoded.error().empty());
    FUZZ_CHECK(answer.error() == decoded.error());
    return 0;
  }
  const auto printed = lumbra::to_indented_text(*decoded);
  FUZZ_CHECK(lumbra::to_indented_text(*answer) == printed);
  const auto again = lumbra::decode_sync_batch_response(printed);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *decoded);
  return 0;
}
