#pragma once
// One start of lumbra-kobo from the companion: within what is left of the
// run's bound, with the facts of its run read (facts/tool_facts.h), and
// config.ini as the tool reads it.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/process/tool_process.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/words/summary.h"
#include "config/config_reading.h"
#include "facts/tool_facts.h"

namespace lumbra::companion {

using SteadyClock = std::chrono::steady_clock;

/// One start of the tool, for the log, with the facts it wrote.
struct ToolRun {
  std::vector<std::string> arguments;
  ChildOutcome outcome;
  std::optional<facts::ToolFacts> facts;
  std::string facts_error;  ///< why facts it wrote could not be read
};

/// Starts the tool of `files` with `arguments` within what is left until
/// `deadline`, carrying `lock` on (tool_process.h), so that a tool left
/// running by a run that is gone still keeps the next run from starting;
/// nothing when no time is left. Its standard output is kept up to
/// `out_cap` (the log's share unless the caller reads the answer); `road`:
/// the digest road it asks of the tool (none unless given).
std::optional<ToolRun> run_tool(const RunFiles& files, const RunLock* lock, std::vector<std::string> arguments,
                                SteadyClock::time_point deadline, std::size_t out_cap = kLogStreamLimit,
                                const DigestRoad& road = {});

/// What the dialog of a finished tool run is made from (the tool's facts,
/// the network).
RunReport report_of(const ToolRun& run);
/// The same, its facts taken out of `run` rather than copied: what stays of
/// the run is what its log needs (the arguments, the outcome, why facts it
/// wrote were not read).
RunReport take_report(ToolRun& run);

/// config.ini as the tool reads it.
ConfigReading read_tool_config(const RunFiles& files);

/// The words joined with spaces: the command line as the log names it.
std::string join(const std::vector<std::string>& words);

}  // namespace lumbra::companion
