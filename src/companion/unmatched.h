#pragma once
// The books the server did not match, and the small state file beside the
// log that keeps them from one sync to the add-books entry: which books were
// unmatched, which of them add-books has created, and when a first add-books
// tap asked for confirmation.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace lumbra::companion {

/// The content identifiers of the elements of a sync answer's `unlinked`,
/// in order: an element that is a string is the identifier; otherwise the
/// first string value found at any depth within it that is in `known_ids`.
/// Elements without one are left out.
std::vector<std::string> unlinked_content_ids(std::string_view sync_output, const std::set<std::string>& known_ids);

struct UnmatchedBook {
  std::string content_id;
  std::string title;
};

struct UnmatchedState {
  std::vector<UnmatchedBook> unmatched;  ///< as of the last sync
  std::set<std::string> created;         ///< created by add-books, never again
  std::optional<std::int64_t> armed_at;  ///< seconds since 1970 of a first add-books tap
};

/// The state in its file's JSON form, and back. Reading fails with a message
/// naming what is wrong ("not JSON: ...", "not a state object").
std::string state_text(const UnmatchedState& state);
Result<UnmatchedState> parse_state(std::string_view text);

/// Reads the file; a missing file gives an empty state.
Result<UnmatchedState> read_state_file(const std::string& path);
/// Writes the file whole (a new file renamed over the old one).
Status write_state_file(const std::string& path, const UnmatchedState& state);

/// The books still to add: unmatched and not created before.
std::vector<UnmatchedBook> books_to_add(const UnmatchedState& state);

}  // namespace lumbra::companion
