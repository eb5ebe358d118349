// The one writer: whole or untouched, and the cause of a failure in words.

#include "companion/disk/durable_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// Runs the functions that write, append and remove files against a real folder, then reads back
// the contents and, where leftovers matter, the names in it. Each fixture test has a folder of its
// own, with path_ as its main target. Storage errors come from inject_write_fault, and
// folder_syncs_made tells how often a folder was synced; neither belongs to the fixture object, so
// TearDown clears the fault and the counts are taken as differences. The last test checks the
// words that storage_cause finds for an error.
class DurableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name keeps the folders apart. Clearing first removes what an aborted run
    // left behind, which would upset the checks on names().
    dir_ = ::testing::TempDir() + "/durable-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ + "/state.json";
  }
  void TearDown() override {
    // TearDown runs even when a failed ASSERT ends a test early, so a fault still set there does
    // not reach the next test.
    inject_write_fault(0, 0);
    fs::remove_all(dir_);
  }
  // directory_iterator promises no order, so a test that expects more than one name must sort the
  // result first.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) found.push_back(entry.path().filename());
    return found;
  }
  std::string dir_;
  std::string path_;
};

TEST_F(DurableFile, ReplacesWholeAndLeavesNothingElse) {
  testing::write_file(path_, "old");
  ASSERT_TRUE(write_whole(path_, "new text"));
  EXPECT_EQ(testing::read_file_bytes(path_), "new text");
  EXPECT_EQ(names(), std::vector<std::string>{"state.json"});
}

TEST_F(DurableFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (const int error : {ENOSPC, EROFS}) {
    testing::write_file(path_, "old");
    // With 1, the very first write fails, so nothing of the 100000 new bytes may show at path_.
    inject_write_fault(1, error);
    const auto written = write_whole(path_, std::string(100000, 'x'));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().error, error);
    // The error names the file the caller asked for, not the temporary one beside it.
    EXPECT_EQ(written.error().path, path_);
    EXPECT_EQ(testing::read_file_bytes(path_), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"state.json"});
    inject_write_fault(0, 0);
  }
}

TEST_F(DurableFile, TheFaultHoldsFromTheChosenWriteOn) {
  // Counting starts here: write 1 passes, 2 and 3 fail, and the text of the first stays in place.
  inject_write_fault(2, ENOSPC);
  EXPECT_TRUE(write_whole(path_, "first"));
  EXPECT_FALSE(write_whole(path_, "second"));
  EXPECT_FALSE(write_whole(path_, "third"));
  EXPECT_EQ(testing::read_file_bytes(path_), "first");
}

TEST_F(DurableFile, ABatchSyncsEachFolderOnceWhenItEnds) {
  const std::string other = dir_ + "/other.json";
  const std::string journal = dir_ + "/state.journal";
  // The count may already be above zero, so only the difference from this value means anything.
  const std::size_t before = folder_syncs_made();
  {
    const FolderSyncBatch batch;
    ASSERT_TRUE(write_whole(path_, "one"));
    ASSERT_TRUE(write_whole(other, "two"));
    {
      const FolderSyncBatch inner;
      ASSERT_TRUE(write_whole(path_, "three"));
    }
    // Each file is whole at its name at once; only the folder waits.
    EXPECT_EQ(testing::read_file_bytes(path_), "three");
    EXPECT_EQ(testing::read_file_bytes(other), "two");
    // Still 0 after three writes, although the inner batch has ended: a nested batch leaves the
    // folder to the outer one.
    EXPECT_EQ(folder_syncs_made() - before, 0u);
    // A new journal's entry is never held back: its record goes before a request.
    ASSERT_TRUE(append_durably(journal, "record\n"));
    EXPECT_EQ(folder_syncs_made() - before, 1u);
  }
  // The outer batch has ended. Its three writes to two files share one folder and cost one sync,
  // on top of the journal's.
  EXPECT_EQ(folder_syncs_made() - before, 2u);
  ASSERT_TRUE(write_whole(path_, "four"));
  EXPECT_EQ(folder_syncs_made() - before, 3u) << "without a batch, each write syncs its folder";
  ASSERT_TRUE(remove_durably(other));
  EXPECT_FALSE(fs::exists(other));
  EXPECT_EQ(folder_syncs_made() - before, 4u) << "a removal too";
  ASSERT_TRUE(remove_durably(other)) << "a file already gone";
  EXPECT_EQ(folder_syncs_made() - before, 4u) << "which changes nothing to sync";
}

TEST_F(DurableFile, KeepingTheOldFileMovesItOrChangesNeitherName) {
  const std::string kept = dir_ + "/kept.json";
  testing::write_file(path_, "old");
  testing::write_file(kept, "older");
  // path_ takes the new text and its old text moves to kept, replacing "older": a single earlier
  // version survives.
  ASSERT_TRUE(write_whole_keeping_old(path_, "new", kept));
  EXPECT_EQ(testing::read_file_bytes(path_), "new");
  EXPECT_EQ(testing::read_file_bytes(kept), "old");
  // A folder where the old file would go: neither name changes.
  fs::remove(kept);
  // The entry inside matters: an empty folder could simply be removed to make room, while a filled
  // one cannot be replaced by a rename.
  fs::create_directories(kept + "/entry");
  const auto refused = write_whole_keeping_old(path_, "newer", kept);
  ASSERT_FALSE(refused);
  // Here the error names kept, the place that is blocked, and not path_.
  EXPECT_EQ(refused.error().path, kept);
  EXPECT_EQ(testing::read_file_bytes(path_), "new");
  EXPECT_TRUE(fs::is_directory(kept));
  std::vector<std::string> left = names();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"kept.json", "state.json"})) << "no temporary file";
  // A fault of the storage while the new text is written: the same.
  fs::remove_all(kept);
  testing::write_file(kept, "old");
  // The new text must be written before the old file moves. In the other order, this fault would
  // leave "new" in kept and nothing at path_.
  inject_write_fault(1, ENOSPC);
  EXPECT_FALSE(write_whole_keeping_old(path_, "newest", kept));
  inject_write_fault(0, 0);
  EXPECT_EQ(testing::read_file_bytes(path_), "new");
  EXPECT_EQ(testing::read_file_bytes(kept), "old");
}

TEST_F(DurableFile, CreateNeverReplaces) {
  ASSERT_TRUE(create_whole(path_, "made"));
  const auto again = create_whole(path_, "other");
  ASSERT_FALSE(again);
  // EEXIST lets a caller tell a file that was already there from a fault of the storage.
  EXPECT_EQ(again.error().error, EEXIST);
  EXPECT_EQ(testing::read_file_bytes(path_), "made");
  EXPECT_EQ(names(), std::vector<std::string>{"state.json"});
}

// A link put where the writer makes its temporary file, or in the file's
// own place, never leads the write elsewhere.
TEST_F(DurableFile, LinksAreReplacedNeverWrittenThrough) {
  const std::string elsewhere = dir_ + "/elsewhere";
  testing::write_file(elsewhere, "theirs");
  // This is the writer's temporary name. A plain open for writing follows a link, and would put
  // "mine" into the file elsewhere.
  fs::create_symlink(elsewhere, path_ + ".new");
  ASSERT_TRUE(write_whole(path_, "mine"));
  EXPECT_EQ(testing::read_file_bytes(elsewhere), "theirs");
  EXPECT_EQ(testing::read_file_bytes(path_), "mine");

  fs::remove(path_);
  // Now the link is the target itself. A rename over path_ replaces the link, while opening path_
  // to write would change "theirs".
  fs::create_symlink(elsewhere, path_);
  ASSERT_TRUE(write_whole(path_, "mine again"));
  EXPECT_EQ(testing::read_file_bytes(elsewhere), "theirs");
  EXPECT_FALSE(fs::is_symlink(path_));
  EXPECT_EQ(testing::read_file_bytes(path_), "mine again");
}

TEST_F(DurableFile, AFolderInTheWayOfTheTemporaryNameIsWorkedAround) {
  // A folder with an entry can be neither unlinked nor opened as a file, so the writer needs
  // another way to its temporary file. The test asks only that the text arrives, not what becomes
  // of the folder.
  fs::create_directories(path_ + ".new/entry");
  ASSERT_TRUE(write_whole(path_, "text"));
  EXPECT_EQ(testing::read_file_bytes(path_), "text");
}

TEST(StorageCause, NamesWhatTheReaderCanDo) {
  EXPECT_EQ(storage_cause(ENOSPC), "the Kobo's storage is full: delete a book or two and try again");
  // Read-only storage and refused permission share one text, which the next check ties to the
  // computer connection.
  EXPECT_EQ(storage_cause(EROFS), storage_cause(EACCES));
  EXPECT_NE(storage_cause(EROFS).find("connected to a computer"), std::string::npos);
  // This error's text carries the system's own words in brackets, so the cause is still named.
  EXPECT_NE(storage_cause(EISDIR).find("(Is a directory)"), std::string::npos);
}

}  // namespace
}  // namespace lumbra::companion
