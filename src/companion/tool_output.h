#pragma once
// Reading what the tool printed: its JSON result by the project's JSON
// reader, and its "error: " message by the templates the tool prints,
// matched from the start of the message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbra::companion {

enum class Failure {
  None,              ///< no "error: " line
  NoToken,           ///< the tool's message for a missing token
  DatabaseMissing,   ///< the database could not be opened
  DatabaseBusy,      ///< a scan failed with SQLite's "database is locked"
  UnreadableBook,    ///< "books row decode failed: " with a column error
  UnreadableHighlight,  ///< "bookmarks row decode failed: " with a column error
  DatabaseOther,     ///< another scan failure
  BadServerUrl,      ///< "{GET|POST} {} failed: builder error..."
  Unreachable,       ///< another send or body failure
  Refused,           ///< "{exchange} returned 401 ..."
  ServerProblem,     ///< "{exchange} returned 5xx ..."
  TurnedDown,        ///< "{exchange} returned" another status
  NotUnderstood,     ///< "decode {} response failed: {}; body={}"
  Other,
};

struct ToolFailure {
  Failure kind = Failure::None;
  /// The message after "error: ", its first line.
  std::string message;
  /// For a status answer: "401 Unauthorized" (status and reason phrase).
  std::string status_text;
  /// For a row error: the text after the scan's template.
  std::string detail;
};

/// Classifies the first line of standard error that starts with "error: ".
ToolFailure classify_failure(std::string_view standard_error);

/// Counts in a sync answer: "applied" books and bookmarks when both are JSON
/// numbers holding whole values; the number of "unlinked" elements.
struct SyncAnswer {
  bool ok = false;
  std::optional<std::int64_t> applied_books;
  std::optional<std::int64_t> applied_bookmarks;
  std::size_t unlinked = 0;
};

/// Nothing when the text is not the tool's JSON sync result.
std::optional<SyncAnswer> read_sync_answer(std::string_view standard_output);

struct DryRunCounts {
  std::size_t books = 0;
  std::size_t bookmarks = 0;
};

std::optional<DryRunCounts> read_dry_run(std::string_view standard_output);

/// A JSON number as a whole count: 2713, 2713.0, 2.713e3; nothing for a
/// fraction, a negative value or another kind.
std::optional<std::int64_t> whole_count(std::string_view json_number_text);

}  // namespace lumbra::companion
