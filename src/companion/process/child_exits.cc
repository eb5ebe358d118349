#include "companion/process/child_exits.h"

#include <fcntl.h>
#include <pthread.h>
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

void ready_for_child_waits() {
  sigset_t child_exits;
  sigemptyset(&child_exits);
  sigaddset(&child_exits, SIGCHLD);
  // Blocked, the signal never reaches the handler, and a wait whose pipes
  // closed before the child ended would last until its deadline.
  (void)::pthread_sigmask(SIG_UNBLOCK, &child_exits, nullptr);
  struct sigaction current {};
  if (::sigaction(SIGCHLD, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    (void)::sigaction(SIGCHLD, &default_action, nullptr);
  }
}

int child_exit_wakeup() {
  ready_for_child_waits();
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

void forget_child_exit_wakeup() {
  wakeup_read = -1;
  wakeup_write = -1;
}

void clear_child_exit_wakeup() {
  if (wakeup_read < 0) return;
  char buffer[64];
  while (::read(wakeup_read, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace lumbra::companion
