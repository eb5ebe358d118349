#pragma once
// The background side of one menu choice: runs the tool within the run-time
// bound (for add-books, see add_books.h), takes the unmatched books it
// reports into their state, writes the log and returns the dialog's head.
// The run lock is held by the caller for as long as this runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "companion/fingerprint.h"
#include "companion/run_files.h"
#include "companion/run_lock.h"
#include "companion/run_log.h"
#include "companion/run_record.h"
#include "companion/run_settings.h"
#include "companion/summary.h"
#include "companion/tool_run.h"
#include "companion/unmatched.h"
#include "companion/words.h"

namespace lumbra::companion {

struct RunRequest {
  std::vector<std::string> arguments;  ///< the tool's arguments; {"add-books"} for add-books
  std::int64_t bound_seconds = 600;
  LogHeader header;                    ///< as begin_log wrote it
  const RunLock* lock = nullptr;       ///< the run's lock, for a result the log cannot take
  /// For a sync: the quick key taken before it (an automatic run has it
  /// from its check); a manual sync takes it.
  std::optional<Fingerprint> before;
  /// What the dialog leaves for the head beside its note (head_room).
  std::size_t head_room = kDialogLimit;

  RunEnd end() const { return RunEnd{header, lock, bound_seconds}; }
};

/// Does the whole run and returns the dialog's head once the log is written.
std::string run_in_background(const RunFiles& files, const RunRequest& request);

/// After a successful sync: the unmatched books the tool named go into
/// `state` (their titles, as the dialog gives them, into `report`).
/// Returns the log's lines about the library: the highlights left out by
/// book and cause, the unmatched books, a row the tool could not read.
std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed);

}  // namespace lumbra::companion
