#include "companion/disk/run_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "common/ascii.h"
#include "companion/disk/run_files.h"
#include "companion/process/forked_child.h"
#include "companion/process/wait_notice.h"

namespace lumbra::companion {
namespace {

// Earlier versions made the lock a folder; one left by a run cut off then is
// in the way of the file.
void remove_old_lock_folder(const std::string& path) {
  for (const char* name : {"pid", "started", "started_text", "command"}) {
    ::unlink((path + "/" + name).c_str());
    ::unlink((path + "/" + name + ".new").c_str());
  }
  ::rmdir(path.c_str());
}

Fd open_lock_file(const std::string& path) {
  // The lock's text is written through this descriptor: never through a
  // link put in its place, nor into a named pipe.
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  Fd fd(::open(path.c_str(), kFlags, 0644));
  if (!fd && errno == EISDIR) {
    remove_old_lock_folder(path);
    fd = Fd(::open(path.c_str(), kFlags, 0644));
  }
  struct stat status {};
  if (!fd && errno == ELOOP) {
    // A link in the lock's place: removed, the link only.
    if (::unlink(path.c_str()) == 0) fd = Fd(::open(path.c_str(), kFlags | O_EXCL, 0644));
  } else if (fd && (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
    errno = EINVAL;
    return Fd();
  }
  return fd;
}

std::string line_at(const std::string& text, std::size_t index) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const std::size_t end = text.find('\n', start);
  return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// Waits until `helper_done` closes (the helper has the lock), `deadline`
// passes or `stop` came.
void await_helper(int helper_done, std::chrono::steady_clock::time_point deadline, const WaitStop* stop) {
  while (true) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    pollfd fds[2] = {{helper_done, POLLIN, 0}, {stop ? stop->fd : -1, POLLIN, 0}};
    const int ready = ::poll(fds, stop && stop->fd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (ready < 0 && errno != EINTR) return;
    if (ready <= 0) continue;
    if (fds[0].revents != 0) return;
    if (fds[1].revents != 0 && stop->came && stop->came()) return;
  }
}

}  // namespace

std::expected<RunLock, LockRefusal> RunLock::take_within(const std::string& path,
                                                         std::chrono::steady_clock::time_point deadline,
                                                         const WaitStop* stop) {
  Fd fd = open_lock_file(path);
  if (!fd) return std::unexpected(LockRefusal{false, errno});
  const auto try_now = [&]() -> int {
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno != EINTR) return errno;
    }
    return 0;
  };
  if (const int refused = try_now(); refused != EWOULDBLOCK) {
    if (refused != 0) return std::unexpected(LockRefusal{false, refused});
    return RunLock(std::move(fd));
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(LockRefusal{true, errno});
  Fd helper_done(ends[0]);
  Fd helper_end(ends[1]);
  // The same open file: the lock the helper gets is this file's, and stays
  // when the helper goes. The helper keeps nothing else (a copy of another
  // lock this process holds would outlive it), and ends with this process:
  // a waiter killed leaves no helper to take the lock after it.
  ForkedChild helper(
      [&] {
        while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
      },
      ChildSetup{{fd.get(), helper_end.get()}, true});
  if (!helper.started()) return std::unexpected(LockRefusal{true, errno});
  helper_end.close();
  notice_waiting("lock " + path.substr(path.rfind('/') + 1));
  await_helper(helper_done.get(), deadline, stop);
  helper.end();
  // Whether the helper got it before it went, or it came free meanwhile.
  if (const int refused = try_now(); refused != 0) {
    return std::unexpected(LockRefusal{refused == EWOULDBLOCK, refused});
  }
  return RunLock(std::move(fd));
}

std::expected<RunLock, LockRefusal> RunLock::take(const std::string& path) {
  Fd fd = open_lock_file(path);
  if (!fd) return std::unexpected(LockRefusal{false, errno});
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return std::unexpected(LockRefusal{errno == EWOULDBLOCK, errno});
  }
  return RunLock(std::move(fd));
}

void RunLock::write_info(const LockInfo& info) const {
  const std::string text = (info.pid ? std::to_string(*info.pid) : std::string()) + "\n" +
                           (info.started ? std::to_string(*info.started) : std::string()) + "\n" +
                           info.started_text + "\n" + info.command + "\n";
  // Words for a dialog only: a short or failed write is not worth a failure.
  // Written over the old words first, so that a reader rarely sees none.
  if (::pwrite(fd_.get(), text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
    (void)!::ftruncate(fd_.get(), static_cast<off_t>(text.size()));
  }
}

bool lock_is_held(const std::string& path) {
  // A named pipe in the lock's place would block a plain open().
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return false;
  while (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) {
    if (errno != EINTR) return errno == EWOULDBLOCK;
  }
  return false;
}

LockInfo read_lock_info(const std::string& path) {
  const std::string text = read_small_file(path, 4096).value_or("");
  LockInfo info;
  if (auto pid = decimal_value(line_at(text, 0), 18)) info.pid = static_cast<long>(*pid);
  info.started = decimal_value(line_at(text, 1), 18);
  info.started_text = line_at(text, 2);
  info.command = line_at(text, 3);
  return info;
}

}  // namespace lumbra::companion
