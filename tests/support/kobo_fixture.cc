#include "support/kobo_fixture.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumbra::testing {
namespace {

struct ColumnDecl {
  const char* name;
  const char* declaration;  // type and constraints on the device
};

// The device's content table, trimmed to the columns the tool reads plus a
// few it does not.
constexpr std::array<ColumnDecl, 23> kContentColumns{{
    {"ContentID", "TEXT NOT NULL"},
    {"ContentType", "TEXT NOT NULL"},
    {"MimeType", "TEXT NOT NULL"},
    {"BookID", "TEXT"},
    {"BookTitle", "TEXT"},
    {"Title", "TEXT COLLATE NOCASE"},
    {"Attribution", "TEXT COLLATE NOCASE"},
    {"Description", "TEXT"},
    {"DateCreated", "TEXT"},
    {"Publisher", "TEXT"},
    {"DateLastRead", "TEXT"},
    {"ReadStatus", "INTEGER"},
    {"___SyncTime", "TEXT"},
    {"___UserID", "TEXT NOT NULL"},
    {"___FileSize", "INTEGER"},
    {"___PercentRead", "INTEGER"},
    {"VolumeIndex", "INTEGER"},
    {"Language", "TEXT"},
    {"ISBN", "TEXT"},
    {"ChapterIDBookmarked", "TEXT"},
    {"adobe_location", "TEXT"},
    {"TimeSpentReading", "INTEGER"},
    {"Depth", "INTEGER"},
}};

constexpr std::array<ColumnDecl, 24> kBookmarkColumns{{
    {"BookmarkID", "TEXT NOT NULL"},
    {"VolumeID", "TEXT NOT NULL"},
    {"ContentID", "TEXT NOT NULL"},
    {"StartContainerPath", "TEXT NOT NULL"},
    {"StartContainerChildIndex", "INTEGER"},
    {"StartOffset", "INTEGER"},
    {"EndContainerPath", "TEXT"},
    {"EndContainerChildIndex", "INTEGER"},
    {"EndOffset", "INTEGER"},
    {"Text", "TEXT"},
    {"Annotation", "TEXT"},
    {"ExtraAnnotationData", "BLOB"},
    {"DateCreated", "TEXT"},
    {"ChapterProgress", "REAL"},
    {"Hidden", "BOOL"},
    {"Version", "TEXT"},
    {"DateModified", "TEXT"},
    {"Creator", "TEXT"},
    {"UUID", "TEXT"},
    {"UserID", "TEXT"},
    {"SyncTime", "TEXT"},
    {"Published", "BIT"},
    {"ContextString", "TEXT"},
    {"Type", "TEXT"},
}};

template <std::size_t N>
std::string create_table(const char* table, const std::array<ColumnDecl, N>& columns, const char* key,
                         KoboSchema schema) {
  std::string sql = std::string("CREATE TABLE ") + table + " (";
  for (const auto& column : columns) {
    sql += column.name;
    // ContentType keeps its TEXT type even untyped: the book selection
    // compares it with the number 6, which only TEXT affinity turns into '6'.
    if (schema == KoboSchema::device || std::string_view(column.name) == "ContentType") {
      sql += std::string(" ") + column.declaration;
    }
    sql += ", ";
  }
  if (schema == KoboSchema::device) {
    sql += std::string("PRIMARY KEY (") + key + "))";
  } else {
    sql.resize(sql.size() - 2);
    sql += ")";
  }
  return sql + ";\n";
}

std::string schema_sql(KoboSchema schema) {
  if (schema == KoboSchema::none) return "CREATE TABLE scratch (x); DROP TABLE scratch;";
  std::string sql = create_table("content", kContentColumns, "ContentID", schema) +
                    create_table("Bookmark", kBookmarkColumns, "BookmarkID", schema);
  if (schema == KoboSchema::device) {
    // The ratings table as the firmware creates it.
    sql += "CREATE TABLE ratings (ContentID TEXT NOT NULL, Rating INTEGER, Review TEXT, "
           "DateModified TEXT NOT NULL, PRIMARY KEY (ContentID));\n";
    sql += "CREATE INDEX content_bookid_index ON content(BookID);\n"
           "CREATE INDEX bookmark_volumeid_index ON Bookmark(VolumeID);\n";
  }
  return sql;
}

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
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("fixture open " + path + ": " + why);
  }
  // Fixtures need no durability against power loss; skipping fsync keeps them fast.
  exec("PRAGMA synchronous=OFF");
}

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

void KoboFixture::add_rating(const ColumnValues& values) const {
  exec(insert_sql("ratings",
                  {{"ContentID", "'file:///mnt/onboard/Fixture/Book 0.kepub.epub'"},
                   {"Rating", "4"},
                   {"Review", "'A fine book.'"},
                   {"DateModified", "'2024-12-15T21:53:12Z'"}},
                  values));
}

std::string read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace lumbra::testing
