#pragma once
// One run at a time: a lock the kernel holds (flock on a file kept open for
// the whole run), so it goes when its holder goes, however that ends, and no
// clock decides whether it is stale. The file's text says who holds it
// (process, start time, command), and only gives the dialog its words.

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "common/fd.h"
#include "companion/process/wait_stop.h"

namespace lumbra::companion {

/// What the lock file says about the run holding it.
struct LockInfo {
  std::optional<long> pid;
  std::optional<std::int64_t> started;  ///< seconds since 1970, as the clock said then
  std::string started_text;             ///< "2024-03-01 10:00:00"
  std::string command;
};

/// Why the lock was not taken: another run holds it, or the file could not
/// be opened (`error` is errno).
struct LockRefusal {
  bool held = false;
  int error = 0;
};

class RunLock {
 public:
  /// Takes the lock at `path` without waiting.
  static std::expected<RunLock, LockRefusal> take(const std::string& path);
  /// Takes the lock at `path`, waiting for its holder to let go until
  /// `deadline` or until `stop` came (then it is refused as held). The wait
  /// is the kernel's: a helper process blocks in flock() on the same open
  /// file, so the lock is taken the moment it is free, with no probing.
  static std::expected<RunLock, LockRefusal> take_within(const std::string& path,
                                                         std::chrono::steady_clock::time_point deadline,
                                                         const WaitStop* stop = nullptr);

  /// Writes the run's words into the lock file, in place: the file must stay
  /// the one the lock is on.
  void write_info(const LockInfo& info) const;
  /// The descriptor, for a child that carries the lock on (it must keep it open).
  int fd() const { return fd_.get(); }
  /// Lets go of this process's share; a child that carries it on keeps it.
  void let_go() { fd_.close(); }

 private:
  explicit RunLock(Fd fd) : fd_(std::move(fd)) {}
  Fd fd_;
};

/// True while some process holds the lock at `path`.
bool lock_is_held(const std::string& path);

LockInfo read_lock_info(const std::string& path);

}  // namespace lumbra::companion
