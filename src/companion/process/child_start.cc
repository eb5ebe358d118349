#include "companion/process/child_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace lumbra::companion {

void reset_signals_in_child(bool ignore_broken_pipes) {
  // What the companion ignores or blocks (SIGPIPE, SIGTERM in the automatic
  // run) or what started it left blocked (SIGCHLD) is no business of a child.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) (void)::sigaction(signal, &default_action, nullptr);
  }
  if (ignore_broken_pipes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    (void)::sigaction(SIGPIPE, &ignore, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  (void)::sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool end_with_parent(pid_t parent) {
  (void)::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have gone between the fork and the wish: then this child
  // was given to another parent and no signal will come.
  return ::getppid() == parent;
}

void for_each_descriptor_above(int highest, void (*act)(int fd, const void* context), const void* context) {
  const int dir = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    alignas(8) char buffer[4096];
    while (true) {
      const long got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
      if (got <= 0) break;
      for (long at = 0; at < got;) {
        struct Entry {
          std::uint64_t inode;
          std::int64_t offset;
          unsigned short length;
          unsigned char type;
          char name[1];
        };
        const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
        int fd = 0;
        bool number = entry->name[0] != '\0';
        for (const char* c = entry->name; *c != '\0'; ++c) {
          if (*c < '0' || *c > '9') number = false;
          else fd = fd * 10 + (*c - '0');
        }
        if (number && fd > highest && fd != dir) act(fd, context);
        at += entry->length;
      }
    }
    ::close(dir);
    return;
  }
  rlimit limit{};
  const rlim_t most = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min<rlim_t>(limit.rlim_cur, 65536) : 1024;
  for (int fd = highest + 1; fd < static_cast<int>(most); ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0) act(fd, context);
  }
}

}  // namespace lumbra::companion
