// One menu tap from start to dialog, against a stand-in for lumbra-kobo (a
// shell script in a private add-on folder): bad arguments, a tool that is
// missing, cannot start or is killed, long output, a lock left behind, a log
// that cannot be written and an unmatched-books file that cannot be read.

#include "companion/menu/menu_choice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "companion/file_opens.h"
#include "companion/menu_tap.h"
#include "companion/add_books/unmatched.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/disk/run_log.h"
#include "companion/tool/tool_run.h"
#include "companion/tool_gate.h"
#include "companion/words/sentences_add_books.h"
#include "support/case_names.h"
#include "support/kobo_fixture.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// --- the companion's own arguments -------------------------------------------------

struct ArgumentCase {
  const char* label;
  std::vector<std::string> arguments;
};

class UnknownArgument : public MenuTap, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(UnknownArgument, NamesTheChoicesAndRunsNothing) {
  write_tool(working_tool());
  const std::string dialog = tap(GetParam().arguments);
  EXPECT_TRUE(dialog.starts_with("Lumbra: \u201C")) << dialog;
  EXPECT_NE(dialog.find("\u201D is not a choice of lumbra-sync; it takes sync, sync --dry-run, ping, --last, add-books, "
                        "auto-sync on, auto-sync off or on-wifi.\n"),
            std::string::npos)
      << dialog;
  EXPECT_EQ(runs(), "");
  EXPECT_FALSE(fs::exists(files_.log()));
  EXPECT_FALSE(lock_is_held(files_.lock()));
}

TEST_F(MenuTap, NoArgumentAsksForAChoice) {
  write_tool(working_tool());
  EXPECT_EQ(tap({}), "Lumbra: lumbra-sync needs a choice: sync, sync --dry-run, ping, --last, add-books, auto-sync "
                     "on, auto-sync off or on-wifi.\n");
  EXPECT_EQ(runs(), "");
  EXPECT_FALSE(fs::exists(files_.log()));
}

// Notepad saved the reader's settings as config.ini.txt: no second
// config.ini is made to hide them, and the dialog says how to rename it.
TEST_F(MenuTap, SettingsUnderAnotherNameAreNotHiddenByANewFile) {
  write_tool(working_tool());
  fs::remove(files_.config());
  testing::write_file(files_.config_template(), ";authorization = lmb_...\n");
  testing::write_file(files_.dir + "/config.ini.txt", "authorization = lmb_menu_test\n");
  EXPECT_EQ(tap({"ping"}),
            "Lumbra: there is no .adds/LumbraSync/config.ini, but there is config.ini.txt: the text editor may have "
            "added to its name. From a computer, rename config.ini.txt to config.ini (on Windows, turn on \u201CFile name "
            "extensions\u201D in Explorer's View menu to see the whole name), then try again.\n");
  EXPECT_FALSE(fs::exists(files_.config()));
  EXPECT_EQ(runs(), "");
}

// A server_url in plain http to another machine is said, every run.
TEST_F(MenuTap, PlainHttpToAnotherMachineIsSaid) {
  write_tool(working_tool());
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nserver_url = http://lumbra.example:8080/\n");
  EXPECT_TRUE(tap({"ping"}).starts_with("(server_url starts with http://, so your token travels unencrypted to "
                                        "lumbra.example: write https:// there.)\n"));
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nserver_url = http://127.0.0.1:8080/\n");
  EXPECT_FALSE(tap({"ping"}).starts_with("(server_url"));
  // A name that starts like the loopback address is another machine.
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nserver_url = http://127.0.0.1.example.com/\n");
  EXPECT_TRUE(tap({"ping"}).starts_with("(server_url starts with http://, so your token travels unencrypted to "
                                        "127.0.0.1.example.com: write https:// there.)\n"));
}

// The second tap of add-books syncs first: when that sync fails, the dialog
// says so, instead of "the sync before it", which the reader never chose.
TEST_F(MenuTap, AddBooksSaysItSyncsFirstWhenThatSyncFails) {
  write_tool(working_tool());
  tap({"sync"});
  ASSERT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 1 book"));
  write_tool("case \"$1\" in\n  sync) echo '<html>sign in</html>'\n" +
             print_facts(run_facts("sync", facts::Outcome::NotUnderstood)) + "    ;;\nesac\n");
  const std::string dialog = tap({"add-books"});
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books syncs first, and that sync did not work, so nothing was "
                                 "added. Lumbra sync: the server's answer was not understood"))
      << dialog;
}

// "Lumbra last result" says when its run was: a tap that stopped before a
// run leaves no log, and an old "done" must not read as the latest.
TEST_F(MenuTap, TheLastResultSaysWhenItsRunWas) {
  write_tool(working_tool());
  tap({"sync"});
  const auto header = read_log_header(files_.log());
  ASSERT_TRUE(header);
  const std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Lumbra sync done")) << last;
  EXPECT_NE(last.find("\n(This is the result of the run at " + moment_of(header->started) + ".)\n"), std::string::npos)
      << last;
}

// A fresh install: nothing to show yet, and what to do first.
TEST_F(MenuTap, LastResultBeforeAnyRunNamesTheFirstSteps) {
  write_tool(working_tool());
  EXPECT_EQ(tap({"--last"}), "Lumbra: nothing has run yet. Choose \u201CLumbra ping\u201D to check your token and the server, "
                             "then \u201CLumbra sync\u201D for your first sync.\n");
  EXPECT_EQ(runs(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UnknownArgument,
    ::testing::Values(ArgumentCase{"empty", {""}}, ArgumentCase{"help", {"--help"}},
                      ArgumentCase{"capital letter", {"Sync"}},
                      ArgumentCase{"an option too many", {"sync", "--dry-run", "--verbose"}},
                      ArgumentCase{"ping with a word", {"ping", "now"}},
                      ArgumentCase{"a tool command", {"create-book"}},
                      ArgumentCase{"a switch without its state", {"auto-sync"}},
                      ArgumentCase{"long multi-byte", {std::string(3000, 'x') + "\u00e4\u00e4\u00e4"}},
                      ArgumentCase{"multi-byte cut at the limit", {"a" + [] {
                                     std::string text;
                                     for (int i = 0; i < 400; ++i) text += "\u00fc";
                                     return text;
                                   }()}},
                      ArgumentCase{"bytes that are not UTF-8", {"sync\xff\xfe", "\xc3"}},
                      ArgumentCase{"line breaks", {"sync\n\nping"}}),
    test_names::NameByText<&ArgumentCase::label>{});

// --- the tool program ---------------------------------------------------------------

struct ToolCase {
  const char* label;
  const char* expected;  // in the dialog
  void (*make)(const std::string& path);
};

class ToolProgram : public MenuTap, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolProgram, ThatCannotRunGetsAPlainDialog) {
  GetParam().make(files_.tool());
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with("Lumbra")) << dialog;
  EXPECT_NE(dialog.find(GetParam().expected), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("lumbra-kobo"), std::string::npos) << dialog;
  EXPECT_FALSE(lock_is_held(files_.lock()));
}

INSTANTIATE_TEST_SUITE_P(
    Missing, ToolProgram,
    ::testing::Values(
        ToolCase{"no program", "is missing or not executable", [](const std::string&) {}},
        ToolCase{"not executable", "is missing or not executable",
                 [](const std::string& path) { testing::write_file(path, "#!/bin/sh\nexit 0\n"); }},
        ToolCase{"a folder", "could not be started (Permission denied)",
                 [](const std::string& path) { fs::create_directory(path); }},
        ToolCase{"not a program for this machine", "could not be started (Exec format error)",
                 [](const std::string& path) {
                   testing::write_file(path, std::string("\x7f" "ELF\x01\x01\x01\0garbage", 15));
                   ::chmod(path.c_str(), 0755);
                 }}),
    test_names::NameByText<&ToolCase::label>{});

class KilledTool : public MenuTap, public ::testing::WithParamInterface<const char*> {};

TEST_P(KilledTool, IsReportedAndReleasesTheLock) {
  write_tool(std::string("kill -") + GetParam() + " $$\n");
  const std::string dialog = tap({"sync"});
  EXPECT_TRUE(dialog.starts_with("Lumbra sync: the program stopped unexpectedly.\n")) << dialog;
  EXPECT_NE(read(files_.log()).find("\nexit status: signal\n"), std::string::npos) << read(files_.log());
  EXPECT_FALSE(lock_is_held(files_.lock()));
  write_tool(working_tool());
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledTool, ::testing::Values("KILL", "SEGV", "TERM"));

TEST_F(MenuTap, LongMultiByteOutputIsCutOnWholeCharacters) {
  // An odd number of bytes before two-byte characters: a cut at any even
  // count of bytes falls inside one.
  std::string message = "x";
  for (int i = 0; i < 2047; ++i) message += "\303\244";
  write_tool("printf 'error: x' >&2\n"
             "yes '\303\244' | tr -d '\\n' | head -c 2200000 >&2\n" +
             print_facts(run_facts("ping", facts::Outcome::Failed, message)) + "exit 1\n");
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with("Lumbra ping failed: x\303\244\303\244")) << dialog;
  const std::string log = read(files_.log());
  EXPECT_TRUE(utf8::is_valid(log));
  EXPECT_LT(log.size(), 1100000u);
  EXPECT_NE(log.find(" more bytes of standard error left out; 2200008 in all]\n"), std::string::npos);
}

TEST_F(MenuTap, ARunTimeLimitWithAUnitIsNamedNotSilentlyReplaced) {
  write_tool(working_tool());
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nsqlite_path = " + library_.path() +
                                           "\nmax_run_seconds = 30 seconds\n");
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with("(max_run_seconds = 30 seconds in config.ini is not a whole number of seconds, so "
                                 "10 minutes are used; write the number alone, for example max_run_seconds = 600.)\n"
                                 "Lumbra ping OK"))
      << dialog;
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nmax_run_seconds = 30\n");
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
}

// Composed from the end: with a note before it and fifteen long titles, the
// dialog keeps its counts and next step whole, and the titles take what is
// left of the 500 bytes.
TEST_F(MenuTap, ANoteAndManyUnmatchedBooksLeaveTheNextStepWhole) {
  std::vector<facts::UnmatchedBook> unmatched;
  for (int i = 0; i < 15; ++i) {
    unmatched.push_back({"book-" + std::to_string(i), "A book with a long title that goes on, part " + std::to_string(i)});
  }
  write_tool("case \"$1\" in\n  sync) printf '%s\\n' '{\"ok\": true}'\n" + print_facts(sync_facts(unmatched, 15, 196)) +
             "    ;;\nesac\n");
  testing::write_file(files_.config(), "authorization = lmb_menu_test\nsqlite_path = " + library_.path() +
                                           "\nmax_run_seconds = 30 seconds\n");
  const std::string dialog = tap({"sync"});
  EXPECT_LE(dialog.size(), 500u);
  EXPECT_TRUE(dialog.starts_with("(max_run_seconds = 30 seconds")) << dialog;
  EXPECT_NE(dialog.find("15 books are not yet matched to a Lumbra book"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find(" more. Choose \u201CLumbra add unmatched books\u201D to add them.\nFull log: "), std::string::npos)
      << dialog;
}

// --- the run lock -------------------------------------------------------------------

TEST_F(MenuTap, ALockHeldByARunGoingOnStopsTheTapWhateverItsTimeSays) {
  write_tool(working_tool());
  // An hour back or a day ahead: the wall clock says nothing about the holder.
  for (const std::int64_t shift : {-3600, 86400}) {
    auto held = RunLock::take(files_.lock());
    ASSERT_TRUE(held);
    held->write_info({::getpid(), std::time(nullptr) + shift, "2024-03-01 10:00:00", "sync"});
    const std::string dialog = tap({"ping"}, false);
    EXPECT_TRUE(dialog.starts_with("Lumbra: the run \u201CLumbra sync\u201D started at 10:00 is still going. It is ended after "
                                   "10 minutes at the latest."))
        << dialog;
    EXPECT_EQ(runs(), "");
  }
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  EXPECT_EQ(runs(), "ping\n");
}

struct LeftLockCase {
  const char* label;
  void (*leave)(const RunFiles& files);
};

class LeftLock : public MenuTap, public ::testing::WithParamInterface<LeftLockCase> {};

TEST_P(LeftLock, IsNoObstacleOnceItsHolderIsGone) {
  write_tool(working_tool());
  GetParam().leave(files_);
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  EXPECT_EQ(runs(), "ping\n");
  EXPECT_FALSE(lock_is_held(files_.lock()));
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LeftLock,
    ::testing::Values(
        LeftLockCase{"released with this process alive",
                     [](const RunFiles& files) {
                       auto lock = RunLock::take(files.lock());
                       ASSERT_TRUE(lock);
                       lock->write_info({::getpid(), std::time(nullptr), "2024-03-01 10:00:00", "sync"});
                     }},
        LeftLockCase{"holder killed",
                     [](const RunFiles& files) {
                       const pid_t child = ::fork();
                       if (child == 0) {
                         auto lock = RunLock::take(files.lock());
                         ::kill(::getpid(), SIGKILL);
                       }
                       ::waitpid(child, nullptr, 0);
                     }},
        LeftLockCase{"a folder left by an earlier version",
                     [](const RunFiles& files) {
                       fs::create_directory(files.lock());
                       testing::write_file(files.lock() + "/pid", std::to_string(::getpid()) + "\n");
                       testing::write_file(files.lock() + "/started", std::to_string(std::time(nullptr)) + "\n");
                       testing::write_file(files.lock() + "/command", "sync\n");
                     }}),
    test_names::NameByText<&LeftLockCase::label>{});

TEST_F(MenuTap, ASecondTapDuringARunWaitsForItEvenWhenTheClockJumps) {
  // The first run stops in its tool; meanwhile the clock "jumps" (the lock
  // file's start moves an hour back, as a clock set by Wi-Fi would make it).
  ToolGate gate(dir_);
  write_tool(gate.shell() + working_tool());
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  EXPECT_NE(tap({"sync"}, false).find("is still running in the background"), std::string::npos);
  // The run wrote its words before it started the tool.
  ASSERT_TRUE(gate.await());
  LockInfo info = read_lock_info(files_.lock());
  ASSERT_TRUE(info.started);
  ASSERT_TRUE(info.pid);
  EXPECT_NE(*info.pid, ::getpid());
  const std::string moved = std::to_string(*info.pid) + "\n" + std::to_string(*info.started - 3600) + "\n" +
                            info.started_text + "\n" + info.command + "\n";
  testing::write_file(files_.lock(), moved);
  EXPECT_TRUE(tap({"sync"}, false).starts_with("Lumbra: the run \u201CLumbra sync\u201D started at "));
  gate.open();
  wait_for_runs();
  EXPECT_EQ(runs(), "sync\n");
}

// The tool ends with the run that started it: a run killed (or crashed)
// while its tool waits for a server leaves no tool at work holding the lock,
// and the next tap names the run as cut off instead of saying it is ended
// after the bound, which nothing would do.
TEST_F(MenuTap, ARunKilledWhileItsToolWorksTakesItsToolAlong) {
  ToolGate gate(dir_);
  write_tool("case \"$1\" in sync) " + gate.own_shell() + " ;; esac\n" + working_tool());
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  tap({"sync"}, false);
  const auto reached = gate.await();
  ASSERT_TRUE(reached);
  ASSERT_EQ(read_lock_info(files_.lock()).pid.value_or(-1), reached->parent);
  ASSERT_EQ(::kill(reached->parent, SIGKILL), 0);
  // The gate stays closed: only the run's end can have ended the tool, which
  // carried the lock on.
  wait_for_runs();
  environment_.set("LUMBRA_SYNC_WAIT", "60");
  const std::string after = tap({"ping"});
  EXPECT_TRUE(after.starts_with("Lumbra: the run \u201CLumbra sync\u201D started at ")) << after;
  EXPECT_NE(after.find(" was cut off "), std::string::npos) << after;
  EXPECT_EQ(after.find("at the latest"), std::string::npos) << after;
  EXPECT_NE(after.find("\nLumbra ping OK"), std::string::npos) << after;
  EXPECT_EQ(runs(), "sync\nping\n");
}

// --- the log --------------------------------------------------------------------------

struct LogCase {
  const char* label;
  const char* in_the_way;  // a folder made where the companion writes
  bool before_the_run;     // made before the tap, else by the tool itself
  const char* expected;    // the dialog's start
  bool runs;               // whether the sync runs
};

class UnwritableLog : public MenuTap, public ::testing::WithParamInterface<LogCase> {};

TEST_P(UnwritableLog, NeverLosesTheLastGoodRun) {
  const LogCase& c = GetParam();
  write_tool(working_tool());
  ASSERT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  const std::string good_log = read(files_.log());
  const std::string in_the_way = dir_ + "/" + c.in_the_way + "/entry";
  if (c.before_the_run) {
    fs::create_directories(in_the_way);
  } else {
    write_tool(std::string("mkdir -p '") + in_the_way + "'\n" + working_tool());
  }

  const std::string dialog = tap({"sync"});
  EXPECT_TRUE(dialog.starts_with(c.expected)) << dialog;
  if (!c.runs) {
    EXPECT_EQ(read(files_.log()), good_log);  // nothing ran
    EXPECT_EQ(runs(), "ping\n");
  } else {
    EXPECT_EQ(read(files_.previous_log()), good_log);
    EXPECT_NE(read(files_.log()).find("\nexit status: 0\n"), std::string::npos) << read(files_.log());
  }
  EXPECT_FALSE(lock_is_held(files_.lock()));
  // A further tap, with the obstacle still there, keeps the last good run's log.
  const std::string last_good = read(files_.log());
  tap({"ping"});
  EXPECT_TRUE(read(files_.log()) == last_good || read(files_.previous_log()) == last_good)
      << "log:\n" << read(files_.log()) << "previous:\n" << read(files_.previous_log());
}

INSTANTIATE_TEST_SUITE_P(
    Logs, UnwritableLog,
    ::testing::Values(LogCase{"new log's usual temporary name blocked", "lumbra-sync.log.new", true,
                              "Lumbra sync done: 0 highlights and 1 book applied.", true},
                      LogCase{"previous log blocked", "lumbra-sync.previous.log", true,
                              "Lumbra: nothing was run: the Kobo's storage refused the file (Is a directory).", false},
                      LogCase{"new log blocked during the run", "lumbra-sync.log.new", false,
                              "Lumbra sync done: 0 highlights and 1 book applied.", true}),
    test_names::NameByText<&LogCase::label>{});

TEST_F(MenuTap, RunCutOffByARestartIsNamedAtTheNextTapAndInItsLog) {
  write_tool(working_tool());
  ASSERT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  // The next run was cut off: its log never got past its first lines.
  testing::write_file(files_.log(), "$ lumbra-kobo sync\nstarted: 2024-03-01 10:00:00\nstill running\n--------\n"
                                    "partial output\n");
  const std::string cut_off = "Lumbra: the run \u201CLumbra sync\u201D started at 10:00 was cut off (power loss, restart or crash) "
                              "before it finished. Nothing is lost: choose \u201CLumbra sync\u201D again.";
  EXPECT_TRUE(tap({"--last"}).starts_with(cut_off));
  // Said once, and kept: the log now records it, with the output it had.
  EXPECT_TRUE(tap({"--last"}).starts_with(cut_off));
  EXPECT_NE(read(files_.log()).find("summary: " + cut_off + "\n"), std::string::npos) << read(files_.log());
  EXPECT_NE(read(files_.log()).find("\npartial output\n"), std::string::npos);
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  EXPECT_NE(read(files_.previous_log()).find(cut_off), std::string::npos);
}

TEST_F(MenuTap, TheTapAfterALostRunSaysSoBeforeItsOwnResult) {
  write_tool(working_tool());
  testing::write_file(files_.log(), "$ lumbra-kobo ping\nstarted: 2024-03-01 10:00:00\nstill running\n--------\n");
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with("Lumbra: the run \u201CLumbra ping\u201D started at 10:00 was cut off (power loss, restart or "
                                 "crash) before it finished. Choose it again.\nLumbra ping OK"))
      << dialog;
}

// --- the log read once ----------------------------------------------------------------

// Whatever a tap decides from the log before its run (a run lost, the note
// about the run before, the run's name, the copy kept as the previous log),
// and the result the last-result entry shows, come from one reading of it.
TEST_F(MenuTap, ATapReadsTheLogItFindsOnce) {
  write_tool(working_tool());
  tap({"sync"});
  const std::string before = log();
  {
    OpensOf opens(files_.log());
    EXPECT_NE(tap({"sync"}).find("Book A"), std::string::npos);
    EXPECT_EQ(opens.count(), 1u) << "a sync";
  }
  EXPECT_EQ(read(files_.previous_log()), before);
  {
    OpensOf opens(files_.log());
    EXPECT_TRUE(tap({"--last"}).starts_with("Lumbra sync done"));
    EXPECT_EQ(opens.count(), 1u) << "the last result";
  }
}

// A sync may reach the server whatever its outcome: before its tool starts,
// the fingerprint of the sync before is gone from the storage, forgotten
// with the same sync of the folder as the log's first lines.
TEST_F(MenuTap, ASyncForgetsTheFingerprintBeforeItsToolWithTheLogsFolderSync) {
  facts::ToolFacts sent = sync_facts({{"book-a", "Book A"}});
  sent.selection_digest = std::string(64, 'a');
  write_tool("if [ -e lumbra-sync.fingerprint ]; then echo there >> fingerprint-seen; else echo gone >> fingerprint-seen; fi\n"
             "printf '%s\\n' '{\"ok\": true}'\n" + print_facts(sent));
  tap({"sync"});
  ASSERT_NE(read(files_.fingerprint()).find("digest: " + std::string(64, 'a')), std::string::npos)
      << read(files_.fingerprint());
  const std::size_t before = folder_syncs_made();
  tap({"sync"});
  // This process is the tap's; its run's syncs are the run's own.
  EXPECT_EQ(folder_syncs_made() - before, 1u) << "the previous log, the log and the fingerprint";
  EXPECT_EQ(read(dir_ + "/fingerprint-seen"), "gone\ngone\n");
  EXPECT_NE(read(files_.fingerprint()).find("digest: " + std::string(64, 'a')), std::string::npos)
      << "the sync's own, once it is done";
}

// --- the unmatched books' file ----------------------------------------------------------

struct StateCase {
  const char* label;
  std::optional<std::string> text;  // nothing: a folder in its place
};

class UnreadableState : public MenuTap, public ::testing::WithParamInterface<StateCase> {
 protected:
  void SetUp() override {
    MenuTap::SetUp();
    write_tool(working_tool());
    if (GetParam().text) {
      testing::write_file(files_.state(), *GetParam().text);
    } else {
      fs::create_directories(files_.state() + "/entry");
    }
  }
  std::string state_bytes() const { return read(files_.state()); }
};

TEST_P(UnreadableState, AddBooksSaysWhatToDoAndAddsNothing) {
  const std::string before = state_bytes();
  const std::string dialog = tap({"add-books"});
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: nothing was added, because the file "
                                 ".adds/LumbraSync/lumbra-sync.unmatched.json cannot be read ("))
      << dialog;
  EXPECT_NE(dialog.find("delete the file"), std::string::npos) << dialog;
  // No sentence starts with a path, and no JSON reader's words ("expected
  // value at line 1 column 1") reach the reader.
  EXPECT_EQ(dialog.find(". .adds"), std::string::npos) << dialog;
  EXPECT_EQ(dialog.find("column"), std::string::npos) << dialog;
  EXPECT_EQ(runs(), "");
  EXPECT_EQ(state_bytes(), before);
}

TEST_P(UnreadableState, SyncNeverReplacesIt) {
  const std::string before = state_bytes();
  const std::string dialog = tap({"sync"});
  EXPECT_NE(dialog.find("Book A"), std::string::npos) << dialog;
  EXPECT_EQ(state_bytes(), before);
  EXPECT_EQ(fs::is_directory(files_.state()), !GetParam().text.has_value());
  EXPECT_NE(read(files_.log()).find("unmatched books state " + files_.state() + " not used: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    States, UnreadableState,
    ::testing::Values(StateCase{"not JSON", std::string("{\"unmatched\": [")},
                      StateCase{"empty", std::string()},
                      StateCase{"another JSON value", std::string("[]")},
                      StateCase{"a book without id",
                                std::string(R"({"unmatched": [{"title": "x"}], "created": [], "armedAt": null})")},
                      StateCase{"a created book that is a number",
                                std::string(R"({"unmatched": [], "created": [7], "armedAt": null})")},
                      StateCase{"bytes that are not UTF-8", std::string("\xff\xfe{")},
                      // Times are checked before any arithmetic: none of
                      // these opens the confirmation window by an overflow.
                      StateCase{"a first tap near the earliest time",
                                std::string(R"({"unmatched": [{"contentId": "book-a", "title": "Book A"}], )"
                                            R"("created": [], "armedAt": -9223372036854775807})")},
                      StateCase{"a first tap at the latest time",
                                std::string(R"({"unmatched": [{"contentId": "book-a", "title": "Book A"}], )"
                                            R"("created": [], "armedAt": 9223372036854775807})")},
                      StateCase{"a first tap before 1970",
                                std::string(R"({"unmatched": [{"contentId": "book-a", "title": "Book A"}], )"
                                            R"("created": [], "armedAt": -1})")},
                      StateCase{"a creation's run near the earliest time",
                                std::string(R"({"unmatched": [], "created": [], "armedAt": null, "creations": )"
                                            R"([{"contentId": "book-a", "state": "failed", "title": "Book A", )"
                                            R"("run": -9223372036854775808}]})")},
                      StateCase{"a folder", std::nullopt}),
    test_names::NameByText<&StateCase::label>{});

// A FIFO in the state file's place: no tap waits for a writer (each is
// guarded, and a reader that would wait is let go by opening the FIFO).
TEST_F(MenuTap, AFifoAsTheStateFileKeepsNoRunWaiting) {
  write_tool(working_tool());
  ASSERT_EQ(::mkfifo(files_.state().c_str(), 0644), 0);
  for (const std::vector<std::string>& choice : {std::vector<std::string>{"add-books"}, {"sync"}, {"add-books"}}) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      const std::string dialog = run_menu_choice(dir_, choice);
      wait_for_runs();
      (void)!::write(pipe_fds[1], dialog.data(), dialog.size());
      ::_exit(0);
    }
    ::close(pipe_fds[1]);
    pollfd ready{pipe_fds[0], POLLIN, 0};
    std::string dialog;
    // The guard, for a fault only: a tap answers in well under a second here.
    while (::poll(&ready, 1, 20000) > 0) {
      char buffer[4096];
      const ssize_t got = ::read(pipe_fds[0], buffer, sizeof buffer);
      if (got <= 0) break;
      dialog.append(buffer, static_cast<std::size_t>(got));
    }
    const bool answered = !dialog.empty();
    // Whatever waits on the FIFO goes on now, and the child ends.
    if (const int writer = ::open(files_.state().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
      ::close(writer);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fds[0]);
    ASSERT_TRUE(answered) << join(choice) << " waited on the FIFO";
    if (choice[0] == "add-books") {
      EXPECT_EQ(dialog, fill(add_books_sentences().state_unreadable,
                             {".adds/LumbraSync/lumbra-sync.unmatched.json", "it is not a regular file"}) +
                            "\n");
    } else {
      EXPECT_NE(dialog.find("Book A"), std::string::npos) << dialog;
    }
  }
  EXPECT_EQ(runs(), "sync\n");
  EXPECT_NE(read(files_.log()).find("unmatched books state " + files_.state() + " not used: it is not a regular file"),
            std::string::npos)
      << read(files_.log());
}

TEST_F(MenuTap, ReadableStateIsReplacedBySync) {
  // The counterpart of the cases above: the file is written when it can be read.
  write_tool(working_tool());
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: there was no sync yet."));
  tap({"sync"});
  EXPECT_NE(read(files_.state()).find("\"book-a\""), std::string::npos) << read(files_.state());
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 1 book to your Lumbra library"));
}

// A sync writes the state file when the file would hold something else:
// other books or titles, a window to close, records of the journal to fold
// in, or no file yet; a sync that names the books the file already holds
// leaves it in place (a thousand books are not written again for nothing).
struct StateAfterSyncCase {
  const char* label;
  void (*before)(const RunFiles& files);  // what the second sync finds
  bool written;
};

class StateAfterSync : public MenuTap, public ::testing::WithParamInterface<StateAfterSyncCase> {};

TEST_P(StateAfterSync, IsWrittenOnlyWhenItsFileWouldChange) {
  write_tool(working_tool());
  tap({"sync"});
  ASSERT_TRUE(fs::is_regular_file(files_.state()));
  GetParam().before(files_);
  // A written file is a new one renamed into place: another inode, taken
  // while the old one still had its name.
  struct stat before {};
  const bool was_there = ::stat(files_.state().c_str(), &before) == 0;
  const std::string dialog = tap({"sync"});
  EXPECT_NE(dialog.find("Book A"), std::string::npos) << dialog;
  struct stat after {};
  ASSERT_EQ(::stat(files_.state().c_str(), &after), 0);
  EXPECT_EQ(!was_there || after.st_ino != before.st_ino, GetParam().written);
  // Whatever was done, the file reads as the sync left the books.
  const auto state = read_state_file(files_.state());
  ASSERT_TRUE(state) << state.error();
  EXPECT_EQ(state->unmatched, (std::vector<UnmatchedBook>{{"book-a", "Book A"}}));
  EXPECT_FALSE(state->armed_at);
  EXPECT_FALSE(fs::exists(dir_ + "/lumbra-sync.unmatched.journal"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateAfterSync,
    ::testing::Values(
        StateAfterSyncCase{"the same books", [](const RunFiles&) {}, false},
        StateAfterSyncCase{"another title",
                           [](const RunFiles& files) {
                             auto state = read_state_file(files.state());
                             state->unmatched = {{"book-a", "Book A, first edition"}};
                             ASSERT_TRUE(write_state_file(files.state(), *state));
                           },
                           true},
        StateAfterSyncCase{"another book",
                           [](const RunFiles& files) {
                             auto state = read_state_file(files.state());
                             state->unmatched.push_back({"book-b", "Book B"});
                             ASSERT_TRUE(write_state_file(files.state(), *state));
                           },
                           true},
        StateAfterSyncCase{"a window to close",
                           [](const RunFiles& files) {
                             auto state = read_state_file(files.state());
                             state->armed_at = std::time(nullptr);
                             ASSERT_TRUE(write_state_file(files.state(), *state));
                           },
                           true},
        StateAfterSyncCase{"a record of the journal",
                           [](const RunFiles& files) {
                             auto state = read_state_file(files.state());
                             ASSERT_TRUE(record_creation(files.state(), *state, "book-z",
                                                         {CreationState::Failed, "Book Z", "", "quota", 7}));
                             ASSERT_TRUE(fs::exists(files.dir + "/lumbra-sync.unmatched.journal"));
                           },
                           true},
        StateAfterSyncCase{"no file", [](const RunFiles& files) { fs::remove(files.state()); }, true}),
    test_names::NameByText<&StateAfterSyncCase::label>{});

TEST_F(MenuTap, AFirstSyncThatLeavesNoBookUnmatchedStillMakesTheStateFile) {
  // Its empty list is the one an absent file gives, but only the file says
  // that a sync was made.
  write_tool("printf '%s\\n' '{\"ok\": true}'\n" + print_facts(sync_facts({})));
  tap({"sync"});
  EXPECT_TRUE(fs::is_regular_file(files_.state()));
  EXPECT_EQ(tap({"add-books"}), std::string(add_books_sentences().no_unmatched_books) + "\n");
}

}  // namespace
}  // namespace lumbra::companion
