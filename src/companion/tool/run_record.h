#pragma once
// The end of a run in its log: the tool's starts with their output (as much
// as the log keeps), the header filled in, and the dialog's head, which says
// so when the log is incomplete. See run_log.h for the log file itself.

#include <cstdint>
#include <string>
#include <vector>

#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/disk/run_log.h"
#include "companion/tool/tool_run.h"

namespace lumbra::companion {

/// What the run's end needs of its start, seen in the request that holds it
/// for the call (a log held back is megabytes, not copied).
struct RunEnd {
  const LogHeader& header;         ///< as begin_log wrote it
  std::int64_t bound_seconds = 0;
  const LogBegun& begun;           ///< what begin_log did with the log before
};

/// How much of each stream of a run whose answer was read and judged is kept
/// for the log (add-books' searches, creations and links): enough to see
/// what the server said, and memory that does not grow with the answers.
inline constexpr std::size_t kJudgedStreamShare = std::size_t{16} << 10;

/// Lets go of all but the first `bytes` of each of the run's streams (cut
/// before a character); their totals stay, so the log says what was left out.
void keep_for_log(ToolRun& run, std::size_t bytes = kJudgedStreamShare);

/// The tool's runs as the log records them.
std::string record_runs(const std::vector<ToolRun>& runs);

/// Ends a run: writes its log (the header filled in from `runs`, `head` and
/// `stopped`) and returns the dialog's head. When no log could be written at
/// all, the result goes beside it (unlogged_result.h), where the next tap
/// finds it.
std::string conclude_run(const RunFiles& files, const RunEnd& end, const std::vector<ToolRun>& runs, std::string head,
                         const std::string& body_lines, bool stopped);

}  // namespace lumbra::companion
