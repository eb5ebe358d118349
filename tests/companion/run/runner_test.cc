// The end of a run of the tool: what it writes reaches the storage before
// the result is said, with one sync of the add-on folder for all of it.

#include "companion/run/runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "companion/add_books/unmatched.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/fingerprint.h"
#include "companion/disk/run_log.h"
#include "companion/menu_tap.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

class RunEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/run-end-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    files_ = RunFiles{pattern};
  }
  void TearDown() override { fs::remove_all(files_.dir); }

  RunFiles files_;
};

TEST_F(RunEnd, ASyncWritesItsFilesAndSyncsTheirFolderOnce) {
  LogHeader header;
  header.command = "sync";
  header.started = "2027-01-02 10:00:00";
  header.run = 1798884000;
  auto begun = begin_log(files_, header);
  ASSERT_TRUE(begun);
  RunRequest request;
  request.arguments = {"sync"};
  request.header = header;
  request.begun = *begun;
  ToolRun run;
  run.arguments = {"sync"};
  run.outcome.exit_status = 0;
  facts::ToolFacts tool = sync_facts({{"book-a", "Book A"}});
  tool.selection_digest = std::string(64, 'a');
  run.facts = tool;

  const std::size_t before = folder_syncs_made();
  const std::string head = conclude_tool_run(files_, request, std::move(run));
  EXPECT_EQ(folder_syncs_made() - before, 1u) << "the fingerprint, the unmatched books and the log";

  EXPECT_NE(head.find("Book A"), std::string::npos) << head;
  const auto state = read_state_file(files_.state());
  ASSERT_TRUE(state) << state.error();
  EXPECT_EQ(state->unmatched, (std::vector<UnmatchedBook>{{"book-a", "Book A"}}));
  EXPECT_EQ(read_fingerprint(files_).digest, std::string(64, 'a'));
  const auto logged = read_log_header(files_.log());
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged->exit_status, "0");
  for (const auto& entry : fs::directory_iterator(files_.dir)) {
    EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
  }
}

}  // namespace
}  // namespace lumbra::companion
