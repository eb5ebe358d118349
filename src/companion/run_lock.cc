#include "companion/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/ascii.h"
#include "companion/run_files.h"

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
  Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (!fd && errno == EISDIR) {
    remove_old_lock_folder(path);
    fd = Fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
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

}  // namespace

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
                           info.started_text + "\n" + info.command + "\n" + info.result + "\n";
  // Words for a dialog only: a short or failed write is not worth a failure.
  // Written over the old words first, so that a reader rarely sees none.
  if (::pwrite(fd_.get(), text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
    (void)!::ftruncate(fd_.get(), static_cast<off_t>(text.size()));
  }
}

bool lock_is_held(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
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
  info.result = line_at(text, 4);
  return info;
}

}  // namespace lumbra::companion
