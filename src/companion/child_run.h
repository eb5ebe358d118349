#pragma once
// Runs the tool as a child process with a bound on its run time, reading
// its two output streams through pipes. Standard output is kept whole up to
// a large cap (the summary reads it); each stream's first `log_limit` bytes
// go to the log, and the rest is only counted.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumbra::companion {

/// How much of each stream the log keeps.
inline constexpr std::size_t kLogStreamLimit = std::size_t{1} << 20;

struct CapturedStream {
  std::string kept;           ///< the first bytes, up to the stream's cap
  std::uint64_t total = 0;    ///< every byte the tool wrote
};

struct ChildOutcome {
  std::optional<int> exit_status;  ///< nothing when a signal ended it
  std::optional<int> signal;
  bool stopped = false;            ///< ended by the bound
  CapturedStream out;
  CapturedStream err;
  std::string start_failure;       ///< why the program could not be started
};

struct ChildLimits {
  std::chrono::milliseconds bound{600000};
  std::size_t out_cap = std::size_t{64} << 20;
  std::size_t err_cap = kLogStreamLimit;
  /// After the bound: SIGTERM, then SIGKILL this much later.
  std::chrono::milliseconds kill_grace{2000};
};

/// Starts `program` with `arguments` (argv[0] is `program`), standard input
/// from /dev/null, in the current directory, and waits for it within the
/// bound.
ChildOutcome run_child(const std::string& program, const std::vector<std::string>& arguments,
                       const ChildLimits& limits);

}  // namespace lumbra::companion
