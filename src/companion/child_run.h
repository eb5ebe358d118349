#pragma once
// Runs the tool as a child process with a bound on its run time, reading
// its two output streams and the facts of its run (facts/tool_facts.h,
// asked for through LUMBRA_FACTS_FD) through pipes. Each stream is kept up
// to its cap (the log's share, or more where the answer itself is needed);
// the rest is only counted.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

namespace lumbra::companion {

/// How much of each stream the log keeps.
inline constexpr std::size_t kLogStreamLimit = std::size_t{256} << 10;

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
  CapturedStream facts;            ///< the facts document, as the tool wrote it
  std::string start_failure;       ///< why the program could not be started
};

struct ChildLimits {
  std::chrono::milliseconds bound{600000};
  /// Standard output beyond the log's share is kept only for a caller that
  /// reads the answer itself (search, create-book).
  std::size_t out_cap = kLogStreamLimit;
  std::size_t err_cap = kLogStreamLimit;
  std::size_t facts_cap = std::size_t{16} << 20;
  /// When set, sees every piece of standard output as it arrives.
  std::function<void(std::string_view)> on_out;
  /// After the bound: SIGTERM, then SIGKILL this much later.
  std::chrono::milliseconds kill_grace{2000};
};

/// Starts `program` with `arguments` (argv[0] is `program`), standard input
/// from /dev/null, the facts asked for on descriptor 3, in the current
/// directory, and waits for it within the bound.
ChildOutcome run_child(const std::string& program, const std::vector<std::string>& arguments,
                       const ChildLimits& limits);

}  // namespace lumbra::companion
