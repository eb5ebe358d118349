// A named pipe where the tool expects a file (config.ini, the database's
// journal or write-ahead log) never makes it wait for a writer: the
// configuration is then unreadable (the defaults, so no token), the database
// cannot be opened, and the run ends with its one error line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/kobo_fixture.h"
#include "support/process_runner.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

// The tool run under a bound, so that a run that blocks fails the test
// (status 124) instead of hanging it.
ProcessResult run_bounded(const ToolSandbox& tool, const std::vector<std::string>& args) {
  std::vector<std::string> bounded{"timeout", "30"};
  if (const char* wrapper = std::getenv("LUMBRA_E2E_WRAPPER"); wrapper && *wrapper) {
    std::istringstream words(wrapper);
    for (std::string word; words >> word;) bounded.push_back(word);
  }
  bounded.push_back(tool.program_path());
  bounded.insert(bounded.end(), args.begin(), args.end());
  ProcessOptions options;
  options.working_directory = tool.work_dir();
  return run_process(bounded, options);
}

TEST(E2ENotAFileTest, NamedPipeAsConfigIniReadsAsNoConfiguration) {
  ToolSandbox tool;
  ASSERT_EQ(::mkfifo(tool.path("config.ini").c_str(), 0644), 0);
  const ProcessResult result = run_bounded(tool, {"ping"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("error: No Lumbra sync token configured.")) << result.err;
}

TEST(E2ENotAFileTest, NamedPipeBesideTheDatabaseFailsItsOpening) {
  for (const std::string suffix : {"-journal", "-wal", "-shm"}) {
    KoboFixture library;
    library.add_book({{"___PercentRead", "40"}});
    ToolSandbox tool;
    tool.write_config("authorization = lmb_test_token\nsqlite_path = " + library.path() + "\n");
    const std::string beside = library.path() + suffix;
    ASSERT_EQ(::mkfifo(beside.c_str(), 0644), 0);
    const ProcessResult result = run_bounded(tool, {"sync", "--dry-run"});
    EXPECT_EQ(result.exit_status, 1) << suffix;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "error: Failed to open " + library.path() + ": " + beside + " is not a regular file\n");
  }
}

}  // namespace
}  // namespace lumbra::testing
