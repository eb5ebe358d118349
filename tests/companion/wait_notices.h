#pragma once
// Where the companion's waits say they have begun (process/wait_notice.h),
// for a test that acts on a waiting run: a FIFO in the test's folder, named
// by LUMBRA_WAIT_NOTICE while this lives, held open for reading and writing
// so that no writer is refused and none blocks.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/fd.h"
#include "companion/process/wait_notice.h"
#include "support/scoped_environment.h"

namespace lumbra::companion {

class WaitNotices {
 public:
  explicit WaitNotices(const std::string& dir) : path_(dir + "/waits") {
    ::mkfifo(path_.c_str(), 0600);
    fifo_ = Fd(::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    environment_.set(kWaitNoticeVariable, path_);
  }

  /// The process that next began to wait for `what` ("network", "lock
  /// .lumbra-sync.lock"); the notices of other waits before it are passed
  /// over. Nothing when none came within `guard` (a guard for a fault,
  /// never a measure of time).
  std::optional<pid_t> await(const std::string& what, std::chrono::milliseconds guard = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (true) {
      for (std::size_t end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n')) {
        const std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos && line.substr(0, space) == what) {
          return static_cast<pid_t>(std::stol(line.substr(space + 1)));
        }
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{fifo_.get(), POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char bytes[256];
      const ssize_t got = ::read(fifo_.get(), bytes, sizeof bytes);
      if (got > 0) buffer_.append(bytes, static_cast<std::size_t>(got));
    }
  }

 private:
  std::string path_;
  Fd fifo_;
  testing::ScopedEnvironment environment_;
  std::string buffer_;
};

}  // namespace lumbra::companion
