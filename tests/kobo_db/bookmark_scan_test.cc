// The bookmark scan: which rows are visible highlights, and what they read as.

#include <gtest/gtest.h>

#include <ostream>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"
#include "support/kobo_record_printer.h"

namespace lumbra {
namespace {

using testing::ColumnValues;
using testing::KoboFixture;

// Opens the database anew on every call and closes it on return, so a test can add rows between
// two calls and scan again. A failure to open is passed on as the error of the scan, which lets
// callers check a single result.
Result<std::vector<KoboBookmark>> scan_bookmarks_of(const KoboFixture& fixture) {
  auto database = KoboDatabase::open(fixture.path());
  if (!database) return fail(database.error());
  return database->scan_bookmarks();
}

struct FilterCase {
  const char* name;
  // Column names with SQL expressions that replace the fixture's defaults. An empty list stores
  // the default row, which is a visible highlight.
  ColumnValues stored;
  bool selected;
};

// Hidden is compared exactly: NULL, 0 and 'False' all drop the row, so it is not a test for truth.
// DateModified may be NULL, but a date present must sort after '2000-01-01T00:00:00.000' as text,
// and the bound itself is excluded: .000 is dropped and .001 kept. Text must be neither NULL nor
// empty, while a single blank is enough. The conditions are combined, so a row without a date
// still needs visible text.
const FilterCase kFilterCases[] = {
    {"VisibleHighlight", {}, true},
    {"HiddenTrue", {{"Hidden", "'true'"}}, false},
    {"HiddenOtherText", {{"Hidden", "'False'"}}, false},
    {"HiddenNull", {{"Hidden", "NULL"}}, false},
    {"HiddenZero", {{"Hidden", "0"}}, false},
    {"NeverModified", {{"DateModified", "NULL"}}, true},  // most highlights of newer firmware
    {"NeverModifiedButHidden", {{"DateModified", "NULL"}, {"Hidden", "'true'"}}, false},
    {"NeverModifiedWithoutText", {{"DateModified", "NULL"}, {"Text", "NULL"}}, false},
    {"ModifiedBeforeTheBound", {{"DateModified", "'1999-12-31T23:59:59.000'"}}, false},
    {"ModifiedAtTheBound", {{"DateModified", "'2000-01-01T00:00:00.000'"}}, false},
    {"ModifiedJustAfterTheBound", {{"DateModified", "'2000-01-01T00:00:00.001'"}}, true},
    {"ModifiedWithZone", {{"DateModified", "'2000-01-01T00:00:00Z'"}}, true},  // 'Z' sorts after '.'
    {"TextNull", {{"Text", "NULL"}, {"Type", "'dogear'"}}, false},
    {"TextEmpty", {{"Text", "''"}}, false},
    {"TextBlank", {{"Text", "' '"}}, true},
};

// Without this gtest would print the struct as raw bytes. It must stay in the namespace of
// FilterCase to be found.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class BookmarkFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BookmarkFilterTest, OnlyVisibleNonEmptyHighlightsNotDatedBefore2000AreSelected) {
  const FilterCase& c = GetParam();
  KoboFixture fixture;
  // This row is expected in every case, so a scan that returns nothing cannot pass for a working
  // filter.
  fixture.add_bookmark({{"BookmarkID", "'control'"}});
  ColumnValues values = c.stored;
  // Added to a copy, since the parameter is const. No case may set BookmarkID itself, or the
  // column would be given twice.
  values.emplace_back("BookmarkID", "'case'");
  fixture.add_bookmark(values);

  auto bookmarks = scan_bookmarks_of(fixture);
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  std::vector<std::string> ids;
  for (const auto& bookmark : *bookmarks) ids.push_back(bookmark.kobo_bookmark_id);
  const std::vector<std::string> expected =
      c.selected ? std::vector<std::string>{"control", "case"} : std::vector<std::string>{"control"};
  EXPECT_EQ(ids, expected);
}

INSTANTIATE_TEST_SUITE_P(Filters, BookmarkFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& tested) { return tested.param.name; });

TEST(BookmarkScan, GeneratedLibraryReadsBackExactly) {
  KoboFixture fixture;
  const auto library = fixture.add_library({.books = 60, .bookmarks = 2000, .seed = 11});
  // Together with the next check this makes sure that the generated rows exercise both sides of
  // the filter: some are dropped, but more than half are kept.
  ASSERT_LT(library.bookmarks.size(), library.bookmark_rows);  // some rows are filtered out
  ASSERT_GT(library.bookmarks.size(), library.bookmark_rows / 2);

  auto bookmarks = scan_bookmarks_of(fixture);
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  ASSERT_EQ(bookmarks->size(), library.bookmarks.size());
  for (std::size_t i = 0; i < bookmarks->size(); ++i) {
    EXPECT_EQ((*bookmarks)[i], library.bookmarks[i]) << "highlight " << i;
  }
}

TEST(BookmarkScan, FieldsAreReadAsStored) {
  KoboFixture fixture;
  fixture.add_bookmark({{"BookmarkID", "'b1'"},
                        {"VolumeID", "'file:///mnt/onboard/Author/Title.kepub.epub'"},
                        {"Text", "'  «Quoted»\npassage '"},
                        {"Annotation", "'note'"},
                        {"ChapterProgress", "1"},
                        {"DateCreated", "'2022-03-08T03:55:38.421'"}});
  // This row and the next reach an absent value by different ways: the annotation is empty here
  // and NULL there, the date NULL here and empty there. The progress is a word here, which reads
  // as absent and does not fail the scan.
  fixture.add_bookmark({{"BookmarkID", "'b2'"}, {"Annotation", "''"}, {"ChapterProgress", "'half'"},
                        {"DateCreated", "NULL"}});
  fixture.add_bookmark({{"BookmarkID", "'b3'"}, {"Annotation", "NULL"}, {"ChapterProgress", "NULL"},
                        {"DateCreated", "''"}});
  auto bookmarks = scan_bookmarks_of(fixture);
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  ASSERT_EQ(bookmarks->size(), 3u);
  const KoboBookmark& first = (*bookmarks)[0];
  EXPECT_EQ(first.kobo_bookmark_id, "b1");
  EXPECT_EQ(first.kobo_content_id, "file:///mnt/onboard/Author/Title.kepub.epub");
  // Leading and trailing blanks, the line feed and the non-ASCII quotes must all survive, so the
  // text may not be trimmed or normalized.
  EXPECT_EQ(first.text, "  «Quoted»\npassage ");
  EXPECT_EQ(first.annotation, "note");
  EXPECT_EQ(first.chapter_progress, 1.0);
  EXPECT_EQ(first.created_at, "2022-03-08T03:55:38.421");
  EXPECT_EQ((*bookmarks)[1].annotation, std::nullopt);
  EXPECT_EQ((*bookmarks)[1].chapter_progress, std::nullopt);
  EXPECT_EQ((*bookmarks)[1].created_at, std::nullopt);
  EXPECT_EQ((*bookmarks)[2].annotation, std::nullopt);
  EXPECT_EQ((*bookmarks)[2].chapter_progress, std::nullopt);
  EXPECT_EQ((*bookmarks)[2].created_at, std::nullopt);
}

TEST(BookmarkScan, BadRowInTheSelectionFailsTheWholeScanButHiddenOnesAreNeverRead) {
  KoboFixture fixture;
  fixture.add_bookmark({{"BookmarkID", "'fine'"}});
  // The blob would fail the scan if it were decoded. The scan succeeds, so the filter has to act
  // before any column of the row is read.
  fixture.add_bookmark({{"BookmarkID", "'hidden-bad'"}, {"Hidden", "'true'"}, {"Text", "X'FF'"}});
  auto only_hidden_bad = scan_bookmarks_of(fixture);
  ASSERT_TRUE(only_hidden_bad) << only_hidden_bad.error();
  EXPECT_EQ(only_hidden_bad->size(), 1u);

  // The bytes spell Hi and a line feed, which would be fine as text. What fails is the storage
  // class: a blob is not accepted even when its bytes are valid UTF-8.
  fixture.add_bookmark({{"BookmarkID", "'visible-bad'"}, {"Text", "X'48690A'"}});
  fixture.add_bookmark({{"BookmarkID", "'after'"}});
  auto bookmarks = scan_bookmarks_of(fixture);
  // The rows before and after the bad one are lost as well; the caller gets the error and no
  // partial list.
  ASSERT_FALSE(bookmarks);
  EXPECT_EQ(bookmarks.error(), "bookmarks row decode failed: Invalid column type Blob at index: 2, name: Text");
}

}  // namespace
}  // namespace lumbra
