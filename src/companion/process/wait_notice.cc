#include "companion/process/wait_notice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/fd.h"

namespace lumbra::companion {

void notice_waiting(std::string_view what) {
  const char* path = std::getenv(kWaitNoticeVariable);
  if (path == nullptr || *path == '\0') return;
  // No O_CREAT: a name that is not there is no test listening.
  const Fd notice(::open(path, O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!notice) return;
  // One write of less than a pipe's atomic size: lines of two waiters never mix.
  const std::string line = std::string(what) + " " + std::to_string(::getpid()) + "\n";
  (void)!::write(notice.get(), line.data(), line.size());
}

}  // namespace lumbra::companion
