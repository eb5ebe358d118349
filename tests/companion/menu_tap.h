#pragma once
// One menu tap from start to dialog, in a private add-on folder, against a
// stand-in for lumbra-kobo (a shell script that records each start in "ran"
// and writes the facts of its run as the tool does, made here from the
// tool's own facts type) or the built tool talking to a loopback server
// (support/library_server.h). The one fixture of the companion's taps.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/menu/menu_choice.h"
#include "facts/tool_facts.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "support/kobo_fixture.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"
#include "utf8/utf8.h"

namespace lumbra::companion {

// A stand-in's shell function that writes its argument where the facts
// were asked for.
constexpr const char* kFactsFunction =
    "facts() { if [ -n \"$LUMBRA_FACTS_FD\" ]; then printf '%s\\n' \"$1\" >&\"$LUMBRA_FACTS_FD\"; fi; }\n";

// `text` in single quotes for the shell.
inline std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The shell line that writes `tool` as the facts of the run.
inline std::string print_facts(const facts::ToolFacts& tool) { return "facts " + shell_quoted(facts::to_json(tool)) + "\n"; }

// The facts of a run of `command` that ended as `outcome`.
inline facts::ToolFacts run_facts(const std::string& command, facts::Outcome outcome, const std::string& message = "") {
  facts::ToolFacts tool;
  tool.command = command;
  tool.outcome = outcome;
  tool.message = message;
  tool.config.sync_bookmarks = "always";
  tool.config.token_set = true;
  return tool;
}

// A sync whose answer names the books of `unmatched` (content id, title) as
// not matched.
inline facts::ToolFacts sync_facts(const std::vector<facts::UnmatchedBook>& unmatched, std::int64_t books = 1,
                                   std::int64_t highlights = 0) {
  facts::ToolFacts tool = run_facts("sync", facts::Outcome::Success);
  tool.selection = facts::SelectionFacts{books, highlights, 0, 0, {}, {}, 0};
  tool.answer = facts::AnswerFacts{true, books, highlights, unmatched, 0};
  return tool;
}

// Answers as the tool does: a sync names one book the server did not match.
inline std::string working_tool() {
  return "case \"$1\" in\n"
         "  sync) printf '%s\\n' '{\"ok\": true, \"logId\": null, \"applied\": {\"books\": 1, \"bookmarks\": 0}, "
         "\"unlinked\": [\"book-a\"]}'\n" +
         print_facts(sync_facts({{"book-a", "Book A"}})) +
         "    ;;\n"
         "  ping) printf '%s\\n' '{\"ok\": true}'\n" +
         print_facts(run_facts("ping", facts::Outcome::Success)) +
         "    ;;\n"
         "esac\n";
}

namespace fs = std::filesystem;

/// What every tap of a test runs with: the dialog waits for its run (60
/// seconds, a guard), Wi-Fi is not waited for and the network is not there
/// (`net_dir` names no interface), the bound and the proxies are the
/// companion's defaults.
inline void quiet_tap_environment(testing::ScopedEnvironment& environment, const std::string& net_dir) {
  environment.set("LUMBRA_SYNC_WAIT", "60")
      .set("LUMBRA_WIFI_WAIT", "0")
      .set("LUMBRA_NET_DIR", net_dir)
      .unset("LUMBRA_ROUTE_TABLE")
      .unset("LUMBRA_WIFI_INTERFACE")
      .unset("LUMBRA_SYNC_MAX_RUN");
  for (const std::string& name : testing::proxy_variable_names()) environment.unset(name);
}

/// One e-reader's add-on folder, in a folder of its own, with its library:
/// what a tap uses, the tap itself, and what a test reads back. A test may
/// hold several (e-readers on one account).
class AddOnFolder {
 public:
  AddOnFolder() {
    std::string pattern = ::testing::TempDir() + "/menu-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    files_ = RunFiles{dir_};
  }
  ~AddOnFolder() { fs::remove_all(dir_); }
  AddOnFolder(const AddOnFolder&) = delete;
  AddOnFolder& operator=(const AddOnFolder&) = delete;

  /// A stand-in for the tool: records each start in "ran" (it runs in the
  /// add-on folder).
  void write_tool(const std::string& body) const {
    testing::write_file(files_.tool(), "#!/bin/sh\necho \"$*\" >> ran\n" + std::string(kFactsFunction) + body);
    ::chmod(files_.tool().c_str(), 0755);
  }

  /// The built tool itself, with config.ini naming `server_url` and the library.
  void install_built_tool(const std::string& server_url) const {
    fs::copy_file(LUMBRA_BINARY_PATH, files_.tool(), fs::copy_options::overwrite_existing);
    ::chmod(files_.tool().c_str(), 0755);
    testing::write_file(files_.config(), "authorization = lmb_library_test\nserver_url = " + server_url +
                                             "\nsqlite_path = " + library_.path() + "\n");
  }

  /// Taps the entry; returns once the run has ended (unless told not to
  /// wait), with the dialog checked for what every dialog must be.
  std::string tap(const std::vector<std::string>& arguments, bool wait_for_the_run = true) const {
    const std::string dialog = run_menu_choice(dir_, arguments);
    if (wait_for_the_run) wait_for_runs();
    EXPECT_LE(dialog.size(), 500u) << dialog;
    EXPECT_TRUE(utf8::is_valid(dialog)) << dialog;
    EXPECT_TRUE(dialog.ends_with('\n')) << dialog;
    return dialog;
  }

  /// Until no run holds the lock (a guard of 30 seconds for a fault): taken
  /// the moment it is free, and let go at once.
  void wait_for_runs() const { wait_until_free(files_.lock()); }
  static void wait_until_free(const std::string& lock) {
    EXPECT_TRUE(RunLock::take_within(lock, std::chrono::steady_clock::now() + std::chrono::seconds(30)))
        << lock << " is still held";
  }

  std::string read(const std::string& path) const {
    return fs::is_regular_file(path) ? testing::read_file_bytes(path) : std::string();
  }
  std::string runs() const { return read(dir_ + "/ran"); }
  std::string log() const { return read(files_.log()); }

 protected:
  std::string dir_;
  RunFiles files_;
  testing::KoboFixture library_;
};

/// The fixture of a tap against a stand-in tool: one add-on folder whose
/// library holds "Book A", a token, and the quiet environment.
class MenuTap : public ::testing::Test, public AddOnFolder {
 protected:
  void SetUp() override {
    library_.add_book({{"ContentID", "'book-a'"}, {"Title", "'Book A'"}, {"___PercentRead", "30"}});
    testing::write_file(dir_ + "/config.ini", "authorization = lmb_menu_test\nsqlite_path = " + library_.path() + "\n");
    quiet_tap_environment(environment_, dir_ + "/no-network-information");
  }

  testing::ScopedEnvironment environment_;
};

}  // namespace lumbra::companion
