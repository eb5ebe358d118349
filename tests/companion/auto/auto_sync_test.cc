// Auto sync: the switch's rule file and dialogs, and the automatic run as udev
// starts it, against a stand-in tool whose dry run prints the file
// "selection" (what a sync would send) and whose sync is answered by the
// server. Each start of the tool is a line in "ran".

#include "companion/auto/auto_sync.h"
#include "companion/auto/auto_state.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "companion/disk/fingerprint.h"
#include "companion/file_opens.h"
#include "companion/menu_tap.h"
#include "companion/words/sentences_storage.h"
#include "support/library_server.h"
#include "common/fd.h"
#include "companion/disk/run_lock.h"
#include "companion/small_storage.h"
#include "companion/tool_gate.h"
#include "companion/wait_notices.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

facts::ToolFacts server_error() {
  facts::ToolFacts tool = run_facts("sync", facts::Outcome::Status, "koboSyncBatch returned 500 Internal Server Error: boom");
  tool.server = facts::ServerFacts{"koboSyncBatch", facts::Transport::None, 500, "500 Internal Server Error", {}, ""};
  return tool;
}

// The facts `tool`, stating the digest of the file "selection" as the run
// read it ($digest).
std::string print_facts_with_digest(facts::ToolFacts tool) {
  tool.selection_digest = "@digest@";
  return "facts \"$(printf '%s' " + shell_quoted(facts::to_json(tool)) + " | sed \"s/@digest@/$digest/\")\"\n";
}

// The selection as the program reads it at its start, unless a line before
// read it: its digest, 64 hex digits as the program's.
constexpr const char* kReadSelection = ": \"${digest:=$(sha256sum < selection | cut -c1-64)}\"\n";

// The digest road as the tool takes it: a dry run asked for its digest alone
// prints that; a sync given the digest of its body sends nothing, and its
// start is recorded in "ran" as "sync (sent nothing)", so that syncs()
// counts the requests.
std::string selection_tool() {
  facts::ToolFacts accepted = sync_facts({}, 1, 2);
  return std::string(kReadSelection) +
         "case \"$1 $2\" in\n"
         "  'sync --dry-run') if [ \"$LUMBRA_DIGEST_ONLY\" = 1 ]; then printf '{\\n  \"selectionDigest\": \"%s\"\\n}\\n' "
         "\"$digest\"; else cat selection; fi\n" +
         print_facts_with_digest(run_facts("sync --dry-run", facts::Outcome::Success)) +
         "    ;;\n"
         "  'sync ') if [ -n \"$LUMBRA_SEND_UNLESS_DIGEST\" ] && [ \"$LUMBRA_SEND_UNLESS_DIGEST\" = \"$digest\" ]; then\n"
         "      sed -i '$ s/^sync$/sync (sent nothing)/' ran\n"
         "      printf '{\\n  \"selectionDigest\": \"%s\",\\n  \"sent\": false\\n}\\n' \"$digest\"\n" +
         print_facts_with_digest(run_facts("sync", facts::Outcome::Success)) +
         "      exit 0; fi\n"
         "    if [ -e fail ]; then echo 'error: koboSyncBatch returned 500 Internal Server Error: boom' >&2; " +
         print_facts(server_error()) +
         "    exit 1; fi\n"
         "    printf '%s\\n' '{\"ok\": true, \"logId\": null, \"applied\": {\"books\": 1, \"bookmarks\": 2}, "
         "\"unlinked\": []}'\n" +
         print_facts_with_digest(accepted) +
         "    ;;\n"
         "esac\n";
}

class AutoSync : public MenuTap {
 protected:
  void SetUp() override {
    MenuTap::SetUp();
    rules_ = dir_ + "/rules.d";
    fs::create_directories(rules_);
    environment_.set("LUMBRA_UDEV_RULES_DIR", rules_)
        .set("LUMBRA_UDEVADM", dir_ + "/no-udevadm")
        .set("LUMBRA_AUTO_WIFI_WAIT", "0");
    write_tool(selection_tool());
    testing::write_file(dir_ + "/selection", "{\"bookmarks\": [], \"books\": [\"book-a 30\"]}\n");
  }

  // What a sync would send changes with the library, as on the Kobo.
  void change_selection(const std::string& selection) const {
    testing::write_file(dir_ + "/selection", selection);
    library_.add_bookmark({{"BookmarkID", "'mark-" + std::to_string(++changes_) + "'"}, {"VolumeID", "'book-a'"}});
  }

  // The files the quick key looks at, an hour old: a key taken now is trusted.
  void age_files() const {
    const auto old = fs::file_time_type::clock::now() - 1h;
    for (const std::string& path : {library_.path(), files_.config(), files_.tool()}) fs::last_write_time(path, old);
  }

  // As udev starts it; returns once the automatic run has ended (its lock
  // goes last, after the run lock it takes).
  std::string on_wifi() const {
    const std::string dialog = run_menu_choice(dir_, {"on-wifi"});
    wait_for_automatic_runs();
    return dialog;
  }

  // Until the event kept for later has become a run, and every run has ended.
  void wait_for_automatic_runs() const {
    wait_until_free(files_.auto_pending_lock());
    wait_until_free(files_.auto_lock());
    wait_for_runs();
  }

  // Until the automatic run's stage file says `stage` (a guard of 30
  // seconds for a fault): read again on each change of the file.
  bool await_auto_stage(const std::string& stage) const {
    const Fd watch(::inotify_init1(IN_CLOEXEC));
    ::inotify_add_watch(watch.get(), files_.auto_stage().c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (read(files_.auto_stage()) != stage + "\n") {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd fd{watch.get(), POLLIN, 0};
      if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
      char events[4096];
      (void)!::read(watch.get(), events, sizeof events);
    }
    return true;
  }

  std::size_t syncs() const {
    std::size_t count = 0;
    const std::string ran = runs();
    for (std::size_t at = ran.find("sync\n"); at != std::string::npos; at = ran.find("sync\n", at + 1)) {
      if (at == 0 || ran[at - 1] == '\n') ++count;
    }
    return count;
  }

  std::string rules_;
  mutable int changes_ = 0;
};

TEST(AutoSyncRule, MatchesAWifiInterfaceAndRunsTheCompanionByItsPath) {
  const std::string rule = rule_text("/mnt/onboard/.adds/LumbraSync/lumbra-sync");
  // Models call their Wi-Fi interface wlan0 or eth0.
  for (const std::string name : {"wlan*", "eth*"}) {
    EXPECT_NE(rule.find("\nACTION==\"add\", SUBSYSTEM==\"net\", KERNEL==\"" + name +
                        "\", RUN+=\"/mnt/onboard/.adds/LumbraSync/lumbra-sync on-wifi\"\n"),
              std::string::npos)
        << rule;
  }
  // Every other line is a comment: udev reads nothing else from the file.
  for (const std::string& line : split_lines(rule)) {
    EXPECT_TRUE(line.starts_with("#") || line.starts_with("ACTION==")) << line;
  }
}

// --- the switch --------------------------------------------------------------------

// udev substitutes "%k" and "$name" in a RUN value and splits it at blanks: a
// folder whose name holds one would run another program than the companion.
TEST(AutoSyncRule, FolderWhoseNameUdevWouldChangeIsRefused) {
  const std::string rules = ::testing::TempDir() + "/plain-path-rules";
  fs::create_directories(rules);
  testing::ScopedEnvironment environment;
  environment.set("LUMBRA_UDEV_RULES_DIR", rules);
  for (const std::string name : {"Lumbra%kSync", "Lumbra$kSync", "Lumbra\tSync", "Lumbra\rSync", "Lumbra Sync",
                                 "Lumbra\"Sync", "Lumbra'Sync", "Lumbra\\Sync", "Lumbra\nSync"}) {
    const RunFiles files{"/mnt/onboard/.adds/" + name};
    EXPECT_EQ(switch_auto_sync_on(files),
              "Lumbra: auto sync cannot run the program from " + files.dir +
                  ": its path must be absolute and hold only letters, digits and . _ - + / (no spaces, quotes, % "
                  "or $). Nothing was changed.\n");
    EXPECT_TRUE(fs::is_empty(rules)) << name;
  }
}

TEST_F(AutoSync, OnWritesTheRuleAndSaysWhenItStarts) {
  EXPECT_TRUE(tap({"auto-sync", "on"}).starts_with("Lumbra auto sync is on from the next restart of the Kobo: when"));
  EXPECT_EQ(read(rules_ + "/97-lumbra-sync.rules"), rule_text(dir_ + "/lumbra-sync"));
  EXPECT_EQ(read(files_.auto_switch()), "on\n");

  // With a udevadm that reloads, it is on at once.
  testing::write_file(dir_ + "/udevadm", "#!/bin/sh\necho \"$*\" > \"$(dirname \"$0\")/udevadm.ran\"\n");
  ::chmod((dir_ + "/udevadm").c_str(), 0755);
  environment_.set("LUMBRA_UDEVADM", dir_ + "/udevadm");
  EXPECT_TRUE(tap({"auto-sync", "on"}).starts_with("Lumbra auto sync is on now: when the Kobo connects to Wi-Fi"));
  EXPECT_EQ(read(dir_ + "/udevadm.ran"), "control --reload-rules\n");
  EXPECT_EQ(fs::directory_iterator(rules_)->path().filename(), "97-lumbra-sync.rules");
}

// Every automatic run would stop unseen before it sends anything.
TEST_F(AutoSync, OnWithoutATokenIsRefusedAndSaysWhatToDo) {
  testing::write_file(files_.config(), ";authorization = lmb_...\nsqlite_path = " + library_.path() + "\n");
  EXPECT_EQ(tap({"auto-sync", "on"}),
            "Lumbra: auto sync was not switched on, because no sync token is set yet. Choose \u201CLumbra sync\u201D to see what "
            "to put in config.ini, then choose \u201CLumbra auto sync on\u201D again.\n");
  EXPECT_FALSE(fs::exists(rules_ + "/97-lumbra-sync.rules"));
  EXPECT_FALSE(fs::exists(files_.auto_switch()));
}

TEST_F(AutoSync, OffRemovesTheRuleAndRecordsTheChoice) {
  tap({"auto-sync", "on"});
  fs::create_directories(rules_ + "/other");  // another's rules stay
  EXPECT_EQ(tap({"auto-sync", "off"}), "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync.\n");
  EXPECT_FALSE(fs::exists(rules_ + "/97-lumbra-sync.rules"));
  EXPECT_TRUE(fs::exists(rules_ + "/other"));
  EXPECT_EQ(read(files_.auto_switch()), "off\n");
  // An event that was already under way does nothing now.
  on_wifi();
  EXPECT_EQ(runs(), "");
}

struct UnavailableCase {
  const char* label;
  void (*prepare)(const std::string& rules);
};

class AutoSyncUnavailable : public AutoSync, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(AutoSyncUnavailable, SaysSoAndTouchesNothing) {
  GetParam().prepare(rules_);
  EXPECT_EQ(tap({"auto-sync", "on"}),
            "Lumbra: auto sync is not available on this firmware (the folder " + rules_ +
                " is missing or cannot be written). Nothing was changed; choose \u201CLumbra sync\u201D to sync.\n");
  EXPECT_FALSE(fs::exists(files_.auto_switch()));
  EXPECT_FALSE(fs::is_directory(rules_) && !fs::is_empty(rules_));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AutoSyncUnavailable,
    ::testing::Values(UnavailableCase{"missing", [](const std::string& rules) { fs::remove_all(rules); }},
                      UnavailableCase{"a_file", [](const std::string& rules) {
                                        fs::remove_all(rules);
                                        testing::write_file(rules, "not a folder");
                                      }}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

TEST_F(AutoSync, ATapSaysSoWhenAnUpdateRemovedTheRule) {
  tap({"auto-sync", "on"});
  fs::remove(rules_ + "/97-lumbra-sync.rules");
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with("Lumbra auto sync is gone (a firmware update removes it): choose \u201CLumbra auto sync on\u201D "
                                 "to set it again.\n"))
      << dialog;
  tap({"auto-sync", "on"});
  EXPECT_EQ(tap({"ping"}).find("auto sync"), std::string::npos);
  // Switched off, a missing rule is as it should be.
  tap({"auto-sync", "off"});
  EXPECT_EQ(tap({"--last"}).find("auto sync"), std::string::npos);
}

// An update that removed the rules folder with the rule: "gone, choose on"
// would be answered "not available" by on; every dialog says the same.
TEST_F(AutoSync, AFolderRemovedWithTheRuleIsNamedAlikeByEveryDialog) {
  tap({"auto-sync", "on"});
  fs::remove_all(rules_);
  const std::string stopped = "Lumbra auto sync has stopped: a firmware update removed its rule, and the folder " +
                              rules_ + " is now missing or cannot be written. Choose \u201CLumbra auto sync off\u201D to stop "
                              "this note.\n";
  const std::string dialog = tap({"ping"});
  EXPECT_TRUE(dialog.starts_with(stopped)) << dialog;
  EXPECT_TRUE(tap({"auto-sync", "on"}).starts_with("Lumbra: auto sync is not available on this firmware"));
  EXPECT_TRUE(tap({"auto-sync", "off"}).starts_with("Lumbra auto sync is off."));
  EXPECT_EQ(tap({"ping"}).find("auto sync"), std::string::npos);
}

// A rule that cannot be removed: off still holds, since the automatic run
// reads the reader's choice, and the dialog says what stays.
TEST_F(AutoSync, OffHoldsWhenTheRuleCannotBeRemoved) {
  tap({"auto-sync", "on"});
  fs::remove(rules_ + "/97-lumbra-sync.rules");
  fs::create_directories(rules_ + "/97-lumbra-sync.rules/in-the-way");
  const std::string dialog = tap({"auto-sync", "off"});
  EXPECT_TRUE(dialog.starts_with("Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. (Its rule " + rules_ +
                                 "/97-lumbra-sync.rules could not be removed ("))
      << dialog;
  EXPECT_NE(dialog.find("it starts nothing while auto sync is off.)"), std::string::npos) << dialog;
  EXPECT_EQ(read(files_.auto_switch()), "off\n");
  on_wifi();
  EXPECT_EQ(syncs(), 0u) << runs();
}

// --- the automatic run -------------------------------------------------------------

// The library was there when the run looked and gone when the tool opened
// it: the storage went to a computer, which is what the reader is told; no
// request left, so the log stays and the short record says it.
TEST_F(AutoSync, ALibraryGoneBeforeTheToolOpenedItIsNamedAsTheStorageGone) {
  tap({"auto-sync", "on"});
  write_tool(std::string(kReadSelection) +
             "case \"$1 $2\" in\n"
             "  'sync ') echo 'error: Failed to open /mnt/onboard/.kobo/KoboReader.sqlite: unable to open' >&2\n" +
             print_facts(run_facts("sync", facts::Outcome::DatabaseNotFound, "Failed to open")) +
             "    exit 1 ;;\n"
             "esac\n");
  on_wifi();
  EXPECT_FALSE(fs::exists(files_.log()));
  const std::string last = tap({"--last"});
  EXPECT_NE(last.find("Lumbra sync: nothing was sent: the Kobo library went away while the sync started (the Kobo "
                      "was connected to a computer)."),
            std::string::npos)
      << last;
  EXPECT_EQ(last.find("sqlite_path"), std::string::npos) << last;
}

TEST_F(AutoSync, SendsOnceAndAgainOnlyWhenTheSelectionChanged) {
  tap({"auto-sync", "on"});
  age_files();
  EXPECT_EQ(on_wifi(), "");
  EXPECT_EQ(syncs(), 1u) << runs();
  EXPECT_NE(read(files_.log()).find("automatic: started when Wi-Fi connected\n"), std::string::npos);
  std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Automatic sync at ")) << last;
  // With its day: the reader may look days later.
  const std::string day = local_time_text(std::time(nullptr)).substr(0, 10);
  EXPECT_NE(last.find(" on " + day + ", when Wi-Fi connected:"), std::string::npos) << last;
  EXPECT_NE(last.find(", when Wi-Fi connected:\nLumbra sync done"), std::string::npos) << last;

  // Unchanged files: the tool is not even started.
  const std::string before = runs();
  on_wifi();
  EXPECT_EQ(runs(), before);
  last = tap({"--last"});
  EXPECT_NE(last.find("Nothing had changed since the last sync ("), std::string::npos)
      << last;
  // Whole, its time too: the dialog has the room (once cut at a third of it,
  // inside the time).
  EXPECT_NE(last.find("), so the automatic sync sent nothing.\nFull log: "), std::string::npos) << last;

  // The Kobo wrote its database, but nothing a sync sends: the tool started
  // once, on the digest road, and sent nothing; the log stays.
  const std::string log = read(files_.log());
  library_.add_book({{"ContentID", "'book-b'"}, {"Title", "'Unread'"}});
  on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
  EXPECT_EQ(runs(), before + "sync (sent nothing)\n");
  EXPECT_EQ(read(files_.log()), log);

  // A new highlight: sent.
  change_selection("{\"bookmarks\": [\"new\"], \"books\": [\"book-a 30\"]}\n");
  on_wifi();
  EXPECT_EQ(syncs(), 2u) << runs();
}

TEST_F(AutoSync, AManualSyncLeavesNothingForTheNextEventWhenTheLibraryStaysAsItWas) {
  tap({"auto-sync", "on"});
  age_files();
  tap({"sync"});
  const std::string before = runs();
  on_wifi();
  EXPECT_EQ(runs(), before);
}

// A failed sync may have reached the server all the same: neither it nor the
// sync before stands for what the server has.
TEST_F(AutoSync, AFailedSyncLeavesNoSelectionToCompareWith) {
  tap({"auto-sync", "on"});
  age_files();
  const std::string first = read(dir_ + "/selection");
  on_wifi();
  testing::write_file(dir_ + "/fail", "");
  change_selection("{\"bookmarks\": [\"changed\"], \"books\": []}\n");
  on_wifi();
  EXPECT_EQ(syncs(), 2u) << runs();
  EXPECT_NE(tap({"--last"}).find("Lumbra sync: the server had a problem (500"), std::string::npos);
  fs::remove(dir_ + "/fail");
  on_wifi();
  EXPECT_EQ(syncs(), 3u) << runs();
  // And back to the first selection, after a failure: sent again.
  testing::write_file(dir_ + "/fail", "");
  change_selection("{\"bookmarks\": [\"third\"], \"books\": []}\n");
  on_wifi();
  fs::remove(dir_ + "/fail");
  change_selection(first);
  on_wifi();
  EXPECT_EQ(syncs(), 5u) << runs();
}

// A firmware update that drops a column the program reads: every run of the
// tool fails alike. One run of the tool per connection, and the log of the
// last sync that went through stays, with what the runs since found.
TEST_F(AutoSync, ALibraryTheToolCannotReadKeepsTheLastGoodLog) {
  tap({"auto-sync", "on"});
  on_wifi();
  ASSERT_EQ(syncs(), 1u) << runs();
  const std::string good = read(files_.log());
  write_tool("echo 'error: prepare books query failed: no such column: ___PercentRead' >&2\n" +
             print_facts(run_facts("sync", facts::Outcome::DatabaseUnreadable,
                                   "prepare books query failed: no such column: ___PercentRead")) +
             "exit 1\n");
  const std::string before = runs();
  for (int connection = 0; connection < 3; ++connection) {
    change_selection("{\"bookmarks\": [\"" + std::to_string(connection) + "\"], \"books\": []}\n");
    on_wifi();
  }
  // One start a connection, stopped before any request.
  EXPECT_EQ(runs(), before + "sync\nsync\nsync\n");
  EXPECT_EQ(read(files_.log()), good);
  const std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Automatic sync at ")) << last;
  EXPECT_NE(last.find("\nSince then, Wi-Fi came on 3 times without an automatic sync sending anything; the last time at "), std::string::npos) << last;
  EXPECT_NE(last.find(". Lumbra sync: the Kobo library database could not be read: prepare books query failed:"),
            std::string::npos)
      << last;
  // The record keeps the whole cause.
  const std::string record = read(files_.automatic_record());
  EXPECT_NE(record.find("Lumbra sync: the Kobo library database could not be read: prepare books query failed: no "
                        "such column: ___PercentRead"),
            std::string::npos)
      << record;
}

// A program that cannot be started sent nothing: the log of the last sync
// stays, and the short record says why.
TEST_F(AutoSync, AProgramThatCannotStartKeepsTheLastGoodLog) {
  tap({"auto-sync", "on"});
  on_wifi();
  ASSERT_EQ(syncs(), 1u) << runs();
  const std::string good = read(files_.log());
  fs::remove(files_.tool());
  fs::create_directory(files_.tool());
  change_selection("{\"bookmarks\": [\"new\"], \"books\": []}\n");
  on_wifi();
  EXPECT_EQ(read(files_.log()), good);
  const std::string record = read(files_.automatic_record());
  EXPECT_NE(record.find("could not be started (Permission denied)"), std::string::npos) << record;
}

// A storage with less room than the log (4 KiB left, a log of some 26 KB):
// the copy of the old log that a sync's log begins with does not fit, and the
// run sends nothing, but says so where "Lumbra last result" looks. The
// storage is a small tmpfs of the test's own (small_storage.h): a real
// device's full storage is simulated.
TEST_F(AutoSync, ARunOnANearlyFullStorageLeavesItsResultInSight) {
  tap({"auto-sync", "on"});
  // A sync whose log is large: its standard error holds 26 KB.
  write_tool("case \"$1 $2\" in 'sync ') head -c 26000 /dev/zero | tr '\\0' x >&2 ;; esac\n" + selection_tool());
  const SmallStorage::Outcome outcome = SmallStorage::run(dir_, 1024, [&] {
    on_wifi();
    const std::string good = read(files_.log());
    if (syncs() != 1 || good.size() < 26000) return "no first sync: " + runs();
    change_selection("{\"bookmarks\": [\"waiting\"], \"books\": [\"book-a 30\"]}\n");
    if (!SmallStorage::fill(dir_, 4096)) return std::string("the storage could not be filled");
    on_wifi();
    const std::string last = tap({"--last"});
    return std::to_string(syncs()) + "\n" + (read(files_.log()) == good ? "log kept" : "log changed") + "\n" + last;
  });
  if (!outcome.text) GTEST_SKIP() << "no small storage of the test's own: " << outcome.refused;
  const std::string& text = *outcome.text;
  EXPECT_TRUE(text.starts_with("1\nlog kept\nAutomatic sync at ")) << text;
  EXPECT_NE(text.find("\nLater, at "), std::string::npos) << text;
  EXPECT_NE(text.find(", Wi-Fi came on. The automatic sync did not run: the Kobo's storage is full: delete a "
                      "book or two and try again."),
            std::string::npos)
      << text;
}

struct LeftOutCase {
  const char* label;
  void (*prepare)(AutoSync& test);
  const char* why;
};

class AutoSyncLeftOut : public AutoSync, public ::testing::WithParamInterface<LeftOutCase> {
 public:
  using AutoSync::dir_;
  using AutoSync::files_;
  using AutoSync::library_;
};

TEST_P(AutoSyncLeftOut, SendsNothingAndSaysWhy) {
  tap({"auto-sync", "on"});
  GetParam().prepare(*this);
  on_wifi();
  EXPECT_EQ(syncs(), 0u) << runs();
  // In the record of automatic runs; no log of its own.
  const std::string record = read(files_.automatic_record());
  EXPECT_NE(record.find(GetParam().why), std::string::npos) << record;
  EXPECT_FALSE(fs::exists(files_.log()));
  EXPECT_NE(tap({"--last"}).find(GetParam().why), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, AutoSyncLeftOut,
    ::testing::Values(
        LeftOutCase{"library_missing",
                    [](AutoSync& test) {
                      auto& self = static_cast<AutoSyncLeftOut&>(test);
                      testing::write_file(self.files_.config(), "authorization = lmb_menu_test\nsqlite_path = " +
                                                                    self.dir_ + "/unmounted/KoboReader.sqlite\n");
                    },
                    "The automatic sync did not run: the Kobo library was not there"},
        LeftOutCase{"no_token",
                    [](AutoSync& test) {
                      auto& self = static_cast<AutoSyncLeftOut&>(test);
                      testing::write_file(self.files_.config(), ";authorization = lmb_...\nsqlite_path = " +
                                                                    self.library_.path() + "\n");
                    },
                    "The automatic sync did not run: no sync token is set."}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

TEST_F(AutoSync, KeepsTheLogOfARunLostBeforeMarkedAsCutOff) {
  tap({"auto-sync", "on"});
  testing::write_file(files_.log(), "$ lumbra-kobo sync\nstarted: 2024-03-01 10:00:00\nrun: 1709287200\nstill running\n"
                                    "--------\n");
  on_wifi();
  const std::string previous = read(files_.previous_log());
  EXPECT_NE(previous.find("cut off: the run ended without recording its result"), std::string::npos) << previous;
  EXPECT_NE(previous.find("summary: Lumbra: the run \u201CLumbra sync\u201D started at 10:00 was cut off"), std::string::npos) << previous;
}

TEST_F(AutoSync, OffEndsAnAutomaticRunWaitingForWifi) {
  tap({"auto-sync", "on"});
  environment_.set("LUMBRA_AUTO_WIFI_WAIT", "60")
      .set("LUMBRA_NET_DIR", dir_ + "/net")
      .set("LUMBRA_WIFI_INTERFACE", "wlan0");
  fs::create_directories(dir_ + "/net/wlan0");
  testing::write_file(dir_ + "/net/wlan0/operstate", "dormant\n");
  WaitNotices notices(dir_);
  run_menu_choice(dir_, {"on-wifi"});
  // Switched off once the run waits for Wi-Fi, not before.
  ASSERT_TRUE(notices.await("network"));
  ASSERT_TRUE(lock_is_held(files_.auto_lock()));
  EXPECT_EQ(tap({"auto-sync", "off"}),
            "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. An automatic sync that was waiting was ended.\n");
  // It ends on seeing the switch, long before its minute of waiting.
  EXPECT_TRUE(RunLock::take_within(files_.auto_lock(), std::chrono::steady_clock::now() + 30s));
  EXPECT_EQ(runs(), "");
  EXPECT_FALSE(fs::exists(files_.log()));
}

// Between the take of the automatic run's lock and the run's first words,
// the lock file named the run before: "off" sent its pid a SIGTERM.
TEST_F(AutoSync, OffNeverSignalsAProcessTheLockFileNames) {
  tap({"auto-sync", "on"});
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  Fd release(ends[1]);
  const pid_t bystander = ::fork();
  if (bystander == 0) {
    ::close(ends[1]);
    char byte;
    (void)!::read(ends[0], &byte, 1);
    ::_exit(0);
  }
  ::close(ends[0]);
  {
    // Held as a waiting automatic run holds it, its words naming another process.
    auto held = RunLock::take(files_.auto_lock());
    ASSERT_TRUE(held);
    held->write_info({bystander, std::time(nullptr), "2024-03-01 10:00:00", "on-wifi"});
    testing::write_file(files_.auto_stage(), "waiting\n");
    EXPECT_EQ(tap({"auto-sync", "off"}),
              "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. An automatic sync that was waiting was ended.\n");
  }
  release.close();
  int status = 0;
  ASSERT_EQ(::waitpid(bystander, &status, 0), bystander);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended by signal " << WTERMSIG(status);
}

// udev waits for what its rules start: the automatic run goes on in a
// process of its own while the entry has long returned.
TEST_F(AutoSync, OnWifiReturnsWhileItsRunGoesOn) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  write_tool("case \"$1 $2\" in 'sync ') " + gate.shell() + " ;; esac\n" + selection_tool());
  auto entry = std::async(std::launch::async, [&] { return run_menu_choice(dir_, {"on-wifi"}); });
  // A guard for a fault, not a measure: the entry returns while the tool waits.
  const bool returned = entry.wait_for(30s) == std::future_status::ready;
  const auto reached = gate.await();
  gate.open();
  ASSERT_TRUE(returned);
  EXPECT_EQ(entry.get(), "");
  ASSERT_TRUE(reached);
  EXPECT_NE(reached->parent, ::getpid());
  wait_until_free(files_.auto_lock());
  EXPECT_EQ(syncs(), 1u) << runs();
}

// A sync, an event that sent nothing and a sync again, as fast as they come
// (within one second as often as not): the last result is the last sync's
// alone, the note before it belonged to the sync before.
TEST_F(AutoSync, ANoteIsNeverTakenForOneAfterALaterSync) {
  tap({"auto-sync", "on"});
  age_files();
  on_wifi();
  on_wifi();
  ASSERT_EQ(syncs(), 1u) << runs();
  change_selection("{\"bookmarks\": [\"soon after\"], \"books\": []}\n");
  on_wifi();
  ASSERT_EQ(syncs(), 2u) << runs();
  const std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Automatic sync at ")) << last;
  EXPECT_EQ(last.find("Nothing had changed"), std::string::npos) << last;
}

// --- what was sent, as the tool states it ------------------------------------------

// Written less than the storage's time step before the event, the library's
// quick key is not trusted: the digest the sync stated decides the next time.
TEST_F(AutoSync, AHighlightWrittenJustBeforeTheEventIsSentOnce) {
  tap({"auto-sync", "on"});
  change_selection("{\"bookmarks\": [\"just now\"], \"books\": [\"book-a 30\"]}\n");
  on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
  on_wifi();
  on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
}

// The Kobo writes its database for many reasons that change nothing sent.
TEST_F(AutoSync, AMenuSyncCountsForTheNextEventAfterAWriteThatChangesNothing) {
  tap({"auto-sync", "on"});
  tap({"sync"});
  library_.add_book({{"ContentID", "'book-b'"}, {"Title", "'Unread'"}});
  const std::string before = runs();
  on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
  EXPECT_EQ(runs(), before + "sync (sent nothing)\n");
}

// A clock set back to 1970 sees every file as written in its future, and one
// set ahead (2040), then corrected, leaves times that are: no key is ever
// trusted, and the digest alone decides. Its times are not shown either.
TEST_F(AutoSync, AClockFarFromTheFilesTimesChangesNothingSent) {
  tap({"auto-sync", "on"});
  const auto ahead = fs::file_time_type::clock::now() + 24h * 365 * 15;
  for (const std::string& path : {library_.path(), files_.config(), files_.tool()}) fs::last_write_time(path, ahead);
  on_wifi();
  ASSERT_EQ(syncs(), 1u) << runs();
  // As the sync left it with the clock at 2040.
  std::string fingerprint = read(files_.fingerprint());
  const std::size_t synced = fingerprint.find("synced: ");
  ASSERT_NE(synced, std::string::npos) << fingerprint;
  testing::write_file(files_.fingerprint(), fingerprint.substr(0, synced) + "synced: 2222222222\n");
  on_wifi();
  on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
  const std::string last = tap({"--last"});
  EXPECT_NE(last.find("Nothing had changed since the last sync, so the automatic sync sent nothing."), std::string::npos) << last;
  EXPECT_EQ(last.find("last sync: 20"), std::string::npos) << last;
}

// --- the digest road, with the built tool -------------------------------------------

// The fingerprint's digest line: what the tool stated the last accepted sync sent.
std::string stored_digest(const RunFiles& files) { return read_fingerprint(files).digest; }

// The built tool against a loopback server keeping a library: the digest an
// automatic run hands back is the one the sync sent, so a write that changes
// nothing sent sends nothing, a change sends once, and a changed config.ini
// (another server or token for all the digest knows) sends.
TEST_F(AutoSync, TheToolSendsOnlyWhatDiffersFromTheLastSyncAccepted) {
  testing::LibraryServer server;
  install_built_tool(server.url());
  library_.add_book({{"ContentID", "'book-r'"}, {"Title", "'Read'"}, {"___PercentRead", "40"}});
  library_.add_bookmark({{"BookmarkID", "'mark-r'"}, {"VolumeID", "'book-r'"}, {"Text", "'a line'"}});
  tap({"auto-sync", "on"});
  const auto sent = [&] { return server.requests_to("/koboSyncBatch"); };

  on_wifi();
  ASSERT_EQ(sent(), 1u);
  const std::string first = stored_digest(files_);
  ASSERT_EQ(first.size(), 64u) << read(files_.fingerprint());
  // The menu's dry run states the same digest (its log holds it, not the records).
  tap({"sync", "--dry-run"});
  const std::string dry_log = read(files_.log());
  EXPECT_NE(dry_log.find("\"selectionDigest\": \"" + first + "\""), std::string::npos) << dry_log;
  EXPECT_NE(dry_log.find(std::string(storage_sentences().log_dry_run_digest_only)), std::string::npos) << dry_log;
  EXPECT_EQ(dry_log.find("kobo_content_id"), std::string::npos) << dry_log;

  // The Kobo wrote its database, nothing a sync sends changed: the tool ran, sent nothing.
  library_.add_book({{"ContentID", "'book-u'"}, {"Title", "'Unread'"}});
  const std::string log = read(files_.log());
  on_wifi();
  EXPECT_EQ(sent(), 1u);
  EXPECT_EQ(read(files_.log()), log);
  EXPECT_EQ(stored_digest(files_), first) << read(files_.fingerprint());
  EXPECT_NE(tap({"--last"}).find("Nothing had changed since the last sync"), std::string::npos);

  // A new highlight: sent once, and then nothing again.
  library_.add_bookmark({{"BookmarkID", "'mark-s'"}, {"VolumeID", "'book-r'"}, {"Text", "'another'"}});
  on_wifi();
  EXPECT_EQ(sent(), 2u);
  const std::string second = stored_digest(files_);
  EXPECT_EQ(second.size(), 64u);
  EXPECT_NE(second, first);
  library_.add_book({{"ContentID", "'book-v'"}, {"Title", "'Unread too'"}});
  on_wifi();
  EXPECT_EQ(sent(), 2u);

  // config.ini written anew (the same body, but the digest knows nothing of
  // where it went): sent, and then nothing again.
  testing::write_file(files_.config(), read(files_.config()) + "; written again\n");
  on_wifi();
  EXPECT_EQ(sent(), 3u);
  EXPECT_EQ(stored_digest(files_), second);
  library_.add_book({{"ContentID", "'book-w'"}, {"Title", "'Unread as well'"}});
  on_wifi();
  EXPECT_EQ(sent(), 3u);
}

// The menu's dry run asks the tool for the digest alone: its dialog is the
// one the whole document's run gave (made from the facts either way), and
// the log holds the digest and says why, where it held the records.
TEST_F(AutoSync, TheDryRunEntrysDialogIsTheSameWithTheDigestAlone) {
  testing::LibraryServer server;
  install_built_tool(server.url());
  library_.add_bookmark({{"BookmarkID", "'mark-a'"}, {"VolumeID", "'book-a'"}, {"Text", "'kept'"}});
  library_.add_bookmark({{"BookmarkID", "'mark-b'"}, {"VolumeID", "'book-a'"}, {"Text", "'gone'"}, {"Hidden", "'true'"}});
  // The tool as it ran before: the road's variable dropped on the way.
  fs::rename(files_.tool(), dir_ + "/lumbra-kobo.built");
  testing::write_file(files_.tool(), "#!/bin/sh\nunset LUMBRA_DIGEST_ONLY\nexec \"" + dir_ + "/lumbra-kobo.built\" \"$@\"\n");
  ::chmod(files_.tool().c_str(), 0755);
  const std::string whole = tap({"sync", "--dry-run"});
  const std::string whole_log = read(files_.log());
  ASSERT_NE(whole_log.find("kobo_content_id"), std::string::npos) << whole_log;

  fs::rename(dir_ + "/lumbra-kobo.built", files_.tool());
  const std::string digest_only = tap({"sync", "--dry-run"});
  EXPECT_EQ(digest_only, whole);
  EXPECT_TRUE(digest_only.starts_with("Lumbra dry run: a sync would upload 1 book with reading progress and 1 "
                                      "highlight."))
      << digest_only;
  const std::string log = read(files_.log());
  EXPECT_EQ(log.find("kobo_content_id"), std::string::npos) << log;
  EXPECT_NE(log.find("\"selectionDigest\": \""), std::string::npos) << log;
  EXPECT_NE(log.find(std::string(storage_sentences().log_dry_run_digest_only)), std::string::npos) << log;
  EXPECT_EQ(server.requests_to("/koboSyncBatch"), 0u);
}

// --- no connection lost --------------------------------------------------------------

struct HolderCase {
  const char* label;
  std::vector<std::string> tapped;  // the run going when Wi-Fi connects
  bool fails;                       // that run fails (a sync ended by its bound is one)
  bool changed_after;               // the library changes after that run read it
  std::size_t automatic_syncs;
};

class AutoSyncDuringARun : public AutoSync, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(AutoSyncDuringARun, TheEventWaitsForItAndSendsWhatChanged) {
  const HolderCase& c = GetParam();
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  // The tapped run reads the selection, then stops at the gate.
  write_tool(std::string(kReadSelection) + "case \"$1 $2\" in 'ping '|'sync ') if [ -e gated ]; then rm gated; " +
             gate.shell() + "if [ -e fail_gated ]; then rm fail_gated; " + print_facts(server_error()) +
             "exit 1; fi; fi;; esac\ncase \"$1\" in ping) printf '%s\\n' '{\"ok\": true}'\n" +
             print_facts(run_facts("ping", facts::Outcome::Success)) + "exit 0;; esac\n" + selection_tool());
  if (c.fails) testing::write_file(dir_ + "/fail_gated", "");
  testing::write_file(dir_ + "/gated", "");
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  tap(c.tapped, false);
  ASSERT_TRUE(gate.await());
  if (c.changed_after) change_selection("{\"bookmarks\": [\"during the run\"], \"books\": []}\n");
  WaitNotices notices(dir_);
  run_menu_choice(dir_, {"on-wifi"});
  EXPECT_TRUE(await_auto_stage("waiting for another run"));
  // The tapped run ends once the event waits for it, not before.
  EXPECT_TRUE(notices.await("lock .lumbra-sync.lock"));
  const std::size_t before = syncs();
  gate.open();
  wait_for_automatic_runs();
  EXPECT_EQ(syncs() - before, c.automatic_syncs) << runs();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AutoSyncDuringARun,
    ::testing::Values(HolderCase{"ping", {"ping"}, false, true, 1},
                      HolderCase{"failed_sync", {"sync"}, true, false, 1},
                      HolderCase{"accepted_sync_then_a_change", {"sync"}, false, true, 1},
                      HolderCase{"accepted_sync_and_nothing_since", {"sync"}, false, false, 0}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// An automatic run killed while it waits for another run leaves nothing
// behind: its lock goes with it (its helper kept a copy), so the next event
// is not dropped as if that run still waited, and is served after the run.
TEST_F(AutoSync, AnAutomaticRunKilledWhileItWaitsLeavesTheNextEventItsTurn) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  write_tool("case \"$1\" in ping) " + gate.shell() + "printf '%s\\n' '{\"ok\": true}'\n" +
             print_facts(run_facts("ping", facts::Outcome::Success)) + "exit 0;; esac\n" + selection_tool());
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  tap({"ping"}, false);
  ASSERT_TRUE(gate.await());
  WaitNotices notices(dir_);
  run_menu_choice(dir_, {"on-wifi"});
  const auto waiting = notices.await("lock .lumbra-sync.lock");
  ASSERT_TRUE(waiting);
  ASSERT_EQ(::kill(*waiting, SIGKILL), 0);
  wait_until_free(files_.auto_lock());
  run_menu_choice(dir_, {"on-wifi"});
  const auto next = notices.await("lock .lumbra-sync.lock");
  ASSERT_TRUE(next);
  EXPECT_NE(*next, *waiting);
  gate.open();
  wait_for_automatic_runs();
  EXPECT_EQ(syncs(), 1u) << runs();
}

// The event that comes while an automatic run syncs is kept, once, and served after it.
TEST_F(AutoSync, AnEventDuringAnAutomaticSyncIsServedAfterIt) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  write_tool(std::string(kReadSelection) + "case \"$1 $2\" in 'sync ') [ -e gated ] && { rm gated; " + gate.shell() +
             "}; esac\n" + selection_tool());
  testing::write_file(dir_ + "/gated", "");
  run_menu_choice(dir_, {"on-wifi"});
  ASSERT_TRUE(gate.await());
  change_selection("{\"bookmarks\": [\"while it synced\"], \"books\": []}\n");
  EXPECT_EQ(run_menu_choice(dir_, {"on-wifi"}), "");
  EXPECT_TRUE(lock_is_held(files_.auto_pending_lock()));
  EXPECT_EQ(run_menu_choice(dir_, {"on-wifi"}), "");  // one kept is enough
  gate.open();
  wait_for_automatic_runs();
  EXPECT_EQ(syncs(), 2u) << runs();
}

// "Off" tapped in the instant Wi-Fi connects: the automatic run waited for a
// ping, which ends while "off" has recorded the switch and not yet looked at
// what it ends. The run then either reaches its tool or stops to read the
// switch; whichever it does, the dialog says what becomes of it. Both steps
// are met through hooks (auto_state.h) and the tool gate, never a sleep.
ToolGate* race_gate = nullptr;
std::string race_reached;

TEST_F(AutoSync, OffRacingAConnectionSaysWhatHappens) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  race_gate = &gate;
  race_reached = dir_ + "/gate.reached";
  // Gone with the test however it ends: no later test meets these hooks.
  struct Unhook {
    ~Unhook() { auto_state_hooks() = {}; }
  } unhook;
  // The run that waits for the stage tells the gate, as a tool would.
  auto_state_hooks().stage_contended = [] {
    const Fd reached(::open(race_reached.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    const std::string line = std::to_string(::getpid()) + " " + std::to_string(::getppid()) + "\n";
    (void)!::write(reached.get(), line.data(), line.size());
  };
  // In "off", between the switch recorded and the look: the ping ends, and
  // the automatic run goes as far as it can.
  auto_state_hooks().switch_recorded = [] {
    race_gate->open();
    (void)race_gate->await();
  };
  // The ping and the automatic run's check stop at the gate, once each.
  write_tool("case \"$1 $2\" in 'ping '|'sync --dry-run') if [ -e \"gated $1\" ]; then rm \"gated $1\"; " +
             gate.shell() + "fi;; esac\ncase \"$1\" in ping) printf '%s\\n' '{\"ok\": true}'\n" +
             print_facts(run_facts("ping", facts::Outcome::Success)) + "exit 0;; esac\n" + selection_tool());
  testing::write_file(dir_ + "/gated ping", "");
  testing::write_file(dir_ + "/gated sync", "");
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  tap({"ping"}, false);
  ASSERT_TRUE(gate.await());
  run_menu_choice(dir_, {"on-wifi"});
  ASSERT_TRUE(await_auto_stage("waiting for another run"));

  const std::string dialog = tap({"auto-sync", "off"}, false);
  auto_state_hooks().switch_recorded = nullptr;
  gate.open();  // a check that got through, if one did
  wait_for_automatic_runs();
  const bool checked = runs().find("sync --dry-run") != std::string::npos;
  if (dialog.ends_with(" An automatic sync that was waiting was ended.\n")) {
    EXPECT_FALSE(checked) << runs();
    EXPECT_EQ(syncs(), 0u) << runs();
  } else {
    EXPECT_EQ(dialog, "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. The automatic sync in progress will "
                      "finish.\n");
    EXPECT_EQ(syncs(), 1u) << runs();
  }
  // Recorded before the look, the switch ends the run before it reads the library.
  EXPECT_EQ(dialog, "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. An automatic sync that was waiting was "
                    "ended.\n");
}

TEST_F(AutoSync, OffDuringAnAutomaticSyncSaysItWillFinish) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  write_tool("case \"$1 $2\" in 'sync ') " + gate.shell() + " ;; esac\n" + selection_tool());
  run_menu_choice(dir_, {"on-wifi"});
  ASSERT_TRUE(gate.await());
  EXPECT_EQ(tap({"auto-sync", "off"}, false),
            "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync. The automatic sync in progress will finish.\n");
  gate.open();
  wait_for_automatic_runs();
  EXPECT_EQ(syncs(), 1u) << runs();
  EXPECT_TRUE(tap({"--last"}).starts_with("Automatic sync at "));
}

// --- the reader's results stay in sight -------------------------------------------

TEST_F(AutoSync, ACutOffAddBooksStaysInSightThroughEventsThatSendNothing) {
  tap({"auto-sync", "on"});
  tap({"sync"});
  testing::write_file(files_.log(), "$ lumbra-kobo add-books\nstarted: 2024-03-01 10:00:00\nrun: 1709287200\n"
                                    "still running\n--------\n");
  for (int event = 0; event < 3; ++event) on_wifi();
  EXPECT_EQ(syncs(), 1u) << runs();
  const std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Lumbra: the run \u201CLumbra add unmatched books\u201D started at 10:00 was cut off")) << last;
  EXPECT_NE(last.find("\nSince then, Wi-Fi came on 3 times without an automatic sync sending anything; the last time at "), std::string::npos) << last;
  EXPECT_NE(last.find("Nothing had changed since the last sync"), std::string::npos) << last;
  // A sync that follows is the last run that did something.
  change_selection("{\"bookmarks\": [\"later\"], \"books\": []}\n");
  on_wifi();
  EXPECT_TRUE(tap({"--last"}).starts_with("Automatic sync at "));
  EXPECT_EQ(tap({"--last"}).find("Since then"), std::string::npos);
}

// --- config.ini read once ------------------------------------------------------------

// The stand-in tool never opens config.ini, so every open counted is the
// companion's.
TEST_F(AutoSync, ATapAndAnAutomaticRunReadConfigIniOnce) {
  tap({"auto-sync", "on"});
  {
    OpensOf opens(files_.config());
    tap({"sync"});
    EXPECT_EQ(opens.count(), 1u) << "a tap";
  }
  change_selection("{\"bookmarks\": [\"new\"], \"books\": []}\n");
  {
    OpensOf opens(files_.config());
    on_wifi();
    ASSERT_EQ(syncs(), 2u) << runs();
    EXPECT_EQ(opens.count(), 1u) << "an automatic run that checked and synced";
  }
  {
    OpensOf opens(files_.config());
    tap({"add-books"});
    EXPECT_EQ(opens.count(), 1u) << "an add-books tap";
  }
}

// --- what the tool is started with ---------------------------------------------------

// A started tool as /proc shows it: its signal state as it starts (read by
// the shell itself, which blocks signals while it waits for a command), and
// while it waits its environment and what its descriptors lead to.
struct StartedTool {
  std::string signals;  // the SigIgn and SigBlk lines
  std::vector<std::string> environment;
  std::map<int, std::string> descriptors;  // a pipe as "pipe"
};

// The stand-in's first line: its signal state, into the file signals.<pid>.
constexpr const char* kRecordSignals =
    "while read -r name value; do case \"$name\" in SigIgn:|SigBlk:) echo \"$name $value\" >> signals.$$;; esac; "
    "done < /proc/$$/status\n";

StartedTool started_tool(const std::string& dir, pid_t pid) {
  StartedTool tool;
  const std::string proc = "/proc/" + std::to_string(pid);
  tool.signals = testing::read_file_bytes(dir + "/signals." + std::to_string(pid));
  std::istringstream environ(testing::read_file_bytes(proc + "/environ"));
  for (std::string entry; std::getline(environ, entry, '\0');) tool.environment.push_back(entry);
  std::sort(tool.environment.begin(), tool.environment.end());
  for (const auto& entry : fs::directory_iterator(proc + "/fd")) {
    std::string target = fs::read_symlink(entry.path()).string();
    if (target.starts_with("pipe:")) target = "pipe";
    tool.descriptors[std::stoi(entry.path().filename().string())] = target;
  }
  return tool;
}

// The descriptors of process `pid` and where they lead, those above the
// standard streams with whether they close on exec; one that closes while
// it is read is left out.
struct HeldDescriptor {
  std::string target;
  bool close_on_exec = false;
};
std::map<int, HeldDescriptor> descriptors_of(pid_t pid) {
  std::map<int, HeldDescriptor> held;
  const std::string proc = "/proc/" + std::to_string(pid);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(proc + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (error) continue;
    const int fd = std::stoi(entry.path().filename().string());
    std::ifstream info(proc + "/fdinfo/" + std::to_string(fd));
    if (!info) continue;
    bool close_on_exec = false;
    for (std::string line; std::getline(info, line);) {
      // "flags:" in octal; O_CLOEXEC is 02000000.
      if (line.starts_with("flags:")) close_on_exec = (std::stoul(line.substr(6), nullptr, 8) & 02000000) != 0;
    }
    held[fd] = {target.string(), close_on_exec};
  }
  return held;
}

// What a detached run (the tool's parent, on either road) holds while its
// tool works: /dev/null as its standard streams, and above them only what it
// opened itself (every such descriptor of the companion's closes on exec),
// nothing of what the process that started it had open.
TEST_F(AutoSync, ADetachedRunHoldsNothingItWasNotHanded) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  // The first tool of each road stops at the gate.
  write_tool("if [ -e gated ]; then rm gated; " + gate.shell() + "fi\n" + selection_tool());
  // A descriptor without close-on-exec, as a launcher may leave one.
  const std::string stray = fs::canonical(files_.config()).string();
  const Fd inherited(::open(stray.c_str(), O_RDONLY));
  ASSERT_TRUE(inherited);
  environment_.set("LUMBRA_SYNC_WAIT", "0");
  const std::vector<std::pair<std::string, std::function<void()>>> roads = {
      {"a tap", [&] { tap({"sync"}, false); }},
      {"a Wi-Fi event", [&] { run_menu_choice(dir_, {"on-wifi"}); }},
  };
  for (const auto& [road, start] : roads) {
    testing::write_file(dir_ + "/gated", "");
    start();
    const auto reached = gate.await();
    ASSERT_TRUE(reached) << road;
    const std::map<int, HeldDescriptor> held = descriptors_of(reached->parent);
    gate.open();
    wait_for_automatic_runs();
    std::map<int, std::string> streams;
    for (const auto& [fd, descriptor] : held) {
      if (fd < 3) streams[fd] = descriptor.target;
      else EXPECT_TRUE(descriptor.close_on_exec) << road << ": descriptor " << fd << " to " << descriptor.target;
      EXPECT_NE(descriptor.target, stray) << road << ": descriptor " << fd;
    }
    EXPECT_EQ(streams, (std::map<int, std::string>{{0, "/dev/null"}, {1, "/dev/null"}, {2, "/dev/null"}})) << road;
  }
}

TEST_F(AutoSync, TheAutomaticRoadStartsTheToolAsATapDoes) {
  tap({"auto-sync", "on"});
  ToolGate gate(dir_);
  write_tool(kRecordSignals + std::string("case \"$1 $2\" in 'sync ') ") + gate.shell() + " ;; esac\n" +
             selection_tool());
  // What the companion was given does not reach the tool.
  environment_.set("SSLKEYLOGFILE", dir_ + "/keys").set("LD_LIBRARY_PATH", dir_).set("https_proxy", "http://127.0.0.1:9");

  environment_.set("LUMBRA_SYNC_WAIT", "0");
  tap({"sync"}, false);
  const auto tapped = gate.await();
  ASSERT_TRUE(tapped);
  const StartedTool by_tap = started_tool(dir_, tapped->tool);
  gate.open();
  wait_for_runs();
  // What the tap's sync stated it sent, which the event hands back to the tool.
  const std::string stored = read(files_.fingerprint());
  const std::size_t digest_at = stored.find("digest: ");
  ASSERT_NE(digest_at, std::string::npos) << stored;
  const std::string road = "LUMBRA_SEND_UNLESS_DIGEST=" + stored.substr(digest_at + 8, 64);

  // A manual sync counts: the event sends only what changed since.
  change_selection("{\"bookmarks\": [\"after the tap\"], \"books\": []}\n");
  run_menu_choice(dir_, {"on-wifi"});
  const auto automatic = gate.await();
  ASSERT_TRUE(automatic);
  const StartedTool by_event = started_tool(dir_, automatic->tool);
  gate.open();
  wait_until_free(files_.auto_lock());
  EXPECT_EQ(syncs(), 2u) << runs();

  EXPECT_EQ(by_event.signals, by_tap.signals);
  // The same, and the digest road's one variable, set by the companion.
  std::vector<std::string> event_environment = by_event.environment;
  const auto road_entry = std::find(event_environment.begin(), event_environment.end(), road);
  ASSERT_NE(road_entry, event_environment.end()) << road;
  event_environment.erase(road_entry);
  EXPECT_EQ(event_environment, by_tap.environment);
  EXPECT_EQ(by_event.descriptors, by_tap.descriptors);
  // And what that is: nothing ignored or blocked, the chosen variables, the
  // pipes and the run lock on their own descriptors.
  EXPECT_EQ(by_tap.signals, "SigBlk: 0000000000000000\nSigIgn: 0000000000000000\n");
  for (const std::string& entry : by_tap.environment) {
    const std::string name = entry.substr(0, entry.find('='));
    EXPECT_TRUE(name == "PATH" || name == "HOME" || name == "TZ" || name == "https_proxy" || name == "RES_OPTIONS" ||
                name == "LUMBRA_FACTS_FD")
        << entry;
  }
  EXPECT_NE(std::find(by_tap.environment.begin(), by_tap.environment.end(), "RES_OPTIONS=single-request"),
            by_tap.environment.end());
  EXPECT_NE(std::find(by_tap.environment.begin(), by_tap.environment.end(), "LUMBRA_FACTS_FD=3"),
            by_tap.environment.end());
  std::map<int, std::string> expected{
      {0, "/dev/null"}, {1, "pipe"}, {2, "pipe"}, {3, "pipe"}, {4, fs::canonical(files_.lock()).string()}};
  // Above those, the shell's own: its script.
  for (const auto& [fd, target] : by_tap.descriptors) {
    if (fd >= 10 && target == fs::canonical(files_.tool()).string()) expected[fd] = target;
  }
  EXPECT_EQ(by_tap.descriptors, expected);
}

}  // namespace
}  // namespace lumbra::companion
