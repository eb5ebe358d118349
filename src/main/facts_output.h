#pragma once
// Hands the run's facts (facts/tool_facts.h) to whoever asked for them by
// naming a descriptor in LUMBRA_FACTS_FD: turns recording on at the start,
// and at the end completes the facts (command, outcome, message, the
// configuration as its reader saw it) and writes them there as one JSON
// document. Without the variable nothing of this runs: the tool's output,
// statuses and requests are the same either way.

#include <optional>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "facts/tool_facts.h"

namespace lumbra {

class FactsOutput {
 public:
  /// Recording on when LUMBRA_FACTS_FD names an open descriptor other than
  /// the standard three.
  static FactsOutput from_environment();

  /// The command the line asked for.
  void set_command(const Command& command);
  /// Ends the run: `error` is the failure's message (nothing on success);
  /// `outcome` overrides what the run recorded (out of memory, ...).
  void finish(const std::optional<std::string_view>& error, std::optional<facts::Outcome> outcome = std::nullopt);

 private:
  int fd_ = -1;
};

/// "sync", "sync --dry-run", "ping", "search", "create-book" or "link".
std::string command_name(const Command& command);

}  // namespace lumbra
