#pragma once
// The one owner of a child that runs companion code rather than a program
// (the tool has its own: tool_process.h): the lock's helper, a menu choice's
// background run, the automatic run and the event kept for after it. Every
// such child starts the same way: its standard streams on /dev/null, every
// other descriptor closed except those handed on by name, every signal at
// its default (SIGPIPE ignored, as companion code expects) and none
// blocked, ending with the process that forked it unless it is detached.
// Its body can never unwind into the caller: it ends with _exit() whether
// the body returns or throws, so no code of the parent's (its main, its
// destructors, its atexit handlers, a test's next case) runs twice.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace lumbra::companion {

/// The exit status of a child whose body let an exception out.
inline constexpr int kChildBodyThrew = 70;

/// What a child is given besides /dev/null as its standard streams.
struct ChildSetup {
  /// Descriptors the body uses, left open under their numbers.
  std::vector<int> kept;
  /// The kernel ends the child (SIGKILL) when the process that forked it ends.
  bool ends_with_parent = true;
};

class ForkedChild {
 public:
  /// Forks a child that runs `body` and then ends: status 0 when the body
  /// returns, kChildBodyThrew when it throws. No child when none could be
  /// forked (started() is false).
  ForkedChild(const std::function<void()>& body, const ChildSetup& setup);
  /// Ends a child still running (SIGKILL) and reaps it.
  ~ForkedChild();
  ForkedChild(ForkedChild&& other) noexcept;
  ForkedChild& operator=(ForkedChild&&) = delete;
  ForkedChild(const ForkedChild&) = delete;
  ForkedChild& operator=(const ForkedChild&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  /// Waits for the child to end; its wait status, as waitpid() gives it
  /// (-1 when no child was started).
  int wait();
  /// Ends the child now (SIGKILL) and reaps it.
  void end();

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = -1;
};

/// How a detached process starts.
struct Detached {
  std::string dir;            ///< its working folder
  bool low_priority = false;  ///< nice 19 and the idle I/O class, where the kernel has it
  std::vector<int> kept;      ///< descriptors handed on, as ChildSetup::kept
};

/// Runs `body` in a process detached from this one, as ForkedChild starts a
/// child, and more: in a session of its own, in `how.dir`, not a child of
/// this process (the process between them is reaped before this returns,
/// so the body's process is adopted at once by init, and nothing of this
/// process ends or waits for it). False when no process could be made.
bool start_detached(const std::function<void()>& body, const Detached& how);

}  // namespace lumbra::companion
