#include "main/selection_digest.h"

#include <array>
#include <cstdint>
#include <optional>

#include "api/sync_batch.h"
#include "facts/recording.h"
#include "json/json_writer.h"
#include "main/sha256.h"

namespace lumbra {
namespace {

// Highlights that between them reach every form an entry's value takes:
// texts to escape and to keep (control characters, quotes, characters of
// two, three and four bytes), fractions and large numbers, dates with and
// without a fraction or zone, one that does not read, and absent fields.
constexpr std::array<KoboBookmarkView, 3> kFormProbes{{
    {"probe-1", "file:///mnt/onboard/Probe.kepub.epub", "\"Quoted\" \\ \n\t\x01 \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\x96 </",
     std::string_view("A note"), 0.125, std::string_view("2024-02-29T23:59:59.123Z")},
    {"probe-2", "probe", "x", std::string_view(""), 1.5e16, std::string_view("2024-02-29T23:59:59")},
    {"probe-3", "", "", std::nullopt, std::nullopt, std::string_view("yesterday")},
}};

void add_word(Sha256& hash, std::uint64_t word) {
  std::array<char, 8> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  hash.add(std::string_view(bytes.data(), bytes.size()));
}

}  // namespace

std::string selection_digest(const Selection& selection, std::string_view policy) {
  Sha256 hash;
  {
    json::Writer form(json::Style::Compact, [&](std::string_view chunk) { hash.add(chunk); });
    form.begin_array();
    for (const KoboBookmarkView& probe : kFormProbes) write_bookmark_entry(form, probe);
    form.end_array();
    form.flush();
  }
  add_word(hash, selection.bookmark_count);
  add_word(hash, selection.bookmarks_check.value());
  json::Writer rest(json::Style::Compact, [&](std::string_view chunk) { hash.add(chunk); });
  begin_selection(rest);
  end_selection(rest, selection.books, policy);
  rest.flush();
  return hash.hex();
}

void record_selection_digest(std::string digest) {
  if (facts::ToolFacts* facts = facts::recording()) facts->selection_digest = std::move(digest);
}

}  // namespace lumbra
