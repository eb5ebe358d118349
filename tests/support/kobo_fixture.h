#pragma once
// Fixture databases that look like an e-reader's KoboReader.sqlite, made in a
// private temporary directory: the device's `content` and `Bookmark` tables
// (with columns the tool does not read), a generated library of N books and
// M bookmarks with deterministic pseudo-random content, and single hand-made
// rows for the cases one row shows.
//
// Helpers throw std::runtime_error when SQLite refuses something, so a test
// stops at the broken setup instead of checking a database it did not get.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kobo_db/kobo_records.h"

namespace lumbra::testing {

enum class KoboSchema {
  device,   ///< the firmware's tables as examples/kobo-schema.sql declares them, ratings included
  untyped,  ///< same column names without types or constraints: every value keeps the storage class it is given
  none,     ///< a valid database file without tables
};

/// Column name → SQL expression, e.g. {"Title", "NULL"}, {"ISBN", "9781234567890"}.
using ColumnValues = std::vector<std::pair<std::string, std::string>>;

/// `text` as an SQL string literal, its quotes doubled: 'Ender''s Game'.
std::string sql_text(std::string_view text);

/// How large a generated library is.
struct LibrarySize {
  int books = 0;
  int bookmarks = 0;
  std::uint64_t seed = 1;  ///< same seed, same database
  /// Also store values that test a writer's edges: texts with quotes,
  /// backslashes, control characters, U+2028 and non-ASCII; numbers at the
  /// edges of the float text form, infinities and negative zero; dates in
  /// every zone form, impossible, unreadable, empty or NULL.
  bool awkward_values = false;
};

/// What a generated library holds, as the tool's scans are expected to read it.
struct GeneratedLibrary {
  std::vector<KoboBook> books;          ///< ContentType 6 rows, in insertion order
  std::vector<KoboBookmark> bookmarks;  ///< the visible, non-empty highlights, in insertion order
  std::size_t content_rows = 0;         ///< books, chapters and table-of-contents entries written
  std::size_t bookmark_rows = 0;        ///< every Bookmark row written (hidden, dog-ears, ... included)
};

/// A read-write connection on a fixture file (for hand-made rows, or to play
/// another process holding the database). Closes when destroyed.
class FixtureConnection {
 public:
  explicit FixtureConnection(const std::string& path);
  ~FixtureConnection();
  FixtureConnection(FixtureConnection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
  FixtureConnection& operator=(FixtureConnection&&) = delete;
  FixtureConnection(const FixtureConnection&) = delete;
  FixtureConnection& operator=(const FixtureConnection&) = delete;

  /// Runs one or more SQL statements.
  void exec(std::string_view sql);
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

/// A temporary directory holding one database file, `KoboReader.sqlite`,
/// in rollback-journal mode. The directory is removed when the fixture is destroyed.
class KoboFixture {
 public:
  explicit KoboFixture(KoboSchema schema = KoboSchema::device);
  ~KoboFixture();
  KoboFixture(const KoboFixture&) = delete;
  KoboFixture& operator=(const KoboFixture&) = delete;

  const std::string& path() const { return path_; }
  const std::filesystem::path& dir() const { return dir_; }

  /// Runs SQL on the file through a fresh connection that is closed afterwards.
  void exec(std::string_view sql) const;
  FixtureConnection connect() const { return FixtureConnection(path_); }

  /// Inserts one `content` row: a book (ContentType '6') with valid values in
  /// the required columns, replaced or extended by `values`.
  void add_book(const ColumnValues& values = {}) const;
  /// Inserts one `Bookmark` row: a visible highlight with valid values,
  /// replaced or extended by `values`.
  void add_bookmark(const ColumnValues& values = {}) const;
  /// Inserts one `ratings` row (device schema only): rating 4 with a review
  /// of the first book added, replaced or extended by `values`.
  void add_rating(const ColumnValues& values = {}) const;

  /// Fills a fresh device-schema fixture with a generated library: side-loaded
  /// (file:///mnt/onboard/...kepub.epub) and store (UUID) books, their chapters
  /// (ContentType 9) and contents entries (899), and highlights, notes and
  /// dog-ears, some hidden, some never modified (sent), some modified before
  /// 2000 (not sent), some with empty notes. Call once.
  GeneratedLibrary add_library(const LibrarySize& size) const;

 private:
  std::filesystem::path dir_;
  std::string path_;
  mutable int next_row_ = 0;
};

/// The bytes of a file; throws when it cannot be read.
std::string read_file_bytes(const std::filesystem::path& path);

}  // namespace lumbra::testing
