// The bookmark scan in runs that are read again: the first reading gives the
// rows of the plain scan in its order, with its runs; a run read again gives
// the same rows or fails as changed, whatever changed inside it; what the
// scan passes over is counted in the same pass as an SQL query of the test
// counts it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"
#include "support/kobo_record_printer.h"

namespace lumbra {
namespace {

using testing::FixtureConnection;
using testing::KoboFixture;

struct FirstReading {
  std::vector<KoboBookmark> rows;
  std::vector<KoboDatabase::BookmarkRun> runs;
};

FirstReading read_first(KoboDatabase& database, PassedOverCensus* census = nullptr) {
  FirstReading reading;
  const Status read = database.visit_bookmarks_in_runs(
      [&](const KoboBookmarkView& row, std::uint64_t) { reading.rows.push_back(to_record(row)); }, &reading.runs,
      census);
  EXPECT_TRUE(read) << read.error();
  return reading;
}

Result<std::vector<KoboBookmark>> read_again(KoboDatabase& database, const FirstReading& first, std::size_t run) {
  std::vector<KoboBookmark> rows;
  Status read = database.revisit_bookmark_run(first.runs, run,
                                              [&](const KoboBookmarkView& row) { rows.push_back(to_record(row)); });
  if (!read) return fail(std::move(read.error()));
  return rows;
}

class BookmarkRuns : public ::testing::Test {
 protected:
  void SetUp() override { library_ = fixture_.add_library({.books = 100, .bookmarks = 1500, .seed = 7}); }

  KoboFixture fixture_;
  testing::GeneratedLibrary library_;
};

TEST_F(BookmarkRuns, TheFirstReadingIsThePlainScanInItsOrder) {
  auto database = KoboDatabase::open(fixture_.path());
  ASSERT_TRUE(database) << database.error();
  const FirstReading first = read_first(*database);
  const auto plain = database->scan_bookmarks();
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(first.rows, *plain);
  EXPECT_EQ(first.rows, library_.bookmarks);

  const std::size_t size = KoboDatabase::kRunRows;
  ASSERT_EQ(first.runs.size(), (first.rows.size() + size - 1) / size);
  std::vector<KoboBookmark> again;
  for (std::size_t run = 0; run < first.runs.size(); ++run) {
    EXPECT_EQ(first.runs[run].rows, run + 1 < first.runs.size() ? size : first.rows.size() % size) << run;
    const auto rows = read_again(*database, first, run);
    ASSERT_TRUE(rows) << rows.error();
    again.insert(again.end(), rows->begin(), rows->end());
  }
  EXPECT_EQ(again, first.rows);
  // Read again from its first run: the same rows once more.
  const auto first_run = read_again(*database, first, 0);
  ASSERT_TRUE(first_run);
  EXPECT_EQ(first_run->front(), first.rows.front());
}

struct Change {
  const char* name;
  std::string statement;  ///< run on the row at `at`
  std::size_t at;         ///< index of the highlight it concerns
};

TEST_F(BookmarkRuns, ARunWhoseRowsChangedFailsAndTheOthersDoNot) {
  const std::size_t middle = KoboDatabase::kRunRows * 2 - 1;  // the last of the second run
  const std::size_t last = library_.bookmarks.size() - 1;   // inside the last run
  const auto id = [&](std::size_t at) { return "'" + library_.bookmarks[at].kobo_bookmark_id + "'"; };
  const std::vector<Change> changes = {
      {"a text changed in place",
       "UPDATE Bookmark SET Text = CASE WHEN substr(Text, 1, 1) = 'X' THEN 'Y' ELSE 'X' END || substr(Text, 2) "
       "WHERE BookmarkID = " + id(middle),
       middle},
      {"a longer text", "UPDATE Bookmark SET Text = Text || '!' WHERE BookmarkID = " + id(last), last},
      {"a note added", "UPDATE Bookmark SET Annotation = 'New note' WHERE BookmarkID = " + id(middle), middle},
      {"a chapter progress", "UPDATE Bookmark SET ChapterProgress = 0.123 WHERE BookmarkID = " + id(middle), middle},
      {"a highlight deleted on the e-reader", "UPDATE Bookmark SET Hidden = 'true' WHERE BookmarkID = " + id(middle),
       middle},
      {"a text that no longer reads", "UPDATE Bookmark SET Text = CAST(X'C328' AS TEXT) WHERE BookmarkID = " + id(last),
       last},
      // A row the scan passed over, next before the highlight, shown again.
      {"a highlight added inside the run",
       "UPDATE Bookmark SET Hidden = 'false', Text = 'Shown again', DateModified = NULL WHERE rowid = (SELECT "
       "max(rowid) FROM Bookmark WHERE Hidden IS NOT 'false' AND rowid < (SELECT rowid FROM Bookmark WHERE "
       "BookmarkID = " + id(middle) + "))",
       middle},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    KoboFixture fixture;
    fixture.add_library({.books = 100, .bookmarks = 1500, .seed = 7});
    auto database = KoboDatabase::open(fixture.path());
    ASSERT_TRUE(database);
    const FirstReading first = read_first(*database);
    fixture.exec(change.statement);
    const std::size_t changed_run = change.at / KoboDatabase::kRunRows;
    for (std::size_t run = 0; run < first.runs.size(); ++run) {
      const auto rows = read_again(*database, first, run);
      if (run == changed_run) {
        ASSERT_FALSE(rows) << run;
        EXPECT_EQ(rows.error(), KoboDatabase::kBookmarksChangedMessage);
        EXPECT_EQ(database->last_fault().kind, KoboDatabase::ScanFault::Kind::Changed);
      } else {
        EXPECT_TRUE(rows) << run << ": " << rows.error();
      }
    }
  }
}

TEST_F(BookmarkRuns, WhatTheScanPassesOverIsCountedInTheSamePass) {
  auto database = KoboDatabase::open(fixture_.path());
  ASSERT_TRUE(database);
  PassedOverCensus census;
  const FirstReading first = read_first(*database, &census);
  // The rows are those of the scan without counting.
  auto plain = database->scan_bookmarks();
  ASSERT_TRUE(plain);
  EXPECT_EQ(first.rows, *plain);

  // The same counts made by the test's own statement.
  using Counts = std::array<std::int64_t, 4>;  // hidden, no text, before 2000, read
  std::map<std::string, Counts> expected;
  FixtureConnection connection = fixture_.connect();
  sqlite3_stmt* row = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(connection.get(),
                               "SELECT VolumeID, CASE WHEN Hidden IS NOT 'false' THEN 0 "
                               "WHEN Text IS NULL OR Text = '' THEN 1 "
                               "WHEN DateModified IS NOT NULL AND DateModified <= '2000-01-01T00:00:00.000' THEN 2 "
                               "ELSE 3 END FROM Bookmark",
                               -1, &row, nullptr),
            SQLITE_OK);
  while (sqlite3_step(row) == SQLITE_ROW) {
    const auto* volume = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    ++expected[volume == nullptr ? "" : volume][static_cast<std::size_t>(sqlite3_column_int(row, 1))];
  }
  sqlite3_finalize(row);

  std::map<std::string, Counts> counted;
  std::string previous;
  census.for_each_sorted([&](const PassedOverCensus::Book& book) {
    EXPECT_LT(previous, std::string(book.content_id));
    previous = std::string(book.content_id);
    counted[previous] = {book.counts[0], book.counts[1], book.counts[2], book.scanned};
  });
  EXPECT_EQ(counted, expected);
  // Every cause is there to be counted.
  Counts totals{};
  for (const auto& [volume, counts] : expected) {
    for (std::size_t cause = 0; cause < totals.size(); ++cause) totals[cause] += counts[cause];
  }
  for (const std::int64_t total : totals) EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace lumbra
