// The tool's output read as the tool wrote it: failures by the templates of
// its messages, matched from the start; counts as JSON numbers of any form.

#include "companion/tool_output.h"

#include <gtest/gtest.h>

#include "api/exchange_messages.h"
#include "common/fill.h"
#include "config/config.h"
#include "kobo_db/read_only_open.h"

namespace lumbra::companion {
namespace {

// One tool run that failed: its standard error, and what classify_failure must make of it.
struct FailureCase {
  // Used as the last part of the test's name, so it must be unique in the table and hold nothing
  // but letters, digits and underscores, or gtest refuses to register the suite.
  const char* name;
  const char* standard_error;
  Failure kind;
  // The HTTP status with its reason phrase where the server gave one, otherwise empty.
  const char* status_text;
};

// The status decides between three kinds: 401 is Refused, 503 and 500 are ServerProblem, 404 and
// 409 are TurnedDown. Database messages are told apart by the words after "failed: " too: the same
// "books row decode failed: " leads to DatabaseBusy with "database is locked" and to
// UnreadableBook with a conversion error. Each row is a test of its own, so the order of rows has
// no effect.
const FailureCase kFailureCases[] = {
    {"refused", "error: koboSearchBook returned 401 Unauthorized: {\"error\":\"x\"}\n", Failure::Refused,
     "401 Unauthorized"},
    {"server_problem", "error: koboSyncBatch returned 503 Service Unavailable: busy\n", Failure::ServerProblem,
     "503 Service Unavailable"},
    {"turned_down", "error: koboSyncBatch returned 404 Not Found: \n", Failure::TurnedDown, "404 Not Found"},
    // A portal page that happens to hold the words of another message.
    {"portal_page_mentions_401",
     "error: decode search response failed: expected value at line 1 column 1; body=<html>Login: server returned "
     "401 </html>\n",
     Failure::NotUnderstood, ""},
    {"portal_page_mentions_failed",
     "error: decode batch response failed: expected value at line 1 column 1; body=POST x failed: builder error\n",
     Failure::NotUnderstood, ""},
    {"builder_error", "error: GET https://x/koboSearchBook?q=__ping__&includeExternal=0 failed: builder error\n",
     Failure::BadServerUrl, ""},
    {"send_error",
     "error: POST http://127.0.0.1:9/koboSyncBatch failed: error sending request for url (http://127.0.0.1:9/)\n",
     Failure::Unreachable, ""},
    {"body_error", "error: read response body failed: request or response body error\n", Failure::Unreachable, ""},
    {"database_missing",
     "error: Failed to open /x/KoboReader.sqlite: unable to open database file: /x/KoboReader.sqlite\n",
     Failure::DatabaseMissing, ""},
    {"database_locked", "error: books row decode failed: database is locked\n", Failure::DatabaseBusy, ""},
    {"database_locked_on_prepare", "error: prepare bookmarks query failed: database is locked\n",
     Failure::DatabaseBusy, ""},
    {"unreadable_title",
     "error: books row decode failed: Conversion error from type Text at index: 1, invalid utf-8 sequence of 1 "
     "bytes from index 3\n",
     Failure::UnreadableBook, ""},
    {"blob_highlight", "error: bookmarks row decode failed: Invalid column type Blob at index: 2, name: Text\n",
     Failure::UnreadableHighlight, ""},
    {"no_table", "error: prepare books query failed: no such table: content\n", Failure::DatabaseOther, ""},
    {"ratings_locked", "error: ratings row decode failed: database is locked\n", Failure::DatabaseBusy, ""},
    {"unreadable_review",
     "error: ratings row decode failed: Conversion error from type Text at index: 2, invalid utf-8 sequence of 1 "
     "bytes from index 0\n",
     Failure::DatabaseOther, ""},
    // Words of a template inside another message do not count.
    {"locked_word_elsewhere", "error: koboLinkBook returned 409 Conflict: database is locked\n",
     Failure::TurnedDown, "409 Conflict"},
    {"debug_line_first", "[lumbra-kobo] kobo sqlite scan: 1 books, 0 bookmarks\nerror: koboSyncBatch returned 500 "
                         "Internal Server Error: x\n",
     Failure::ServerProblem, "500 Internal Server Error"},
    {"unknown", "error: something new\n", Failure::Other, ""},
    {"no_error_line", "", Failure::None, ""},
};

class FailureClassification : public ::testing::TestWithParam<FailureCase> {};

// The portal_page_mentions_401 row shows why the start counts: its body holds "returned 401 ", yet
// the message begins with "decode search response failed", so it must be NotUnderstood. The
// debug_line_first row shows that the start meant is that of the "error: " line, not of the whole
// text.
TEST_P(FailureClassification, MatchesTheTemplateFromTheStart) {
  const FailureCase& c = GetParam();
  const ToolFailure failure = classify_failure(c.standard_error);
  EXPECT_EQ(failure.kind, c.kind);
  // Compared for rows without a status as well, so that a number quoted from a page's body cannot
  // slip into the status text.
  EXPECT_EQ(failure.status_text, c.status_text);
}

// The table above holds fixed copies of messages and would go on passing if the tool's wording
// moved away from them; these are filled from the templates themselves.
TEST(FailureClassificationOf, TheToolsOwnMessages) {
  // Built by the tool's own code, so that a change of its wording shows here.
  EXPECT_EQ(classify_failure("error: " + missing_token_message() + "\n").kind, Failure::NoToken);
  // The cause differs from the one in the database_missing row, and the kind must still be
  // DatabaseMissing: a failed open is known by its template, not by its cause.
  EXPECT_EQ(classify_failure("error: " + fill(kobo_db::kOpenFailedMessage, {"/x.sqlite", "not a regular file"}) +
                             "\n")
                .kind,
            Failure::DatabaseMissing);
  // Goes through the list of exchanges, so one added there is tested without a change here. The
  // streamed template tells which exchange failed.
  for (const ExchangeTemplates* exchange : kExchangeMessages) {
    // The first value fills in the status, the second the answer's body. It is the 401 that makes
    // this Refused; another status would give another kind.
    EXPECT_EQ(classify_failure("error: " + fill(exchange->status, {"401 Unauthorized", "{}"}) + "\n").kind,
              Failure::Refused)
        << exchange->status;
    // A body that broke off counts as not reaching the server, whatever status came before it.
    EXPECT_EQ(classify_failure("error: " + fill(exchange->read_failure, {"reset"}) + "\n").kind,
              Failure::Unreachable)
        << exchange->read_failure;
    EXPECT_EQ(classify_failure("error: " + fill(exchange->decode, {"expected value", "<html>"}) + "\n").kind,
              Failure::NotUnderstood)
        << exchange->decode;
  }
}

// The generator turns each row's name into the test's suffix, so a single row can be run with a
// gtest filter.
INSTANTIATE_TEST_SUITE_P(ToolMessages, FailureClassification, ::testing::ValuesIn(kFailureCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct CountCase {
  const char* text;
  // Empty when the text must not be taken as a count.
  std::optional<std::int64_t> count;
};

// "2.713e3" is 2713 and "-0.0" equals zero, so both pass. "1.5" has a fraction, "-1" is below
// zero, "\"3\"" is a JSON string, and "1e400" is beyond the range of a double (about 1.8e308).
const CountCase kCountCases[] = {
    {"2713", 2713}, {"2713.0", 2713}, {"1e0", 1}, {"2.713e3", 2713}, {"0", 0},  {"-0.0", 0},
    {"1.5", {}},    {"-1", {}},       {"\"3\"", {}}, {"null", {}},   {"1e400", {}},
};

TEST(WholeCount, AcceptsAnyFormOfAWholeNumber) {
  for (const CountCase& c : kCountCases) EXPECT_EQ(whole_count(c.text), c.count) << c.text;
}

TEST(SyncAnswer, ReadsCountsWrittenAsDoubles) {
  const auto answer = read_sync_answer(
      R"({"ok": true, "logId": null, "applied": {"books": 2713.0, "bookmarks": 1e0}, "unlinked": ["a", {"x": 1}],
          "perBook": []})");
  // ASSERT ends the test here when nothing was read, as the lines below dereference the result.
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->applied_books, 2713);
  EXPECT_EQ(answer->applied_bookmarks, 1);
  // Counts the array's elements whatever their type: one string and one object make 2.
  EXPECT_EQ(answer->unlinked, 2u);
}

// The books count of 2 would be fine alone, but the two counts stand or fall together. The rest of
// the answer is still read, so ok is false and not missing.
TEST(SyncAnswer, LeavesCountsOutWhenEitherIsNotACount) {
  const auto answer = read_sync_answer(R"({"ok": false, "applied": {"books": 2, "bookmarks": "many"}})");
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_FALSE(answer->applied_books.has_value());
  EXPECT_FALSE(answer->applied_bookmarks.has_value());
}

TEST(SyncAnswer, NothingForTextThatIsNotTheResult) {
  EXPECT_FALSE(read_sync_answer("<html>ok</html>").has_value());
  // Being JSON is not enough: this object has no ok, and its applied is a number where an object
  // belongs.
  EXPECT_FALSE(read_sync_answer(R"({"applied": 1})").has_value());
}

// The counts are the lengths of the two arrays; the entries are empty objects, so they need no
// fields to be counted.
TEST(DryRun, CountsBooksAndHighlights) {
  const auto counts = read_dry_run(R"({"bookmarks": [{}, {}, {}], "books": [{}]})");
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(counts->books, 1u);
  EXPECT_EQ(counts->bookmarks, 3u);
}

}  // namespace
}  // namespace lumbra::companion
