/*
 * Starts the tool once within the time left before a deadline and turns the outcome into a report.
 * run_tool pairs the child's outcome with its parsed facts or the reason they could not be read.
 * report_of copies those facts, while take_report empties them from the run, so a later report of
 * that run has none.
 */
#include "companion/tool/tool_run.h"

#include "companion/network/wifi.h"
#include "config/config_file.h"

namespace lumbra::companion {

std::string join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::optional<ToolRun> run_tool(const RunFiles& files, const RunLock* lock, std::vector<std::string> arguments,
                                SteadyClock::time_point deadline, std::size_t out_cap, const DigestRoad& road) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  // The cast truncates, so 0.4 ms left counts as zero and no child is started.
  if (left <= std::chrono::milliseconds(0)) return std::nullopt;
  ChildLimits limits;
  limits.bound = left;
  limits.out_cap = out_cap;
  limits.lock = lock ? lock->fd() : -1;
  limits.road = road;
  ToolRun run{std::move(arguments), {}, {}, {}};
  // Reads run.arguments because the parameter was moved from just above.
  run.outcome = run_child(files.tool(), run.arguments, limits);
  if (!run.outcome.facts.kept.empty()) {
    auto read = facts::read_tool_facts(run.outcome.facts.kept);
    if (read) run.facts = std::move(*read);
    else run.facts_error = read.error();
  }
  // Only the run's own words: a document cut at its cap is no fact.
  if (run.outcome.facts.total > run.outcome.facts.kept.size()) {
    // Overrides even a successful parse: with 100 bytes written and 80 kept, the facts are
    // dropped.
    run.facts.reset();
    run.facts_error = "the facts were larger than the companion reads";
  }
  return run;
}

namespace {

RunReport report_with(const ToolRun& run, std::optional<facts::ToolFacts> tool) {
  RunReport report;
  report.command = join(run.arguments);
  report.tool = std::move(tool);
  report.exit_status = run.outcome.exit_status;
  report.start_failure = run.outcome.start_failure;
  // A stopped run reports no facts, even if they parsed.
  if (run.outcome.stopped) report.tool.reset();
  report.network_usable = network_usable(network_places_from_environment());
  return report;
}

}  // namespace

RunReport report_of(const ToolRun& run) { return report_with(run, run.facts); }

RunReport take_report(ToolRun& run) {
  std::optional<facts::ToolFacts> tool = std::move(run.facts);
  // A moved-from optional still holds a value, so it is emptied explicitly.
  run.facts.reset();
  return report_with(run, std::move(tool));
}

ConfigReading read_tool_config(const RunFiles& files) {
  return read_config_reading(config_candidates(files.tool()));
}

}  // namespace lumbra::companion
