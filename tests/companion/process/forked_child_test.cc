// The one owner of a child that runs companion code: what the child starts
// with whatever this process holds, a body that throws ending the child and
// never the caller, the parent's death reaching it, and a detached run that
// is nobody's child here.

#include "companion/process/forked_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "common/fd.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

struct Pipe {
  Fd read;
  Fd write;
  Pipe() {
    int ends[2];
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    read = Fd(ends[0]);
    write = Fd(ends[1]);
  }
};

// Everything until every writer has gone; "(none within the guard)" when a
// writer still holds its end after 30 seconds (a guard for a fault).
std::string read_to_end(const Fd& from) {
  std::string text;
  while (true) {
    pollfd fd{from.get(), POLLIN, 0};
    if (::poll(&fd, 1, 30000) <= 0) return text + "(none within the guard)";
    char bytes[4096];
    const ssize_t got = ::read(from.get(), bytes, sizeof bytes);
    if (got <= 0) return text;
    text.append(bytes, static_cast<std::size_t>(got));
  }
}

// The lines of `text` in order of their bytes: what two processes wrote,
// whichever wrote first.
std::multiset<std::string> lines_of(const std::string& text) {
  std::multiset<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.insert(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

void say(int fd, const std::string& text) { (void)!::write(fd, text.data(), text.size()); }

// The open descriptors and where they lead ("pipe" for a pipe), one per line,
// then the signal lines of /proc/self/status.
std::string own_state() {
  std::string state;
  for (int fd = 0; fd < 1024; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0) continue;
    std::string target = fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
    if (target.starts_with("pipe:")) target = "pipe";
    state += std::to_string(fd) + " " + target + "\n";
  }
  const Fd status(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
  std::string text(65536, '\0');
  const ssize_t got = ::read(status.get(), text.data(), text.size());
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  for (const char* name : {"SigBlk:", "SigIgn:"}) {
    const std::size_t at = text.find(name);
    if (at != std::string::npos) state += text.substr(at, text.find('\n', at) - at + 1);
  }
  return state;
}

// This process in a state a child must not inherit: SIGTERM ignored, SIGUSR1
// and SIGCHLD blocked, a descriptor open without close-on-exec.
class UntidyParent {
 public:
  UntidyParent() : stray_(::open("/dev/null", O_RDONLY)) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &term_);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigaddset(&blocked, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &blocked, &mask_);
  }
  ~UntidyParent() {
    ::sigaction(SIGTERM, &term_, nullptr);
    ::sigprocmask(SIG_SETMASK, &mask_, nullptr);
  }
  UntidyParent(const UntidyParent&) = delete;
  UntidyParent& operator=(const UntidyParent&) = delete;

 private:
  Fd stray_;
  struct sigaction term_ {};
  sigset_t mask_{};
};

// What a started child has: /dev/null as its standard streams, the pipe it
// was handed, SIGPIPE ignored and nothing else ignored or blocked.
std::string expected_state(int handed) {
  std::string state = "0 /dev/null\n1 /dev/null\n2 /dev/null\n";
  state += std::to_string(handed) + " pipe\n";
  return state + "SigBlk:\t0000000000000000\nSigIgn:\t0000000000001000\n";
}

TEST(ForkedChild, StartsWithTheDescriptorsItIsHandedAndTheSignalsAtTheirDefaults) {
  Pipe report;
  const int handed = report.write.get();
  std::optional<ForkedChild> child;
  {
    const UntidyParent parent;
    child.emplace([&] { say(handed, own_state()); }, ChildSetup{{handed}, true});
  }
  report.write.close();
  EXPECT_EQ(read_to_end(report.read), expected_state(handed));
  const int status = child->wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The body's exception ends the child: the code after the start (here the
// line "returned", and the rest of this test program) runs in this process
// only, and the child's status says how it ended.
TEST(ForkedChild, ABodyThatThrowsEndsItsChildAndNeverTheCaller) {
  Pipe report;
  const int handed = report.write.get();
  ForkedChild child(
      [&] {
        say(handed, "body\n");
        throw std::runtime_error("in the child");
      },
      ChildSetup{{handed}, true});
  say(handed, "returned\n");
  report.write.close();
  EXPECT_EQ(lines_of(read_to_end(report.read)), lines_of("body\nreturned\n"));
  const int status = child.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kChildBodyThrew) << status;
}

TEST(ForkedChild, IsEndedAndReapedWhenItsOwnerGoes) {
  Pipe report;
  const int handed = report.write.get();
  pid_t pid = -1;
  {
    ForkedChild child(
        [&] {
          say(handed, "up\n");
          while (true) ::pause();
        },
        ChildSetup{{handed}, true});
    pid = child.pid();
    char up[3];
    ASSERT_EQ(::read(report.read.get(), up, sizeof up), 3);
  }
  report.write.close();
  // Its end of the pipe went with it, and nothing is left to reap.
  EXPECT_EQ(read_to_end(report.read), "");
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// The parent killed (as a run that waits for a lock may be): the child goes
// too, and with it its end of the pipe.
TEST(ForkedChild, EndsWithTheProcessThatForkedIt) {
  Pipe report;
  const pid_t parent = ::fork();
  if (parent == 0) {
    const int handed = report.write.get();
    ForkedChild child(
        [&] {
          say(handed, "up\n");
          while (true) ::pause();
        },
        ChildSetup{{handed}, true});
    report.write.close();
    while (true) ::pause();
  }
  report.write.close();
  char up[3];
  ASSERT_EQ(::read(report.read.get(), up, sizeof up), 3);
  ASSERT_EQ(::kill(parent, SIGKILL), 0);
  ASSERT_EQ(::waitpid(parent, nullptr, 0), parent);
  EXPECT_EQ(read_to_end(report.read), "");
}

// A detached run: a session of its own that it does not lead, its folder,
// the low priority asked for, nobody's child here; its exception ends it too.
TEST(ForkedChild, ADetachedRunIsNobodysChildHereAndNeverReturnsIntoTheCaller) {
  std::string folder = ::testing::TempDir() + "/detached-XXXXXX";
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  folder = fs::canonical(folder).string();
  Pipe report;
  const int handed = report.write.get();
  const pid_t caller = ::getpid();
  const pid_t session = ::getsid(0);
  ASSERT_TRUE(start_detached(
      [&] {
        const pid_t self = ::getpid();
        say(handed, std::string(::getppid() != caller ? "not a child here\n" : "a child here\n") +
                        (::getsid(0) != session && ::getsid(0) != self ? "a session it does not lead\n"
                                                                       : "the wrong session\n") +
                        fs::current_path().string() + "\n" + "nice " +
                        std::to_string(::getpriority(PRIO_PROCESS, 0)) + "\n");
        throw std::runtime_error("in the detached run");
      },
      Detached{folder, true, {handed}}));
  say(handed, "returned\n");
  report.write.close();
  const std::string reported = read_to_end(report.read);
  EXPECT_EQ(lines_of(reported), lines_of("returned\nnot a child here\na session it does not lead\n" + folder + "\nnice 19\n"))
      << reported;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace lumbra::companion
