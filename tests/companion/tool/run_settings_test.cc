// The run's settings from one reading of config.ini and the environment: the
// bound (below a second only through the variable, for tests) and its note.

#include "companion/tool/run_settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

using std::chrono::milliseconds;

struct BoundCase {
  const char* label;
  const char* variable;  // nullptr: unset
  const char* setting;   // the max_run_seconds line's value; nullptr: none
  milliseconds bound;
  bool noted;            // the dialog names the setting
};

class RunBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RunBound, ComesFromTheVariableThenTheSettingThenTheDefault) {
  const BoundCase& c = GetParam();
  testing::ScopedEnvironment environment;
  if (c.variable) environment.set("LUMBRA_SYNC_MAX_RUN", c.variable);
  else environment.unset("LUMBRA_SYNC_MAX_RUN");
  std::string text = "authorization = lmb_settings_test\n";
  if (c.setting) text += std::string("max_run_seconds = ") + c.setting + "\n";
  const RunSettings settings = run_settings_of(read_config_reading_from_text("/add-on/config.ini", text));
  EXPECT_EQ(settings.bound, c.bound);
  EXPECT_EQ(!settings.bound_note.empty(), c.noted) << settings.bound_note;
  if (c.noted) {
    EXPECT_EQ(settings.bound_note, std::string("(max_run_seconds = ") + c.setting +
                                       " in config.ini is not a whole number of seconds, so 10 minutes are used; "
                                       "write the number alone, for example max_run_seconds = 600.)");
  }
  EXPECT_EQ(settings.reading.config.authorization, "lmb_settings_test");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RunBound,
    ::testing::Values(BoundCase{"default", nullptr, nullptr, milliseconds(600000), false},
                      BoundCase{"setting", nullptr, "30", milliseconds(30000), false},
                      BoundCase{"variable_over_setting", "2", "30", milliseconds(2000), false},
                      BoundCase{"variable_fraction", "0.25", nullptr, milliseconds(250), false},
                      BoundCase{"variable_fraction_one_digit", "1.5", nullptr, milliseconds(1500), false},
                      BoundCase{"variable_fraction_no_whole", ".5", nullptr, milliseconds(500), false},
                      // What is not a positive number of seconds with at most
                      // three decimals leaves the setting in force.
                      BoundCase{"variable_zero", "0", "30", milliseconds(30000), false},
                      BoundCase{"variable_zero_fraction", "0.000", "30", milliseconds(30000), false},
                      BoundCase{"variable_four_decimals", "0.2500", "30", milliseconds(30000), false},
                      BoundCase{"variable_empty", "", "30", milliseconds(30000), false},
                      BoundCase{"variable_point_alone", ".", "30", milliseconds(30000), false},
                      BoundCase{"variable_words", "2 seconds", "30", milliseconds(30000), false},
                      BoundCase{"variable_negative", "-1", "30", milliseconds(30000), false},
                      // The reader's setting stays whole seconds, as README says.
                      BoundCase{"setting_fraction", nullptr, "0.5", milliseconds(600000), true},
                      BoundCase{"setting_words", nullptr, "30 seconds", milliseconds(600000), true},
                      BoundCase{"setting_words_under_variable", "2", "10m", milliseconds(2000), true}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(RunBoundWords, AFractionCountsAsAWholeSecond) {
  EXPECT_EQ(whole_seconds(milliseconds(1)), 1);
  EXPECT_EQ(whole_seconds(milliseconds(999)), 1);
  EXPECT_EQ(whole_seconds(milliseconds(1000)), 1);
  EXPECT_EQ(whole_seconds(milliseconds(1001)), 2);
  EXPECT_EQ(whole_seconds(milliseconds(600000)), 600);
}

// A run that waited reads config.ini again only when a candidate changed:
// the file's identity is looked at, not its bytes.
TEST(RunSettingsCurrent, ReadAgainOnlyWhenTheFileChanged) {
  testing::ScopedEnvironment environment;
  environment.unset("LUMBRA_SYNC_MAX_RUN");
  std::string pattern = ::testing::TempDir() + "/settings-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const RunFiles files{pattern};
  testing::write_file(files.config(), "authorization = lmb_settings_test\nmax_run_seconds = 30\n");
  RunSettings read = read_run_settings(files);
  ASSERT_EQ(read.bound, milliseconds(30000));
  // Unchanged: the very settings handed in come back.
  read.bound_note = "kept as handed in";
  EXPECT_EQ(current_run_settings(files, read).bound_note, "kept as handed in");
  // Rewritten with as many bytes, a moment later (the time set, not waited
  // for: the file system's clock may not tick between two writes): read again.
  const auto then = std::filesystem::last_write_time(files.config());
  testing::write_file(files.config(), "authorization = lmb_settings_test\nmax_run_seconds = 40\n");
  std::filesystem::last_write_time(files.config(), then + std::chrono::seconds(2));
  const RunSettings again = current_run_settings(files, read);
  EXPECT_EQ(again.bound, milliseconds(40000));
  EXPECT_TRUE(again.bound_note.empty());
  std::filesystem::remove_all(files.dir);
}

}  // namespace
}  // namespace lumbra::companion
