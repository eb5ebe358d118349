// The e-reader's own software may hold the database while the tool reads it:
// a lock held past the busy timeout ends the scan with SQLite's message, and a
// WAL-mode writer's uncommitted changes stay invisible.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

using testing::KoboFixture;
using Clock = std::chrono::steady_clock;

using std::chrono::milliseconds;

// Short enough that a test waits it out in passing, long enough that SQLite's
// busy handler sleeps several times before it gives up.
constexpr milliseconds kShortBusyTimeout{60};

// While it lives, the default VFS of new connections is the system's own with
// a sleep that returns at once and adds up what was asked for, so the time a
// busy handler would wait is seen without waiting it.
class CountedSleeps {
 public:
  CountedSleeps() : system_(sqlite3_vfs_find(nullptr)), counting_(*system_) {
    counting_.zName = "counted-sleeps";
    counting_.pNext = nullptr;
    counting_.xSleep = &CountedSleeps::sleep;
    asked_for_us = 0;
    sqlite3_vfs_register(&counting_, 1);
  }
  ~CountedSleeps() {
    sqlite3_vfs_unregister(&counting_);
    sqlite3_vfs_register(system_, 1);
  }
  CountedSleeps(const CountedSleeps&) = delete;
  CountedSleeps& operator=(const CountedSleeps&) = delete;

  milliseconds asked_for() const { return milliseconds(asked_for_us / 1000); }

 private:
  static int sleep(sqlite3_vfs*, int microseconds) {
    asked_for_us += microseconds;
    return microseconds;
  }
  static inline long long asked_for_us = 0;

  sqlite3_vfs* system_;
  sqlite3_vfs counting_;
};

TEST(KoboDatabaseLocked, ProgramWaitsFiveSecondsForALockedDatabase) {
  KoboFixture fixture;
  fixture.add_book();
  auto writer = fixture.connect();
  writer.exec("BEGIN EXCLUSIVE");

  CountedSleeps sleeps;
  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database) << database.error();
  auto books = database->scan_books();
  ASSERT_FALSE(books);
  EXPECT_EQ(books.error(), "prepare books query failed: database is locked");
  EXPECT_EQ(sleeps.asked_for(), milliseconds(5000));
  writer.exec("ROLLBACK");
}

TEST(KoboDatabaseLocked, FirstScanWaitsForTheBusyTimeoutThenReportsTheLock) {
  KoboFixture fixture;
  fixture.add_book({{"Title", "'Locked Out'"}});
  auto writer = fixture.connect();
  writer.exec("BEGIN EXCLUSIVE");

  auto database = KoboDatabase::open(fixture.path(), kShortBusyTimeout);
  ASSERT_TRUE(database) << database.error();
  const auto start = Clock::now();
  auto books = database->scan_books();
  const auto waited = Clock::now() - start;
  ASSERT_FALSE(books);
  EXPECT_EQ(books.error(), "prepare books query failed: database is locked");
  EXPECT_GE(waited, kShortBusyTimeout);

  // The connection survives the failure and reads once the lock is gone.
  writer.exec("COMMIT");
  auto again = database->scan_books();
  ASSERT_TRUE(again) << again.error();
  ASSERT_EQ(again->size(), 1u);
  EXPECT_EQ(again->front().title, "Locked Out");
}

TEST(KoboDatabaseLocked, LockTakenBetweenTheScansEndsTheBookmarkScanWhileStepping) {
  KoboFixture fixture;
  fixture.add_book();
  fixture.add_bookmark();
  auto database = KoboDatabase::open(fixture.path(), kShortBusyTimeout);
  ASSERT_TRUE(database) << database.error();
  auto books = database->scan_books();
  ASSERT_TRUE(books) << books.error();

  auto writer = fixture.connect();
  writer.exec("BEGIN EXCLUSIVE");
  const auto start = Clock::now();
  auto bookmarks = database->scan_bookmarks();
  const auto waited = Clock::now() - start;
  ASSERT_FALSE(bookmarks);
  // The schema is already known, so preparation succeeds and the first step waits.
  EXPECT_EQ(bookmarks.error(), "bookmarks row decode failed: database is locked");
  EXPECT_GE(waited, kShortBusyTimeout);
  writer.exec("ROLLBACK");
}

TEST(KoboDatabaseWal, ReadsTheCommittedStateWhileAWriterHoldsUncommittedChanges) {
  KoboFixture fixture;
  fixture.add_book({{"ContentID", "'book-a'"}, {"Title", "'Original'"}, {"___PercentRead", "10"}});
  fixture.add_bookmark({{"BookmarkID", "'mark-1'"}, {"VolumeID", "'book-a'"}});

  auto writer = fixture.connect();
  writer.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
  // Committed, but only in the write-ahead log.
  writer.exec("UPDATE content SET Title = 'Committed', ___PercentRead = 20 WHERE ContentID = 'book-a'");
  writer.exec("BEGIN IMMEDIATE;"
              "UPDATE content SET Title = 'Uncommitted', ___PercentRead = 99 WHERE ContentID = 'book-a';"
              "INSERT INTO content (ContentID, ContentType, MimeType, ___UserID) "
              "VALUES ('book-b', '6', 'application/kepub+zip', 'adobe_user');"
              "UPDATE Bookmark SET Hidden = 'true';");

  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database) << database.error();
  const auto start = Clock::now();
  auto books = database->scan_books();
  ASSERT_TRUE(books) << books.error();
  ASSERT_EQ(books->size(), 1u);
  EXPECT_EQ(books->front().title, "Committed");
  EXPECT_EQ(books->front().percent_read, 20.0);
  auto bookmarks = database->scan_bookmarks();
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  ASSERT_EQ(bookmarks->size(), 1u);
  EXPECT_EQ(bookmarks->front().kobo_bookmark_id, "mark-1");
  // Readers do not wait for a WAL writer.
  EXPECT_LT(Clock::now() - start, KoboDatabase::kDefaultBusyTimeout);

  // Each scan reads the state committed when it starts.
  writer.exec("COMMIT");
  auto later = database->scan_books();
  ASSERT_TRUE(later) << later.error();
  ASSERT_EQ(later->size(), 2u);
  EXPECT_EQ(later->front().title, "Uncommitted");
  auto later_marks = database->scan_bookmarks();
  ASSERT_TRUE(later_marks) << later_marks.error();
  EXPECT_TRUE(later_marks->empty());
}

TEST(KoboDatabaseWal, WalDatabaseWithNoOtherUserIsReadAndItsFileUnchanged) {
  KoboFixture fixture;
  const auto library = fixture.add_library({.books = 40, .bookmarks = 300, .seed = 3});
  fixture.exec("PRAGMA journal_mode=WAL");
  const std::string before = testing::read_file_bytes(fixture.path());
  {
    auto database = KoboDatabase::open(fixture.path());
    ASSERT_TRUE(database) << database.error();
    auto books = database->scan_books();
    ASSERT_TRUE(books) << books.error();
    EXPECT_EQ(books->size(), library.books.size());
    auto bookmarks = database->scan_bookmarks();
    ASSERT_TRUE(bookmarks) << bookmarks.error();
    EXPECT_EQ(bookmarks->size(), library.bookmarks.size());
  }
  EXPECT_EQ(testing::read_file_bytes(fixture.path()), before);
}

}  // namespace
}  // namespace lumbra
