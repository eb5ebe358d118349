// Which run the log and the previous log hold after a series of runs: the
// previous log keeps the last run that went well while later runs fail.

#include "companion/disk/run_log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/kobo_fixture.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

enum class Ends { Well, Badly, AtTheBound, CutOff };

struct Series {
  const char* label;
  std::vector<Ends> runs;   // run i is named by "run: i+1"
  std::int64_t log;         // the run the log holds
  std::int64_t previous;    // and the previous log; 0: none
};

class LogSeries : public ::testing::TestWithParam<Series> {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/run-log-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    files_ = RunFiles{pattern};
  }
  void TearDown() override { fs::remove_all(files_.dir); }

  void run(std::int64_t number, Ends ends) const {
    LogHeader header;
    header.command = "sync";
    header.started = "2027-01-02 10:00:00";
    header.run = number;
    ASSERT_TRUE(begin_log(files_, header));
    if (ends == Ends::CutOff) {
      // Gone without its result, and marked so at the next tap.
      ASSERT_TRUE(mark_cut_off(files_, header, {"cut off"}));
      return;
    }
    header.finished = "2027-01-02 10:00:01";
    header.exit_status = ends == Ends::Well ? "0" : ends == Ends::Badly ? "1" : "none";
    if (ends == Ends::AtTheBound) header.stopped_after = 600;
    ASSERT_TRUE(finish_log(files_, header, "output of run " + std::to_string(number) + "\n"));
  }

  std::int64_t run_in(const std::string& path) const {
    const auto header = read_log_header(path);
    return header && header->run ? *header->run : 0;
  }

  RunFiles files_;
};

TEST_P(LogSeries, ThePreviousLogKeepsTheLastRunThatWentWell) {
  const Series& series = GetParam();
  for (std::size_t i = 0; i < series.runs.size(); ++i) run(static_cast<std::int64_t>(i + 1), series.runs[i]);
  EXPECT_EQ(run_in(files_.log()), series.log);
  EXPECT_EQ(run_in(files_.previous_log()), series.previous);
}

using enum Ends;

INSTANTIATE_TEST_SUITE_P(
    Runs, LogSeries,
    ::testing::Values(Series{"one", {Well}, 1, 0}, Series{"well_then_well", {Well, Well}, 2, 1},
                      Series{"well_then_badly", {Well, Badly}, 2, 1},
                      Series{"well_then_badly_twice", {Well, Badly, Badly}, 3, 1},
                      Series{"well_then_badly_three_times", {Well, Badly, Badly, Badly}, 4, 1},
                      Series{"well_badly_well", {Well, Badly, Well}, 3, 1},
                      Series{"well_badly_well_badly", {Well, Badly, Well, Badly}, 4, 3},
                      Series{"well_then_the_bound_twice", {Well, AtTheBound, AtTheBound}, 3, 1},
                      // Without a run that went well, each failure keeps the one before.
                      Series{"badly_twice", {Badly, Badly}, 2, 1},
                      // A run cut off is news to keep, like any other log.
                      Series{"well_cut_off_badly", {Well, CutOff, Badly}, 3, 2},
                      Series{"well_badly_cut_off", {Well, Badly, CutOff}, 3, 1}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace lumbra::companion
