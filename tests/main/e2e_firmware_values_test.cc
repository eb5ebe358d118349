// A library holding the values the e-reader's firmware really writes: most
// highlights without a modification date, creation times in UTC without a
// zone designator, seven fraction digits, and the reader's ratings. The built
// tool syncs it against a loopback server; the request body shows what
// arrives.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/kobo_fixture.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

// The three books are used by the fixture and by the expected bodies, so a changed id changes both
// sides together.
constexpr const char* kRead = "file:///mnt/onboard/Ursula K. Le Guin/The Dispossessed.kepub.epub";
constexpr const char* kStore = "0d6ab2a5-7c51-4b0a-9c1e-6f1e2d3c4b5a";
constexpr const char* kRatedOnly = "file:///mnt/onboard/Jane Austen/Emma.epub";

class E2EFirmwareValuesTest : public ::testing::Test {
 protected:
  // Fills the library, sets the server's answer and writes the basic config before each test. The
  // order of insertion matters, because the expected bodies list books and highlights in that
  // order.
  void SetUp() override {
    server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
    library_.add_book({{"ContentID", quoted(kRead)},
                       {"Title", "'The Dispossessed'"},
                       {"___PercentRead", "12"},
                       {"DateLastRead", "'2024-09-01T20:55:40Z'"},
                       {"DateCreated", "'2024-12-15T21:53:12'"}});
    library_.add_book({{"ContentID", quoted(kStore)},
                       {"Title", "'Store Book'"},
                       {"___PercentRead", "100"},
                       {"ReadStatus", "2"},
                       {"DateLastRead", "'2018-03-22T00:00:00.0000000'"},
                       {"DateCreated", "'2018-03-22T00:00:00.0000000'"}});
    // Emma has no progress and is absent from a plain sync; its rating below is what brings it in
    // when ratings are asked for.
    library_.add_book({{"ContentID", quoted(kRatedOnly)}, {"Title", "'Emma'"}, {"___PercentRead", "0"}});

    // Newer firmware: no DateModified, DateCreated in UTC without a zone.
    add_highlight("undated", kRead, "NULL", "'2025-02-04T17:16:33.795'");
    // Older firmware: both dates, naming the same instant.
    add_highlight("dated", kRead, "'2024-11-18T17:43:44Z'", "'2024-11-18T17:43:44.000'");
    // Seven fraction digits are more than milliseconds can hold, yet the time must still be read:
    // it arrives as 1521676800000.
    add_highlight("seven-digits", kStore, "NULL", "'2018-03-22T00:00:00.0000000'");
    // This value and the two after it are not accepted as times. Such a highlight is still sent,
    // with createdAt null, and is not dropped.
    add_highlight("offset-without-colon", kStore, "NULL", "'2024-03-01T10:00:00+0100'");
    add_highlight("hour-24", kStore, "NULL", "'2024-03-01T24:00:00'");
    add_highlight("text-after-zone", kStore, "NULL", "'2024-03-01T10:00:00Zx'");
    // Left out: a clock that was never set, a deleted highlight, a page mark.
    add_highlight("dated-1999", kRead, "'1999-12-31T23:59:59.000'", "'1999-12-31T23:59:59.000'");
    add_highlight("deleted", kRead, "NULL", "'2025-02-04T17:16:33.795'", {{"Hidden", "'true'"}});
    add_highlight("page-mark", kRead, "NULL", "'2025-02-04T17:16:33.795'", {{"Text", "NULL"}});

    library_.add_rating({{"ContentID", quoted(kRead)}, {"Rating", "4"}, {"Review", "'Anarres!'"}});
    // The store book has progress of its own, so it is sent in any case, but this row adds neither
    // a rating nor a review.
    library_.add_rating({{"ContentID", quoted(kStore)}, {"Rating", "0"}, {"Review", "''"}});
    library_.add_rating({{"ContentID", quoted(kRatedOnly)}, {"Rating", "5"}, {"Review", "NULL"}});
    library_.add_rating({{"ContentID", "'not-a-scanned-book'"}, {"Rating", "3"}});

    tool_.write_config("authorization = lmb_e2e_token\nserver_url = " + server_.url("/") +
                       "\nsqlite_path = " + library_.path() + "\n");
  }

  // Makes an SQL string literal. The text is not escaped, so it must not contain a single quote.
  static std::string quoted(const char* text) { return std::string("'") + text + "'"; }

  // modified and created are SQL expressions, either NULL or a literal with its quotes; the id and
  // the volume are quoted here.
  void add_highlight(const std::string& id, const char* volume, const std::string& modified,
                     const std::string& created, ColumnValues extra = {}) {
    ColumnValues values{{"BookmarkID", "'" + id + "'"},
                        {"VolumeID", quoted(volume)},
                        {"Text", "'passage " + id + "'"},
                        {"Annotation", "NULL"},
                        {"ChapterProgress", "0.5"},
                        {"DateModified", modified},
                        {"DateCreated", created}};
    // Placed after the defaults, so the page mark names Text a second time. Its absence from the
    // expected body depends on the later NULL taking effect.
    values.insert(values.end(), extra.begin(), extra.end());
    library_.add_bookmark(values);
  }

  // The body the server received, its time of sync replaced by T.
  std::string synced_body(const std::string& config_extra) {
    // An empty argument keeps the config from SetUp. Otherwise the file is rewritten in full, with
    // the extra lines at the end.
    if (!config_extra.empty()) {
      tool_.write_config("authorization = lmb_e2e_token\nserver_url = " + server_.url("/") +
                         "\nsqlite_path = " + library_.path() + "\n" + config_extra);
    }
    // The file's bytes are compared before and after the run, because a sync must leave the
    // reader's database as it was.
    const std::string before = read_file_bytes(library_.path());
    const ProcessResult result = tool_.run({"sync"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_file_bytes(library_.path()), before) << "the database file changed";
    return std::regex_replace(server_.last_request().body, std::regex(R"("syncedAt":\d+)"), R"("syncedAt":T)");
  }

  KoboFixture library_;
  TestHttpServer server_;
  ToolSandbox tool_;
};

// One highlight as the body should hold it, with keys in sorted order. created_at is raw JSON, so
// it is passed as a number or as null, without quotes.
std::string bookmark(const std::string& id, const char* volume, const std::string& created_at) {
  return R"({"annotation":null,"chapterProgress":0.5,"createdAt":)" + created_at + R"(,"koboBookmarkId":")" + id +
         R"(","koboContentId":")" + volume + R"(","text":"passage )" + id + R"("})";
}

// The dates are read as UTC and sent in milliseconds: 2025-02-04T17:16:33.795 becomes
// 1738689393795, and 17:43:44 on 2024-11-18 becomes 1731951824000. The 1999, deleted and page-mark
// rows do not appear.
const std::string kBookmarks =
    "[" + bookmark("undated", kRead, "1738689393795") + "," + bookmark("dated", kRead, "1731951824000") + "," +
    bookmark("seven-digits", kStore, "1521676800000") + "," + bookmark("offset-without-colon", kStore, "null") +
    "," + bookmark("hour-24", kStore, "null") + "," + bookmark("text-after-zone", kStore, "null") + "]";

// The stored 12 is sent as 12.0, and DateLastRead 2024-09-01T20:55:40Z becomes 1725224140000.
// DateCreated has no counterpart in this object.
const std::string kReadBook =
    R"({"conflictResolution":"auto","isbn":null,"koboContentId":")" + std::string(kRead) +
    R"(","lastReadAt":1725224140000,"percent":12.0,"timeSpent":0,"title":"The Dispossessed"})";
const std::string kStoreBook =
    R"({"conflictResolution":"auto","isbn":null,"koboContentId":")" + std::string(kStore) +
    R"(","lastReadAt":1521676800000,"percent":100.0,"timeSpent":0,"title":"Store Book"})";
// Sent only when a rating calls for it; without a last reading date, lastReadAt is null.
const std::string kRatedOnlyBook =
    R"({"conflictResolution":"auto","isbn":null,"koboContentId":")" + std::string(kRatedOnly) +
    R"(","lastReadAt":null,"percent":0.0,"timeSpent":0,"title":"Emma"})";

// The config does not mention sync_ratings, so the empty ratings and reviews also show that the
// setting is off by default.
TEST_F(E2EFirmwareValuesTest, EveryVisibleHighlightArrivesWithItsCreationInstant) {
  EXPECT_EQ(synced_body(""), R"({"bookmarks":)" + kBookmarks + R"(,"books":[)" + kReadBook + "," + kStoreBook +
                                 R"(],"ratings":[],"reviews":[],"syncedAt":T})");
}

// Both settings are run against the same library, and false must give the same body as leaving the
// setting out.
TEST_F(E2EFirmwareValuesTest, RatingsAndReviewsOnlyWhenAsked) {
  EXPECT_EQ(synced_body("sync_ratings = false\n"),
            R"({"bookmarks":)" + kBookmarks + R"(,"books":[)" + kReadBook + "," + kStoreBook +
                R"(],"ratings":[],"reviews":[],"syncedAt":T})");

  // A rated book is sent without reading progress; a rating of 0 or an empty
  // review is none; a row for a book that is not in the library is passed over.
  EXPECT_EQ(synced_body("sync_ratings = true\n"),
            R"({"bookmarks":)" + kBookmarks + R"(,"books":[)" + kReadBook + "," + kStoreBook + "," +
                kRatedOnlyBook + R"(],"ratings":[{"koboContentId":")" + kRead + R"(","rating":4.0},)" +
                R"({"koboContentId":")" + kRatedOnly + R"(","rating":5.0}],"reviews":[{"koboContentId":")" +
                kRead + R"(","review":"Anarres!"}],"syncedAt":T})");
}

TEST_F(E2EFirmwareValuesTest, DryRunShowsStoredTextsAndRatingsAsRead) {
  // No server_url is given, since a dry run sends nothing, and sync_bookmarks = never must not
  // keep the books from being shown.
  tool_.write_config("authorization = lmb_e2e_token\nsync_ratings = true\nsync_bookmarks = never\nsqlite_path = " +
                     library_.path() + "\n");
  const ProcessResult result = tool_.run({"sync", "--dry-run"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // The date appears as the stored text with its seven fraction digits, whereas a sync turns it
  // into milliseconds.
  EXPECT_NE(result.out.find(R"("date_last_read": "2018-03-22T00:00:00.0000000")"), std::string::npos);
  EXPECT_NE(result.out.find(R"("date_added": "2024-12-15T21:53:12")"), std::string::npos);
  // The comma is part of the match and rules out 4.0, the form in which a sync sends the same
  // rating.
  EXPECT_NE(result.out.find(R"("rating": 4,)"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(R"("review": "Anarres!")"), std::string::npos);
}

// A missing table counts as having no ratings and is not an error. Emma then has nothing to bring
// it in, so two books remain.
TEST_F(E2EFirmwareValuesTest, LibraryWithoutRatingsTableSyncsWithRatingsAsked) {
  library_.exec("DROP TABLE ratings;");
  EXPECT_EQ(synced_body("sync_ratings = true\n"),
            R"({"bookmarks":)" + kBookmarks + R"(,"books":[)" + kReadBook + "," + kStoreBook +
                R"(],"ratings":[],"reviews":[],"syncedAt":T})");
}

TEST_F(E2EFirmwareValuesTest, UnreadableRatingRowStopsTheSyncWithItsMessage) {
  // The cast stores the single byte FF as text rather than as a blob, so the column has the right
  // type and fails on its UTF-8. Rating 4 picks the row with the "Anarres!" review.
  library_.exec("UPDATE ratings SET Review = CAST(X'FF' AS TEXT) WHERE Rating = 4;");
  tool_.write_config("authorization = lmb_e2e_token\nserver_url = " + server_.url("/") +
                     "\nsync_ratings = true\nsqlite_path = " + library_.path() + "\n");
  const ProcessResult result = tool_.run({"sync"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "error: ratings row decode failed: Conversion error from type Text at index: 2, "
            "invalid utf-8 sequence of 1 bytes from index 0\n");
  // Ratings are read before anything is sent, so one bad row prevents the whole upload instead of
  // leaving it half done.
  EXPECT_EQ(server_.request_count(), 0u);
}

}  // namespace
}  // namespace lumbra::testing
