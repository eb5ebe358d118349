#pragma once
// The background side of one menu choice: runs the tool within the run-time
// bound (for add-books, see add_books.h), works out the summary, writes the
// log and the unmatched-books state, and returns the dialog's head. The run
// lock is held by the caller for as long as this runs.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "companion/child_run.h"
#include "companion/fingerprint.h"
#include "companion/run_files.h"
#include "companion/run_lock.h"
#include "companion/run_log.h"
#include "companion/summary.h"
#include "companion/unmatched.h"

namespace lumbra::companion {

using SteadyClock = std::chrono::steady_clock;

struct RunRequest {
  std::vector<std::string> arguments;  ///< the tool's arguments; {"add-books"} for add-books
  std::int64_t bound_seconds = 600;
  LogHeader header;                    ///< as begin_log wrote it
  const RunLock* lock = nullptr;       ///< the run's lock, for a result the log cannot take
  /// For a sync: the quick key and selection hash taken before it (an
  /// automatic run has them from its check); a manual sync takes the key.
  std::optional<Fingerprint> before;
};

/// One start of the tool, for the log, with the facts it wrote.
struct ToolRun {
  std::vector<std::string> arguments;
  ChildOutcome outcome;
  std::optional<facts::ToolFacts> facts;
  std::string facts_error;  ///< why facts it wrote could not be read
};

/// Does the whole run and returns the dialog's head once the log is written.
std::string run_in_background(const RunFiles& files, const RunRequest& request);

/// The bound: LUMBRA_SYNC_MAX_RUN when a positive number, else
/// max_run_seconds in the section of config.ini the tool reads, else 600.
std::int64_t max_run_seconds(const RunFiles& files);

/// A note for the dialog when max_run_seconds is set to something else than
/// a whole number of seconds ("30 seconds", "10m"); empty otherwise.
std::string bound_setting_note(const RunFiles& files);

/// Starts the tool with `arguments` within what is left until `deadline`;
/// nothing when no time is left. Its standard output is kept up to
/// `out_cap` (the log's share unless the caller reads the answer).
std::optional<ToolRun> run_tool(const RunFiles& files, std::vector<std::string> arguments,
                                SteadyClock::time_point deadline, std::size_t out_cap = kLogStreamLimit,
                                std::function<void(std::string_view)> on_out = nullptr);

/// What the dialog of a finished tool run is made from (the tool's facts,
/// the network).
RunReport report_of(const ToolRun& run);

/// After a successful sync: the unmatched books the tool named go into
/// `state` (their titles, as the dialog gives them, into `report`).
/// Returns the log's lines about the library: the highlights left out by
/// book and cause, the unmatched books, a row the tool could not read.
std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed);

/// Ends a run: writes its log (the header filled in from `runs`, `head`
/// and `stopped`) and returns the dialog's head, which says so when the log
/// is incomplete. When no log could be written at all, the result goes into
/// the lock file, where the next tap finds it.
std::string conclude_run(const RunFiles& files, const RunRequest& request, const std::vector<ToolRun>& runs,
                         std::string head, const std::string& body_lines, bool stopped);

/// config.ini as the tool reads it.
ConfigReading read_tool_config(const RunFiles& files);

/// The tool's runs as the log records them.
std::string record_runs(const std::vector<ToolRun>& runs);

}  // namespace lumbra::companion
