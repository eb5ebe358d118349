// The facts a run writes when asked (LUMBRA_FACTS_FD): the same runs with
// and without them print the same, end the same and send the same bytes;
// the facts name each outcome as a kind; a sync's counts are those of the
// request it sent.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <regex>

#include "facts/tool_facts.h"
#include "support/kobo_fixture.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

using facts::Outcome;
using facts::ToolFacts;
using facts::Transport;

constexpr const char* kDune = "file:///mnt/onboard/Dune.kepub.epub";
constexpr const char* kEmma = "file:///mnt/onboard/Emma.epub";

// A request as it can be compared between two runs: the batch's syncedAt
// is the time of sending.
std::string request_text(const RecordedRequest& request) {
  // Header names and values are included, so a header added or changed by recording facts would
  // make two runs differ.
  std::string text = request.method + " " + request.target + "\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\n";
  return text + std::regex_replace(request.body, std::regex(R"("syncedAt":\d+)"), R"("syncedAt":T)");
}

// What one run printed and how it ended, the requests it caused, and the raw facts, which stay
// empty when none were asked for.
struct ToolRun {
  ProcessResult result;
  std::vector<std::string> requests;
  std::string facts_text;
};

class E2EFactsTest : public ::testing::Test {
 public:
  // Two books and five highlights. h1 and h4 can be sent; h2 has an empty text, h3 is hidden, and
  // h5 is dated 1999. Dune is in progress at 45 percent, while Emma is finished but has no
  // progress.
  void SetUp() override {
    library_.add_book({{"ContentID", std::string("'") + kDune + "'"}, {"Title", "'Dune'"}, {"___PercentRead", "45"},
                       {"ReadStatus", "1"}});
    library_.add_book({{"ContentID", std::string("'") + kEmma + "'"}, {"Title", "'Emma'"}, {"___PercentRead", "0"},
                       {"ReadStatus", "2"}});
    add_highlight("h1", kDune, "'Fear is the mind-killer.'", "'false'", "NULL");
    add_highlight("h2", kDune, "''", "'false'", "NULL");
    add_highlight("h3", kDune, "'Deleted'", "'true'", "NULL");
    add_highlight("h4", kEmma, "'Handsome, clever, and rich'", "'false'", "NULL");
    add_highlight("h5", kEmma, "'Old clock'", "'false'", "'1999-01-01T00:00:00.000'");
  }

  // The ids are quoted here, but text, hidden and modified are SQL expressions, so a caller passes
  // NULL bare and strings with their quotes.
  void add_highlight(const std::string& id, const std::string& volume, const std::string& text,
                     const std::string& hidden, const std::string& modified) {
    library_.add_bookmark({{"BookmarkID", "'" + id + "'"},
                           {"VolumeID", "'" + volume + "'"},
                           {"Text", text},
                           {"Hidden", hidden},
                           {"DateModified", modified}});
  }

  // extra goes last so that it can repeat a key: the "no library" case gives sqlite_path a second
  // time and relies on the later value.
  void configure(const std::string& extra = "", const std::string& url = "") {
    tool_.write_config("authorization = lmb_facts_token\nserver_url = " + (url.empty() ? server_.url("/") : url) +
                       "\nsqlite_path = " + library_.path() + "\n" + extra);
  }

  ToolRun run(const std::vector<std::string>& args, bool with_facts,
              const std::map<std::string, std::string>& environment = {}) {
    const std::size_t before = server_.request_count();
    ToolRun run;
    ProcessOptions options;
    options.set_env = environment;
    const std::string facts_path = tool_.path("facts.json");
    int fd = -1;
    if (with_facts) {
      fd = ::open(facts_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      EXPECT_GE(fd, 3);
      options.set_env["LUMBRA_FACTS_FD"] = std::to_string(fd);
    }
    run.result = tool_.run(args, options);
    if (fd >= 0) {
      ::close(fd);
      run.facts_text = read_file_bytes(facts_path);
    }
    const auto requests = server_.requests();
    for (std::size_t i = before; i < requests.size(); ++i) run.requests.push_back(request_text(requests[i]));
    return run;
  }

  // Runs `args` without and with the facts, expects the same run, and
  // returns the facts read.
  ToolFacts same_run_with_facts(const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& environment = {}) {
    const ToolRun plain = run(args, false, environment);
    const ToolRun recorded = run(args, true, environment);
    EXPECT_EQ(recorded.result.out, plain.result.out);
    EXPECT_EQ(recorded.result.err, plain.result.err);
    EXPECT_EQ(recorded.result.exit_status, plain.result.exit_status);
    EXPECT_EQ(recorded.requests, plain.requests);
    EXPECT_TRUE(plain.facts_text.empty());
    last_body_ = server_.request_count() > 0 ? server_.last_request().body : "";
    auto read = facts::read_tool_facts(recorded.facts_text);
    EXPECT_TRUE(read) << read.error() << "\n" << recorded.facts_text;
    EXPECT_EQ(recorded.facts_text.find("lmb_facts_token"), std::string::npos) << "the token is in the facts";
    return read.value_or(ToolFacts{});
  }

  KoboFixture library_;
  TestHttpServer server_;
  ToolSandbox tool_;
  std::string last_body_;
};

TEST_F(E2EFactsTest, EachOutcomeIsNamedAsAKindAndTheRunIsTheSame) {
  // arrange receives the fixture when the case runs, not when the table is built. An empty check
  // means that the outcome alone is compared.
  struct Case {
    const char* name;
    std::function<void(E2EFactsTest&)> arrange;
    std::vector<std::string> args;
    Outcome outcome;
    std::function<void(const ToolFacts&)> check;
  };
  // Makes an arrange step that writes the default config and sets the answer. The answer is
  // captured by value because the step runs long after this call has returned.
  const auto reply = [](Reply answer) { return [answer](E2EFactsTest& test) { test.configure(), test.server_.set_reply(answer); }; };
  Reply busy = Reply::text(503, "down for maintenance");
  // The header's text "120" must come back as the number 120 in retry_after_seconds.
  busy.headers.emplace_back("Retry-After", "120");
  const std::vector<Case> cases = {
      {"ping answered", reply(Reply::json(R"({"results":[]})")), {"ping"}, Outcome::Success,
       [](const ToolFacts& f) { EXPECT_EQ(f.server->status, 200); }},
      {"token refused", reply(Reply::text(401, "no")), {"ping"}, Outcome::Status,
       [](const ToolFacts& f) {
         EXPECT_EQ(f.server->status, 401);
         EXPECT_EQ(f.server->exchange, "koboSearchBook");
       }},
      {"busy, come back later", reply(busy), {"sync"}, Outcome::Status,
       [](const ToolFacts& f) {
         EXPECT_EQ(f.server->status_text, "503 Service Unavailable");
         EXPECT_EQ(f.server->retry_after_seconds, 120);
       }},
      {"not JSON", reply(Reply::text(200, "<html>sign in to the Wi-Fi</html>")), {"sync"}, Outcome::NotUnderstood,
       nullptr},
      {"no token", [](E2EFactsTest& t) { t.tool_.write_config(";authorization = lmb_commented_out_token\n"); },
       {"ping"}, Outcome::NoToken,
       [](const ToolFacts& f) {
         ASSERT_EQ(f.config.token_lines.size(), 1u);
         EXPECT_EQ(f.config.token_lines[0].form, facts::TokenLine::Form::Commented);
       }},
      {"no library", [](E2EFactsTest& t) { t.configure("sqlite_path = /nonexistent/KoboReader.sqlite\n"); },
       {"sync", "--dry-run"}, Outcome::DatabaseNotFound, nullptr},
      {"a row that does not read",
       [](E2EFactsTest& t) {
         t.configure();
         // Stores a blob in a column that otherwise holds text. The change stays in the library
         // for later cases, so those that follow must not depend on reading the Dune row; they are
         // pings and a refused command line.
         t.library_.exec("UPDATE content SET Attribution = X'00FF' WHERE Title = 'Dune'");
       },
       {"sync", "--dry-run"}, Outcome::RowUnreadable,
       [](const ToolFacts& f) {
         ASSERT_TRUE(f.row);
         EXPECT_EQ(f.row->content_id, kDune);
         EXPECT_EQ(f.row->title, "Dune");
       }},
      {"name does not resolve", [](E2EFactsTest& t) { t.configure("", "http://lumbra.invalid/"); }, {"ping"},
       Outcome::NotReachable, [](const ToolFacts& f) { EXPECT_EQ(f.server->transport, Transport::NameNotResolved); }},
      {"connection refused", [](E2EFactsTest& t) { t.configure("", "http://127.0.0.1:1/"); }, {"ping"},
       Outcome::NotReachable,
       [](const ToolFacts& f) { EXPECT_EQ(f.server->transport, Transport::ConnectionRefused); }},
      {"not a URL", [](E2EFactsTest& t) { t.configure("", "lumbra.app"); }, {"ping"}, Outcome::BadServerUrl, nullptr},
      {"command line", [](E2EFactsTest& t) { t.configure(); }, {"sync", "--nonsense"}, Outcome::CommandLine, nullptr},
  };
  for (const Case& c : cases) {
    // Adds the case name to failures, including those raised inside same_run_with_facts.
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    const ToolFacts facts = same_run_with_facts(c.args);
    EXPECT_EQ(facts.outcome, c.outcome) << facts::name_of(facts.outcome);
    // A check given as nullptr is an empty function, and calling it would throw.
    if (c.check) c.check(facts);
  }
}

// The first server answers 301 and the second 401. The facts must describe the final answer and
// the host that gave it, not the configured one.
TEST_F(E2EFactsTest, ARedirectToAnotherHostNamesThatHost) {
  TestHttpServer other;
  other.set_reply(Reply::text(401, "who are you"));
  configure();
  // The same loopback server under another name: the token stays behind.
  const std::string target = std::regex_replace(other.url("/koboSearchBook"), std::regex("127\\.0\\.0\\.1"), "localhost");
  server_.set_reply(Reply::redirect(target, 301));
  const ToolFacts facts = same_run_with_facts({"ping"});
  EXPECT_EQ(facts.outcome, Outcome::Status);
  EXPECT_EQ(facts.server->status, 401);
  EXPECT_EQ(facts.server->answered_by, "localhost");
}

TEST_F(E2EFactsTest, TheCountsAreThoseOfTheRequestSent) {
  // A finished book without progress is sent for its rating, and with it
  // its highlights under sync_bookmarks = finished.
  library_.add_rating({{"ContentID", std::string("'") + kEmma + "'"}, {"Rating", "5"}, {"Review", "NULL"}});
  // The answer lists two unlinked books: Emma by its plain id, which is in the library, and an
  // object whose id is not.
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":2,"bookmarks":1},"unlinked":[")" +
                                std::string(kEmma) + R"(",{"id":"elsewhere"}]})"));
  configure("sync_bookmarks = finished\nsync_ratings = true\n");
  const ToolFacts facts = same_run_with_facts({"sync"});
  ASSERT_EQ(facts.outcome, Outcome::Success);
  ASSERT_TRUE(facts.selection);
  // Counts the non-overlapping matches in the body of the recorded run, which same_run_with_facts
  // left in last_body_.
  const auto count = [&](const std::string& pattern) {
    const std::regex re(pattern);
    return std::distance(std::sregex_iterator(last_body_.begin(), last_body_.end(), re), std::sregex_iterator());
  };
  // Compared with the body itself, where each highlight sent has one koboBookmarkId key.
  EXPECT_EQ(facts.selection->highlights, count(R"("koboBookmarkId")"));
  EXPECT_EQ(facts.selection->books, 2);
  EXPECT_EQ(facts.selection->ratings, 1);
  // Dune's highlight is not sent (the book is not finished), Emma's is.
  const facts::LeftOutCounts expected{1, 1, 1, 1};
  // One highlight for each of four reasons: h2 is empty, h3 is hidden, h5 is dated 1999 and h1
  // belongs to an unfinished book. With h4 sent, the five add up.
  EXPECT_EQ(facts.selection->left_out, expected);
  ASSERT_TRUE(facts.answer);
  EXPECT_EQ(facts.answer->applied_bookmarks, 1);
  ASSERT_EQ(facts.answer->unmatched.size(), 1u);
  // The id from the answer is looked up in the library to give a title; the id "elsewhere" has no
  // match and is merely counted.
  EXPECT_EQ(facts.answer->unmatched[0].title, "Emma");
  EXPECT_EQ(facts.answer->unmatched_unknown, 1);
}

// What is left out is counted under every policy, by the scan itself; under
// `never`, whose sync reads no highlight, every highlight the scan would
// read counts as not sent by the setting (it once counted nothing).
TEST_F(E2EFactsTest, TheHighlightsLeftOutAreCountedUnderEveryPolicy) {
  struct PolicyCase {
    const char* policy;
    facts::LeftOutCounts total;
    facts::LeftOutCounts dune;
    facts::LeftOutCounts emma;
  };
  const PolicyCase cases[] = {
      {"always", {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}},
      // Dune is not finished; Emma is, but without progress it is not sent.
      {"finished", {1, 1, 1, 2}, {1, 1, 0, 1}, {0, 0, 1, 1}},
      {"never", {1, 1, 1, 2}, {1, 1, 0, 1}, {0, 0, 1, 1}},
  };
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":1,"bookmarks":1}})"));
  for (const PolicyCase& c : cases) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"sync"}, {"sync", "--dry-run"}}) {
      SCOPED_TRACE(std::string(c.policy) + " " + args.back());
      configure(std::string("sync_bookmarks = ") + c.policy + "\n");
      const ToolFacts facts = same_run_with_facts(args);
      ASSERT_EQ(facts.outcome, Outcome::Success) << facts.message;
      ASSERT_TRUE(facts.selection);
      EXPECT_EQ(facts.selection->left_out, c.total);
      EXPECT_EQ(facts.selection->books_with_left_out, 2);
      const std::vector<facts::BookLeftOut> by_book = {{kDune, "Dune", c.dune}, {kEmma, "Emma", c.emma}};
      EXPECT_EQ(facts.selection->left_out_by_book, by_book);
    }
  }
}

// The digest road's runs state the facts of the run they stand for: the
// dry run without its document those of the dry run; a sync that sends
// nothing those of its selection and no answer; one that sends those of a
// sync.
TEST_F(E2EFactsTest, TheDigestRoadStatesTheFactsOfWhatItDid) {
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":1,"bookmarks":1}})"));
  for (const char* policy : {"always", "finished"}) {
    SCOPED_TRACE(policy);
    configure(std::string("sync_bookmarks = ") + policy + "\n");
    const ToolFacts dry = same_run_with_facts({"sync", "--dry-run"});
    const ToolFacts sync = same_run_with_facts({"sync"});
    ASSERT_TRUE(dry.selection && sync.selection && sync.selection_digest);
    EXPECT_GT(sync.selection->left_out_total(), 0);

    const ToolFacts check = same_run_with_facts({"sync", "--dry-run"}, {{"LUMBRA_DIGEST_ONLY", "1"}});
    EXPECT_EQ(check.outcome, Outcome::Success);
    EXPECT_EQ(check.selection, dry.selection);
    EXPECT_EQ(check.selection_digest, sync.selection_digest);

    const std::size_t sent = server_.request_count();
    const ToolFacts same = same_run_with_facts({"sync"}, {{"LUMBRA_SEND_UNLESS_DIGEST", *sync.selection_digest}});
    EXPECT_EQ(server_.request_count(), sent);
    EXPECT_EQ(same.outcome, Outcome::Success);
    EXPECT_FALSE(same.answer);
    EXPECT_FALSE(same.server);
    EXPECT_EQ(same.selection_digest, sync.selection_digest);
    EXPECT_EQ(same.selection, sync.selection);

    const ToolFacts other = same_run_with_facts({"sync"}, {{"LUMBRA_SEND_UNLESS_DIGEST", std::string(64, 'f')}});
    EXPECT_EQ(server_.request_count(), sent + 2);
    EXPECT_EQ(other.selection, sync.selection);
    EXPECT_EQ(other.selection_digest, sync.selection_digest);
    EXPECT_EQ(other.answer, sync.answer);
  }
}

// `unlinked` and `perBook` default to empty: an answer without them is read
// with the facts on as without them (it once read past the answer's members).
TEST_F(E2EFactsTest, AnAnswerWithoutUnlinkedIsReadWithTheFactsOn) {
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":1,"bookmarks":2}})"));
  configure();
  const ToolFacts facts = same_run_with_facts({"sync"});
  EXPECT_EQ(facts.outcome, Outcome::Success) << facts.message;
  ASSERT_TRUE(facts.answer);
  EXPECT_EQ(facts.answer->applied_books, 1);
  EXPECT_EQ(facts.answer->applied_bookmarks, 2);
  EXPECT_TRUE(facts.answer->unmatched.empty());
  EXPECT_EQ(facts.answer->unmatched_unknown, 0);
}

// The facts read `unlinked` as the server meant it; the printed answer stays
// as it came (same_run_with_facts compares the two runs' output).
TEST_F(E2EFactsTest, UnlinkedIsReadAsMeantAndPrintedAsReceived) {
  const std::string dune = std::string("\"") + kDune + "\"";
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":2,"bookmarks":1},"unlinked":[)" + dune + ", " +
                                dune + R"(, {"koboContentId": )" + dune + R"(, "candidates": [{"id": "lb_E",
                                "koboContentIds": [")" + kEmma + R"("]}]}, 1, null, {}]})"));
  configure();
  const ToolRun plain = run({"sync"}, false);
  EXPECT_NE(plain.result.out.find("lb_E"), std::string::npos) << plain.result.out;
  const ToolFacts facts = same_run_with_facts({"sync"});
  ASSERT_TRUE(facts.answer);
  ASSERT_EQ(facts.answer->unmatched.size(), 1u);
  EXPECT_EQ(facts.answer->unmatched[0].content_id, kDune);
  EXPECT_EQ(facts.answer->unmatched_unknown, 3);
}

// The digest road's dry run (which prints the digest instead of the document).
const std::map<std::string, std::string> kDigestOnly{{"LUMBRA_DIGEST_ONLY", "1"}};

// The body a sync sends without its time of sending.
std::string before_time(const std::string& body) { return body.substr(0, body.rfind(",\"syncedAt\":")); }

// The digest stands for the request's books and highlights as sent, without
// the time of sending: the digest road's dry run of the same library gives
// it too; it changes whenever the body sent changes, and only then.
TEST_F(E2EFactsTest, TheSelectionDigestChangesWithTheBodySentAndOnlyWithIt) {
  library_.add_rating({{"ContentID", std::string("'") + kDune + "'"}, {"Rating", "4"}, {"Review", "'Spice'"}});
  server_.set_reply(Reply::json(R"({"ok":true,"applied":{"books":1,"bookmarks":2},"unlinked":[]})"));
  configure("sync_ratings = true\n");
  const ToolFacts sync = same_run_with_facts({"sync"});
  ASSERT_EQ(sync.outcome, Outcome::Success);
  ASSERT_TRUE(sync.selection_digest);
  EXPECT_TRUE(std::regex_match(*sync.selection_digest, std::regex("[0-9a-f]{64}"))) << *sync.selection_digest;

  // The digest road's dry run states it; a plain dry run, whose document is
  // not the body, states none.
  const ToolFacts dry = same_run_with_facts({"sync", "--dry-run"}, kDigestOnly);
  ASSERT_EQ(dry.outcome, Outcome::Success);
  EXPECT_EQ(dry.selection_digest, sync.selection_digest);
  const ToolFacts plain = same_run_with_facts({"sync", "--dry-run"});
  ASSERT_EQ(plain.outcome, Outcome::Success);
  EXPECT_EQ(plain.selection, dry.selection);
  EXPECT_FALSE(plain.selection_digest);

  struct Change {
    const char* name;
    const char* statement;  // or, without one, config.ini's extra lines
    const char* settings;
    bool sent;
  };
  const Change changes[] = {
      {"a book not sent is renamed", "UPDATE content SET Title = 'Emma (2)' WHERE Title = 'Emma'", "", false},
      {"a deleted highlight is edited", "UPDATE Bookmark SET Text = 'Gone' WHERE BookmarkID = 'h3'", "", false},
      {"a highlight dated before 2000 is edited", "UPDATE Bookmark SET Text = 'Tick' WHERE BookmarkID = 'h5'", "",
       false},
      {"a highlight sent is edited", "UPDATE Bookmark SET Text = 'Fear.' WHERE BookmarkID = 'h1'", "", true},
      {"it gets a note", "UPDATE Bookmark SET Annotation = 'Mind' WHERE BookmarkID = 'h1'", "", true},
      {"a letter moves from its text to its note",
       "UPDATE Bookmark SET Text = 'Fear', Annotation = '.' WHERE BookmarkID = 'h1'", "", true},
      {"its place in the chapter", "UPDATE Bookmark SET ChapterProgress = 0.5 WHERE BookmarkID = 'h1'", "", true},
      {"its date", "UPDATE Bookmark SET DateCreated = '2024-05-06T07:08:09.000' WHERE BookmarkID = 'h1'", "", true},
      {"another highlight is written", "UPDATE Bookmark SET Hidden = 'false' WHERE BookmarkID = 'h3'", "", true},
      {"the same values, written again", "UPDATE Bookmark SET Text = Text", "", false},
      {"a review is edited", "UPDATE ratings SET Review = 'Sand' WHERE ContentID LIKE '%Dune%'", "", true},
      {"the reading goes on", "UPDATE content SET ___PercentRead = 46 WHERE Title = 'Dune'", "", true},
      {"a book sent is renamed", "UPDATE content SET Title = 'Dune I' WHERE Title = 'Dune'", "", true},
      {"its author is named", "UPDATE content SET Attribution = 'Frank Herbert' WHERE Title = 'Dune I'", "", true},
      {"its rating", "UPDATE ratings SET Rating = 5 WHERE ContentID LIKE '%Dune%'", "", true},
      {"the conflicts are settled the other way", nullptr, "conflict_resolution = kobo\n", true},
      {"only finished books' highlights", nullptr, "sync_bookmarks = finished\n", true},
      {"a highlight of a book not finished is edited, then",
       "UPDATE Bookmark SET Text = 'Fear!' WHERE BookmarkID = 'h1'", "sync_bookmarks = finished\n", false},
  };
  std::string before = *sync.selection_digest;
  std::string body_before = before_time(last_body_);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    if (change.statement != nullptr) library_.exec(change.statement);
    configure(std::string("sync_ratings = true\n") + change.settings);
    const ToolFacts changed_dry = same_run_with_facts({"sync", "--dry-run"}, kDigestOnly);
    const ToolFacts changed_sync = same_run_with_facts({"sync"});
    ASSERT_EQ(changed_sync.outcome, Outcome::Success);
    ASSERT_TRUE(changed_dry.selection_digest && changed_sync.selection_digest);
    EXPECT_EQ(*changed_dry.selection_digest, *changed_sync.selection_digest);
    const std::string body = before_time(last_body_);
    EXPECT_EQ(body != body_before, change.sent) << body;
    EXPECT_EQ(*changed_sync.selection_digest != before, change.sent);
    before = *changed_sync.selection_digest;
    body_before = body;
  }
  configure("sync_ratings = true\n");
  // A sync whose body never went out (no server, or one that closes at
  // once) states it too: it comes from the reading before the request.
  for (const Reply& reply : {Reply::close_without_answer(), Reply::json(R"({"ok":true})", 503)}) {
    server_.set_reply(reply);
    const ToolFacts failed = same_run_with_facts({"sync"});
    EXPECT_NE(failed.outcome, Outcome::Success);
    EXPECT_EQ(failed.selection_digest, same_run_with_facts({"sync", "--dry-run"}, kDigestOnly).selection_digest);
  }
  std::string unreachable;
  {
    TestHttpServer freed;  // bind a port, then free it: nothing listens there now
    unreachable = freed.url("/");
  }
  configure("sync_ratings = true\n", unreachable);
  const ToolFacts refused = same_run_with_facts({"sync"});
  EXPECT_EQ(refused.outcome, Outcome::NotReachable);
  EXPECT_EQ(refused.selection_digest, same_run_with_facts({"sync", "--dry-run"}, kDigestOnly).selection_digest);
  ASSERT_TRUE(refused.selection_digest);

  // A failed read of the library has none.
  configure("sqlite_path = /nonexistent/KoboReader.sqlite\n");
  EXPECT_FALSE(same_run_with_facts({"sync", "--dry-run"}, kDigestOnly).selection_digest);
}

}  // namespace
}  // namespace lumbra::testing
