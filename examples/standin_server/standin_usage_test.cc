// lumbra-standin's command line: --help prints the usage and serves nothing;
// a command line it cannot take prints the usage on standard error and ends
// with status 2, without serving either.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process_runner.h"

namespace lumbra::testing {
namespace {

// Runs the built program, whose path comes from a macro, as a process of its own, so that its exit
// status and both output streams can be judged.
ProcessResult standin(const std::vector<std::string>& args) {
  std::vector<std::string> argv{LUMBRA_STANDIN_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_process(argv);
}

// Each option the stand-in takes, as the usage names it.
const char* const kOptions[] = {"--port N", "--port-file PATH", "--token TOKEN", "--batch-file PATH",
                                "-h, --help"};

TEST(StandinUsageTest, HelpPrintsTheUsageAndServesNothing) {
  // The process id in the name keeps test runs side by side from seeing each other's file.
  const std::filesystem::path port_file =
      std::filesystem::temp_directory_path() / ("standin-usage-" + std::to_string(::getpid()) + ".port");
  const std::vector<std::string> command_lines[] = {
      {"--help"},
      {"-h"},
      // Asked for help among other options, it still only helps.
      {"--port-file", port_file.string(), "--token", "lmb_usage", "--help"},
  };
  for (const auto& args : command_lines) {
    const std::string shown = ::testing::PrintToString(args);
    const ProcessResult result = standin(args);
    // A signal of 0 means the program ended by itself, so the exit status below is its own.
    EXPECT_EQ(result.signal, 0) << shown;
    EXPECT_EQ(result.exit_status, 0) << shown;
    EXPECT_TRUE(result.out.starts_with("usage: lumbra-standin ")) << shown << ": " << result.out;
    for (const char* option : kOptions) {
      EXPECT_NE(result.out.find(option), std::string::npos) << shown << " does not name " << option;
    }
    EXPECT_NE(result.out.find("environment"), std::string::npos) << shown;
    EXPECT_EQ(result.err, "") << shown;
    EXPECT_FALSE(std::filesystem::exists(port_file)) << shown << " started a server";
  }
}

TEST(StandinUsageTest, CommandLineItCannotTakeEndsWithTheUsageOnStandardError) {
  // The help text serves as the expected usage below, so this test needs no copy of it and checks
  // that both streams carry the same text.
  const ProcessResult help = standin({"--help"});
  ASSERT_EQ(help.exit_status, 0);
  // Each case reaches one of the parser's three refusals. "extra" follows a complete option and is
  // therefore read as an option itself, "--help=yes" shows that no "=" form exists, and 65536 is
  // the first number above the range.
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--port-file", "/dev/null", "extra"}, "unknown option 'extra'"},
      {{"--help=yes"}, "unknown option '--help=yes'"},
      {{"--token"}, "option '--token' needs a value"},
      {{"--batch-file", "b.json", "--port"}, "option '--port' needs a value"},
      {{"--port", "http"}, "invalid port 'http'"},
      {{"--port", "65536"}, "invalid port '65536'"},
      {{"--port", "-1"}, "invalid port '-1'"},
      {{"--port", "80x"}, "invalid port '80x'"},
      {{"--port", ""}, "invalid port ''"},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    const ProcessResult result = standin(c.args);
    EXPECT_EQ(result.signal, 0) << shown;
    EXPECT_EQ(result.exit_status, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    // Compares the whole stream, so an additional line on standard error would fail the test too.
    EXPECT_EQ(result.err, "lumbra-standin: " + c.problem + "\n" + help.out) << shown;
  }
}

}  // namespace
}  // namespace lumbra::testing
