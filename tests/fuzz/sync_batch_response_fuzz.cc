// The sync answer decoders on arbitrary bytes. Properties: the answer held as
// its text accepts and refuses what the record decoder does, with the same
// message, and prints as the record prints; that print decodes again to an
// equal record. With the facts recorded, as the menu companion always asks:
// their reading of the answer never fails, keeps its ok, names each book
// once and only books of this e-reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/sync_batch_response.h"
#include "facts/recording.h"
#include "fuzz_check.h"
#include "main/sync_facts.h"

namespace {

// The books of a small e-reader, known by their content ids.
const lumbra::BookTitles& known_books() {
  static const lumbra::BookTitles titles = [] {
    lumbra::facts::start_recording();
    lumbra::BookTitles made;
    for (const char* id : {"a", "file:///mnt/onboard/Dune.epub", "uuid-1"}) {
      lumbra::KoboBookView row;
      row.kobo_content_id = id;
      row.title = std::string_view("Title");
      made.add(row);
    }
    return made;
  }();
  return titles;
}

}  // namespace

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
  const lumbra::BookTitles& titles = known_books();
  lumbra::record_sync_answer(*answer, titles);
  const auto& facts = lumbra::facts::recording()->answer;
  FUZZ_CHECK(facts.has_value());
  FUZZ_CHECK(facts->ok == answer->ok());
  for (std::size_t i = 0; i < facts->unmatched.size(); ++i) {
    FUZZ_CHECK(titles.knows(facts->unmatched[i].content_id));
    for (std::size_t j = 0; j < i; ++j) FUZZ_CHECK(facts->unmatched[j].content_id != facts->unmatched[i].content_id);
  }
  FUZZ_CHECK(facts->unmatched_unknown >= 0);
  const auto printed = lumbra::to_indented_text(*decoded);
  FUZZ_CHECK(lumbra::to_indented_text(*answer) == printed);
  const auto again = lumbra::decode_sync_batch_response(printed);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *decoded);
  return 0;
}
