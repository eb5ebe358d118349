// Each storage class a stored value can have, read through each column rule
// of the two scans, on a real one-row database whose columns keep whatever
// storage class they are given.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <variant>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

using testing::KoboFixture;
using testing::KoboSchema;

// Picks the table that a case writes to, the scan that is run and the lookup that finds the field
// afterwards.
enum class Scan { books, bookmarks };

// Stands for an empty optional inside Field. Comparing two Fields needs an equality operator for
// each alternative, so this empty type has to define one. As the first alternative it is also what
// a default-constructed Field holds.
struct Absent {
  bool operator==(const Absent&) const = default;
};
/// A field as read: absent, a text, a double or an integer.
using Field = std::variant<Absent, std::string, double, std::int64_t>;

// The outcome of a case: either the scan fails with message, or the column reads as value. Build
// it with gives or fails below, which leave the unused half empty.
struct Expected {
  bool fails = false;
  std::string message;  // complete scan failure text when `fails`
  Field value;
};
Expected gives(Field value) { return {false, "", std::move(value)}; }
Expected fails(std::string message) { return {true, std::move(message), Absent{}}; }

struct RuleCase {
  const char* name;
  // Must match column: a DateCreated exists in both tables and is read into different fields at
  // different indexes.
  Scan scan;
  const char* column;
  const char* stored;         // SQL expression stored in the column
  // Compared with what SQLite itself reports, so that a case cannot silently test another class
  // than it names.
  const char* storage_class;  // typeof() of the stored value
  Expected expected;
};

// Turns an optional of any type among the alternatives of Field into a Field, with an empty
// optional becoming Absent. The type is kept: an optional double gives a double and an optional
// int64 an integer, which the final comparison depends on.
template <typename T>
Field field(const std::optional<T>& value) {
  if (!value) return Absent{};
  return *value;
}

// Maps the database column to the member the scan fills from it. The names differ in places:
// Attribution is read into author and DateCreated into date_added. ContentID is wrapped directly
// because its member is not optional. A column missing from the table makes at() throw, which
// fails the test instead of passing as an absent value; a new column in the cases therefore needs
// an entry here.
Field book_field(const KoboBook& book, const std::string& column) {
  const std::map<std::string, std::function<Field(const KoboBook&)>> fields{
      {"ContentID", [](const KoboBook& b) { return Field(b.kobo_content_id); }},
      {"Title", [](const KoboBook& b) { return field(b.title); }},
      {"Attribution", [](const KoboBook& b) { return field(b.author); }},
      {"ISBN", [](const KoboBook& b) { return field(b.isbn); }},
      {"___PercentRead", [](const KoboBook& b) { return field(b.percent_read); }},
      {"ReadStatus", [](const KoboBook& b) { return field(b.read_status); }},
      {"TimeSpentReading", [](const KoboBook& b) { return field(b.time_spent_reading); }},
      {"DateLastRead", [](const KoboBook& b) { return field(b.date_last_read); }},
      {"DateCreated", [](const KoboBook& b) { return field(b.date_added); }},
  };
  return fields.at(column)(book);
}

// The bookmark counterpart of book_field, with the same throw on an unknown column. VolumeID is
// read into kobo_content_id, the member name books use for ContentID, and DateCreated goes to
// created_at rather than date_added.
Field bookmark_field(const KoboBookmark& bookmark, const std::string& column) {
  const std::map<std::string, std::function<Field(const KoboBookmark&)>> fields{
      {"BookmarkID", [](const KoboBookmark& b) { return Field(b.kobo_bookmark_id); }},
      {"VolumeID", [](const KoboBookmark& b) { return Field(b.kobo_content_id); }},
      {"Text", [](const KoboBookmark& b) { return Field(b.text); }},
      {"Annotation", [](const KoboBookmark& b) { return field(b.annotation); }},
      {"ChapterProgress", [](const KoboBookmark& b) { return field(b.chapter_progress); }},
      {"DateCreated", [](const KoboBookmark& b) { return field(b.created_at); }},
  };
  return fields.at(column)(bookmark);
}

// The cast is what makes these bytes text: SQLite relabels a blob as text without checking the
// encoding, while a bare X'...' would be stored as a blob and meet a different rule.
constexpr const char* kInvalid = "CAST(X'41FF42' AS TEXT)";    // 'A', a stray 0xFF, 'B'
// Differs from kInvalid in the expected message: the sequence starts correctly at index 1 but the
// text ends before its third byte, so it is reported as incomplete, not invalid.
constexpr const char* kTruncated = "CAST(X'41E282' AS TEXT)";  // 'A', then two of the three bytes of '€'

// Required text accepts valid UTF-8 text, including the empty one, and fails on everything else.
// Optional text differs in two points: NULL and '' read as absent. The numeric rules do not fail;
// what they cannot use is absent, even text with broken bytes. The number rule takes integers and
// reals, and 9007199254740993, which is 2^53 + 1, rounds to 9007199254740992 as a double. The
// integer rule takes integers alone, so 2.0 is absent. The index in a message is the column's
// zero-based position in its scan, with Title at 1.
const RuleCase kCases[] = {
    // required text
    {"RequiredNull", Scan::books, "ContentID", "NULL", "null",
     fails("books row decode failed: Invalid column type Null at index: 0, name: ContentID")},
    {"RequiredInteger", Scan::books, "ContentID", "17", "integer",
     fails("books row decode failed: Invalid column type Integer at index: 0, name: ContentID")},
    {"RequiredReal", Scan::books, "ContentID", "1.5", "real",
     fails("books row decode failed: Invalid column type Real at index: 0, name: ContentID")},
    {"RequiredText", Scan::books, "ContentID", "'Ünïcode id'", "text", gives(std::string("Ünïcode id"))},
    {"RequiredEmptyText", Scan::books, "ContentID", "''", "text", gives(std::string())},
    {"RequiredInvalidText", Scan::books, "ContentID", kInvalid, "text",
     fails("books row decode failed: Conversion error from type Text at index: 0, invalid utf-8 sequence of 1 "
           "bytes from index 1")},
    {"RequiredBlob", Scan::books, "ContentID", "X'6869'", "blob",
     fails("books row decode failed: Invalid column type Blob at index: 0, name: ContentID")},
    {"BookmarkIdNull", Scan::bookmarks, "BookmarkID", "NULL", "null",
     fails("bookmarks row decode failed: Invalid column type Null at index: 0, name: BookmarkID")},
    {"VolumeIdNull", Scan::bookmarks, "VolumeID", "NULL", "null",
     fails("bookmarks row decode failed: Invalid column type Null at index: 1, name: VolumeID")},
    {"VolumeIdText", Scan::bookmarks, "VolumeID", "'vol'", "text", gives(std::string("vol"))},
    {"TextBlob", Scan::bookmarks, "Text", "X'6869'", "blob",
     fails("bookmarks row decode failed: Invalid column type Blob at index: 2, name: Text")},
    {"TextInteger", Scan::bookmarks, "Text", "5", "integer",
     fails("bookmarks row decode failed: Invalid column type Integer at index: 2, name: Text")},
    {"TextTruncated", Scan::bookmarks, "Text", kTruncated, "text",
     fails("bookmarks row decode failed: Conversion error from type Text at index: 2, incomplete utf-8 byte "
           "sequence from index 1")},
    {"TextKeptExactly", Scan::bookmarks, "Text", "'  two\nlines  '", "text", gives(std::string("  two\nlines  "))},

    // optional text
    {"OptionalNull", Scan::books, "Title", "NULL", "null", gives(Absent{})},
    {"OptionalInteger", Scan::books, "Title", "45", "integer",
     fails("books row decode failed: Invalid column type Integer at index: 1, name: Title")},
    {"OptionalReal", Scan::books, "Title", "4.5", "real",
     fails("books row decode failed: Invalid column type Real at index: 1, name: Title")},
    {"OptionalText", Scan::books, "Title", "'Der Zauberberg'", "text", gives(std::string("Der Zauberberg"))},
    {"OptionalBlanks", Scan::books, "Title", "'   '", "text", gives(std::string("   "))},
    {"OptionalEmptyText", Scan::books, "Title", "''", "text", gives(Absent{})},
    {"OptionalInvalidText", Scan::books, "Title", kInvalid, "text",
     fails("books row decode failed: Conversion error from type Text at index: 1, invalid utf-8 sequence of 1 "
           "bytes from index 1")},
    {"OptionalTruncatedText", Scan::books, "Title", kTruncated, "text",
     fails("books row decode failed: Conversion error from type Text at index: 1, incomplete utf-8 byte sequence "
           "from index 1")},
    {"OptionalBlob", Scan::books, "Title", "X'6869'", "blob",
     fails("books row decode failed: Invalid column type Blob at index: 1, name: Title")},
    {"AuthorReal", Scan::books, "Attribution", "0.5", "real",
     fails("books row decode failed: Invalid column type Real at index: 2, name: Attribution")},
    {"IsbnInteger", Scan::books, "ISBN", "9780141439518", "integer",
     fails("books row decode failed: Invalid column type Integer at index: 3, name: ISBN")},
    {"IsbnText", Scan::books, "ISBN", "'9780141439518'", "text", gives(std::string("9780141439518"))},
    {"DateLastReadInteger", Scan::books, "DateLastRead", "1614834367", "integer",
     fails("books row decode failed: Invalid column type Integer at index: 7, name: DateLastRead")},
    {"DateCreatedBlob", Scan::books, "DateCreated", "X'00'", "blob",
     fails("books row decode failed: Invalid column type Blob at index: 8, name: DateCreated")},
    {"DateCreatedText", Scan::books, "DateCreated", "'2021-03-04T05:06:07+00:00'", "text",
     gives(std::string("2021-03-04T05:06:07+00:00"))},
    {"AnnotationNull", Scan::bookmarks, "Annotation", "NULL", "null", gives(Absent{})},
    {"AnnotationEmpty", Scan::bookmarks, "Annotation", "''", "text", gives(Absent{})},
    {"AnnotationText", Scan::bookmarks, "Annotation", "'my note'", "text", gives(std::string("my note"))},
    {"AnnotationInteger", Scan::bookmarks, "Annotation", "3", "integer",
     fails("bookmarks row decode failed: Invalid column type Integer at index: 3, name: Annotation")},
    {"BookmarkDateCreatedReal", Scan::bookmarks, "DateCreated", "2022.5", "real",
     fails("bookmarks row decode failed: Invalid column type Real at index: 5, name: DateCreated")},
    {"BookmarkDateCreatedInvalid", Scan::bookmarks, "DateCreated", kInvalid, "text",
     fails("bookmarks row decode failed: Conversion error from type Text at index: 5, invalid utf-8 sequence of 1 "
           "bytes from index 1")},

    // optional number
    {"NumberNull", Scan::books, "___PercentRead", "NULL", "null", gives(Absent{})},
    {"NumberInteger", Scan::books, "___PercentRead", "45", "integer", gives(45.0)},
    {"NumberReal", Scan::books, "___PercentRead", "45.25", "real", gives(45.25)},
    {"NumberText", Scan::books, "___PercentRead", "'45'", "text", gives(Absent{})},
    {"NumberInvalidText", Scan::books, "___PercentRead", kInvalid, "text", gives(Absent{})},
    {"NumberBlob", Scan::books, "___PercentRead", "X'2D'", "blob", gives(Absent{})},
    {"NumberLargeInteger", Scan::books, "___PercentRead", "9007199254740993", "integer", gives(9007199254740992.0)},
    {"ProgressInteger", Scan::bookmarks, "ChapterProgress", "1", "integer", gives(1.0)},
    {"ProgressReal", Scan::bookmarks, "ChapterProgress", "0.125", "real", gives(0.125)},
    {"ProgressText", Scan::bookmarks, "ChapterProgress", "'0.5'", "text", gives(Absent{})},
    {"ProgressBlob", Scan::bookmarks, "ChapterProgress", "X'01'", "blob", gives(Absent{})},
    {"ProgressNull", Scan::bookmarks, "ChapterProgress", "NULL", "null", gives(Absent{})},

    // optional integer
    {"IntegerNull", Scan::books, "ReadStatus", "NULL", "null", gives(Absent{})},
    {"IntegerInteger", Scan::books, "ReadStatus", "2", "integer", gives(std::int64_t{2})},
    {"IntegerReal", Scan::books, "ReadStatus", "2.0", "real", gives(Absent{})},
    {"IntegerText", Scan::books, "ReadStatus", "'2'", "text", gives(Absent{})},
    {"IntegerInvalidText", Scan::books, "ReadStatus", kInvalid, "text", gives(Absent{})},
    {"IntegerBlob", Scan::books, "ReadStatus", "X'02'", "blob", gives(Absent{})},
    {"IntegerLarge", Scan::books, "TimeSpentReading", "9223372036854775807", "integer",
     gives(std::int64_t{9223372036854775807})},
    {"IntegerNegative", Scan::books, "TimeSpentReading", "-3", "integer", gives(std::int64_t{-3})},
};

// Reports a case by its name; the struct would otherwise be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class ColumnRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Stores one value, confirms its storage class through a separate connection, then scans and
// compares one field. The middle step matters because a stored value may be converted on its way
// in: without it, a case about text could pass while the column held a number.
TEST_P(ColumnRuleTest, StoredValueIsReadByTheColumnRule) {
  const RuleCase& c = GetParam();
  // Columns without a declared type have no affinity that converts values, so '45' stays text and
  // reads as absent. With an INTEGER column it would be stored as the number 45, and the text
  // cases for numeric columns could not be set up at all.
  KoboFixture fixture(KoboSchema::untyped);
  const char* table = c.scan == Scan::books ? "content" : "Bookmark";
  if (c.scan == Scan::books) {
    // Replaces one column and leaves the others at the fixture's defaults, so a failing scan can
    // be traced to this column. The bookmark branch works the same way, and its defaults also get
    // the row past the visibility filter.
    fixture.add_book({{c.column, c.stored}});
  } else {
    fixture.add_bookmark({{c.column, c.stored}});
  }

  // The row really holds the storage class the case is about.
  {
    // The braces end this connection before the database is opened for the scan.
    auto connection = fixture.connect();
    sqlite3_stmt* statement = nullptr;
    // The column name is pasted into the text because SQL parameters can stand for values but not
    // for names. It comes from the case table above.
    const std::string sql = std::string("SELECT typeof(") + c.column + ") FROM " + table;
    ASSERT_EQ(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The returned pointer belongs to the statement and is valid until it is stepped again or
    // finalized, so the comparison has to come before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), c.storage_class);
    sqlite3_finalize(statement);
  }

  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database) << database.error();
  Field actual;
  if (c.scan == Scan::books) {
    auto books = database->scan_books();
    if (c.expected.fails) {
      ASSERT_FALSE(books) << "expected: " << c.expected.message;
      EXPECT_EQ(books.error(), c.expected.message);
      // A failed scan has no row to compare, so the case ends here.
      return;
    }
    ASSERT_TRUE(books) << books.error();
    // The fixture holds one row, and front() below needs it to be there.
    ASSERT_EQ(books->size(), 1u);
    // The scan reads no column for these two members, so they must stay empty whichever column the
    // case sets.
    EXPECT_FALSE(books->front().rating.has_value());
    EXPECT_FALSE(books->front().review.has_value());
    actual = book_field(books->front(), c.column);
  } else {
    auto bookmarks = database->scan_bookmarks();
    if (c.expected.fails) {
      ASSERT_FALSE(bookmarks) << "expected: " << c.expected.message;
      EXPECT_EQ(bookmarks.error(), c.expected.message);
      return;
    }
    ASSERT_TRUE(bookmarks) << bookmarks.error();
    ASSERT_EQ(bookmarks->size(), 1u);
    actual = bookmark_field(bookmarks->front(), c.column);
  }
  // Variants are equal only if they hold the same alternative, so this checks the type as well as
  // the value: an integer 45 read through the number rule must arrive as the double 45.0, and an
  // int64 45 would not match.
  EXPECT_EQ(actual, c.expected.value);
}

// The case names become part of the test names, so each has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(StorageClasses, ColumnRuleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace lumbra
