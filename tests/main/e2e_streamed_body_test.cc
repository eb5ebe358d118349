// The sync's body made while it is sent, end to end: the built tool against
// a loopback server. The body streamed from the library equals the body the
// same records give when written whole (SyncBatchBody), for every highlight
// policy, with and without ratings; a redirect that sends the body again
// sends the same bytes; the e-reader can write its database while a slow
// upload runs, in rollback-journal and WAL mode; a library changed between
// the two readings stops the request before its body is whole; a row that
// does not read sends nothing; the digest road states the digest of what a
// sync sends.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "api/sync_batch.h"
#include "main/dry_run_document.h"
#include "support/kobo_fixture.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

std::int64_t synced_at_of(const std::string& body) {
  std::smatch found;
  const std::string tail = body.substr(body.size() - std::min<std::size_t>(body.size(), 40));
  if (!std::regex_search(tail, found, std::regex(R"("syncedAt":(-?\d+)\}$)"))) {
    ADD_FAILURE() << "no syncedAt at the end of the body";
    return 0;
  }
  return std::stoll(found[1]);
}

// The body without its time of sending.
std::string_view before_time(const std::string& body) {
  return std::string_view(body).substr(0, body.rfind(",\"syncedAt\":"));
}

class E2EStreamedBodyTest : public ::testing::Test {
 protected:
  // A library of `bookmarks` highlight rows full of awkward values; with
  // `rated`, every seventh book has a rating and every eleventh a review
  // (some of them books without progress, sent for it).
  void make_library(int bookmarks, bool rated) {
    library_ = fixture_.add_library({.books = bookmarks / 10, .bookmarks = bookmarks, .seed = 41, .awkward_values = true});
    if (!rated) return;
    for (std::size_t i = 0; i < library_.books.size(); ++i) {
      KoboBook& book = library_.books[i];
      const std::string rating = i % 7 == 0 ? std::to_string(i % 5 + 1) : "NULL";
      const std::string review = i % 11 == 0 ? "'A \"review\"\\ of " + std::to_string(i) + "'" : "NULL";
      if (rating == "NULL" && review == "NULL") continue;
      fixture_.add_rating({{"ContentID", sql_text(book.kobo_content_id)}, {"Rating", rating}, {"Review", review}});
      if (rating != "NULL") book.rating = static_cast<std::int64_t>(i % 5 + 1);
      if (review != "NULL") book.review = "A \"review\"\\ of " + std::to_string(i);
    }
  }

  void configure(const std::string& policy, bool ratings, const std::string& server_path = "/") {
    tool_.write_config("authorization = lmb_stream_token\nserver_url = " + server_.url(server_path) +
                       "\nsqlite_path = " + fixture_.path() + "\nsync_bookmarks = " + policy +
                       "\nsync_ratings = " + (ratings ? "true" : "false") + "\nconflict_resolution = lumbra\n");
  }

  std::vector<KoboBook> selected(bool ratings) const {
    std::vector<KoboBook> books;
    for (KoboBook book : library_.books) {
      if (!ratings) {
        book.rating.reset();
        book.review.reset();
      }
      if ((book.percent_read && *book.percent_read > 0.0) || book.rating || book.review) books.push_back(book);
    }
    return books;
  }

  std::vector<KoboBookmark> bookmarks_under(const std::string& policy, const std::vector<KoboBook>& books) const {
    std::vector<KoboBookmark> kept;
    if (policy == "never") return kept;
    for (const KoboBookmark& mark : library_.bookmarks) {
      bool keep = policy == "always";
      for (const KoboBook& book : books) {
        keep = keep || (book.read_status == 2 && book.kobo_content_id == mark.kobo_content_id);
      }
      if (keep) kept.push_back(mark);
    }
    return kept;
  }

  // The body of what the library holds, written whole.
  std::string held_body(const std::string& policy, bool ratings, std::int64_t synced_at) const {
    const std::vector<KoboBook> books = selected(ratings);
    SyncBatchBody body(ConflictResolution::Lumbra);
    for (const KoboBookmark& mark : bookmarks_under(policy, books)) body.add_bookmark(view_of(mark));
    body.finish(books, synced_at);
    return std::string(body.text());
  }

  std::string held_document(const std::string& policy, bool ratings) const {
    const std::vector<KoboBook> books = selected(ratings);
    DryRunDocument document;
    for (const KoboBookmark& mark : bookmarks_under(policy, books)) document.add_bookmark(view_of(mark));
    document.finish(books);
    return std::string(document.text()) + "\n";
  }

  // A write as the e-reader's software makes one: waiting up to a second
  // for the database; SQLite's result code.
  int write_waiting(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(fixture_.path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 1000);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
  }

  KoboFixture fixture_;
  GeneratedLibrary library_;
  TestHttpServer server_;
  ToolSandbox tool_;
};

TEST_F(E2EStreamedBodyTest, TheStreamedBodyAndDocumentAreThoseWrittenWhole) {
  // Several runs of highlights, and books sent for their rating alone.
  make_library(3000, true);
  server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
  for (const bool ratings : {false, true}) {
    for (const std::string policy : {"always", "finished", "never"}) {
      SCOPED_TRACE(policy + (ratings ? " with ratings" : ""));
      configure(policy, ratings);
      const ProcessResult sync = tool_.run({"sync"});
      ASSERT_EQ(sync.exit_status, 0) << sync.err;
      const RecordedRequest request = server_.last_request();
      EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
      EXPECT_TRUE(request.body == held_body(policy, ratings, synced_at_of(request.body)));

      const ProcessResult dry_run = tool_.run({"sync", "--dry-run"});
      ASSERT_EQ(dry_run.exit_status, 0) << dry_run.err;
      EXPECT_TRUE(dry_run.out == held_document(policy, ratings));
    }
  }
  // The library holds what the cases claim to cover.
  EXPECT_GT(bookmarks_under("finished", selected(true)).size(), 10u);
  EXPECT_GT(selected(true).size(), selected(false).size());
}

TEST_F(E2EStreamedBodyTest, ARedirectThatSendsTheBodyAgainSendsTheSameBytes) {
  make_library(2000, true);
  for (const int status : {307, 308}) {
    SCOPED_TRACE(status);
    server_.set_handler([&](const RecordedRequest& request) {
      if (request.path() == "/first/koboSyncBatch") return Reply::redirect(server_.url("/again"), status);
      return Reply::json(R"({"ok":true,"applied":null})");
    });
    configure("always", true, "/first");
    const std::size_t before = server_.request_count();
    const ProcessResult sync = tool_.run({"sync"});
    ASSERT_EQ(sync.exit_status, 0) << sync.err;
    const std::vector<RecordedRequest> requests = server_.requests();
    ASSERT_EQ(requests.size(), before + 2);
    const RecordedRequest& first = requests[before];
    const RecordedRequest& again = requests[before + 1];
    EXPECT_EQ(again.method, "POST");
    EXPECT_EQ(again.path(), "/again");
    EXPECT_TRUE(again.body == first.body);
    EXPECT_TRUE(again.body == held_body("always", true, synced_at_of(again.body)));
  }
}

// A read transaction held through the upload would keep a rollback-journal
// writer from committing until the upload ends; the write here must commit
// while the server still holds most of the body back, within its one
// second of waiting.
TEST_F(E2EStreamedBodyTest, TheEReaderWritesItsDatabaseWhileASlowUploadRuns) {
  // A body far larger than what the sockets and libcurl hold between them.
  make_library(30000, false);
  for (const std::string mode : {"DELETE", "WAL"}) {
    SCOPED_TRACE(mode);
    fixture_.exec("PRAGMA journal_mode = " + mode);
    std::atomic<int> committed{-1};
    server_.pause_request_bodies(64 << 10, [&] {
      committed = write_waiting("UPDATE content SET DateLastRead = '2026-01-01T00:00:00Z' WHERE ContentType = 9");
    });
    server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
    configure("always", false);
    const ProcessResult sync = tool_.run({"sync"});
    EXPECT_EQ(sync.exit_status, 0) << sync.err;
    EXPECT_EQ(committed, SQLITE_OK);
    const std::string body = server_.last_request().body;
    EXPECT_GT(body.size(), std::size_t{6} << 20);
    EXPECT_TRUE(body == held_body("always", false, synced_at_of(body)));
  }
}

// What a second reading finds is compared with the first before its bytes
// leave: a highlight changed meanwhile, whether its text keeps its length
// or not, stops the request before the body is whole, so the server never
// has a complete one.
TEST_F(E2EStreamedBodyTest, ALibraryChangedBetweenTheReadingsSendsNoCompleteBody) {
  make_library(30000, false);
  const KoboBookmark& last = library_.bookmarks.back();
  const std::string same_length(last.text.size(), 'x');
  for (const std::string& text : {same_length, last.text + " and more"}) {
    SCOPED_TRACE(text.size());
    std::atomic<int> changed{-1};
    server_.pause_request_bodies(64 << 10, [&] {
      changed = write_waiting("UPDATE Bookmark SET Text = " + sql_text(text) + " WHERE BookmarkID = " +
                              sql_text(last.kobo_bookmark_id));
    });
    configure("always", false);
    const ProcessResult sync = tool_.run({"sync"});
    EXPECT_EQ(sync.exit_status, 1);
    EXPECT_EQ(sync.err,
              "error: bookmarks changed while they were read a second time: the batch was stopped before its end; "
              "run the sync again\n");
    EXPECT_EQ(sync.out, "");
    EXPECT_EQ(changed, SQLITE_OK);
    EXPECT_EQ(server_.request_count(), 0u);
    fixture_.exec("UPDATE Bookmark SET Text = " + sql_text(last.text) + " WHERE BookmarkID = " +
                  sql_text(last.kobo_bookmark_id));
  }
}

TEST_F(E2EStreamedBodyTest, ARowThatDoesNotReadSendsNothing) {
  make_library(2000, false);
  // The last row of the table, after every run of the first reading.
  fixture_.add_bookmark({{"Text", "CAST(X'C328' AS TEXT)"}});
  configure("always", false);
  const ProcessResult sync = tool_.run({"sync"});
  EXPECT_EQ(sync.exit_status, 1);
  EXPECT_EQ(sync.err,
            "error: bookmarks row decode failed: Conversion error from type Text at index: 2, "
            "invalid utf-8 sequence of 1 bytes from index 0\n");
  EXPECT_EQ(server_.request_count(), 0u);
  const ProcessResult dry_run = tool_.run({"sync", "--dry-run"});
  EXPECT_EQ(dry_run.exit_status, 1);
  EXPECT_EQ(dry_run.out, "");
}

// The digest road's two runs state one digest of one library; the digest
// handed back sends nothing, another sends the batch a sync sends; under
// `finished` an edit of a highlight of a book not finished sends nothing
// new, so it keeps the digest.
TEST_F(E2EStreamedBodyTest, TheDigestRoadStatesTheDigestOfWhatASyncSends) {
  make_library(2000, true);
  server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
  for (const std::string policy : {"always", "finished"}) {
    SCOPED_TRACE(policy);
    configure(policy, true);
    ProcessOptions digest_only;
    digest_only.set_env["LUMBRA_DIGEST_ONLY"] = "1";
    const ProcessResult stated = tool_.run({"sync", "--dry-run"}, digest_only);
    ASSERT_EQ(stated.exit_status, 0) << stated.err;
    std::smatch found;
    ASSERT_TRUE(std::regex_match(stated.out, found, std::regex("\\{\n  \"selectionDigest\": \"([0-9a-f]{64})\"\n\\}\n")))
        << stated.out;
    const std::string digest = found[1];

    const ProcessResult sync = tool_.run({"sync"});
    ASSERT_EQ(sync.exit_status, 0) << sync.err;
    const std::string body = std::string(before_time(server_.last_request().body));

    // The same digest again sends nothing; another one sends the batch.
    const std::size_t sent = server_.request_count();
    ProcessOptions unless;
    unless.set_env["LUMBRA_SEND_UNLESS_DIGEST"] = digest;
    const ProcessResult unchanged = tool_.run({"sync"}, unless);
    EXPECT_EQ(unchanged.exit_status, 0) << unchanged.err;
    EXPECT_EQ(unchanged.out, "{\n  \"selectionDigest\": \"" + digest + "\",\n  \"sent\": false\n}\n");
    EXPECT_EQ(server_.request_count(), sent);
    unless.set_env["LUMBRA_SEND_UNLESS_DIGEST"] = std::string(64, '0');
    const ProcessResult changed = tool_.run({"sync"}, unless);
    EXPECT_EQ(changed.exit_status, 0) << changed.err;
    EXPECT_EQ(changed.out, sync.out);
    ASSERT_EQ(server_.request_count(), sent + 1);
    EXPECT_EQ(before_time(server_.last_request().body), body);
  }

  // A highlight of a book that is not finished, and one of a finished book.
  const auto highlight_of = [&](bool finished) -> std::string {
    for (const KoboBookmark& mark : library_.bookmarks) {
      for (const KoboBook& book : selected(true)) {
        if (book.kobo_content_id == mark.kobo_content_id && (book.read_status == 2) == finished) {
          return mark.kobo_bookmark_id;
        }
      }
    }
    ADD_FAILURE() << "no highlight of a book " << (finished ? "finished" : "not finished");
    return {};
  };
  ProcessOptions digest_only;
  digest_only.set_env["LUMBRA_DIGEST_ONLY"] = "1";
  const auto digest_now = [&] { return tool_.run({"sync", "--dry-run"}, digest_only).out; };
  const std::string before = digest_now();
  fixture_.exec("UPDATE Bookmark SET Text = Text || ' (more)' WHERE BookmarkID = " + sql_text(highlight_of(false)));
  EXPECT_EQ(digest_now(), before);
  fixture_.exec("UPDATE Bookmark SET Text = Text || ' (more)' WHERE BookmarkID = " + sql_text(highlight_of(true)));
  EXPECT_NE(digest_now(), before);
}

}  // namespace
}  // namespace lumbra::testing
