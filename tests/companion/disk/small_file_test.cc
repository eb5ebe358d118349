// The one reader of the companion's files: a regular file within its bound
// reads whole; anything else is refused at once, with the file and why.

#include "companion/disk/small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// Gives each test a new folder, so names used by several of them, such as "fifo", never collide.
class SmallFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/small-file-XXXXXX";
    // mkdtemp writes the chosen name over the X's in the string itself, so `pattern` holds the
    // real path only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string dir_;
};

TEST_F(SmallFile, ReadsARegularFileWithinItsBoundAndRefusesEverythingElse) {
  // Ten bytes, so the bounds 9, 10 and 64 in the table fall just below, exactly at and well above
  // the size.
  testing::write_file(dir_ + "/ten", "0123456789");
  testing::write_file(dir_ + "/empty", "");
  fs::create_directory(dir_ + "/folder");
  // A FIFO without a writer: a blocking open would wait for ever.
  ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
  struct Case {
    std::string path;
    std::size_t bound;
    std::optional<std::string> text;  ///< nothing: refused
    // Rows that expect text leave this default alone, as the fault is looked at only for refusals.
    FileFault fault = FileFault::CannotRead;
  };
  // The bound is inclusive: ten bytes read whole at 10 and are TooLarge at 9, and an empty file
  // reads as "" even at 0, which differs from a refusal. /dev/zero never ends, so it has to be
  // refused by its kind. A path that goes on below a regular file counts as Missing, like a name
  // that is not there.
  const Case cases[] = {
      {dir_ + "/ten", 10, "0123456789"},
      {dir_ + "/ten", 64, "0123456789"},
      {dir_ + "/empty", 0, ""},
      {dir_ + "/ten", 9, std::nullopt, FileFault::TooLarge},
      {dir_ + "/folder", 64, std::nullopt, FileFault::NotAFile},
      {dir_ + "/fifo", 64, std::nullopt, FileFault::NotAFile},
      {"/dev/zero", 64, std::nullopt, FileFault::NotAFile},
      {dir_ + "/none", 64, std::nullopt, FileFault::Missing},
      {dir_ + "/ten/below", 64, std::nullopt, FileFault::Missing},
  };
  for (const Case& c : cases) {
    const FileText read = read_small_file(c.path, c.bound);
    if (c.text) {
      // ASSERT rather than EXPECT, because the next line dereferences the result; a failure here
      // also ends the remaining rows.
      ASSERT_TRUE(read) << c.path << ": " << read.error().message();
      EXPECT_EQ(*read, *c.text) << c.path;
    } else {
      ASSERT_FALSE(read) << c.path;
      EXPECT_EQ(read.error().fault, c.fault) << c.path;
      EXPECT_EQ(read.error().path, c.path);
    }
  }
}

TEST_F(SmallFile, SaysWhichFileAndWhyInTheCataloguesWords) {
  testing::write_file(dir_ + "/big", std::string(100, 'x'));
  ::mkfifo((dir_ + "/fifo").c_str(), 0644);
  // One byte over the bound is enough. message() puts the path before the reason, while why(),
  // checked last, gives the reason alone.
  EXPECT_EQ(read_small_file(dir_ + "/big", 99).error().message(), dir_ + "/big: it is larger than 99 bytes");
  EXPECT_EQ(read_small_file(dir_ + "/fifo", 99).error().message(), dir_ + "/fifo: it is not a regular file");
  EXPECT_EQ(read_small_file(dir_ + "/none", 99).error().why(), "it is not there");
}

TEST_F(SmallFile, ReadsAFileWhoseSizeReadsAsZero) {
  // The kernel's files state no size: the reader goes by what it reads.
  struct stat status {};
  // Checks the premise first: if the size were stated, the reads below would prove nothing about
  // files without one.
  ASSERT_EQ(::stat("/proc/self/status", &status), 0);
  ASSERT_EQ(status.st_size, 0);
  const FileText read = read_small_file("/proc/self/status", 64 * 1024);
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_TRUE(read->starts_with("Name:")) << *read;
  // The stated size, 0, would fit within 16, so this refusal can only come from counting the bytes
  // read.
  EXPECT_FALSE(read_small_file("/proc/self/status", 16));
}

TEST_F(SmallFile, TheStartOfALongerFileIsItsFirstBytes) {
  testing::write_file(dir_ + "/log", "header\n" + std::string(100000, 'x'));
  // Seven bytes are exactly "header\n". The rest of the file is no reason to refuse here, unlike
  // with read_small_file.
  const FileText start = read_file_start(dir_ + "/log", 7);
  ASSERT_TRUE(start);
  EXPECT_EQ(*start, "header\n");
  // A limit beyond the end gives the whole file: 7 + 100000 = 100007 bytes.
  EXPECT_EQ(read_file_start(dir_ + "/log", 1 << 20)->size(), 100007u);
  ::mkfifo((dir_ + "/fifo").c_str(), 0644);
  // Asking only for the start does not relax the rule on kinds: a FIFO is still refused, without
  // waiting for a writer.
  EXPECT_EQ(read_file_start(dir_ + "/fifo", 7).error().fault, FileFault::NotAFile);
}

}  // namespace
}  // namespace lumbra::companion
