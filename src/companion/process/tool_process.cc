#include "companion/process/tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "companion/process/child_exits.h"
#include "companion/process/child_start.h"
#include "companion/process/tool_environment.h"
#include "utf8/utf8.h"

extern char** environ;

namespace lumbra::companion {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe that no started program inherits.
struct Pipe {
  Fd read;
  Fd write;
  bool make() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    read = Fd(ends[0]);
    write = Fd(ends[1]);
    return true;
  }
};

// Everything the child needs, made before the fork: between fork and exec
// only calls that are safe there are made (no allocation).
struct ExecPlan {
  const char* program;
  std::vector<char*> argv;
  std::vector<char*> envp;
  int sources[5];  // for descriptors 0 (stdin) to 4 (the lock); -1: none
  int report;      // where a failed exec's errno goes
  pid_t parent;    // the run that starts it
};

// Lowest descriptor the sources are moved to first, above every target.
constexpr int kAboveTargets = 10;

void mark_close_on_exec(int fd, const void*) { (void)::fcntl(fd, F_SETFD, FD_CLOEXEC); }

[[noreturn]] void become_tool(ExecPlan& plan) {
  // A group of its own: the bound and the run's end reach what it starts.
  (void)::setpgid(0, 0);
  // The tool ends with the run that started it: a run killed (by the
  // reader's system, or a crash) leaves no tool at work past its bound,
  // holding the lock that tells the next tap a run is going.
  if (!end_with_parent(plan.parent)) ::_exit(127);
  // Handled signals reset on exec anyway; ignored and blocked ones would not.
  reset_signals_in_child(false);

  // Every source above the targets first, so that no dup2 closes another
  // (the lock may be on descriptor 3 where the facts go).
  int moved[5];
  for (int target = 0; target < 5; ++target) {
    moved[target] = plan.sources[target] < 0 ? -1 : ::fcntl(plan.sources[target], F_DUPFD_CLOEXEC, kAboveTargets);
  }
  int report = ::fcntl(plan.report, F_DUPFD_CLOEXEC, kAboveTargets);
  for (int target = 0; target < 5; ++target) {
    if (moved[target] >= 0) {
      (void)::dup2(moved[target], target);
    } else {
      ::close(target);
    }
  }
  // Whatever the companion inherited from what started it stays behind.
  for_each_descriptor_above(4, mark_close_on_exec, nullptr);
  ::execve(plan.program, plan.argv.data(), plan.envp.data());
  const int why = errno;
  if (report < 0) report = plan.report;
  (void)!::write(report, &why, sizeof why);
  ::_exit(127);
}

// Reads what is there into `stream`; false at the end of the stream.
bool drain(int fd, CapturedStream& stream, std::size_t cap) {
  char buffer[65536];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  const auto size = static_cast<std::size_t>(got);
  stream.total += size;
  if (stream.kept.size() < cap) stream.kept.append(buffer, std::min(size, cap - stream.kept.size()));
  return true;
}

int poll_timeout(Clock::time_point next, Clock::time_point now) {
  if (next == Clock::time_point::max()) return -1;
  if (next <= now) return 0;
  // Rounded up: a timeout that ends a moment early would only wake again.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
  return static_cast<int>(std::min<long long>(left, INT_MAX));
}

}  // namespace

ToolProcess::ToolProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ChildLimits& limits)
    : limits_(limits), deadline_(Clock::now() + limits.bound) {
  // Installed before the fork, so that no end of the tool goes unnoticed.
  (void)child_exit_wakeup();
  Pipe out, err, facts, report;
  Fd null(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  if (!out.make() || !err.make() || !facts.make() || !report.make()) {
    outcome_.start_failure = "cannot create pipes";
    return;
  }
  const std::vector<std::string> environment = tool_environment(environ, kToolFactsFd, limits.road);
  ExecPlan plan{program.c_str(), {}, {}, {null.get(), out.write.get(), err.write.get(), facts.write.get(), limits.lock},
                report.write.get(), ::getpid()};
  plan.argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) plan.argv.push_back(const_cast<char*>(argument.c_str()));
  plan.argv.push_back(nullptr);
  for (const auto& entry : environment) plan.envp.push_back(const_cast<char*>(entry.c_str()));
  plan.envp.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) {
    outcome_.start_failure = "cannot start a process";
    return;
  }
  if (child == 0) become_tool(plan);
  pid_ = child;
  // Both sides make the group, so that it exists whichever runs first.
  (void)::setpgid(child, child);
  out_ = std::move(out.read);
  err_ = std::move(err.read);
  facts_ = std::move(facts.read);
  report.write.close();
  out.write.close();
  err.write.close();
  facts.write.close();
  int exec_errno = 0;
  ssize_t got = 0;
  do {
    got = ::read(report.read.get(), &exec_errno, sizeof exec_errno);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof exec_errno)) outcome_.start_failure = std::strerror(exec_errno);
}

ToolProcess::~ToolProcess() {
  if (pid_ > 0 && !reaped_) kill_and_reap();
}

void ToolProcess::kill_and_reap() {
  // What the tool left running ends with it (it holds the lock and the pipes).
  end_group(SIGKILL);
  while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
}

void ToolProcess::end_group(int signal) const {
  // The group is only signalled while its leader is not reaped: until then
  // its number cannot name another process's group.
  if (::kill(-pid_, signal) != 0) (void)::kill(pid_, signal);
}

bool ToolProcess::reap_if_ended() {
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid_) {
    return false;
  }
  kill_and_reap();
  return true;
}

ChildOutcome ToolProcess::finish() {
  if (pid_ < 0) return std::move(outcome_);
  const int wakeup = child_exit_wakeup();
  Clock::time_point kill_at = Clock::time_point::max();
  Clock::time_point reading_ends = Clock::time_point::max();
  while (true) {
    if (!reaped_ && reap_if_ended()) reading_ends = Clock::now() + limits_.kill_grace;
    if (reaped_ && !out_ && !err_ && !facts_) break;
    const Clock::time_point now = Clock::now();
    if (!reaped_ && !outcome_.stopped && now >= deadline_) {
      outcome_.stopped = true;
      end_group(SIGTERM);
      kill_at = now + limits_.kill_grace;
    }
    if (!reaped_ && now >= kill_at) {
      end_group(SIGKILL);
      kill_at = Clock::time_point::max();
    }
    if (reaped_ && now >= reading_ends) break;
    const Clock::time_point next = reaped_ ? reading_ends : outcome_.stopped ? kill_at : deadline_;

    pollfd fds[4];
    nfds_t count = 0;
    for (const Fd* pipe : {&out_, &err_, &facts_}) {
      if (*pipe) fds[count++] = {pipe->get(), POLLIN, 0};
    }
    if (!reaped_ && wakeup >= 0) fds[count++] = {wakeup, POLLIN, 0};
    int timeout = poll_timeout(next, now);
    // Without the self-pipe (none could be made) the end of a tool that
    // closed its pipes early is seen by looking again, a tenth of a second apart.
    if (!reaped_ && wakeup < 0 && (timeout < 0 || timeout > 100)) timeout = 100;
    const int ready = ::poll(fds, count, timeout);
    if (ready < 0 && errno != EINTR) {
      // No way left to wait on events: the run ends here.
      if (!reaped_) kill_and_reap();
      break;
    }
    for (nfds_t i = 0; ready > 0 && i < count; ++i) {
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      if (fds[i].fd == wakeup) {
        clear_child_exit_wakeup();
      } else if (fds[i].fd == out_.get()) {
        if (!drain(out_.get(), outcome_.out, limits_.out_cap)) out_.close();
      } else if (fds[i].fd == err_.get()) {
        if (!drain(err_.get(), outcome_.err, limits_.err_cap)) err_.close();
      } else if (fds[i].fd == facts_.get()) {
        if (!drain(facts_.get(), outcome_.facts, limits_.facts_cap)) facts_.close();
      }
    }
  }
  // What was kept of a stream cut at its cap ends before a character, not
  // inside one.
  for (CapturedStream* stream : {&outcome_.out, &outcome_.err}) {
    if (stream->total > stream->kept.size()) {
      stream->kept.resize(utf8::whole_characters_end(stream->kept, stream->kept.size()));
    }
  }
  if (WIFEXITED(status_)) outcome_.exit_status = WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) outcome_.signal = WTERMSIG(status_);
  return std::move(outcome_);
}

ChildOutcome run_child(const std::string& program, const std::vector<std::string>& arguments,
                       const ChildLimits& limits) {
  ToolProcess tool(program, arguments, limits);
  return tool.finish();
}

}  // namespace lumbra::companion
