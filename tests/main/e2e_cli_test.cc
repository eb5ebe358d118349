// The built tool, run as a user runs it: help and command-line errors, the
// token check, and the process-level rules (streams, exit statuses).

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

// Compared byte for byte with standard output, so the column of the descriptions, the line
// wrapping and the blank line at the end all count.
const std::string kTopHelp =
    "Usage: lumbra-kobo <command> [<args>]\n"
    "\n"
    "Lumbra sync for Kobo. Reads `KoboReader.sqlite` and pushes progress, highlights, ratings and "
    "reviews to your Lumbra library.\n"
    "\n"
    "Options:\n"
    "  --help, help      display usage information\n"
    "\n"
    "Commands:\n"
    "  sync              Read KoboReader.sqlite and POST a full batch to Lumbra.\n"
    "  search            Search the Lumbra library (and optionally ISBNdb) for a\n"
    "                    book.\n"
    "  link              Persist a manual Kobo\u2192Lumbra book mapping.\n"
    "  create-book       Create a new book in the Lumbra library from a Kobo book.\n"
    "  ping              Smoke-test that the configured token + server URL work.\n"
    "\n";

// Expected on standard error by several tests below. Errors of a run start with "error: ", while
// the messages of the command-line parser do not.
const std::string kMissingToken =
    "error: No Lumbra sync token configured. Open the Lumbra app, go to Settings \u2192 Kobo sync, "
    "generate a token, then in .adds/LumbraSync/config.ini set `authorization = lmb_...` (no "
    "leading `;`, no surrounding quotes).\n";

// The arguments of one run and the exact streams and status it must give. Help belongs on standard
// output with status 0, a refused command line on standard error with status 1.
struct CliCase {
  std::string name;
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
  friend void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }
};

class E2ECommandLineTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(E2ECommandLineTest, StreamsAndStatus) {
  const CliCase& c = GetParam();
  ToolSandbox sandbox;  // no config.ini anywhere: help and errors must not need one
  const ProcessResult result = sandbox.run(c.args);
  // Checked ahead of the status, because a process killed by a signal has no exit status of its
  // own.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, c.status);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

// Parser errors end with the --help hint, but the invalid UTF-8 message does not: the byte C3
// opens a two-byte sequence that never completes and is shown as U+FFFD. The value 12x is refused
// as a whole and not read as 12, and the hint names lumbra-kobo without create-book. The
// missing_token rows have valid arguments, so they pass the parser and stop at the token check.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2ECommandLineTest,
    ::testing::Values(
        CliCase{"help_option", {"--help"}, 0, kTopHelp, ""},
        CliCase{"help_word", {"help"}, 0, kTopHelp, ""},
        CliCase{"help_for_sync",
                {"help", "sync"},
                0,
                "Usage: lumbra-kobo sync [--dry-run]\n\nRead KoboReader.sqlite and POST a full batch "
                "to Lumbra.\n\nOptions:\n  --dry-run         only print what would be uploaded; "
                "don't send anything.\n  --help, help      display usage information\n\n",
                ""},
        CliCase{"no_arguments",
                {},
                1,
                "",
                "One of the following subcommands must be present:\n    help\n    sync\n    search\n"
                "    link\n    create-book\n    ping\n\nRun lumbra-kobo --help for more "
                "information.\n"},
        CliCase{"unknown_command",
                {"frobnicate"},
                1,
                "",
                "Unrecognized argument: frobnicate\n\nRun lumbra-kobo --help for more information.\n"},
        CliCase{"error_inside_subcommand_names_program_alone",
                {"create-book", "--kobo-content-id", "a", "--title", "t", "--total-pages", "12x"},
                1,
                "",
                "Error parsing option '--total-pages' with value '12x': invalid digit found in "
                "string\n\nRun lumbra-kobo --help for more information.\n"},
        CliCase{"invalid_utf8_argument",
                {"search", "caf\xC3", "x"},
                1,
                "",
                "Invalid utf8: caf\uFFFD\n"},
        CliCase{"missing_token_sync", {"sync"}, 1, "", kMissingToken},
        CliCase{"missing_token_dry_run", {"sync", "--dry-run"}, 1, "", kMissingToken},
        CliCase{"missing_token_ping", {"ping"}, 1, "", kMissingToken},
        CliCase{"missing_token_search", {"search", "dune"}, 1, "", kMissingToken},
        CliCase{"missing_token_link",
                {"link", "--kobo-content-id", "a", "--lumbra-book-id", "b"},
                1,
                "",
                kMissingToken},
        CliCase{"missing_token_create_book",
                {"create-book", "--kobo-content-id", "a", "--title", "t"},
                1,
                "",
                kMissingToken}),
    [](const auto& tested) { return tested.param.name; });

// The program file is called sync-tool here, and the usage line must follow that name instead of a
// fixed one.
TEST(E2EProgramNameTest, UsageNamesTheProgramFile) {
  ToolSandbox sandbox("sync-tool");
  const ProcessResult result = sandbox.run({"ping", "--help"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out,
            "Usage: sync-tool ping\n\nSmoke-test that the configured token + server URL work.\n\n"
            "Options:\n  --help, help      display usage information\n\n");
}

// config holds the lines that should leave no usable token; the test appends the server and
// database settings after them.
struct ConfigCase {
  std::string name;
  std::string config;
  friend void PrintTo(const ConfigCase& c, std::ostream* out) { *out << c.name; }
};

class E2ETokenCheckTest : public ::testing::TestWithParam<ConfigCase> {};

// Whatever else is configured, no usable token stops every command before it
// opens the database or contacts the server.
TEST_P(E2ETokenCheckTest, RefusesBeforeAnyWork) {
  ToolSandbox sandbox;
  // Neither the address nor the database file is usable. If the tool went on to open the database,
  // it would report "Failed to open" in place of the token message.
  sandbox.write_config(GetParam().config + "\nserver_url = http://127.0.0.1:9\nsqlite_path = " +
                       sandbox.path("missing.sqlite") + "\n");
  const ProcessResult result = sandbox.run({"sync", "--dry-run"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, kMissingToken);
  // Opening with SQLite can create a missing file, so its absence shows that no such open took
  // place.
  EXPECT_FALSE(std::filesystem::exists(sandbox.path("missing.sqlite")));
}

// Five ways to end up without a token. The placeholder text counts as none, and key names are
// case-sensitive, so Authorization is not authorization. In bad_value_elsewhere_resets_all the
// token itself is good, but debug = yes is not an accepted value and the whole config is dropped
// with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2ETokenCheckTest,
    ::testing::Values(ConfigCase{"placeholder", "authorization = REPLACE_WITH_YOUR_TOKEN"},
                      ConfigCase{"commented_out", ";authorization = lmb_abc"},
                      ConfigCase{"empty", "authorization ="},
                      ConfigCase{"bad_value_elsewhere_resets_all",
                                 "authorization = lmb_abc\ndebug = yes"},
                      ConfigCase{"wrong_key_case", "Authorization = lmb_abc"}),
    [](const auto& tested) { return tested.param.name; });

// Writing to a pipe that has no reader raises SIGPIPE, which kills a process by default. The tool
// has to survive it, notice the failed write and exit with 101, a status distinct from the 1 of
// ordinary errors.
TEST(E2EStreamsTest, ClosedPipeOnStandardOutputIsAnInternalFault) {
  ToolSandbox sandbox;
  ProcessOptions options;
  options.close_stdout_early = true;
  const ProcessResult result = sandbox.run({"--help"}, options);
  EXPECT_EQ(result.signal, 0) << "killed by a signal instead of reporting the failed write";
  EXPECT_EQ(result.exit_status, 101);
  // Just the name of the stream is required, so the rest of the message may change.
  EXPECT_NE(result.err.find("standard output"), std::string::npos) << result.err;
}

// With descriptor 1 free, the next file or socket opened would receive that number and printed
// text would go into it. The run must therefore end normally, without an error about the stream.
TEST(E2EStreamsTest, ClosedStandardOutputDescriptorIsReopened) {
  ToolSandbox sandbox;
  ProcessOptions options;
  options.start_with_stdout_closed = true;
  const ProcessResult result = sandbox.run({"--help"}, options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
}

// Two runs in one sandbox: the working directory's file stays in place, and the second run adds
// one beside the program.
TEST(E2EConfigLocationTest, ProgramDirectoryWinsOverWorkingDirectory) {
  ToolSandbox sandbox;
  // Only the working directory's file has a token: it is used when the
  // program's own directory has none.
  write_file(sandbox.work_dir() + "/config.ini",
             "authorization = lmb_abc\nsqlite_path = " + sandbox.path("absent.sqlite") + "\n");
  // The complaint about the database proves that the token was found, since the token check comes
  // first.
  ProcessResult result = sandbox.run({"sync", "--dry-run"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "error: Failed to open " + sandbox.path("absent.sqlite") +
                            ": unable to open database file: " + sandbox.path("absent.sqlite") +
                            "\n");

  sandbox.write_config("debug = false\n");  // beside the program, without a token
  // The files are not merged: the one beside the program is used alone, and the token in the
  // working directory no longer counts.
  result = sandbox.run({"sync", "--dry-run"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, kMissingToken);
}

}  // namespace
}  // namespace lumbra::testing
