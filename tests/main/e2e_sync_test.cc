// The sync command end to end: the built tool reads a fixture library and
// talks to a loopback server; output, exit status, the request the server
// received, and the database file left byte-for-byte unchanged.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <regex>
#include <thread>

#include "support/kobo_fixture.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

// Runs the built sync command against a small library of three books and four highlights, with a
// loopback server taking the requests, and pins down the output, the exit status and the bytes
// sent. The fixture fills the library and sets a plain successful answer; a test then adjusts the
// library, the configuration or the answer, runs the tool, and compares whole strings, so key
// order, spacing and number format are part of what is checked. Config text must be written before
// the tool starts, and the server's reply set before the request arrives. Later tests cover failed
// answers, masking of the token, and database paths that cannot be opened.
constexpr const char* kDune = "file:///mnt/onboard/Frank Herbert/Dune.kepub.epub";
// A book id that is not a file path. The highlight m4 carries the same id in capitals, so changing
// this value means changing that one too.
constexpr const char* kStoreBook = "5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab";
constexpr const char* kUnread = "file:///mnt/onboard/Jane Austen/Emma.epub";

// Wall-clock milliseconds since 1970, the unit of syncedAt. It has to be the system clock, because
// the value is compared with one taken in another process.
std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// GoogleTest builds a new fixture object for each test, so a test may drop tables, delete rows or
// replace the reply without affecting the next one.
class E2ESyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The answer a test gets unless it sets another one before its run.
    server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
    // Values are SQL expressions, which is why text carries its own single quotes and NULL has
    // none. This book is started but not finished: 45 percent selects it, and status 1 keeps its
    // highlights out under the finished policy.
    library_.add_book({{"ContentID", std::string("'") + kDune + "'"},
                       {"Title", "'Dune'"},
                       {"Attribution", "'Frank Herbert'"},
                       {"ISBN", "'9780441172719'"},
                       {"___PercentRead", "45"},
                       {"ReadStatus", "1"},
                       {"TimeSpentReading", "3600"},
                       {"DateLastRead", "'2024-03-01T10:00:00Z'"},
                       {"DateCreated", "'2024-01-05T18:22:10.000'"}});
    // The finished book (status 2). Its missing author and its date with a space and an offset are
    // deliberate: 10:00 at +01:00 is 09:00 UTC, which the batch must carry as 1709283600000, one
    // hour less than the 1709287200000 of the first book's 10:00Z.
    library_.add_book({{"ContentID", std::string("'") + kStoreBook + "'"},
                       {"Title", "'The Left Hand of Darkness'"},
                       {"Attribution", "NULL"},
                       {"___PercentRead", "100"},
                       {"ReadStatus", "2"},
                       {"DateLastRead", "'2024-03-01 10:00:00+01:00'"}});
    // Zero percent and no rating, so this book is not selected, though its highlight is still sent
    // under the always policy.
    library_.add_book({{"ContentID", std::string("'") + kUnread + "'"},
                       {"Title", "'Emma'"},
                       {"___PercentRead", "0"},
                       {"ReadStatus", "0"}});
    // The four highlights vary what the output must show: a fraction, a NULL progress, an empty
    // annotation that is printed as null, and a whole number 1 that is printed as 1.0. The volume
    // of m4 equals the finished book's id except for letter case.
    add_highlight("m1", kDune, "'I must not fear.'", "'The litany.'", "0.25");
    add_highlight("m2", kStoreBook, "'Light is the left hand of darkness.'", "NULL", "NULL");
    add_highlight("m3", kUnread, "'Emma Woodhouse, handsome, clever, and rich'", "''", "0.5");
    add_highlight("m4", "5E1D2F3A-9B8C-4D7E-A6F5-0123456789AB", "'Same book, other case'", "NULL",
                  "1");
  }

  // The id and volume are quoted here without escaping, so they must not contain a single quote.
  // The text, annotation and progress go in as SQL expressions, which lets a caller pass NULL or a
  // number.
  void add_highlight(const std::string& id, const std::string& volume, const std::string& text,
                     const std::string& annotation, const std::string& progress) {
    library_.add_bookmark({{"BookmarkID", "'" + id + "'"},
                           {"VolumeID", "'" + volume + "'"},
                           {"Text", text},
                           {"Annotation", annotation},
                           {"ChapterProgress", progress},
                           {"DateCreated", "'2024-01-07T20:11:42.118Z'"}});
  }

  // Extra lines go after the common ones, and each needs its own line end. The server address ends
  // in a slash, yet the request is expected at /koboSyncBatch with a single one.
  void configure(const std::string& extra = "") {
    tool_.write_config("authorization = lmb_e2e_token\nserver_url = " + server_.url("/") +
                       "\nsqlite_path = " + library_.path() + "\n" + extra);
  }

  // Every run must leave the e-reader's database exactly as it was.
  ProcessResult run(const std::vector<std::string>& args) {
    // Compares contents rather than times or sizes, so a rewrite of equal length is caught as
    // well. The check does not stop the test, and the caller still gets the result to examine.
    const std::string before = read_file_bytes(library_.path());
    ProcessResult result = tool_.run(args);
    EXPECT_EQ(read_file_bytes(library_.path()), before) << "the database file changed";
    return result;
  }

  KoboFixture library_;
  TestHttpServer server_;
  ToolSandbox tool_;
};

// The third highlight appears although its book is missing from the list of books: the always
// policy, in force here without being configured, does not depend on which books were selected.
// Absent values are printed as null, and keys come in alphabetical order within each record.
TEST_F(E2ESyncTest, DryRunPrintsTheSelectedRecordsAndSendsNothing) {
  configure();
  const ProcessResult result = run({"sync", "--dry-run"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(server_.request_count(), 0u);
  EXPECT_EQ(result.out, R"({
  "bookmarks": [
    {
      "annotation": "The litany.",
      "chapter_progress": 0.25,
      "created_at": "2024-01-07T20:11:42.118Z",
      "kobo_bookmark_id": "m1",
      "kobo_content_id": "file:///mnt/onboard/Frank Herbert/Dune.kepub.epub",
      "text": "I must not fear."
    },
    {
      "annotation": null,
      "chapter_progress": null,
      "created_at": "2024-01-07T20:11:42.118Z",
      "kobo_bookmark_id": "m2",
      "kobo_content_id": "5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab",
      "text": "Light is the left hand of darkness."
    },
    {
      "annotation": null,
      "chapter_progress": 0.5,
      "created_at": "2024-01-07T20:11:42.118Z",
      "kobo_bookmark_id": "m3",
      "kobo_content_id": "file:///mnt/onboard/Jane Austen/Emma.epub",
      "text": "Emma Woodhouse, handsome, clever, and rich"
    },
    {
      "annotation": null,
      "chapter_progress": 1.0,
      "created_at": "2024-01-07T20:11:42.118Z",
      "kobo_bookmark_id": "m4",
      "kobo_content_id": "5E1D2F3A-9B8C-4D7E-A6F5-0123456789AB",
      "text": "Same book, other case"
    }
  ],
  "books": [
    {
      "author": "Frank Herbert",
      "date_added": "2024-01-05T18:22:10.000",
      "date_last_read": "2024-03-01T10:00:00Z",
      "isbn": "9780441172719",
      "kobo_content_id": "file:///mnt/onboard/Frank Herbert/Dune.kepub.epub",
      "percent_read": 45.0,
      "rating": null,
      "read_status": 1,
      "review": null,
      "time_spent_reading": 3600,
      "title": "Dune"
    },
    {
      "author": null,
      "date_added": null,
      "date_last_read": "2024-03-01 10:00:00+01:00",
      "isbn": null,
      "kobo_content_id": "5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab",
      "percent_read": 100.0,
      "rating": null,
      "read_status": 2,
      "review": null,
      "time_spent_reading": null,
      "title": "The Left Hand of Darkness"
    }
  ]
}
)");
}

// The policy is written with a capital here and sent as lumbra, so its letter case in the
// configuration does not matter.
TEST_F(E2ESyncTest, SyncPostsTheBatchAndPrintsTheAnswerInDeclarationOrder) {
  configure("conflict_resolution = Lumbra\nsync_bookmarks = never\n");
  // The members arrive shuffled and with an unknown one. The output must put the known ones in the
  // fixed order ok, logId, applied, unlinked, perBook and drop extra, while objects nested inside
  // them are sorted by key: bookmarks before books, a before z.
  server_.set_reply(Reply::json(
      R"({"perBook":[{"z":1,"a":[]}],"unlinked":[],"extra":{"x":1},"applied":{"books":2,"bookmarks":0},"logId":"log-7","ok":true})"));

  // The two readings enclose the run, so the time in the body must lie between them, both ends
  // included.
  const std::int64_t before = now_ms();
  const ProcessResult result = run({"sync"});
  const std::int64_t after = now_ms();

  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "{\n  \"ok\": true,\n  \"logId\": \"log-7\",\n  \"applied\": {\n    \"bookmarks\": 0,\n"
            "    \"books\": 2\n  },\n  \"unlinked\": [],\n  \"perBook\": [\n    {\n      \"a\": [],\n"
            "      \"z\": 1\n    }\n  ]\n}\n");

  ASSERT_EQ(server_.request_count(), 1u);
  const RecordedRequest request = server_.last_request();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/koboSyncBatch");
  EXPECT_EQ(request.header("Authorization"), "Bearer lmb_e2e_token");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header("User-Agent"), "lumbra-kobo-cli/0.1.0");

  std::smatch synced_at;
  // The closing brace in the pattern requires syncedAt to be the last member of its object.
  ASSERT_TRUE(std::regex_search(request.body, synced_at, std::regex(R"("syncedAt":(\d+)\})")));
  const std::int64_t synced = std::stoll(synced_at[1]);
  EXPECT_GE(synced, before);
  EXPECT_LE(synced, after);
  // The time is replaced by T so that the rest can be compared exactly. A missing author is left
  // out, a missing ISBN is sent as null, and a missing reading time becomes 0.
  EXPECT_EQ(std::regex_replace(request.body, std::regex(R"("syncedAt":\d+)"), R"("syncedAt":T)"),
            R"({"bookmarks":[],"books":[)"
            R"({"author":"Frank Herbert","conflictResolution":"lumbra","isbn":"9780441172719",)"
            R"("koboContentId":"file:///mnt/onboard/Frank Herbert/Dune.kepub.epub",)"
            R"("lastReadAt":1709287200000,"percent":45.0,"timeSpent":3600,"title":"Dune"},)"
            R"({"conflictResolution":"lumbra","isbn":null,)"
            R"("koboContentId":"5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab",)"
            R"("lastReadAt":1709283600000,"percent":100.0,"timeSpent":0,)"
            R"("title":"The Left Hand of Darkness"}],"ratings":[],"reviews":[],"syncedAt":T})");
}

TEST_F(E2ESyncTest, HighlightsSentFollowTheBookmarkPolicy) {
  struct Case {
    const char* policy;
    const char* debug_line;
    std::vector<std::string> bookmark_ids;
  };
  // The count in the debug line is taken after the policy is applied: 4, 1 and 0 highlights for
  // the same library, with 2 books throughout. The capital in Finished checks that the setting
  // ignores letter case.
  const std::vector<Case> cases = {
      {"always", "[lumbra-kobo] kobo sqlite scan: 2 books, 4 bookmarks\n", {"m1", "m2", "m3", "m4"}},
      // Only the finished book's own highlight: not the unread book's, not
      // the one whose id differs in letter case.
      {"Finished", "[lumbra-kobo] kobo sqlite scan: 2 books, 1 bookmarks\n", {"m2"}},
      {"never", "[lumbra-kobo] kobo sqlite scan: 2 books, 0 bookmarks\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    configure(std::string("debug = true\nsync_bookmarks = ") + c.policy + "\n");
    const ProcessResult result = run({"sync"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, c.debug_line);
    std::vector<std::string> sent;
    const std::string body = server_.last_request().body;
    // Collects the ids in the order they stand in the body, so the comparison below checks the
    // order of the highlights as well as which were sent.
    const std::regex id(R"re("koboBookmarkId":"([^"]+)")re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), id); it != std::sregex_iterator();
         ++it) {
      sent.push_back((*it)[1]);
    }
    EXPECT_EQ(sent, c.bookmark_ids);
  }
}

TEST_F(E2ESyncTest, NeverPolicyDoesNotReadABrokenHighlightTable) {
  // The new table lacks the columns the highlight query names, so the query cannot even be
  // prepared. Success under never therefore shows that it was not attempted.
  library_.exec("DROP TABLE Bookmark; CREATE TABLE Bookmark (BookmarkID TEXT);");
  configure("sync_bookmarks = never\n");
  EXPECT_EQ(run({"sync", "--dry-run"}).exit_status, 0);

  // The counterpart on the same library: here the query is prepared and fails, which proves the
  // table really is broken and the success above meant something.
  configure("sync_bookmarks = always\n");
  const ProcessResult result = run({"sync", "--dry-run"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "error: prepare bookmarks query failed: no such column: VolumeID\n");
}

TEST_F(E2ESyncTest, EmptySelectionStillSendsABatch) {
  // Zero progress deselects the books, and no ratings exist that could select them otherwise.
  library_.exec("UPDATE content SET ___PercentRead = 0; DELETE FROM Bookmark;");
  configure("debug = true\n");
  const ProcessResult result = run({"sync"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "[lumbra-kobo] kobo sqlite scan: 0 books, 0 bookmarks\n");
  // Only the digits before the final brace are replaced, since the time differs from run to run.
  EXPECT_EQ(std::regex_replace(server_.last_request().body, std::regex(R"(\d+\}$)"), "T}"),
            R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":T})");
  // The default answer has no logId, unlinked or perBook: the first is printed as null, the lists
  // as empty.
  EXPECT_EQ(result.out, "{\n  \"ok\": true,\n  \"logId\": null,\n  \"applied\": null,\n"
                        "  \"unlinked\": [],\n  \"perBook\": []\n}\n");
}

// The exit status tells whether an answer was received and decoded, not what the server says in
// ok; a script has to read the printed member for that.
TEST_F(E2ESyncTest, AnswerWithOkFalseStillSucceeds) {
  configure();
  server_.set_reply(Reply::json(R"({"ok":false,"applied":null,"logId":"x"})"));
  const ProcessResult result = run({"sync"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "{\n  \"ok\": false,\n  \"logId\": \"x\",\n  \"applied\": null,\n"
                        "  \"unlinked\": [],\n  \"perBook\": []\n}\n");
}

TEST_F(E2ESyncTest, LoneSurrogateInASkippedMemberIsSkippedButRefusedWhereKept) {
  configure();
  // Half of a surrogate pair is not valid text, but here it occurs only in members that are not
  // kept, as a value, as a key and inside a nested list, so decoding must pass over it.
  server_.set_reply(Reply::json(R"({"ok":true,"note":"\ud800","applied":null,"debug":{"\udfff":["\ud83d"]}})"));
  ProcessResult result = run({"sync"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "{\n  \"ok\": true,\n  \"logId\": null,\n  \"applied\": null,\n"
                        "  \"unlinked\": [],\n  \"perBook\": []\n}\n");

  // The same escape in a kept member is an error. Column 29 is the closing quote right after the
  // six characters of the escape, where a second half would have to begin. The body is quoted in
  // the message as it was received.
  const std::string kept = R"({"ok":true,"applied":"\ud800"})";
  server_.set_reply(Reply::json(kept));
  result = run({"sync"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "error: decode batch response failed: unexpected end of hex escape at line 1 column 29; body=" +
                            kept + "\n");
}

// One bad answer and the error expected for it. The name becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct FailureCase {
  std::string name;
  Reply reply;
  std::string message;  ///< after "error: "; URL written as {url}
  // GoogleTest finds this function by argument lookup and prints the name instead of the raw bytes
  // of the object.
  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class E2ESyncFailureTest : public E2ESyncTest, public ::testing::WithParamInterface<FailureCase> {};

// A failure after the scan reaches standard error after the debug line;
// nothing reaches standard output.
TEST_P(E2ESyncFailureTest, ReportsTheMessageAfterTheDebugLine) {
  configure("debug = true\nsync_bookmarks = never\n");
  server_.set_reply(GetParam().reply);
  const ProcessResult result = run({"sync"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  std::string message = GetParam().message;
  // The cases are built before any server exists, so the port is unknown there and the address is
  // filled in here, at each place where it is marked.
  message = std::regex_replace(message, std::regex(R"(\{url\})"), server_.url("/koboSyncBatch"));
  EXPECT_EQ(result.err,
            "[lumbra-kobo] kobo sqlite scan: 2 books, 0 bookmarks\nerror: " + message + "\n");
}

// The cases fall into refused statuses, answers that do not decode, and bodies that break off. A
// body cut in transfer and a damaged gzip stream give different messages. The endless answer and
// the one of 10 GiB unpacked (10 shifted by 30, in 64 bits because it exceeds a 32-bit int) can
// end only if the tool stops reading by itself. In token_echoed the server repeats the request's
// header, and the message must show [token] in its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2ESyncFailureTest,
    ::testing::Values(
        FailureCase{"unauthorized", Reply::text(401, "bad token\nplease renew"),
                    "koboSyncBatch returned 401 Unauthorized: bad token\nplease renew"},
        FailureCase{"no_ok_member", Reply::json(R"({"applied":0})"),
                    "decode batch response failed: missing field `ok` at line 1 column 13; "
                    "body={\"applied\":0}"},
        FailureCase{"html_answer", Reply::text(200, "<html></html>"),
                    "decode batch response failed: expected value at line 1 column 1; "
                    "body=<html></html>"},
        FailureCase{"closed_without_answer", Reply::close_without_answer(),
                    "POST {url} failed: error sending request for url ({url})"},
        FailureCase{"body_cut_short", Reply::cut_short("{\"ok\":", 100),
                    "read response body failed: request or response body error"},
        FailureCase{"gzip_without_trailer", Reply::truncated_gzip(R"({"ok":true,"logId":"x"})", 8),
                    "read response body failed: error decoding response body"},
        FailureCase{"gzip_cut_in_the_data",
                    Reply::truncated_gzip(R"({"ok":true,"logId":"a long enough answer"})", 20),
                    "read response body failed: error decoding response body"},
        FailureCase{"endless_answer", Reply::endless(),
                    "read response body failed: request or response body error"},
        FailureCase{"gzip_bomb", Reply::gzip_bomb(std::uint64_t{10} << 30),
                    "read response body failed: request or response body error"},
        FailureCase{"token_echoed", Reply::text(500, "got: Authorization: Bearer lmb_e2e_token\n"),
                    "koboSyncBatch returned 500 Internal Server Error: got: Authorization: Bearer "
                    "[token]\n"},
        FailureCase{"too_early", Reply::text(425, "replay refused"),
                    "koboSyncBatch returned 425 Too Early: replay refused"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(E2ESyncTest, TokenSpelledWithEscapesInTheAnswerIsPrintedMasked) {
  configure();
  server_.set_reply(Reply::json(R"({"ok":true,"logId":"lmb_e2e_t\u006fken","applied":null,"perBook":["lmb_e2e_token"]})"));
  const ProcessResult result = run({"sync"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "{\n  \"ok\": true,\n  \"logId\": \"[token]\",\n  \"applied\": null,\n"
                        "  \"unlinked\": [],\n  \"perBook\": [\n    \"[token]\"\n  ]\n}\n");
}

// Opening a FIFO for reading waits for a writer. Should the tool ever wait,
// the test opens the FIFO for writing after a while, so that it fails rather
// than hangs.
TEST_F(E2ESyncTest, DatabasePathThatIsNoRegularFileFailsAtOnce) {
  const std::string fifo = tool_.path("KoboReader.sqlite");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The directory is the second kind of path that is not a regular file, and it must give the same
  // message as the FIFO.
  for (const std::string& path : {fifo, tool_.work_dir()}) {
    tool_.write_config("authorization = lmb_t\nserver_url = " + server_.url() +
                       "\nsqlite_path = " + path + "\n");
    std::atomic<bool> finished{false};
    std::thread watchdog([&finished, &fifo] {
      // 300 waits of 100 ms give the tool about 30 seconds. The flag is checked on each turn, so a
      // normal run ends the thread within about a tenth of a second.
      for (int waited = 0; waited < 300 && !finished; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      if (finished) return;
      // Opening for writing releases a reader that is stuck in its own open. Without O_NONBLOCK
      // this call would itself wait when nobody is reading; with it, the open fails at once and
      // there is nothing to close.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    const ProcessResult result = tool_.run({"sync"});
    // Must be set before the join, or the join would wait out the full 30 seconds.
    finished = true;
    watchdog.join();
    EXPECT_EQ(result.exit_status, 1) << path;
    EXPECT_EQ(result.err, "error: Failed to open " + path + ": not a regular file\n");
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(server_.request_count(), 0u);
}

TEST_F(E2ESyncTest, DatabasePathIsAPlainFileNameNotAUri) {
  // Read as a URI, this name would mean the file "KoboReader.sqlite", which
  // does not exist; as a plain name it is the copy made here.
  std::filesystem::copy_file(library_.path(), tool_.work_dir() + "/file:KoboReader.sqlite");
  // The relative name is resolved in the tool's working directory, where the copy was placed. No
  // server is configured, since a dry run sends nothing.
  tool_.write_config("authorization = lmb_t\nsqlite_path = file:KoboReader.sqlite\n");
  const ProcessResult result = tool_.run({"sync", "--dry-run"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.out.find("The Left Hand of Darkness"), std::string::npos);
}

// The path stands once in the tool's own prefix and once in the reason that follows it.
TEST_F(E2ESyncTest, MissingDatabaseIsNamedTwiceAndNotCreated) {
  tool_.write_config("authorization = lmb_t\nserver_url = " + server_.url() +
                     "\nsqlite_path = " + tool_.path("nowhere.sqlite") + "\n");
  const ProcessResult result = tool_.run({"sync"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "error: Failed to open " + tool_.path("nowhere.sqlite") +
                            ": unable to open database file: " + tool_.path("nowhere.sqlite") +
                            "\n");
  // SQLite can create a missing database when it opens one, and an empty file left here would turn
  // a mistyped path into a different error on the next run.
  EXPECT_FALSE(std::filesystem::exists(tool_.path("nowhere.sqlite")));
  EXPECT_EQ(server_.request_count(), 0u);
}

}  // namespace
}  // namespace lumbra::testing
