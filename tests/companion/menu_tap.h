#pragma once
// One menu tap from start to dialog, against a stand-in for lumbra-kobo (a
// shell script in a private add-on folder that records each start in "ran").

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "companion/front.h"
#include "companion/run_files.h"
#include "companion/run_lock.h"
#include "support/kobo_fixture.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"
#include "utf8/utf8.h"

namespace lumbra::companion {

// Answers as the tool does: a sync names one book the server did not match.
constexpr const char* kWorkingTool =
    "case \"$1\" in\n"
    "  sync) printf '%s\\n' '{\"ok\": true, \"logId\": null, \"applied\": {\"books\": 1, \"bookmarks\": 0}, "
    "\"unlinked\": [\"book-a\"]}' ;;\n"
    "  ping) printf '%s\\n' '{\"ok\": true}' ;;\n"
    "esac\n";

namespace fs = std::filesystem;

class MenuTap : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/menu-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    files_ = RunFiles{dir_};
    library_.add_book({{"ContentID", "'book-a'"}, {"Title", "'Book A'"}, {"___PercentRead", "30"}});
    testing::write_file(dir_ + "/config.ini", "authorization = lmb_menu_test\nsqlite_path = " + library_.path() + "\n");
    environment_.set("LUMBRA_SYNC_WAIT", "60")
        .set("LUMBRA_WIFI_WAIT", "0")
        .set("LUMBRA_NET_DIR", dir_ + "/no-network-information")
        .unset("LUMBRA_ROUTE_TABLE")
        .unset("LUMBRA_WIFI_INTERFACE")
        .unset("LUMBRA_SYNC_MAX_RUN");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The tool: records each start in "ran" (it runs in the add-on folder).
  void write_tool(const std::string& body) const {
    testing::write_file(files_.tool(), "#!/bin/sh\necho \"$*\" >> ran\n" + body);
    ::chmod(files_.tool().c_str(), 0755);
  }

  // Taps the entry; returns once the run has ended (unless told not to
  // wait), with the dialog checked for what every dialog must be.
  std::string tap(const std::vector<std::string>& arguments, bool wait_for_the_run = true) const {
    const std::string dialog = run_menu_choice(dir_, arguments);
    if (wait_for_the_run) wait_for_runs();
    EXPECT_LE(dialog.size(), 500u) << dialog;
    EXPECT_TRUE(utf8::is_valid(dialog)) << dialog;
    EXPECT_TRUE(dialog.ends_with('\n')) << dialog;
    return dialog;
  }

  // Until no run holds the lock (at most 30 seconds).
  void wait_for_runs() const {
    for (int i = 0; i < 300 && lock_is_held(files_.lock()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  std::string read(const std::string& path) const {
    return fs::is_regular_file(path) ? testing::read_file_bytes(path) : std::string();
  }
  std::string runs() const { return read(dir_ + "/ran"); }

  std::string dir_;
  RunFiles files_;
  testing::KoboFixture library_;
  testing::ScopedEnvironment environment_;
};

}  // namespace lumbra::companion
