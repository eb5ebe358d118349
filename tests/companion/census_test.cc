// Highlights left out of a sync, counted by cause on a fixture library with
// known numbers of deleted, empty and early-dated bookmarks.

#include "kobo_db/book_rows.h"
#include "kobo_db/bookmark_census.h"
#include "kobo_db/unreadable_row.h"

#include <gtest/gtest.h>

#include "kobo_db/kobo_database.h"
#include "support/case_names.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

using testing::KoboFixture;

// Checks that each bookmark in a library is counted once, either as sent or under a single cause
// for leaving it out. The first tests share eight bookmarks in two books, count them with
// count_bookmarks under different sending settings, and compare the file's bytes before and after
// reading. A second group builds a library with one dated highlight per case and holds the census
// against KoboDatabase::scan_bookmarks, so that the two cannot drift apart over the date bound.
// The last tests cover a missing database and find_unreadable_row, which names the row whose text
// cannot be read.
class BookmarkCensusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Column values are SQL literals, so text carries its own single quotes inside the C++ string,
    // while numbers and NULL stand bare.
    fixture.add_book({{"ContentID", "'finished'"}, {"Title", "'Finished'"}, {"___PercentRead", "100"},
                      {"ReadStatus", "2"}});
    fixture.add_book({{"ContentID", "'reading'"}, {"Title", "'Reading'"}, {"___PercentRead", "40"},
                      {"ReadStatus", "1"}});
    // Quotes the two ids only. Text, date and hidden arrive as finished SQL literals, which lets
    // r3 pass a real NULL beside r2's empty string.
    const auto mark = [&](const char* id, const char* volume, const char* text, const char* modified,
                          const char* hidden) {
      fixture.add_bookmark({{"BookmarkID", std::string("'") + id + "'"},
                            {"VolumeID", std::string("'") + volume + "'"},
                            {"Text", text},
                            {"DateModified", modified},
                            {"Hidden", hidden}});
    };
    mark("f1", "finished", "'a'", "'2024-01-01T00:00:00.000'", "'false'");
    mark("f2", "finished", "'b'", "'2024-01-01T00:00:00.000'", "'true'");  // deleted
    mark("r1", "reading", "'c'", "'2024-01-01T00:00:00.000'", "'false'");
    mark("r2", "reading", "''", "'2024-01-01T00:00:00.000'", "'false'");              // page mark
    mark("r3", "reading", "NULL", "'2024-01-01T00:00:00.000'", "'false'");            // page mark
    mark("r4", "reading", "'d'", "'1999-12-31T23:59:59.000'", "'false'");             // dated before 2000
    mark("r5", "reading", "'e'", "'2000-01-01T00:00:00.000'", "'false'");             // the bound itself
    // Fits three causes at once: hidden, without text and dated 1999. It may add to Deleted alone,
    // or the counts would exceed the eight rows.
    mark("r6", "reading", "''", "'1999-01-01'", "'true'");                            // deleted first
  }

  KoboFixture fixture;
};

TEST_F(BookmarkCensusTest, CountsEachRowUnderItsFirstCause) {
  auto census = count_bookmarks(fixture.path(), BookmarkSending::All);
  ASSERT_TRUE(census.has_value()) << census.error();
  // f1 and r1 remain. With two rows under each of three causes, 2 + 2 + 2 + 2 accounts for all
  // eight bookmarks.
  EXPECT_EQ(census->sent, 2);
  const auto cause = [](LeftOutCause c) { return static_cast<std::size_t>(c); };
  EXPECT_EQ(census->left_out[cause(LeftOutCause::Deleted)], 2);
  EXPECT_EQ(census->left_out[cause(LeftOutCause::PageMark)], 2);
  EXPECT_EQ(census->left_out[cause(LeftOutCause::DatedBefore2000)], 2);
  EXPECT_EQ(census->left_out[cause(LeftOutCause::NotSentBySetting)], 0);
  // Counts per book are keyed by VolumeID: r2 and r3 are the page marks of 'reading'. Of the two
  // deleted rows, f2 counts for 'finished' and r6 for 'reading'.
  EXPECT_EQ(census->left_out_by_book.at("reading")[cause(LeftOutCause::PageMark)], 2);
  EXPECT_EQ(census->left_out_by_book.at("finished")[cause(LeftOutCause::Deleted)], 1);
}

TEST_F(BookmarkCensusTest, CountsWhatTheSettingHoldsBack) {
  const auto cause = static_cast<std::size_t>(LeftOutCause::NotSentBySetting);
  auto never = count_bookmarks(fixture.path(), BookmarkSending::None);
  ASSERT_TRUE(never.has_value());
  EXPECT_EQ(never->sent, 0);
  // Only f1 and r1 would otherwise go. The six rows with a cause of their own keep it, so the
  // figure is 2 and not 8.
  EXPECT_EQ(never->left_out[cause], 2);
  auto finished = count_bookmarks(fixture.path(), BookmarkSending::FinishedBooksOnly);
  ASSERT_TRUE(finished.has_value());
  // f1 goes, as its book has ReadStatus 2 and is 100 percent read; r1, in the book at 40 percent,
  // is the one held back.
  EXPECT_EQ(finished->sent, 1);
  EXPECT_EQ(finished->left_out[cause], 1);
  EXPECT_EQ(finished->left_out_by_book.at("reading")[cause], 1);
}

TEST_F(BookmarkCensusTest, LeavesTheFileUnchanged) {
  const std::string before = testing::read_file_bytes(fixture.path());
  // Both readers must succeed before the bytes are compared: one that failed early would leave the
  // file equal and prove nothing.
  ASSERT_TRUE(count_bookmarks(fixture.path(), BookmarkSending::All).has_value());
  ASSERT_TRUE(read_book_rows(fixture.path()).has_value());
  EXPECT_EQ(testing::read_file_bytes(fixture.path()), before);
}

// One visible highlight with text and the DateModified of the case: the census
// calls it sent exactly when the tool's own scan returns it, and "dated before
// 2000" only for a date that is present and not after the bound.
struct DatedCase {
  const char* label;
  const char* date_modified;  // SQL literal
  // False also fixes the cause: the row must then be counted under DatedBefore2000.
  bool sent;
};

class CensusDates : public ::testing::TestWithParam<DatedCase> {};

TEST_P(CensusDates, AgreesWithTheToolsScan) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'vol'"}, {"Title", "'Volume'"}});
  fixture.add_bookmark({{"BookmarkID", "'mark'"}, {"VolumeID", "'vol'"}, {"Text", "'words'"},
                        {"Hidden", "'false'"}, {"DateModified", GetParam().date_modified}});
  auto census = count_bookmarks(fixture.path(), BookmarkSending::All);
  ASSERT_TRUE(census.has_value()) << census.error();
  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database.has_value()) << database.error();
  auto scanned = database->scan_bookmarks();
  ASSERT_TRUE(scanned.has_value()) << scanned.error();

  const std::int64_t expected_sent = GetParam().sent ? 1 : 0;
  EXPECT_EQ(census->sent, expected_sent);
  EXPECT_EQ(static_cast<std::int64_t>(scanned->size()), census->sent);
  EXPECT_EQ(census->left_out[static_cast<std::size_t>(LeftOutCause::DatedBefore2000)], 1 - expected_sent);
  // The total shows that no other cause took the row: 1 - 1 = 0 for a sent highlight, 1 - 0 = 1
  // for one left out, the same as the date's own count.
  EXPECT_EQ(census->left_out_total(), 1 - expected_sent);
}

// Dates are compared as text with 2000-01-01T00:00:00.000, and only a greater one is sent.
// '2000-01-01' is a prefix of the bound and so sorts before it, as does the empty text; 20240101
// wins at its third character, 2 against 0, and 1999 loses at its first. NULL has no order in SQL,
// so a plain comparison alone would drop a row that must be sent.
INSTANTIATE_TEST_SUITE_P(
    DateModified, CensusDates,
    ::testing::Values(DatedCase{"no date (newer firmware)", "NULL", true},
                      DatedCase{"firmware form with Z", "'2024-11-18T17:43:44Z'", true},
                      DatedCase{"just after the bound", "'2000-01-01T00:00:00.001'", true},
                      DatedCase{"the bound itself", "'2000-01-01T00:00:00.000'", false},
                      DatedCase{"before 2000", "'1999-12-31T23:59:59.999'", false},
                      DatedCase{"date only on the bound day", "'2000-01-01'", false},
                      DatedCase{"empty text", "''", false},
                      DatedCase{"a number, compared as text", "20240101", true},
                      DatedCase{"a year number before the bound", "1999", false}),
    test_names::NameByText<&DatedCase::label>{});

// SQLite can create an empty database when it opens a missing path, so the test also checks that
// no file has appeared.
TEST(BookmarkCensus, MissingDatabaseFailsWithoutCreatingIt) {
  const std::string path = ::testing::TempDir() + "/no-such-library.sqlite";
  auto census = count_bookmarks(path, BookmarkSending::All);
  ASSERT_FALSE(census.has_value());
  EXPECT_TRUE(census.error().starts_with("Failed to open " + path + ": ")) << census.error();
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The bad title's bytes are 42 61 DF: "Ba", then a byte that opens a two-byte UTF-8 sequence which
// the text ends without completing. The cast stores them as text, not as a blob.
TEST(UnreadableRow, NamesTheBookTheScanStopsAt) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'good'"}, {"Title", "'Good'"}});
  fixture.add_book({{"ContentID", "'bad'"}, {"Title", "CAST(X'4261DF' AS TEXT)"}});
  auto row = find_unreadable_row(fixture.path(), false);
  ASSERT_TRUE(row.has_value()) << row.error();
  // Two layers: the outer value says that the search itself worked, the inner one that it found a
  // row.
  ASSERT_TRUE(row->has_value());
  EXPECT_EQ((*row)->content_id, "bad");
  auto books = read_book_rows(fixture.path());
  ASSERT_TRUE(books.has_value());
  // EF BF BD is U+FFFD, the replacement character, in place of the lone DF. The book is still
  // returned, so one bad title does not cost the whole read.
  EXPECT_EQ(books->at("bad").title, "Ba\xEF\xBF\xBD");  // as far as it can be read
}

// X'00FF' stays a blob even in a text column. The other highlight is readable, so the search has
// to pass over it and name 'blob' together with the volume it belongs to.
TEST(UnreadableRow, NamesTheBookOfABlobHighlight) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'vol'"}, {"Title", "'Volume'"}});
  fixture.add_bookmark({{"BookmarkID", "'ok'"}, {"VolumeID", "'vol'"}});
  fixture.add_bookmark({{"BookmarkID", "'blob'"}, {"VolumeID", "'vol'"}, {"Text", "X'00FF'"}});
  auto row = find_unreadable_row(fixture.path(), true);
  ASSERT_TRUE(row.has_value()) << row.error();
  ASSERT_TRUE(row->has_value());
  EXPECT_EQ((*row)->content_id, "vol");
  EXPECT_EQ((*row)->bookmark_id, "blob");
}

}  // namespace
}  // namespace lumbra
