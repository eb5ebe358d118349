#include "companion/process/forked_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "companion/process/child_exits.h"
#include "companion/process/child_start.h"

namespace lumbra::companion {
namespace {

// Status of the process between a caller and its detached run when that
// run could not be forked.
constexpr int kNoDetachedProcess = 1;
// Status of a child whose parent ended before the child could ask to end
// with it: nobody waits for it, and it has nothing to do.
constexpr int kParentWentFirst = 1;

void close_unless_kept(int fd, const void* context) {
  const auto& kept = *static_cast<const std::vector<int>*>(context);
  if (std::find(kept.begin(), kept.end(), fd) == kept.end()) ::close(fd);
}

// The child's side, right after fork(): its state made, then its body, and
// its end, whatever the body does.
[[noreturn]] void become_child(const std::function<void()>& body, const ChildSetup& setup, pid_t parent) {
  if (setup.ends_with_parent && !end_with_parent(parent)) ::_exit(kParentWentFirst);
  reset_signals_in_child(true);
  const auto kept = [&](int fd) { return std::find(setup.kept.begin(), setup.kept.end(), fd) != setup.kept.end(); };
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  for (int fd = 0; fd < 3; ++fd) {
    if (!kept(fd) && null >= 0 && null != fd) (void)::dup2(null, fd);
  }
  // The /dev/null descriptor itself goes with the rest: nothing is left
  // open that the body was not handed.
  for_each_descriptor_above(2, close_unless_kept, &setup.kept);
  // The parent's self-pipe went with its descriptors; the child makes its own.
  forget_child_exit_wakeup();
  try {
    body();
  } catch (...) {
    ::_exit(kChildBodyThrew);
  }
  ::_exit(0);
}

// nice 19 and the idle I/O class: the reading software comes first. Kernels
// without I/O priorities keep the nice value alone.
void lower_priority() {
  (void)::setpriority(PRIO_PROCESS, 0, 19);
#ifdef SYS_ioprio_set
  constexpr int kWhoProcess = 1;
  constexpr int kClassIdle = 3;
  constexpr int kClassShift = 13;
  (void)::syscall(SYS_ioprio_set, kWhoProcess, 0, kClassIdle << kClassShift);
#endif
}

}  // namespace

ForkedChild::ForkedChild(const std::function<void()>& body, const ChildSetup& setup) {
  const pid_t parent = ::getpid();
  // What this process has buffered is written once, by this process.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) become_child(body, setup, parent);
  pid_ = child;
}

ForkedChild::ForkedChild(ForkedChild&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), reaped_(other.reaped_), status_(other.status_) {}

ForkedChild::~ForkedChild() {
  if (started() && !reaped_) end();
}

int ForkedChild::wait() {
  if (!started()) return -1;
  if (!reaped_) {
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
  }
  return status_;
}

void ForkedChild::end() {
  if (!started() || reaped_) return;
  // Not reaped yet, so the number still names this child.
  (void)::kill(pid_, SIGKILL);
  (void)wait();
}

bool start_detached(const std::function<void()>& body, const Detached& how) {
  ChildSetup between;
  between.kept = how.kept;
  // The process between lives for two system calls; its end is this
  // function's to wait for.
  between.ends_with_parent = false;
  ForkedChild middle(
      [&] {
        // A session of its own: no terminal, no signal of the caller's
        // session or process group reaches the run. The run is not the
        // session's leader, so it can never take a terminal again.
        (void)::setsid();
        const pid_t run = ::fork();
        if (run < 0) ::_exit(kNoDetachedProcess);
        if (run > 0) ::_exit(0);
        if (::chdir(how.dir.c_str()) != 0) ::_exit(kNoDetachedProcess);
        if (how.low_priority) lower_priority();
        try {
          body();
        } catch (...) {
          ::_exit(kChildBodyThrew);
        }
        ::_exit(0);
      },
      between);
  if (!middle.started()) return false;
  const int status = middle.wait();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lumbra::companion
