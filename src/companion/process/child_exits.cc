#include "companion/process/child_exits.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace lumbra::companion {
namespace {

int wakeup_read = -1;
int wakeup_write = -1;

extern "C" void on_child_exit(int) {
  const int saved = errno;
  // A full pipe already wakes the reader: the byte may be dropped.
  (void)!::write(wakeup_write, "c", 1);
  errno = saved;
}

}  // namespace

int child_exit_wakeup() {
  if (wakeup_read >= 0) return wakeup_read;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  wakeup_read = ends[0];
  wakeup_write = ends[1];
  struct sigaction action {};
  action.sa_handler = on_child_exit;
  sigemptyset(&action.sa_mask);
  // Restarted calls keep the rest of the program as it was; poll() is never
  // restarted, which is what wakes the wait.
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  if (::sigaction(SIGCHLD, &action, nullptr) != 0) {
    ::close(std::exchange(wakeup_read, -1));
    ::close(std::exchange(wakeup_write, -1));
    return -1;
  }
  return wakeup_read;
}

void clear_child_exit_wakeup() {
  if (wakeup_read < 0) return;
  char buffer[64];
  while (::read(wakeup_read, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace lumbra::companion
