#pragma once
// The one owner of a started tool. Every road that runs the tool (a tap,
// the background run, the automatic run, add-books' searches and creations)
// starts it here, so that it always gets the same state: standard input
// from /dev/null, standard output and error and the facts of its run
// (facts/tool_facts.h) on pipes, the run lock (when the caller holds one) on
// a fixed descriptor of its own, no other descriptor, every signal at its
// default and none blocked, and the environment of tool_environment.h. The
// tool runs in a process group of its own, so that the bound and the end of
// the run reach whatever it started, and ends with the run that started it
// (the kernel kills it when its parent goes). The owner bounds the run (SIGTERM, then
// SIGKILL), reads every pipe to its end (after the bound too, so no output
// is lost) and, on every way out, exceptions included, kills and reaps the
// tool before it goes. Waiting is on events only: the pipes and the
// child-exit self-pipe (child_exits.h) in one poll() whose timeout is the
// next deadline. One owner waits at a time in a process.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fd.h"
#include "companion/process/tool_environment.h"

namespace lumbra::companion {

/// How much of each stream the log keeps.
inline constexpr std::size_t kLogStreamLimit = std::size_t{256} << 10;

/// The descriptors a started tool finds its facts pipe and the run lock on.
inline constexpr int kToolFactsFd = 3;
inline constexpr int kToolLockFd = 4;

struct CapturedStream {
  std::string kept;           ///< the first bytes, up to the stream's cap (cut there before a character)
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
  /// After the bound: SIGTERM, then SIGKILL this much later. Also how long
  /// output is still read once the tool has ended (a writer that left its
  /// process group may hold a pipe open).
  std::chrono::milliseconds kill_grace{2000};
  /// The run lock's descriptor, carried on to the tool on kToolLockFd; -1:
  /// no lock.
  int lock = -1;
  /// The digest road's variables the tool gets (tool_environment.h).
  DigestRoad road;
};

class ToolProcess {
 public:
  /// Starts `program` with `arguments` (argv[0] is `program`) in the
  /// current directory. A program that cannot be started gives an owner
  /// whose finish() names why.
  ToolProcess(const std::string& program, const std::vector<std::string>& arguments, const ChildLimits& limits);
  /// Kills a tool still running (with its process group) and reaps it.
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  /// The tool's process id; -1 when it was not started.
  pid_t pid() const { return pid_; }

  /// Waits for the tool within the bound and reads its pipes to their end.
  ChildOutcome finish();

 private:
  bool reap_if_ended();
  void kill_and_reap();
  void end_group(int signal) const;

  ChildLimits limits_;
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
  ChildOutcome outcome_;
  Fd out_, err_, facts_;
  std::chrono::steady_clock::time_point deadline_;
};

/// Starts the program and waits for it: ToolProcess(...).finish().
ChildOutcome run_child(const std::string& program, const std::vector<std::string>& arguments,
                       const ChildLimits& limits);

}  // namespace lumbra::companion
