// The one owner of a started tool, against stand-in tools (shell scripts in
// a private folder) that stop at a gate the test opens: what the tool is
// started with whatever state the companion is in, the run lock carried on
// a descriptor of its own, the bound with every byte of output kept, and a
// tool ended and reaped when its owner goes by an exception.

#include "companion/process/tool_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/process/tool_environment.h"
#include "companion/tool_gate.h"
#include "support/case_names.h"
#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// --- the environment --------------------------------------------------------------

struct EnvironmentCase {
  const char* label;
  std::vector<std::string> given;     // the companion's
  std::vector<std::string> expected;  // the tool's, in order
  DigestRoad road = {};               // what the run asks of the tool
};

class ToolEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(ToolEnvironment, PassesOnlyWhatTheToolNeeds) {
  std::vector<const char*> given;
  for (const auto& entry : GetParam().given) given.push_back(entry.c_str());
  given.push_back(nullptr);
  EXPECT_EQ(tool_environment(given.data(), 3, GetParam().road), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, ToolEnvironment,
    ::testing::Values(
        EnvironmentCase{"nothing given", {}, {"RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"secrets, libraries and the companion's own settings stay behind",
                        {"SSLKEYLOGFILE=/tmp/keys", "LD_PRELOAD=/x.so", "LD_LIBRARY_PATH=/lib9", "LUMBRA_SYNC_WAIT=7",
                         "CURL_CA_BUNDLE=/x", "PATH=/bin", "LANG=C"},
                        {"PATH=/bin", "RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"home, time zone and proxies in both cases pass",
                        {"HOME=/root", "TZ=CET-1", "http_proxy=http://p:1", "HTTPS_PROXY=http://p:2", "no_proxy=x",
                         "ALL_PROXY=socks5://p:3"},
                        {"HOME=/root", "TZ=CET-1", "http_proxy=http://p:1", "HTTPS_PROXY=http://p:2", "no_proxy=x",
                         "ALL_PROXY=socks5://p:3", "RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"resolver options kept, one query at a time added once",
                        {"RES_OPTIONS=timeout:2"}, {"RES_OPTIONS=timeout:2 single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"resolver options that say it already",
                        {"RES_OPTIONS=single-request timeout:2"},
                        {"RES_OPTIONS=single-request timeout:2", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"a word that only starts like it",
                        {"RES_OPTIONS=single-request-reopen"},
                        {"RES_OPTIONS=single-request-reopen single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"the facts descriptor is the tool's, not the companion's",
                        {"LUMBRA_FACTS_FD=9"}, {"RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"the digest road from the reader's environment stays behind",
                        {"LUMBRA_DIGEST_ONLY=1", "LUMBRA_SEND_UNLESS_DIGEST=" + std::string(64, 'a')},
                        {"RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3"}},
        EnvironmentCase{"a dry run asked for its digest only",
                        {"LUMBRA_SEND_UNLESS_DIGEST=" + std::string(64, 'a')},
                        {"RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3", "LUMBRA_DIGEST_ONLY=1"},
                        DigestRoad{true, std::nullopt}},
        EnvironmentCase{"a sync asked to send unless the digest is the one given, not the reader's",
                        {"LUMBRA_SEND_UNLESS_DIGEST=" + std::string(64, 'a'), "LUMBRA_DIGEST_ONLY=1"},
                        {"RES_OPTIONS=single-request", "LUMBRA_FACTS_FD=3",
                         "LUMBRA_SEND_UNLESS_DIGEST=" + std::string(64, 'b')},
                        DigestRoad{false, std::string(64, 'b')}}),
    test_names::NameByText<&EnvironmentCase::label>{});

// --- a started tool -----------------------------------------------------------------

// The state letter /proc/<pid>/stat gives ("Z" for a zombie); "gone" when
// there is no such process.
std::string process_state(const std::string& stat_path) {
  const std::string text = read_small_file(stat_path, 4096).value_or("");
  const std::size_t name_end = text.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= text.size()) return "gone";
  return text.substr(name_end + 2, 1);
}

class StartedTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/tool-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = fs::canonical(pattern).string();  // as /proc names it
    gate_.emplace(dir_);
  }
  void TearDown() override {
    gate_.reset();
    fs::remove_all(dir_);
  }

  std::string tool(const std::string& body) const {
    const std::string path = dir_ + "/tool";
    testing::write_file(path, "#!/bin/sh\ncd '" + dir_ + "'\n" + body);
    ::chmod(path.c_str(), 0755);
    return path;
  }
  std::string read(const std::string& name) const { return testing::read_file_bytes(dir_ + "/" + name); }

  std::string dir_;
  std::optional<ToolGate> gate_;
};

// The companion's signal state for a test: SIGTERM and SIGPIPE ignored (as
// the automatic run and the menu program have them), SIGUSR1 blocked.
class CompanionSignals {
 public:
  CompanionSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &term_);
    ::sigaction(SIGPIPE, &ignore, &pipe_);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &usr1, &mask_);
  }
  ~CompanionSignals() {
    ::sigaction(SIGTERM, &term_, nullptr);
    ::sigaction(SIGPIPE, &pipe_, nullptr);
    ::sigprocmask(SIG_SETMASK, &mask_, nullptr);
  }
  CompanionSignals(const CompanionSignals&) = delete;
  CompanionSignals& operator=(const CompanionSignals&) = delete;

 private:
  struct sigaction term_ {};
  struct sigaction pipe_ {};
  sigset_t mask_{};
};

// First in the file: descriptor 3 is still free in this process then, and
// the lock is put there, where the facts go.
TEST_F(StartedTool, GetsDefaultSignalsItsPipesAndTheLockAndNothingElse) {
  const std::string lock_path = dir_ + "/run.lock";
  auto lock = RunLock::take(lock_path);
  ASSERT_TRUE(lock);
  int lock_fd = lock->fd();
  if (::fcntl(3, F_GETFD) < 0) lock_fd = ::dup2(lock->fd(), 3);
  // A descriptor the companion was given without close-on-exec.
  const int inherited = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(inherited, 0);
  ChildLimits limits;
  limits.lock = lock_fd;
  std::optional<ToolProcess> process;
  {
    const CompanionSignals companion;
    process.emplace(tool("while read -r name value; do case \"$name\" in SigIgn:|SigBlk:) echo \"$name $value\";; "
                         "esac; done < /proc/$$/status > signals\n" +
                         gate_->shell() + "echo done\n"),
                    std::vector<std::string>{}, limits);
  }
  ::close(inherited);
  const auto reached = gate_->await();
  ASSERT_TRUE(reached);
  // 0 to 4, and above those only the shell's own script (the shell
  // redirects nothing of its own while it waits at the gate).
  std::map<int, std::string> descriptors;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(reached->tool) + "/fd")) {
    std::string target = fs::read_symlink(entry.path()).string();
    if (target.starts_with("pipe:")) target = "pipe";
    const int fd = std::stoi(entry.path().filename().string());
    if (fd < 10 || target != dir_ + "/tool") descriptors[fd] = target;
  }
  EXPECT_EQ(descriptors, (std::map<int, std::string>{
                             {0, "/dev/null"}, {1, "pipe"}, {2, "pipe"}, {3, "pipe"}, {4, lock_path}}));
  // This process lets go of its share: the lock is the tool's alone now.
  if (lock_fd != lock->fd()) ::close(lock_fd);
  lock->let_go();
  EXPECT_FALSE(RunLock::take(lock_path)) << "the tool does not hold the lock";
  gate_->open();
  const ChildOutcome outcome = process->finish();
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err.kept;
  EXPECT_EQ(outcome.out.kept, "done\n");
  EXPECT_EQ(read("signals"), "SigBlk: 0000000000000000\nSigIgn: 0000000000000000\n");
  EXPECT_TRUE(RunLock::take(lock_path)) << "the lock goes with the tool";
}

TEST_F(StartedTool, EndedByTheBoundKeepsEveryByteItWroteOnTheWay) {
  // On SIGTERM it writes more than a pipe holds, and ends: a reader that
  // stops at the end of the process loses what is still in the pipe.
  ChildLimits limits;
  limits.bound = 100ms;
  limits.kill_grace = 30s;
  limits.out_cap = std::size_t{1} << 20;
  const ChildOutcome outcome =
      run_child(tool("trap 'head -c 300000 /dev/zero | tr \"\\000\" x; exit 3' TERM\necho started\n" + gate_->shell()),
                {}, limits);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.exit_status, 3);
  EXPECT_EQ(outcome.out.total, 8u + 300000u);
  EXPECT_EQ(outcome.out.kept.size(), outcome.out.total);
}

TEST_F(StartedTool, ThatIgnoresTheBoundsTermIsKilledWithWhatItStarted) {
  ChildLimits limits;
  limits.bound = 50ms;
  limits.kill_grace = 50ms;
  // What it started (dd, and a second one in the background) ignores SIGTERM too.
  const ChildOutcome outcome =
      run_child(tool("trap '' TERM\n" + gate_->wait_shell().insert(gate_->wait_shell().size() - 1, " &") +
                     "echo $! > helper\n" + gate_->shell()),
                {}, limits);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.signal, SIGKILL);
  EXPECT_FALSE(outcome.exit_status);
  const std::string helper = "/proc/" + std::to_string(std::stol(read("helper"))) + "/stat";
  // Gone, or a zombie its new parent has yet to reap.
  const std::string stat = process_state(helper);
  EXPECT_TRUE(stat == "gone" || stat == "Z") << stat;
}

// Started with SIGCHLD blocked (a launcher's mask is inherited), the wait
// never heard of the tool's end once its pipes had closed, and lasted until
// the bound. The pipes close here before the tool ends.
TEST_F(StartedTool, ItsEndIsSeenWithSigchldBlockedAtTheStart) {
  sigset_t child_exits, before;
  sigemptyset(&child_exits);
  sigaddset(&child_exits, SIGCHLD);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &child_exits, &before), 0);
  ChildLimits limits;
  limits.bound = 120s;
  const std::string program = tool("exec >&- 2>&- 3>&-\n" + gate_->shell());
  // Blocked in every thread, as in a companion started so; the wait has a
  // thread of its own.
  auto finished = std::async(std::launch::async, [&] {
    ToolProcess process(program, {}, limits);
    if (!gate_->await()) return ChildOutcome{};
    gate_->open();
    return process.finish();
  });
  // A guard far below the bound: the end is seen as it comes, or never.
  const bool ended = finished.wait_for(30s) == std::future_status::ready;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ASSERT_TRUE(ended) << "the wait lasts until the bound";
  const ChildOutcome outcome = finished.get();
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.exit_status, 0);
}

TEST_F(StartedTool, IsEndedAndReapedWhenItsOwnerGoesByAnException) {
  pid_t pid = -1;
  EXPECT_THROW(
      {
        ToolProcess process(tool("echo hello\n" + gate_->shell()), {}, ChildLimits{});
        pid = process.pid();
        // The tool is running (it waits at the gate) when its owner leaves.
        ASSERT_TRUE(gate_->await());
        throw std::runtime_error("the owner failed");
      },
      std::runtime_error);
  ASSERT_GT(pid, 0);
  // Reaped by its owner: no child of that number is left to wait for.
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(StartedTool, AStreamCutAtItsCapEndsBeforeACharacter) {
  // Nine letters, then "é" across the cap of ten bytes.
  ChildLimits limits;
  limits.out_cap = 10;
  limits.err_cap = 10;
  const ChildOutcome outcome = run_child(tool("printf 'aaaaaaaaa\\303\\251xyz'\n"
                                              "printf 'eeeeeeeee\\303\\251' >&2\n"),
                                         {}, limits);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.out.kept, "aaaaaaaaa");
  EXPECT_EQ(outcome.out.total, 14u);
  EXPECT_EQ(outcome.err.kept, "eeeeeeeee");
  EXPECT_EQ(outcome.err.total, 11u);
}

}  // namespace
}  // namespace lumbra::companion
