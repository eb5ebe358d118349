// What the scans hand to SQLite: the exact statement texts and bound value,
// on a connection opened read-only, with each statement finalized when its
// scan ends. Seen from SQLite's side through an automatic extension that
// traces every connection opened while a test watches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/sqlite_statement.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

using testing::KoboFixture;

// Records what SQLite receives from KoboDatabase, then tests the prepare and bind helpers
// directly. A Watch points the global observed at its data and registers watch_connection, which
// SQLite runs for each new connection; that in turn installs trace_statement, which stores the SQL
// as statements start. Tests fill the fixture first, then create the Watch, then open the
// database, so that only the database's connection is recorded. BindTexts needs no Watch and works
// on its own in-memory connection.
struct Observed {
  std::vector<sqlite3*> connections;
  std::vector<int> read_only;          // sqlite3_db_readonly of each connection
  std::vector<std::string> statements;  // sqlite3_sql of each statement run
  std::vector<std::string> expanded;    // the same with bound values filled in
};

// Null means nobody is watching, and both callbacks then do nothing. There is one slot, so Watch
// objects must not overlap: the second would take over the first one's recording and clear it on
// leaving.
Observed* observed = nullptr;

int trace_statement(unsigned type, void*, void* p, void*) {
  // Only for this event type is p a statement, so the check must come before the cast.
  if (type == SQLITE_TRACE_STMT && observed) {
    auto* statement = static_cast<sqlite3_stmt*>(p);
    observed->statements.emplace_back(sqlite3_sql(statement));
    char* expanded = sqlite3_expanded_sql(statement);
    // SQLite returns null when it runs out of memory or the text is too long. Storing an empty
    // string then keeps expanded and statements aligned by index. The buffer belongs to the caller
    // and is freed below.
    observed->expanded.emplace_back(expanded ? expanded : "");
    sqlite3_free(expanded);
  }
  return 0;
}

int watch_connection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  if (observed) {
    observed->connections.push_back(db);
    observed->read_only.push_back(sqlite3_db_readonly(db, "main"));
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace_statement, nullptr);
  }
  // Any other result would make the open itself fail.
  return SQLITE_OK;
}

// Watches the connections opened during its lifetime.
class Watch {
 public:
  Watch() {
    observed = &data;
    // SQLite declares the parameter as a function without arguments but calls it with the three of
    // watch_connection, hence the cast.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch_connection));
  }
  ~Watch() {
    // The registration is process-wide and would otherwise run for connections of later tests. A
    // connection that is still open keeps its trace callback, which finds observed null.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watch_connection));
    observed = nullptr;
  }
  Observed data;
};

// Written out here and not taken from kobo_queries.h, so a change to the header's text, even in
// whitespace, fails the comparison.
const std::string kExpectedBooksQuery =
    "SELECT\n        ContentID,\n        Title,\n        Attribution,\n        ISBN,\n        ___PercentRead,\n"
    "        ReadStatus,\n        TimeSpentReading,\n        DateLastRead,\n        DateCreated\n"
    "      FROM content\n      WHERE ContentType = 6";
const std::string kExpectedBookmarksQuery =
    "SELECT\n        BookmarkID,\n        VolumeID,\n        Text,\n        Annotation,\n        ChapterProgress,\n"
    "        DateCreated\n      FROM Bookmark\n      WHERE Hidden = 'false'\n"
    "        AND (DateModified IS NULL OR DateModified > (?1))\n"
    "        AND Text IS NOT NULL\n        AND Text != ''";

TEST(KoboStatements, ScansRunExactlyTheTwoStatementsOnOneReadOnlyConnection) {
  ASSERT_EQ(kExpectedBooksQuery.size(), 234u);
  ASSERT_EQ(kExpectedBookmarksQuery.size(), 282u);
  KoboFixture fixture;
  fixture.add_book();
  fixture.add_bookmark();

  Watch watch;
  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database) << database.error();
  ASSERT_EQ(watch.data.connections.size(), 1u);
  sqlite3* db = watch.data.connections.front();
  EXPECT_EQ(watch.data.read_only.front(), 1);

  auto books = database->scan_books();
  ASSERT_TRUE(books) << books.error();
  // With a null second argument this returns the connection's first prepared statement, or null if
  // none is left. The raw handle is valid only while database lives.
  EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr) << "books statement left unfinalized";
  auto bookmarks = database->scan_bookmarks();
  ASSERT_TRUE(bookmarks) << bookmarks.error();
  EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr) << "bookmarks statement left unfinalized";

  ASSERT_EQ(watch.data.statements.size(), 2u);
  EXPECT_EQ(watch.data.statements[0], kExpectedBooksQuery);
  EXPECT_EQ(watch.data.statements[1], kExpectedBookmarksQuery);
  // Expansion replaces ?1 inside its parentheses, and the quotes show that the value was bound as
  // text.
  EXPECT_EQ(watch.data.expanded[1].find("DateModified > ('2000-01-01T00:00:00.000')") != std::string::npos, true)
      << watch.data.expanded[1];
}

TEST(KoboStatements, FailedScansFinalizeTheirStatementsToo) {
  KoboFixture fixture;
  fixture.add_book({{"Title", "X'00'"}});
  // A blob is neither NULL nor equal to '', so this row passes the query's filters and the scan
  // fails on reading it.
  fixture.add_bookmark({{"Text", "X'00'"}});

  Watch watch;
  auto database = KoboDatabase::open(fixture.path());
  ASSERT_TRUE(database) << database.error();
  sqlite3* db = watch.data.connections.front();
  EXPECT_FALSE(database->scan_books());
  EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr);
  EXPECT_FALSE(database->scan_bookmarks());
  EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr);
}

TEST(KoboStatements, ExposedTextsAreTheStatements) {
  EXPECT_EQ(kobo_db::kBooksQuery, kExpectedBooksQuery);
  EXPECT_EQ(kobo_db::kBookmarksQuery, kExpectedBookmarksQuery);
  EXPECT_EQ(kobo_db::kBookmarksModifiedAfter, "2000-01-01T00:00:00.000");
}

// Binding, on an in-memory scratch connection.
class BindTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK); }
  // sqlite3_close refuses while statements remain, so tests hold theirs in locals, which are gone
  // by now.
  void TearDown() override { sqlite3_close(db_); }

  kobo_db::Statement prepared(std::string_view sql) {
    auto statement = kobo_db::prepare(db_, sql);
    // ASSERT macros need a void function; a throw ends the test from a helper that returns a
    // value.
    if (!statement) throw std::runtime_error(statement.error());
    return std::move(*statement);
  }
  sqlite3* db_ = nullptr;
};

TEST_F(BindTexts, ValueCountMustMatchTheParameterCount) {
  struct Case {
    const char* sql;
    std::vector<std::string_view> values;
    const char* error;  // nullptr: binding succeeds
  };
  // Too few values report the number given, but too many report one past the need: three values
  // for no parameters give "Got 1, needed 0", not 3.
  const Case cases[] = {
      {"SELECT 1", {}, nullptr},
      {"SELECT ?1", {"a"}, nullptr},
      {"SELECT ?1, ?2", {"a"}, "Wrong number of parameters passed to query. Got 1, needed 2"},
      {"SELECT ?1", {"a", "b"}, "Wrong number of parameters passed to query. Got 2, needed 1"},
      {"SELECT ?1", {}, "Wrong number of parameters passed to query. Got 0, needed 1"},
      {"SELECT 1", {"a", "b", "c"}, "Wrong number of parameters passed to query. Got 1, needed 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    auto statement = prepared(c.sql);
    auto bound = kobo_db::bind_texts(db_, statement.get(), c.values);
    if (c.error) {
      ASSERT_FALSE(bound);
      EXPECT_EQ(bound.error(), c.error);
    } else {
      EXPECT_TRUE(bound) << bound.error();
    }
  }
}

TEST_F(BindTexts, BoundTextIsCopiedWithItsExactBytes) {
  // length() of a text stops at the first NUL, so the cast to BLOB is what counts all the bytes.
  auto statement = prepared("SELECT ?1, typeof(?1), length(CAST(?1 AS BLOB))");
  {
    // The explicit length keeps the part after the NUL: 23 characters of timestamp, the NUL and 4
    // of "tail" make 28.
    std::string value("2000-01-01T00:00:00.000\0tail", 28);
    const std::string_view values[] = {value};
    ASSERT_TRUE(kobo_db::bind_texts(db_, statement.get(), values));
    value.assign(value.size(), 'x');  // SQLite must not keep pointing at it
  }
  ASSERT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)), 23),
            "2000-01-01T00:00:00.000");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)), "text");
  EXPECT_EQ(sqlite3_column_int(statement.get(), 2), 28);
}

TEST_F(BindTexts, PreparationFailureCarriesSqlitesMessage) {
  auto statement = kobo_db::prepare(db_, "SELECT x FROM nowhere");
  ASSERT_FALSE(statement);
  // prepare passes on SQLite's bare message; the "prepare books query failed: " prefix seen in
  // scan errors is not part of it.
  EXPECT_EQ(statement.error(), "no such table: nowhere");
}

}  // namespace
}  // namespace lumbra
