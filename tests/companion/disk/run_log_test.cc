// Which run the log and the previous log hold after a series of runs: the
// previous log keeps the run before, except that runs failing alike one after
// another leave the last run that went well there.

#include "companion/disk/run_log.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "companion/disk/durable_file.h"
#include "companion/disk/unlogged_result.h"
#include "companion/small_storage.h"
#include "support/kobo_fixture.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

enum class Ends { Well, Badly, OtherwiseBadly, AtTheBound, CutOff };

struct Series {
  const char* label;
  std::vector<Ends> runs;   // run i is named by "run: i+1"
  std::int64_t log;         // the run the log holds
  std::int64_t previous;    // and the previous log; 0: none
};

// The add-on folder of a test's runs, a folder of its own removed with the
// test however it ends.
class LogFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/run-log-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    files_ = RunFiles{pattern};
  }
  void TearDown() override { fs::remove_all(files_.dir); }

  RunFiles files_;
};

class LogSeries : public LogFolder, public ::testing::WithParamInterface<Series> {
 protected:
  void run(std::int64_t number, Ends ends) const {
    LogHeader header;
    header.command = "sync";
    header.started = "2027-01-02 10:00:00";
    header.run = number;
    auto begun = begin_log(files_, header);
    ASSERT_TRUE(begun);
    if (ends == Ends::CutOff) {
      // Gone without its result, and marked so at the next tap.
      ASSERT_TRUE(mark_cut_off(files_, header, {"cut off"}));
      return;
    }
    header.finished = "2027-01-02 10:00:01";
    header.exit_status = ends == Ends::Well ? "0" : ends == Ends::AtTheBound ? "none" : "1";
    header.summary = {ends == Ends::Well             ? "Lumbra sync done."
                      : ends == Ends::Badly          ? "Lumbra sync: the server could not be reached."
                      : ends == Ends::OtherwiseBadly ? "Lumbra sync: the server had a problem (500)."
                                                     : "Lumbra sync: no result within the run's time limit."};
    if (ends == Ends::AtTheBound) header.stopped_after = 600;
    ASSERT_TRUE(finish_log(files_, header, "output of run " + std::to_string(number) + "\n"));
    finish_rotation(files_, *begun, header);
  }

  std::int64_t run_in(const std::string& path) const {
    const auto header = read_log_header(path);
    return header && header->run ? *header->run : 0;
  }
};

TEST_P(LogSeries, ThePreviousLogKeepsTheRunBeforeUnlessRunsFailAlike) {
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
                      // A run that ends otherwise keeps the failure before it, as any run before.
                      Series{"well_badly_well", {Well, Badly, Well}, 3, 2},
                      Series{"well_badly_otherwise", {Well, Badly, OtherwiseBadly}, 3, 2},
                      Series{"well_badly_badly_otherwise", {Well, Badly, Badly, OtherwiseBadly}, 4, 3},
                      Series{"well_badly_well_badly", {Well, Badly, Well, Badly}, 4, 3},
                      Series{"well_then_the_bound_twice", {Well, AtTheBound, AtTheBound}, 3, 1},
                      // Without a run that went well, each failure keeps the one before.
                      Series{"badly_twice", {Badly, Badly}, 2, 1},
                      // A run cut off is news to keep, like any other log; one
                      // cut off while a failure waited leaves the previous as it was.
                      Series{"well_cut_off_badly", {Well, CutOff, Badly}, 3, 2},
                      Series{"well_badly_cut_off", {Well, Badly, CutOff}, 3, 1}),
    [](const auto& row) { return std::string(row.param.label); });

using RunName = LogFolder;
using BeginLog = LogFolder;
using UnloggedResult = LogFolder;

// Two runs in one second: the second is named one past the first, so what
// follows a log (the notes of automatic runs) is never taken for another's.
TEST_F(RunName, NeverTheNameOfTheLogBefore) {
  constexpr std::int64_t kNow = 1798880400;
  EXPECT_EQ(new_run_name(read_log_header(files_.log()), kNow), kNow) << "no log yet";
  const auto log_of = [&](std::int64_t run) {
    LogHeader header;
    header.command = "sync";
    header.started = "2027-01-02 10:00:00";
    header.run = run;
    header.exit_status = "0";
    ASSERT_TRUE(finish_log(files_, header, ""));
  };
  const std::pair<std::int64_t, std::int64_t> rows[] = {
      {kNow - 1, kNow},      // an earlier second
      {kNow, kNow + 1},      // the same second
      {kNow + 5, kNow + 6},  // names already ahead
      {kNow + 3600, kNow},   // a clock that was an hour ahead is not followed
  };
  for (const auto& [last, named] : rows) {
    log_of(last);
    EXPECT_EQ(new_run_name(read_log_header(files_.log()), kNow), named) << "after a log named " << last;
  }
}

// The previous log and the new log's first lines go into place together:
// the last log renamed, not copied, and one sync of their folder.
TEST_F(BeginLog, KeepsThePreviousLogByItsNameWithOneSyncOfTheFolder) {
  LogHeader header;
  header.command = "sync";
  header.started = "2027-01-02 10:00:00";
  header.run = 1;
  header.exit_status = "0";
  const std::string old = header_text(header) + "output of run 1\n";
  ASSERT_TRUE(write_whole(files_.log(), old));
  header.run = 2;
  header.exit_status.reset();
  struct stat last {};
  ASSERT_EQ(::stat(files_.log().c_str(), &last), 0);
  const std::size_t before = folder_syncs_made();
  ASSERT_TRUE(begin_log(files_, header, read_last_log(files_)));
  EXPECT_EQ(folder_syncs_made() - before, 1u);
  EXPECT_EQ(testing::read_file_bytes(files_.previous_log()), old);
  struct stat previous {};
  ASSERT_EQ(::stat(files_.previous_log().c_str(), &previous), 0);
  EXPECT_EQ(previous.st_ino, last.st_ino) << "the last log itself, not a copy";
  EXPECT_EQ(testing::read_file_bytes(files_.log()), header_text(header));
}

// The log refused at a run's end, the storage full: its result still goes
// into the room its file got when the log began. On a small tmpfs of the
// test's own (small_storage.h), as a real device's full storage.
TEST_F(UnloggedResult, AFullStorageStillTakesIt) {
  const std::string head = "Lumbra sync done: 40 highlights and 12 books applied. " + std::string(300, 'x');
  const auto outcome = SmallStorage::run(files_.dir, 256, [&] {
    LogHeader header;
    header.command = "sync";
    header.started = "2027-01-02 10:00:00";
    header.run = 1798880400;
    if (!begin_log(files_, header)) return std::string("no log begun");
    if (!SmallStorage::fill(files_.dir, 0)) return std::string("not filled");
    if (write_whole(files_.dir + "/more", "x")) return std::string("the storage still takes a new file");
    keep_unlogged_result(files_, {*header.run, head});
    const auto kept = read_unlogged_result(files_);
    return kept ? std::to_string(kept->run) + " " + kept->head : std::string("nothing kept");
  });
  if (!outcome.text) GTEST_SKIP() << "no small storage of the test's own: " << outcome.refused;
  EXPECT_EQ(*outcome.text, "1798880400 " + head);
}

TEST_F(UnloggedResult, BelongsToItsRunAndNeedsAResult) {
  EXPECT_FALSE(read_unlogged_result(files_));
  make_room_for_result(files_, 7);
  EXPECT_FALSE(read_unlogged_result(files_)) << "room is no result";
  keep_unlogged_result(files_, {7, "Lumbra ping OK.\nsecond line"});
  const auto kept = read_unlogged_result(files_);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->run, 7);
  EXPECT_EQ(kept->head, "Lumbra ping OK. second line");
  // A later run's room replaces it whole.
  make_room_for_result(files_, 8);
  EXPECT_FALSE(read_unlogged_result(files_));
}

}  // namespace
}  // namespace lumbra::companion
