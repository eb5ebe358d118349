/*
 * Runs a program as a child process, captures its output, errors and facts through three pipes,
 * and stops it when its time is up. A fourth pipe tells the parent whether exec worked. After the
 * fork the parent closes its write ends, then loops: it checks for the child's end, applies the
 * time limit, and drains whichever streams have data. The loop normally lasts until the child is
 * reaped and its three streams have ended.
 */
#include "companion/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/fd.h"
#include "facts/tool_facts.h"

namespace lumbra::companion {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, each closed with its owner.
class Pipe {
 public:
  // If pipe() fails, both ends stay empty, so ok() need only test one.
  Pipe() {
    int ends[2];
    if (::pipe(ends) != 0) return;
    read_ = Fd(ends[0]);
    write_ = Fd(ends[1]);
  }
  bool ok() const { return static_cast<bool>(read_); }
  int read_end() const { return read_.get(); }
  int write_end() const { return write_.get(); }
  // While the parent holds a write end, the read end never reports the end of the stream.
  void close_write() { write_.close(); }

 private:
  Fd read_;
  Fd write_;
};

// Reads what is there; false at the end of the stream.
bool drain(int fd, CapturedStream& stream, std::size_t cap,
           const std::function<void(std::string_view)>& watch = nullptr) {
  char buffer[65536];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  // An interrupted read leaves the stream open; other errors close it, as its end does.
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  const auto size = static_cast<std::size_t>(got);
  if (watch) watch(std::string_view(buffer, size));
  stream.total += size;
  // Reading goes on past the cap, or a full pipe would block the tool. With a cap of 262144 and
  // 262000 bytes kept, a piece of 1000 adds 144 to kept and 1000 to total.
  if (stream.kept.size() < cap) stream.kept.append(buffer, std::min(size, cap - stream.kept.size()));
  return true;
}

// The descriptor the tool writes its facts to.
constexpr int kFactsFd = 3;

// Runs in the forked child and never returns: either the program replaces it, or it reports errno
// and leaves by _exit, which skips the exit handlers and stdio buffers copied from the parent.
[[noreturn]] void exec_child(const std::string& program, const std::vector<std::string>& arguments, int out,
                             int err, int facts, int report) {
  const int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  // The report pipe may sit on descriptor 3 itself: move it out of the way
  // first (it closes on exec).
  if (report == kFactsFd) {
    // The copy must close on exec as well, since the parent's read of the report waits until every
    // write end is gone.
    report = ::fcntl(report, F_DUPFD_CLOEXEC, kFactsFd + 1);
  }
  // dup2 clears close-on-exec on the copy. If facts is already 3 it changes nothing, and the
  // descriptor survives because run_child sets no such flag on it.
  if (::dup2(facts, kFactsFd) == kFactsFd) {
    ::setenv(std::string(facts::kFactsFdVariable).c_str(), std::to_string(kFactsFd).c_str(), 1);
  } else {
    ::unsetenv(std::string(facts::kFactsFdVariable).c_str());
  }
  // These pointers borrow from program and arguments, and execv needs the closing null.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  ::execv(program.c_str(), argv.data());
  // Saved at once, because the write below may change errno.
  const int why = errno;
  (void)!::write(report, &why, sizeof why);
  ::_exit(127);
}

}  // namespace

ChildOutcome run_child(const std::string& program, const std::vector<std::string>& arguments,
                       const ChildLimits& limits) {
  ChildOutcome outcome;
  Pipe out, err, facts, report;
  if (!out.ok() || !err.ok() || !facts.ok() || !report.ok()) {
    outcome.start_failure = "cannot create pipes";
    return outcome;
  }
  ::fcntl(report.write_end(), F_SETFD, FD_CLOEXEC);
  // If the tool inherited a read end, it would get no SIGPIPE after this side closed its own.
  for (const int fd : {out.read_end(), err.read_end(), facts.read_end(), report.read_end()}) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  const pid_t child = ::fork();
  if (child < 0) {
    outcome.start_failure = "cannot start a process";
    return outcome;
  }
  if (child == 0) {
    exec_child(program, arguments, out.write_end(), err.write_end(), facts.write_end(), report.write_end());
  }
  out.close_write();
  err.close_write();
  facts.close_write();
  report.close_write();
  int exec_errno = 0;
  // Blocks until exec settles: success closes the pipe and gives 0 bytes, failure delivers the
  // errno. A failed child still passes through the loop below and is reaped with status 127.
  if (::read(report.read_end(), &exec_errno, sizeof exec_errno) == static_cast<ssize_t>(sizeof exec_errno)) {
    outcome.start_failure = std::strerror(exec_errno);
  }

  const Clock::time_point deadline = Clock::now() + limits.bound;
  // Clock::time_point::max() while no SIGKILL is due.
  Clock::time_point kill_at = Clock::time_point::max();
  bool out_open = true, err_open = true, facts_open = true;
  int status = 0;
  bool reaped = false;
  Clock::time_point reaped_at{};
  while (!reaped || out_open || err_open || facts_open) {
    if (!reaped) {
      // Once reaped, the pid may be reused, so both kills below require !reaped.
      reaped = ::waitpid(child, &status, WNOHANG) == child;
      if (reaped) reaped_at = Clock::now();
    }
    const Clock::time_point now = Clock::now();
    // With the default limits, SIGTERM goes out at 600 s and SIGKILL at 602 s, each once.
    if (!reaped && !outcome.stopped && now >= deadline) {
      outcome.stopped = true;
      ::kill(child, SIGTERM);
      kill_at = now + limits.kill_grace;
    }
    if (!reaped && now >= kill_at) {
      ::kill(child, SIGKILL);
      kill_at = Clock::time_point::max();
    }
    // A grandchild may keep the pipes open after the tool ended; its output
    // is not waited for once the bound has passed.
    if (reaped && (outcome.stopped || now - reaped_at > std::chrono::seconds(2))) break;
    // An ended stream is left out, or its POLLHUP would make poll return at once every time.
    pollfd fds[3];
    nfds_t count = 0;
    if (out_open) fds[count++] = {out.read_end(), POLLIN, 0};
    if (err_open) fds[count++] = {err.read_end(), POLLIN, 0};
    if (facts_open) fds[count++] = {facts.read_end(), POLLIN, 0};
    // The tool closed its streams but still runs; the pause keeps this from spinning.
    if (count == 0) {
      ::usleep(20000);
      continue;
    }
    // The 100 ms timeout limits how late a silent tool's exit or deadline is noticed.
    if (::poll(fds, count, 100) <= 0) continue;
    for (nfds_t i = 0; i < count; ++i) {
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      if (fds[i].fd == out.read_end()) out_open = drain(fds[i].fd, outcome.out, limits.out_cap, limits.on_out);
      else if (fds[i].fd == err.read_end()) err_open = drain(fds[i].fd, outcome.err, limits.err_cap);
      else facts_open = drain(fds[i].fd, outcome.facts, limits.facts_cap);
    }
  }
  // The loop is left only after reaping, so status is the child's real one here.
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

}  // namespace lumbra::companion
