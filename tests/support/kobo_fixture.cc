/*
 * Makes throwaway SQLite databases for tests and fills them with rows. A fixture creates a
 * temporary directory, turns the chosen schema into SQL and runs it; the add functions merge the
 * caller's columns into defaults and run the resulting INSERT. That SQL goes through a connection
 * opened for one call, so no lock on the file outlasts it. Books and bookmarks draw their default
 * ids from one shared counter, and a refusal by SQLite becomes an exception carrying its message.
 */
#include "support/kobo_fixture.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace lumbra::testing {
namespace {

// The firmware's tables, from the schema file the example and the device and
// package tests start from too.
const std::string& device_schema() {
  static const std::string sql = read_file_bytes(LUMBRA_KOBO_SCHEMA_FILE);
  return sql;
}

// `table` of the device schema with its column names only: no types, no
// constraints, no key.
std::string untyped_table(sqlite3* db, const std::string& table) {
  // "notnull" is quoted because NOTNULL is also an operator in SQLite. An unknown table gives no
  // rows here rather than an error, hence the test for an empty column list after the loop.
  const std::string query = "SELECT name, type, \"notnull\" FROM pragma_table_info('" + table + "') ORDER BY cid";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    throw std::runtime_error("fixture schema: " + std::string(sqlite3_errmsg(db)));
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
  std::string columns;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    columns += (columns.empty() ? "" : ", ") + name;
    // ContentType keeps its TEXT type even untyped: the book selection
    // compares it with the number 6, which only TEXT affinity turns into '6'.
    if (name == "ContentType") {
      columns += std::string(" ") + reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
      if (sqlite3_column_int(raw, 2) != 0) columns += " NOT NULL";
    }
  }
  if (columns.empty()) throw std::runtime_error("fixture schema: no table " + table);
  return "CREATE TABLE " + table + " (" + columns + ");\n";
}

std::string schema_sql(KoboSchema schema) {
  switch (schema) {
    case KoboSchema::device: return device_schema();
    // A database that was never written to is a file of zero bytes; creating and dropping a table
    // makes SQLite write a real header and leaves no table behind.
    case KoboSchema::none: return "CREATE TABLE scratch (x); DROP TABLE scratch;";
    case KoboSchema::untyped: break;
  }
  // The typed schema is loaded into memory just to read its columns, so the fixture file gets the
  // two untyped tables and no ratings.
  FixtureConnection device(":memory:");
  device.exec(device_schema());
  return untyped_table(device.get(), "content") + untyped_table(device.get(), "Bookmark");
}

// An override replaces the default of the same name or is appended: {"ContentType", "9"} takes the
// place of '6', {"Title", "NULL"} adds a column. Names must match in case too, and of a name given
// twice the last counts. Expressions enter the SQL as they stand, so texts must come quoted, as
// sql_text does it.
std::string insert_sql(const char* table, ColumnValues values, const ColumnValues& overrides) {
  for (const auto& [name, expression] : overrides) {
    bool replaced = false;
    for (auto& entry : values) {
      if (entry.first == name) {
        entry.second = expression;
        replaced = true;
      }
    }
    if (!replaced) values.emplace_back(name, expression);
  }
  std::string names;
  std::string expressions;
  for (const auto& [name, expression] : values) {
    names += (names.empty() ? "" : ", ") + name;
    expressions += (expressions.empty() ? "" : ", ") + expression;
  }
  return std::string("INSERT INTO ") + table + " (" + names + ") VALUES (" + expressions + ");";
}

}  // namespace

// ---- FixtureConnection ---------------------------------------------------

FixtureConnection::FixtureConnection(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually hands out a handle even when opening fails, and the destructor does not run
    // for a constructor that throws. The message is copied first because it belongs to the handle.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("fixture open " + path + ": " + why);
  }
  // Fixtures need no durability against power loss; skipping fsync keeps them fast.
  exec("PRAGMA synchronous=OFF");
}

// A moved-from connection holds null, for which sqlite3_close does nothing.
FixtureConnection::~FixtureConnection() { sqlite3_close(db_); }

void FixtureConnection::exec(std::string_view sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw std::runtime_error("fixture SQL failed: " + why + "\n" + std::string(sql));
  }
}

// ---- KoboFixture ---------------------------------------------------------

KoboFixture::KoboFixture(KoboSchema schema) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumbra-kobo-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("fixture: cannot create a temporary directory");
  dir_ = pattern;
  path_ = (dir_ / "KoboReader.sqlite").string();
  exec(schema_sql(schema));
}

KoboFixture::~KoboFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void KoboFixture::exec(std::string_view sql) const { connect().exec(sql); }

void KoboFixture::add_book(const ColumnValues& values) const {
  const int row = next_row_++;
  exec(insert_sql("content",
                  {{"ContentID", "'file:///mnt/onboard/Fixture/Book " + std::to_string(row) + ".kepub.epub'"},
                   {"ContentType", "'6'"},
                   {"MimeType", "'application/kepub+zip'"},
                   {"___UserID", "'adobe_user'"}},
                  values));
}

// The default VolumeID carries no number and so equals no default ContentID of add_book; a
// bookmark meant to belong to a book needs its VolumeID given.
void KoboFixture::add_bookmark(const ColumnValues& values) const {
  const int row = next_row_++;
  exec(insert_sql("Bookmark",
                  {{"BookmarkID", "'fixture-bookmark-" + std::to_string(row) + "'"},
                   {"VolumeID", "'file:///mnt/onboard/Fixture/Book.kepub.epub'"},
                   {"ContentID", "'file:///mnt/onboard/Fixture/Book.kepub.epub!OEBPS!Text/chapter01.xhtml'"},
                   {"StartContainerPath", "'span#kobo\\.1\\.1'"},
                   {"Text", "'a highlighted passage'"},
                   {"DateCreated", "'2022-03-08T03:55:38.421'"},
                   {"ChapterProgress", "0.25"},
                   {"Hidden", "'false'"},
                   {"DateModified", "'2022-03-08T03:55:38Z'"},
                   {"Type", "'highlight'"}},
                  values));
}

// Book 0 is the default ContentID of the book that took row number 0, so add that book before any
// bookmark, which would use up the number.
void KoboFixture::add_rating(const ColumnValues& values) const {
  exec(insert_sql("ratings",
                  {{"ContentID", "'file:///mnt/onboard/Fixture/Book 0.kepub.epub'"},
                   {"Rating", "4"},
                   {"Review", "'A fine book.'"},
                   {"DateModified", "'2024-12-15T21:53:12Z'"}},
                  values));
}

std::string sql_text(std::string_view text) {
  std::string literal = "'";
  for (const char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

std::string read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace lumbra::testing
