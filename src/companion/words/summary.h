#pragma once
// The dialog's words for one finished run of the tool: the head that says
// what happened (success counts, or the failure in plain words), the
// highlights left out by cause, and the unmatched books by title.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "facts/tool_facts.h"

namespace lumbra::companion {

/// What the dialog is made from: the tool's own facts of its run, and what
/// the companion adds (the bound, the network, the unmatched-books state).
struct RunReport {
  std::string command;                       ///< "sync", "sync --dry-run", "ping", ...
  std::optional<facts::ToolFacts> tool;      ///< nothing when the tool wrote none
  std::optional<int> exit_status;            ///< of a run that wrote no facts
  std::string start_failure;                 ///< why the tool could not be started at all
  std::optional<std::int64_t> stopped_after; ///< the bound, when it ended the run
  bool network_usable = true;
  std::vector<std::string> unmatched_titles; ///< books the server did not match, not added before
  std::vector<std::string> created_unmatched_titles;  ///< added by add-books, still reported unmatched
};

/// The name a dialog gives the run of `command` ("sync", "add-books", "sync
/// (automatic)", as the run lock records it): the label of its menu entry,
/// "Lumbra sync", or "automatic sync".
std::string run_name(const std::string& command);

/// The head of the dialog, at most `room` bytes.
std::string result_head(const RunReport& report, std::size_t room);

/// "Highlights: 3 sent; 4 left out: 1 deleted, ..."
std::string left_out_sentence(const facts::SelectionFacts& selection, const std::string& sync_bookmarks,
                              bool dry_run);

/// Whether the tool's run succeeded, by its own facts.
bool succeeded(const RunReport& report);

/// A failed tool run in a few words: "token refused", "server answered 503 ...".
std::string short_cause(const RunReport& report);

/// "A; B and 3 more": whole titles as the dialog shows them, as many as fit
/// in `room` bytes, and the count of the rest.
std::string title_list(const std::vector<std::string>& titles, std::size_t room);

/// "2 books are not yet matched...: A; B and 3 more. Choose ..." within
/// `room` bytes; empty for no titles.
std::string unmatched_sentence(const std::vector<std::string>& titles, std::size_t room);

/// "1 book added before is still not matched ... : A." within `room`
/// bytes; empty for no titles. Sync and add-books both say it.
std::string created_unmatched_sentence(const std::vector<std::string>& titles, std::size_t room);

/// The dialog: an optional note line, the head cut to what is left, and the
/// line naming the log; at most kDialogLimit bytes with the final newline.
std::string compose_dialog(const std::string& note, const std::string& head, const std::string& log_path);

/// The room compose_dialog leaves for the head beside `note` and the log's
/// line: what a head is composed for, so that its sentences are never cut
/// there (their lists of titles shrink instead).
std::size_t head_room(const std::string& note, const std::string& log_path);

}  // namespace lumbra::companion
