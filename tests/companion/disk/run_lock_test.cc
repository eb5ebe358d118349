// Taking the run lock while another process holds it: taken the moment the
// holder lets go, refused at the deadline or when the caller's reason to
// stop comes, and never left held by the helper that waits in the kernel.

#include "companion/disk/run_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include "common/fd.h"
#include "companion/wait_notices.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A process that holds the lock until told to let go (a byte on a pipe: the
// test's other children hold copies of its end).
class Holder {
 public:
  explicit Holder(const std::string& path) {
    int ready[2], release[2];
    EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(release, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      auto lock = RunLock::take(path);
      (void)!::write(ready[1], lock ? "y" : "n", 1);
      char byte;
      (void)!::read(release[0], &byte, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = Fd(release[1]);
    char taken = 0;
    EXPECT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');
  }
  ~Holder() { let_go(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  void let_go() {
    if (pid_ <= 0) return;
    (void)!::write(release_.get(), "x", 1);
    ::waitpid(std::exchange(pid_, -1), nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  Fd release_;
};

class RunLockWait : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/lock-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/run.lock";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string dir_;
  std::string path_;
};

// The lock's text goes into the lock file itself: a link put in its place
// is replaced, never written through.
TEST_F(RunLockWait, ALinkInTheLocksPlaceIsNeverWrittenThrough) {
  const std::string elsewhere = dir_ + "/elsewhere";
  { std::FILE* file = std::fopen(elsewhere.c_str(), "w"); std::fputs("theirs", file); std::fclose(file); }
  fs::create_symlink(elsewhere, path_);
  {
    auto lock = RunLock::take(path_);
    ASSERT_TRUE(lock);
    lock->write_info({42, 7, "then", "sync"});
  }
  EXPECT_FALSE(fs::is_symlink(path_));
  EXPECT_EQ(read_lock_info(path_).command, "sync");
  std::FILE* file = std::fopen(elsewhere.c_str(), "r");
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 6u);
  std::fclose(file);
  EXPECT_STREQ(text, "theirs");
}

TEST_F(RunLockWait, TakesTheLockOnceItsHolderLetsGo) {
  Holder holder(path_);
  WaitNotices notices(dir_);
  auto waiting = std::async(std::launch::async, [&] { return RunLock::take_within(path_, Clock::now() + 60s); });
  // Let go once the wait is under way, not before.
  EXPECT_EQ(notices.await("lock run.lock"), ::getpid());
  holder.let_go();
  auto taken = waiting.get();
  ASSERT_TRUE(taken);
  // Held by this process now: another take is refused.
  auto second = RunLock::take(path_);
  ASSERT_FALSE(second);
  EXPECT_TRUE(second.error().held);
}

TEST_F(RunLockWait, IsRefusedAtTheDeadlineAndLeavesNothingHeld) {
  Holder holder(path_);
  auto refused = RunLock::take_within(path_, Clock::now());
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().held);
  holder.let_go();
  // No helper of the refused wait kept a share of the lock.
  EXPECT_TRUE(RunLock::take(path_));
}

TEST_F(RunLockWait, IsRefusedWhenTheReasonToStopComes) {
  Holder holder(path_);
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const Fd stop_read(ends[0]);
  const Fd stop_write(ends[1]);
  int asked = 0;
  const WaitStop stop{stop_read.get(), [&] {
                        char byte;
                        (void)!::read(stop_read.get(), &byte, 1);
                        // The first wake is no reason yet; the second is.
                        return ++asked == 2;
                      }};
  ASSERT_EQ(::write(stop_write.get(), "ab", 2), 2);
  auto refused = RunLock::take_within(path_, Clock::now() + 60s, &stop);
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().held);
  EXPECT_EQ(asked, 2);
}

// A waiter killed (by the system, or a crash) took its helper along: no
// helper keeps a copy of another lock the waiter held (the automatic run's,
// which would drop every later Wi-Fi event as "waiting"), and none takes
// the awaited lock once its holder lets go, to keep it for nobody.
TEST_F(RunLockWait, AWaiterKilledLeavesNoHelperHoldingALock) {
  const std::string other = dir_ + "/other.lock";
  Holder holder(path_);
  WaitNotices notices(dir_);
  const pid_t waiter = ::fork();
  if (waiter == 0) {
    auto held = RunLock::take(other);
    if (held) (void)RunLock::take_within(path_, Clock::now() + 60s);
    ::_exit(0);
  }
  ASSERT_EQ(notices.await("lock run.lock"), waiter);
  ASSERT_EQ(::kill(waiter, SIGKILL), 0);
  ASSERT_EQ(::waitpid(waiter, nullptr, 0), waiter);
  EXPECT_TRUE(RunLock::take_within(other, Clock::now() + 30s)) << "the other lock is still held";
  holder.let_go();
  EXPECT_TRUE(RunLock::take(path_)) << "the awaited lock is held";
}

TEST_F(RunLockWait, TakesAFreeLockAtOnce) {
  EXPECT_TRUE(RunLock::take_within(path_, Clock::now()));
}

}  // namespace
}  // namespace lumbra::companion
