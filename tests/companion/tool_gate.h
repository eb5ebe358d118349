#pragma once
// A point where a stand-in tool stops until the test lets it go, so that a
// test sees a tool while it runs without any sleep: the tool writes its
// process id and its parent's into the FIFO "reached" and reads a line from
// the FIFO "go" (one byte per tool). The test holds both FIFOs open for reading and writing, so
// neither side ever blocks in open(), a line written before the tool reads
// waits for it, and a test that ends early lets every tool go (its end of
// "go" closes, and the tool's read ends).

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/fd.h"

namespace lumbra::companion {

class ToolGate {
 public:
  struct Reached {
    pid_t tool = -1;
    pid_t parent = -1;  ///< the run that started it
  };

  explicit ToolGate(const std::string& dir) : reached_path_(dir + "/gate.reached"), go_path_(dir + "/gate.go") {
    ::mkfifo(reached_path_.c_str(), 0600);
    ::mkfifo(go_path_.c_str(), 0600);
    reached_ = Fd(::open(reached_path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    go_ = Fd(::open(go_path_.c_str(), O_RDWR | O_CLOEXEC));
  }

  /// The shell lines of a tool that stops here. The shell redirects
  /// nothing of its own, before or while it waits: a child shell writes the
  /// line (a redirect of the tool's own would move its descriptors until the
  /// write is done, which the test may already look at), and the one byte
  /// is read by dd. So /proc shows its descriptors below 10 as it was started
  /// with them (the shell keeps its script on one above).
  std::string shell() const {
    return "/bin/sh -c 'echo \"$1 $2\" > \"$0\"' '" + reached_path_ + "' \"$$\" \"$PPID\"; " + wait_shell();
  }

  /// The shell lines of a tool that stops here itself: nothing it starts
  /// outlives the line that says it came, so the tool is the only process
  /// of its group while it waits (the wait is the shell's own read, which
  /// puts the FIFO on its standard input meanwhile).
  std::string own_shell() const {
    return "/bin/sh -c 'echo \"$1 $2\" > \"$0\"' '" + reached_path_ + "' \"$$\" \"$PPID\"; read -r _ < '" + go_path_ +
           "'\n";
  }

  /// The shell line of a wait for the gate that says nothing of its coming.
  std::string wait_shell() const { return "dd if='" + go_path_ + "' of=/dev/null bs=1 count=1 status=none\n"; }

  /// The next tool that got here; nothing when none came within `guard`
  /// (a guard for a fault, never a measure of time).
  std::optional<Reached> await(std::chrono::milliseconds guard = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (buffer_.find('\n') == std::string::npos) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{reached_.get(), POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char bytes[256];
      const ssize_t got = ::read(reached_.get(), bytes, sizeof bytes);
      if (got > 0) buffer_.append(bytes, static_cast<std::size_t>(got));
    }
    const std::string line = buffer_.substr(0, buffer_.find('\n'));
    buffer_.erase(0, line.size() + 1);
    Reached reached;
    reached.tool = static_cast<pid_t>(std::stol(line));
    reached.parent = static_cast<pid_t>(std::stol(line.substr(line.find(' ') + 1)));
    return reached;
  }

  /// Lets one tool that waits here (or the next to come) go on.
  void open() const { (void)!::write(go_.get(), "\n", 1); }

 private:
  std::string reached_path_;
  std::string go_path_;
  Fd reached_;
  Fd go_;
  std::string buffer_;
};

}  // namespace lumbra::companion
