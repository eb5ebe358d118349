/*
 * Tests the batch a sync sends and the exchange that sends it. The first half writes held books
 * and bookmarks through `SyncBatchBody` and compares the raw text, or one entry parsed and printed
 * again, with expected JSON. The second half posts such bodies to a local test server, then
 * inspects the recorded request and the result. The server's reply has to be set before `send`,
 * and the request is read after it.
 */
#include "api/sync_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "api/sync_batch_response.h"
#include "dates/rfc3339.h"
#include "json/json_writer.h"
#include "json/parse_json.h"
#include "support/test_http_server.h"

namespace lumbra {
namespace {

// 2024-03-01T10:00:00Z in milliseconds since the epoch.
constexpr std::int64_t kMarch1 = 1709287200000;

/// The body of held records, written as the sync writes it.
std::string build_body(std::span<const KoboBook> books, std::span<const KoboBookmark> bookmarks,
                       ConflictResolution policy, std::int64_t synced_at) {
  // Bookmarks go in one at a time and the books all at once with `finish`, which also takes the
  // time; the text is taken last. In the body, too, the bookmarks come first and the time last.
  SyncBatchBody body(policy);
  for (const KoboBookmark& bookmark : bookmarks) body.add_bookmark(view_of(bookmark));
  body.finish(books, synced_at);
  return body.take_text();
}

std::string body_text(const std::vector<KoboBook>& books, const std::vector<KoboBookmark>& bookmarks,
                      ConflictResolution policy = ConflictResolution::Auto,
                      std::int64_t synced_at = kMarch1) {
  return build_body(books, bookmarks, policy, synced_at);
}

/// The body read back as a generic value, to look at single entries.
json::Value body_value(std::span<const KoboBook> books, std::span<const KoboBookmark> bookmarks,
                       ConflictResolution policy, std::int64_t synced_at) {
  // Parsing fails on malformed text, so the tests that use this also check that the body is valid
  // JSON.
  return json::parse_json(build_body(books, bookmarks, policy, synced_at)).value();
}

/// The compact text of the only book entry of a one-book batch.
std::string book_text(const KoboBook& book, ConflictResolution policy = ConflictResolution::Auto) {
  // The time 0 does not matter, as only the book entry is returned. The entry is parsed and
  // printed again, so its members come out sorted whatever order they were written in; the order
  // as sent is checked where `body_text` is compared.
  const json::Value body = body_value({&book, 1}, {}, policy, 0);
  return json::to_text(body.as<json::Object>().at("books").as<json::Array>().at(0),
                       json::Style::Compact);
}

std::string bookmark_text(const KoboBookmark& bookmark) {
  // No book is passed: a bookmark is written whether or not its book is in the batch.
  const json::Value body = body_value({}, {&bookmark, 1}, ConflictResolution::Auto, 0);
  return json::to_text(body.as<json::Object>().at("bookmarks").as<json::Array>().at(0),
                       json::Style::Compact);
}

// Sets the id alone, so that a test shows what each absent field turns into.
KoboBook bare_book(std::string id) {
  KoboBook book;
  book.kobo_content_id = std::move(id);
  return book;
}

KoboBookmark bare_bookmark(std::string id, std::string book_id) {
  KoboBookmark bookmark;
  bookmark.kobo_bookmark_id = std::move(id);
  bookmark.kobo_content_id = std::move(book_id);
  return bookmark;
}

TEST(SyncBatchBody, EmptyBatchStillCarriesAllMembersAndTheTime) {
  EXPECT_EQ(body_text({}, {}, ConflictResolution::Auto, 1709287200123),
            R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":1709287200123})");
  // A time before the epoch keeps its sign and is not raised to 0.
  EXPECT_EQ(body_text({}, {}, ConflictResolution::Auto, -5),
            R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":-5})");
}

TEST(SyncBatchBody, FullBookHasEightMembersAndLeavesOutTheRest) {
  KoboBook book = bare_book("file:///mnt/onboard/Books/Dune.epub");
  book.title = "Dune \"Deluxe\" – Édition";
  book.author = "Frank Herbert";
  book.isbn = "9780441013593";
  book.percent_read = 45;
  // The read status, like the date added below, is held in the record but has no member in the
  // expected entry.
  book.read_status = 1;
  book.time_spent_reading = 7260;
  book.date_last_read = "2024-03-01T10:00:00Z";
  book.date_added = "2023-01-01T00:00:00Z";

  EXPECT_EQ(book_text(book),
            R"({"author":"Frank Herbert","conflictResolution":"auto","isbn":"9780441013593",)"
            R"("koboContentId":"file:///mnt/onboard/Books/Dune.epub","lastReadAt":1709287200000,)"
            R"("percent":45.0,"timeSpent":7260,"title":"Dune \"Deluxe\" – Édition"})");
}

TEST(SyncBatchBody, BookWithoutTitleAndAuthorHasSixMembersAndNullIsbn) {
  const json::Value body = body_value(std::vector{bare_book("b1")}, {},
                                                 ConflictResolution::Auto, 0);
  const json::Value& entry = body.as<json::Object>().at("books").as<json::Array>().at(0);
  // An absent title or author is left out, while an absent isbn or last-read date is sent as null,
  // and percent and time spent as zero.
  EXPECT_EQ(entry.as<json::Object>().size(), 6u);
  EXPECT_EQ(json::to_text(entry, json::Style::Compact),
            R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":null,)"
            R"("percent":0.0,"timeSpent":0})");
}

struct PercentCase {
  std::string label;
  std::optional<double> percent;
  std::string expected;
};

TEST(SyncBatchBody, PercentDefaultsToZeroAndNonFiniteBecomesNull) {
  // An absent percent is sent as 0.0, but NaN and the infinities as null, because JSON has no
  // numbers for them. Whole values keep a fraction digit, and large ones change notation: 1e15 is
  // written out in full, 1e16 with an exponent.
  const std::vector<PercentCase> cases = {
      {"absent", std::nullopt, "0.0"},
      {"zero", 0.0, "0.0"},
      {"whole", 45.0, "45.0"},
      {"fraction", 0.25, "0.25"},
      {"1e15", 1e15, "1000000000000000.0"},
      {"1e16", 1e16, "1e+16"},
      {"nan", std::numeric_limits<double>::quiet_NaN(), "null"},
      {"infinity", std::numeric_limits<double>::infinity(), "null"},
      {"-infinity", -std::numeric_limits<double>::infinity(), "null"},
  };
  for (const PercentCase& c : cases) {
    SCOPED_TRACE(c.label);
    KoboBook book = bare_book("b1");
    book.percent_read = c.percent;
    EXPECT_EQ(book_text(book),
              R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":null,)"
              R"("percent":)" + c.expected + R"(,"timeSpent":0})");
  }
}

TEST(SyncBatchBody, LastReadAtFollowsTheDateRule) {
  // The results are milliseconds since the epoch in UTC, so an offset is subtracted: 10:00 at
  // +01:00 is 09:00 UTC, 3600000 less than the first row. Microseconds are reduced to
  // milliseconds, .123456 to 123. An offset without a colon or an empty text gives null, and the
  // book is still sent.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2024-03-01T10:00:00Z", "1709287200000"},
      {"2024-03-01 10:00:00+01:00", "1709283600000"},
      {"2024-03-01T10:00:00.123456Z", "1709287200123"},
      {"2024-03-01T10:00:00.000", "1709287200000"},  // no zone: UTC
      {"2024-03-01T10:00:00+0100", "null"},
      {"", "null"},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    KoboBook book = bare_book("b1");
    book.date_last_read = stored;
    EXPECT_EQ(book_text(book),
              R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":)" +
                  expected + R"(,"percent":0.0,"timeSpent":0})");
  }
}

TEST(SyncBatchBody, EveryBookCarriesTheConfiguredConflictPolicy) {
  const std::vector<std::pair<ConflictResolution, std::string>> cases = {
      {ConflictResolution::Kobo, "kobo"},
      {ConflictResolution::Lumbra, "lumbra"},
      {ConflictResolution::Auto, "auto"},
  };
  for (const auto& [policy, text] : cases) {
    SCOPED_TRACE(text);
    // ID marks the place of the book id. The search for it is case-sensitive, so the Id in
    // koboContentId is not hit.
    const std::string entry = R"({"conflictResolution":")" + text +
                              R"(","isbn":null,"koboContentId":"ID","lastReadAt":null,"percent":0.0,"timeSpent":0})";
    auto with_id = [&](const std::string& id) {
      std::string out = entry;
      out.replace(out.find("ID"), 2, id);
      return out;
    };
    // Two books show that the policy is repeated in each entry; the body itself has no member for
    // it.
    EXPECT_EQ(body_text({bare_book("b1"), bare_book("b2")}, {}, policy, 7),
              R"({"bookmarks":[],"books":[)" + with_id("b1") + "," + with_id("b2") +
                  R"(],"ratings":[],"reviews":[],"syncedAt":7})");
  }
}

TEST(SyncBatchBody, BookmarkWithEverythingAbsentHasSixMembersWithNulls) {
  // Unlike a book's title, an absent annotation is sent as null instead of being left out, and
  // text that was not set as an empty string.
  EXPECT_EQ(bookmark_text(bare_bookmark("bm-1", "b1")),
            R"({"annotation":null,"chapterProgress":null,"createdAt":null,)"
            R"("koboBookmarkId":"bm-1","koboContentId":"b1","text":""})");
}

TEST(SyncBatchBody, FullBookmark) {
  KoboBookmark bookmark = bare_bookmark("0b7e-41", "file:///mnt/onboard/Books/Dune.epub");
  bookmark.text = "Fear is the mind-killer.\n";
  bookmark.annotation = "Litany";
  bookmark.chapter_progress = 0.5;
  bookmark.created_at = "2024-03-01T10:00:00.123456Z";
  EXPECT_EQ(bookmark_text(bookmark),
            R"({"annotation":"Litany","chapterProgress":0.5,"createdAt":1709287200123,)"
            R"("koboBookmarkId":"0b7e-41","koboContentId":"file:///mnt/onboard/Books/Dune.epub",)"
            R"("text":"Fear is the mind-killer.\n"})");
}

TEST(SyncBatchBody, ChapterProgressKeepsZeroButNotNonFiniteValues) {
  // Zero must stay a value: testing for zero instead of for absence would turn it into null. An
  // absent progress is null, whereas a book's absent percent is 0.0.
  const std::vector<std::pair<std::optional<double>, std::string>> cases = {
      {std::nullopt, "null"},
      {0.0, "0.0"},
      {1.0, "1.0"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [progress, expected] : cases) {
    SCOPED_TRACE(expected);
    KoboBookmark bookmark = bare_bookmark("bm", "b");
    bookmark.chapter_progress = progress;
    // An unreadable date becomes null and does not keep the entry from being written.
    bookmark.created_at = "not a date";
    EXPECT_EQ(bookmark_text(bookmark),
              R"({"annotation":null,"chapterProgress":)" + expected +
                  R"(,"createdAt":null,"koboBookmarkId":"bm","koboContentId":"b","text":""})");
  }
}

// What a sync counts before it sends: the length of each entry as written,
// for every form its values take.
TEST(SyncBatchBody, AnEntrysCountedLengthIsThatOfItsText) {
  std::vector<KoboBookmark> cases;
  cases.push_back(bare_bookmark("bm-1", "b1"));
  KoboBookmark full = bare_bookmark("0b7e-41", "file:///mnt/onboard/Books/Dune.epub");
  full.text = "\"Fear\" \\ is\tthe\x01mind-killer.\n \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\x96 </";
  full.annotation = "";
  full.chapter_progress = 0.1;
  full.created_at = "2024-03-01T10:00:00.123456Z";
  cases.push_back(full);
  // A number's length depends on its printed form, so signs, exponents, long fractions and the
  // extremes of double are tried. NaN and infinity count as the four characters of null.
  for (const double progress : {-0.0, 0.0, 1.0, 1e-7, -2.5, 1.5e16, 123456789.125,
                                std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
    KoboBookmark bookmark = bare_bookmark("bm", "b");
    bookmark.chapter_progress = progress;
    cases.push_back(bookmark);
  }
  // The second date lies 1 ms before the epoch, a count of -1 whose sign takes a character too;
  // the one in the year 9999 has 15 digits, 253402300799000.
  for (const char* date : {"not a date", "1969-12-31T23:59:59.999Z", "2024-02-29T23:59:59", "9999-12-31T23:59:59Z",
                           "2024-03-01T10:00:00+05:30", ""}) {
    KoboBookmark bookmark = bare_bookmark("bm", "b");
    bookmark.created_at = date;
    // JSON requires an escape for 0x1f but none for 0x7f, so the count must not treat the two as
    // one kind.
    bookmark.annotation = std::string("\x7f\x1f") + date;
    cases.push_back(bookmark);
  }
  for (const KoboBookmark& bookmark : cases) {
    json::Writer writer(json::Style::Compact);
    write_bookmark_entry(writer, view_of(bookmark));
    const std::string text = writer.take();
    SCOPED_TRACE(text);
    EXPECT_EQ(bookmark_entry_length(view_of(bookmark)), text.size());
  }
}

TEST(SyncBatchBody, EntriesKeepTheOrderOfTheRecords) {
  // The ids run against the order of the lists, z before a, so sorting the entries by id would
  // swap them and fail the test.
  KoboBookmark second = bare_bookmark("a", "b");
  second.text = "2";
  KoboBookmark first = bare_bookmark("z", "y");
  first.text = "1";
  const json::Value body = body_value(std::vector{bare_book("zz"), bare_book("aa")},
                                                 std::vector{first, second}, ConflictResolution::Auto, 0);
  const json::Object& object = body.as<json::Object>();
  const json::Array& books = object.at("books").as<json::Array>();
  const json::Array& bookmarks = object.at("bookmarks").as<json::Array>();
  ASSERT_EQ(books.size(), 2u);
  ASSERT_EQ(bookmarks.size(), 2u);
  EXPECT_EQ(books[0].as<json::Object>().at("koboContentId"), json::Value("zz"));
  EXPECT_EQ(books[1].as<json::Object>().at("koboContentId"), json::Value("aa"));
  EXPECT_EQ(bookmarks[0].as<json::Object>().at("text"), json::Value("1"));
  EXPECT_EQ(bookmarks[1].as<json::Object>().at("text"), json::Value("2"));
}

TEST(SyncBatchBody, RatingsAndReviewsListOnlyTheBooksThatHaveThem) {
  KoboBook rated = bare_book("rated");
  rated.rating = 4;
  KoboBook plain = bare_book("plain");
  KoboBook reviewed = bare_book("reviewed");
  reviewed.rating = 5;
  reviewed.review = "Worth it";
  KoboBook only_review = bare_book("only-review");
  only_review.review = "Short";

  // All four books are listed in `books`; ratings and reviews are shorter lists that name their
  // book by id and follow the order of the books. A rating of 4 is sent as 4.0.
  const std::string text = body_text({rated, plain, reviewed, only_review}, {});
  // Begins with the quote that closes the id, as the head ends with the one that opens it, so a
  // bare id fits between them.
  const std::string entry_tail = R"(","lastReadAt":null,"percent":0.0,"timeSpent":0})";
  const std::string entry_head = R"({"conflictResolution":"auto","isbn":null,"koboContentId":")";
  EXPECT_EQ(text,
            R"({"bookmarks":[],"books":[)" + entry_head + "rated" + entry_tail + "," + entry_head +
                "plain" + entry_tail + "," + entry_head + "reviewed" + entry_tail + "," + entry_head +
                "only-review" + entry_tail +
                R"(],"ratings":[{"koboContentId":"rated","rating":4.0},{"koboContentId":"reviewed","rating":5.0}],)"
                R"("reviews":[{"koboContentId":"reviewed","review":"Worth it"},{"koboContentId":"only-review","review":"Short"}],)"
                R"("syncedAt":1709287200000})");
}

// ---- the exchange ------------------------------------------------------------

using testing::RecordedRequest;
using testing::Reply;
using testing::TestHttpServer;

// GoogleTest builds the fixture anew for each test, so replies, requests and changed settings do
// not carry over.
class SyncBatchExchangeTest : public ::testing::Test {
 protected:
  SyncBatchExchangeTest() {
    config_.server_url = server_.url("/");
    config_.authorization = "lmb_token";
  }

  // The answer as the record of its values (it prints as it was received).
  Result<SyncBatchResponse> send(const std::vector<KoboBook>& books = {},
                                 const std::vector<KoboBookmark>& bookmarks = {}) {
    const Result<SyncBatchAnswer> answer = sync_batch_answer(
        client_, config_, build_body(books, bookmarks, config_.conflict_resolution, unix_millis_now()));
    if (!answer) return fail(answer.error());
    // The text of an accepted answer is decoded once more so that tests can compare whole records.
    // An error returned above still has its positions in the body as received, not in the indented
    // print.
    return decode_sync_batch_response(to_indented_text(*answer));
  }

  // Declared before the client, so that the client is destroyed before the server it talks to.
  TestHttpServer server_;
  HttpClient client_ = build_http_client().value();
  Config config_;
};

TEST_F(SyncBatchExchangeTest, PostsTheBatchWithTheCurrentTime) {
  server_.set_reply(Reply::json(R"({"ok":true,"applied":0})"));
  config_.conflict_resolution = ConflictResolution::Lumbra;
  KoboBook book = bare_book("book-1");
  book.title = "Dune";
  book.percent_read = 12.5;
  book.date_last_read = "2024-03-01T10:00:00Z";
  KoboBookmark bookmark = bare_bookmark("bm-1", "book-1");
  bookmark.text = "Fear";
  bookmark.chapter_progress = 0.5;

  // `send` reads the clock itself, so the time can only be bounded by readings before and after
  // it. The bounds are inclusive, as all three may fall in the same millisecond.
  const std::int64_t before = unix_millis_now();
  const Result<SyncBatchResponse> response = send({book}, {bookmark});
  const std::int64_t after = unix_millis_now();
  ASSERT_TRUE(response) << response.error();
  SyncBatchResponse expected;
  expected.ok = true;
  expected.applied = 0;
  EXPECT_EQ(*response, expected);

  const RecordedRequest request = server_.last_request();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/koboSyncBatch");
  EXPECT_EQ(request.header("Authorization"), "Bearer lmb_token");
  EXPECT_EQ(request.header("Content-Type"), "application/json");

  const std::string head =
      R"({"bookmarks":[{"annotation":null,"chapterProgress":0.5,"createdAt":null,)"
      R"("koboBookmarkId":"bm-1","koboContentId":"book-1","text":"Fear"}],)"
      R"("books":[{"conflictResolution":"lumbra","isbn":null,"koboContentId":"book-1",)"
      R"("lastReadAt":1709287200000,"percent":12.5,"timeSpent":0,"title":"Dune"}],)"
      R"("ratings":[],"reviews":[],"syncedAt":)";
  // Has to hold before the cut below, which takes what is left between the head and the closing
  // brace: with a shorter body the subtraction would wrap around.
  ASSERT_TRUE(request.body.starts_with(head)) << request.body;
  ASSERT_TRUE(request.body.ends_with("}")) << request.body;
  const std::string synced_at = request.body.substr(head.size(), request.body.size() - head.size() - 1);
  const Result<json::Value> parsed = json::parse_json(synced_at);
  ASSERT_TRUE(parsed && parsed->is<std::int64_t>()) << synced_at;
  // Catches whitespace around the number, which the parser would accept.
  EXPECT_EQ(std::to_string(parsed->as<std::int64_t>()), synced_at);
  EXPECT_LE(before, parsed->as<std::int64_t>());
  EXPECT_GE(after, parsed->as<std::int64_t>());
}

TEST_F(SyncBatchExchangeTest, EmptySelectionIsStillSent) {
  // The null counts as a given `applied`; an answer without the member would be refused.
  server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
  ASSERT_TRUE(send());
  EXPECT_TRUE(server_.last_request().body.starts_with(
      R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":)"))
      << server_.last_request().body;
}

TEST_F(SyncBatchExchangeTest, AnswerWithOkFalseIsNotAFailure) {
  // ok false is part of a well-formed answer and comes back as a value, so a caller has to look at
  // `ok` itself and not just at success.
  server_.set_reply(Reply::json(
      R"({"perBook":[{"id":"b"}],"ok":false,"logId":"log-7","extra":[1,{"x":null}],)"
      R"("applied":{"z":1,"a":2},"unlinked":["book-9"]})"));
  const Result<SyncBatchResponse> response = send({bare_book("b")});
  ASSERT_TRUE(response) << response.error();
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(*response, (SyncBatchResponse{
                           .ok = false,
                           .log_id = "log-7",
                           .applied = json::Object{{"a", 2}, {"z", 1}},
                           .unlinked = {"book-9"},
                           .per_book = {json::Object{{"id", "b"}}},
                       }));
}

TEST_F(SyncBatchExchangeTest, RefusedTokenGivesStatusAndWholeBody) {
  const std::string body = "{\"error\":\"invalid token\"}\nsee https://lumbra.app/help\n";
  // With this status the error quotes the body as it is, inner and final line feeds included, and
  // gives no decoding reason.
  server_.set_reply(Reply::text(401, body));
  EXPECT_EQ(send({bare_book("b")}).error(), "koboSyncBatch returned 401 Unauthorized: " + body);
}

TEST_F(SyncBatchExchangeTest, UndecodableAnswersNameTheReasonAndTheWholeBody) {
  const struct {
    std::string body;
    std::string reason;
  } cases[] = {
      {R"({"applied":1})", "missing field `ok` at line 1 column 13"},
      {"{\n  \"applied\": 1,\n  \"logId\": \"x\"\n}\n", "missing field `ok` at line 4 column 1"},
      {R"({"ok":true})", "missing field `applied` at line 1 column 11"},
      {"<html>busy</html>", "expected value at line 1 column 1"},
      {"", "EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) {
    server_.set_reply(Reply::json(c.body));
    EXPECT_EQ(send().error(), "decode batch response failed: " + c.reason + "; body=" + c.body);
  }
}

TEST_F(SyncBatchExchangeTest, ConnectionClosedWithoutAnswerNamesTheEndpointUrl) {
  const int port = server_.port();
  // Two trailing slashes are given, yet the expected URL has one slash before the endpoint's name,
  // so the extra one must be dropped in joining.
  config_.server_url = "http://127.0.0.1:" + std::to_string(port) + "//";
  server_.set_reply(Reply::close_without_answer());
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/koboSyncBatch";
  EXPECT_EQ(send().error(), "POST " + url + " failed: error sending request for url (" + url + ")");
}

TEST_F(SyncBatchExchangeTest, BodyCutShortIsAReadFailure) {
  // The part given here is not valid JSON either, so the read error shows that an incomplete body
  // is not passed on to be decoded.
  server_.set_reply(Reply::cut_short(R"({"ok":tr)", 100));
  EXPECT_EQ(send().error(), "read response body failed: request or response body error");
}

}  // namespace
}  // namespace lumbra
