// Opening the e-reader database: the failure messages, and the promise that
// the file is only ever read (never created, never changed).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

namespace fs = std::filesystem;
using testing::KoboFixture;
using testing::KoboSchema;
using testing::read_file_bytes;

// Opens absent, malformed, empty and well-formed files through KoboDatabase and compares exact
// error strings, then looks at the disk for traces. Two kinds of evidence are used: the bytes or
// size of the file, and the names in its directory, which would show a journal or a newly created
// database. Opening can succeed on an unusable file, so several tests require a good open first
// and expect the error from the scans. names_in lists one directory without descending, and its
// sorted set lets two snapshots compare whatever order the directory yields.
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Opening the stream creates or truncates the file, so it exists even if no bytes follow. Binary
// mode keeps newline translation from altering the content.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TEST(KoboDatabaseOpen, MissingFileNamesThePathTwiceAndIsNotCreated) {
  KoboFixture fixture(KoboSchema::none);
  // The first path lacks only the file, so an open allowed to create would succeed there; the
  // second lacks its parent directory as well.
  for (const fs::path& missing : {fixture.dir() / "KoboReader-missing.sqlite", fixture.dir() / "no-dir" / "x.sqlite"}) {
    const std::string path = missing.string();
    auto database = KoboDatabase::open(path);
    ASSERT_FALSE(database);
    EXPECT_EQ(database.error(), "Failed to open " + path + ": unable to open database file: " + path);
    EXPECT_FALSE(fs::exists(missing));
  }
  // The fixture's own file is there even without a schema. Anything else in the set would be left
  // over from a failed open.
  EXPECT_EQ(names_in(fixture.dir()), std::set<std::string>{"KoboReader.sqlite"});
}

TEST(KoboDatabaseOpen, PathWithNulByteIsRefusedBeforeSqliteSeesIt) {
  KoboFixture fixture;
  const std::string prefix = fixture.dir().string() + "/Kobo";
  // The NUL is added as a one-character string because a C string literal would end at it. Its
  // zero-based position is therefore prefix.size().
  const std::string path = prefix + std::string(1, '\0') + "Reader.sqlite";
  auto database = KoboDatabase::open(path);
  ASSERT_FALSE(database);
  EXPECT_EQ(database.error(), "Failed to open " + path + ": nul byte found in provided data at position: " +
                                  std::to_string(prefix.size()));
  // A path cut at the NUL would name exactly this prefix, so its absence shows that no shortened
  // path was created.
  EXPECT_FALSE(fs::exists(prefix));

  auto leading = KoboDatabase::open(std::string(1, '\0'));
  ASSERT_FALSE(leading);
  EXPECT_EQ(leading.error(), "Failed to open " + std::string(1, '\0') +
                                 ": nul byte found in provided data at position: 0");
}

TEST(KoboDatabaseOpen, FileThatIsNotADatabaseFailsAtTheFirstStatementAndStaysUnchanged) {
  KoboFixture fixture(KoboSchema::none);
  const fs::path path = fixture.dir() / "notes.txt";
  const std::string bytes(4096, 'x');
  write_bytes(path, bytes);

  auto database = KoboDatabase::open(path.string());
  // SQLite reads the header only when a statement needs it, so opening 4096 bytes of 'x' still
  // succeeds.
  ASSERT_TRUE(database) << database.error();
  auto books = database->scan_books();
  ASSERT_FALSE(books);
  EXPECT_EQ(books.error(), "prepare books query failed: file is not a database");
  auto bookmarks = database->scan_bookmarks();
  ASSERT_FALSE(bookmarks);
  EXPECT_EQ(bookmarks.error(), "prepare bookmarks query failed: file is not a database");
  EXPECT_EQ(read_file_bytes(path), bytes);
}

TEST(KoboDatabaseOpen, EmptyFileHasNoTablesAndIsNotWritten) {
  KoboFixture fixture(KoboSchema::none);
  const fs::path path = fixture.dir() / "empty.sqlite";
  write_bytes(path, "");
  auto database = KoboDatabase::open(path.string());
  ASSERT_TRUE(database) << database.error();
  auto books = database->scan_books();
  ASSERT_FALSE(books);
  // SQLite takes a zero-length file for a valid database without tables, hence a missing table
  // here and not "file is not a database".
  EXPECT_EQ(books.error(), "prepare books query failed: no such table: content");
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(KoboDatabaseReadOnly, FileBytesAndDirectoryAreUnchangedAfterBothScans) {
  KoboFixture fixture;
  const auto library = fixture.add_library({.books = 150, .bookmarks = 1200, .seed = 7});
  const std::string before = read_file_bytes(fixture.path());
  const auto files_before = names_in(fixture.dir());
  {
    auto database = KoboDatabase::open(fixture.path());
    ASSERT_TRUE(database) << database.error();
    auto books = database->scan_books();
    ASSERT_TRUE(books) << books.error();
    EXPECT_EQ(books->size(), library.books.size());
    auto bookmarks = database->scan_bookmarks();
    ASSERT_TRUE(bookmarks) << bookmarks.error();
    EXPECT_EQ(bookmarks->size(), library.bookmarks.size());
    // Nothing appears beside the database while it is open either.
    EXPECT_EQ(names_in(fixture.dir()), files_before);
  }
  // Compared again once the database object is gone, so that writes made on closing would show
  // too.
  EXPECT_EQ(read_file_bytes(fixture.path()), before);
  EXPECT_EQ(names_in(fixture.dir()), files_before);
}

TEST(KoboDatabaseReadOnly, MissingTablesAndColumnsFailPreparation) {
  KoboFixture no_tables(KoboSchema::none);
  auto empty = KoboDatabase::open(no_tables.path());
  ASSERT_TRUE(empty) << empty.error();
  EXPECT_EQ(empty->scan_books().error(), "prepare books query failed: no such table: content");
  EXPECT_EQ(empty->scan_bookmarks().error(), "prepare bookmarks query failed: no such table: Bookmark");

  KoboFixture no_bookmarks;
  no_bookmarks.add_book({{"Title", "'Kept'"}});
  no_bookmarks.exec("DROP TABLE Bookmark");
  auto database = KoboDatabase::open(no_bookmarks.path());
  ASSERT_TRUE(database) << database.error();
  // Each scan prepares its own statement, so books stay readable although the Bookmark table is
  // gone.
  auto books = database->scan_books();
  ASSERT_TRUE(books) << books.error();
  ASSERT_EQ(books->size(), 1u);
  EXPECT_EQ(database->scan_bookmarks().error(), "prepare bookmarks query failed: no such table: Bookmark");

  KoboFixture old_schema;
  // The books query names its columns, so one dropped column fails the whole scan instead of
  // leaving that value absent.
  old_schema.exec("ALTER TABLE content DROP COLUMN TimeSpentReading");
  auto old = KoboDatabase::open(old_schema.path());
  ASSERT_TRUE(old) << old.error();
  EXPECT_EQ(old->scan_books().error(), "prepare books query failed: no such column: TimeSpentReading");
}

}  // namespace
}  // namespace lumbra
