// A wait's notice never stands in the wait's way: without a listener, with
// a FIFO nobody reads or one that is full, or a name that is not there, the
// companion goes on at once and creates nothing.

#include "companion/process/wait_notice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/fd.h"
#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"
#include "support/scoped_environment.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

class WaitNotice : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/notice-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string dir_;
  testing::ScopedEnvironment environment_;
};

TEST_F(WaitNotice, AppendsOneLineNamingTheWaitAndItsProcess) {
  const std::string path = dir_ + "/notices";
  testing::write_file(path, "earlier\n");
  environment_.set(kWaitNoticeVariable, path);
  notice_waiting("lock .lumbra-sync.lock");
  notice_waiting("network");
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(testing::read_file_bytes(path), "earlier\nlock .lumbra-sync.lock " + pid + "\nnetwork " + pid + "\n");
}

TEST_F(WaitNotice, CreatesNothingWhereNothingIs) {
  environment_.set(kWaitNoticeVariable, dir_ + "/nobody");
  notice_waiting("network");
  EXPECT_TRUE(fs::is_empty(dir_));
}

// Each would block a plain open() or write() for good.
TEST_F(WaitNotice, NeverBlocksOnAFifoNobodyReadsOrOneThatIsFull) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  environment_.set(kWaitNoticeVariable, fifo);
  notice_waiting("network");  // nobody reads it
  const Fd reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  const Fd filler(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader && filler);
  const std::string block(4096, 'x');
  while (::write(filler.get(), block.data(), block.size()) > 0) {
  }
  while (::write(filler.get(), "x", 1) == 1) {
  }
  notice_waiting("network");  // full
  char byte = 0;
  std::size_t read = 0;
  while (::read(reader.get(), &byte, 1) == 1) ++read;
  EXPECT_EQ(byte, 'x') << "the notice went in after all";
  EXPECT_GT(read, 0u);
}

}  // namespace
}  // namespace lumbra::companion
