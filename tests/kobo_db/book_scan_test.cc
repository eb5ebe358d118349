// The book scan on device-like databases: which rows count as books, what
// they read as, and that one bad row fails the whole scan.

#include <gtest/gtest.h>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"
#include "support/kobo_record_printer.h"

namespace lumbra {
namespace {

using testing::KoboFixture;

// Throws instead of asserting, because the ASSERT macros need a function returning void; gtest
// turns the exception into a test failure. The move is needed since *database is an lvalue and
// would otherwise be copied on return.
KoboDatabase open_fixture(const KoboFixture& fixture) {
  auto database = KoboDatabase::open(fixture.path());
  if (!database) throw std::runtime_error(database.error());
  return std::move(*database);
}

TEST(BookScan, GeneratedLibraryReadsBackExactly) {
  KoboFixture fixture;
  const auto library = fixture.add_library({.books = 300, .bookmarks = 0, .seed = 42});
  // Without rows that are not books, the scan could return the whole table and still pass.
  ASSERT_GT(library.content_rows, library.books.size());  // chapters and contents entries too

  auto database = open_fixture(fixture);
  auto books = database.scan_books();
  ASSERT_TRUE(books) << books.error();
  // Has to stop the test on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(books->size(), library.books.size());
  // The generated books have no rating or review, which the scan never fills.
  for (std::size_t i = 0; i < books->size(); ++i) EXPECT_EQ((*books)[i], library.books[i]) << "book " << i;
}

TEST(BookScan, OnlyContentType6RowsAreBooks) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'chapter'"}, {"ContentType", "'9'"}});
  fixture.add_book({{"ContentID", "'toc'"}, {"ContentType", "'899'"}});
  // As a number 6.0 would equal 6, so this row shows that the type is matched as text.
  fixture.add_book({{"ContentID", "'six-and-a-bit'"}, {"ContentType", "'6.0'"}});
  auto database = open_fixture(fixture);
  auto none = database.scan_books();
  ASSERT_TRUE(none) << none.error();
  EXPECT_TRUE(none->empty());

  // Added while the database is already open: the second scan must see it, so a scan may not reuse
  // the rows of an earlier one. The row sets no ContentType, which means that the fixture's
  // default is a book.
  fixture.add_book({{"ContentID", "'the book'"}});
  auto one = database.scan_books();
  ASSERT_TRUE(one) << one.error();
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ(one->front().kobo_content_id, "the book");
}

TEST(BookScan, TitlesAreKeptAsStoredAndEmptyOnesAreAbsent) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'null'"}, {"Title", "NULL"}});
  fixture.add_book({{"ContentID", "'empty'"}, {"Title", "''"}});
  fixture.add_book({{"ContentID", "'blanks'"}, {"Title", "'   '"}});
  fixture.add_book({{"ContentID", "'mixed'"}, {"Title", "' Ça  Va '"}});
  auto database = open_fixture(fixture);
  auto books = database.scan_books();
  ASSERT_TRUE(books) << books.error();
  // The checks by index rely on rows coming back in the order they were added.
  ASSERT_EQ(books->size(), 4u);
  EXPECT_EQ((*books)[0].title, std::nullopt);
  EXPECT_EQ((*books)[1].title, std::nullopt);
  EXPECT_EQ((*books)[2].title, "   ");
  EXPECT_EQ((*books)[3].title, " Ça  Va ");
}

TEST(BookScan, NumbersAsTheDeviceStoresThem) {
  KoboFixture fixture;
  // INTEGER columns turn the text '45' into 45; 'forty' stays text.
  fixture.add_book({{"ContentID", "'int'"}, {"___PercentRead", "45"}, {"ReadStatus", "2"}});
  // The status cannot be converted to a number and stays text. A text in a numeric field reads as
  // absent and does not fail the scan.
  fixture.add_book({{"ContentID", "'text'"}, {"___PercentRead", "'45'"}, {"ReadStatus", "'finished'"}});
  fixture.add_book({{"ContentID", "'word'"}, {"___PercentRead", "'forty'"}, {"TimeSpentReading", "'long'"}});
  // SQLite keeps a fraction as REAL even in an INTEGER column, as converting it would lose digits.
  // The percentage accepts a real, so 45.5 survives; the status accepts integers alone, so 1.5
  // reads as absent.
  fixture.add_book({{"ContentID", "'fraction'"}, {"___PercentRead", "45.5"}, {"ReadStatus", "1.5"}});
  auto database = open_fixture(fixture);
  auto books = database.scan_books();
  ASSERT_TRUE(books) << books.error();
  ASSERT_EQ(books->size(), 4u);
  EXPECT_EQ((*books)[0].percent_read, 45.0);
  EXPECT_EQ((*books)[0].read_status, 2);
  EXPECT_EQ((*books)[1].percent_read, 45.0);
  EXPECT_EQ((*books)[1].read_status, std::nullopt);
  EXPECT_EQ((*books)[2].percent_read, std::nullopt);
  EXPECT_EQ((*books)[2].time_spent_reading, std::nullopt);
  EXPECT_EQ((*books)[3].percent_read, 45.5);
  EXPECT_EQ((*books)[3].read_status, std::nullopt);
}

TEST(BookScan, OneBadRowDiscardsTheRowsBeforeIt) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'good-1'"}});
  fixture.add_book({{"ContentID", "'good-2'"}});
  // The cast gives the value storage class text while keeping its bytes; a bare X'...' would fail
  // as a blob with another message. Cafe fills bytes 0 to 3, so the stray 80 is at index 4 in the
  // expected error. Index 1 there is the position of Title among the scanned columns.
  fixture.add_book({{"ContentID", "'bad'"}, {"Title", "CAST(X'4361666580' AS TEXT)"}});  // "Cafe" + stray byte
  fixture.add_book({{"ContentID", "'good-3'"}});
  fixture.add_bookmark();
  auto database = open_fixture(fixture);
  auto books = database.scan_books();
  // The result is either all books or an error, so the two good rows read before the bad one are
  // not returned.
  ASSERT_FALSE(books);
  EXPECT_EQ(books.error(),
            "books row decode failed: Conversion error from type Text at index: 1, invalid utf-8 sequence of 1 "
            "bytes from index 4");
  // The connection stays usable for the next scan.
  auto bookmarks = database.scan_bookmarks();
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  EXPECT_EQ(bookmarks->size(), 1u);
}

TEST(BookScan, FirstFailingColumnOfARowIsReported) {
  KoboFixture fixture;
  // Both columns are bad, the first through its bytes and the second through its storage class.
  // Attribution has index 2 and comes before DateCreated, so its error is the one reported. C0 can
  // never begin a UTF-8 sequence, hence one invalid byte at index 0.
  fixture.add_book({{"Attribution", "CAST(X'C0AF' AS TEXT)"}, {"DateCreated", "X'00'"}});
  auto database = open_fixture(fixture);
  auto books = database.scan_books();
  ASSERT_FALSE(books);
  EXPECT_EQ(books.error(),
            "books row decode failed: Conversion error from type Text at index: 2, invalid utf-8 sequence of 1 "
            "bytes from index 0");
}

}  // namespace
}  // namespace lumbra
