// ping, search, create-book and link end to end: the request each sends and
// what it prints for the server's answer, or the error it reports.

#include <gtest/gtest.h>

#include <regex>

#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

// One run of the tool: args and reply go in, the fields after them are what must come out. A GET
// case has an empty body, and out is compared whole, final newline included.
struct BookCase {
  std::string name;
  std::vector<std::string> args;
  Reply reply;
  std::string method;
  std::string target;
  std::string body;  ///< request body expected byte for byte
  int status;
  std::string out;
  std::string err;  ///< {url} stands for the request URL
  // gtest calls this to describe a failing parameter, so a failure shows the case name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const BookCase& c, std::ostream* out) { *out << c.name; }
};

class E2EBookCommandTest : public ::testing::TestWithParam<BookCase> {};

TEST_P(E2EBookCommandTest, SendsOneRequestAndPrintsTheAnswer) {
  const BookCase& c = GetParam();
  // Started before the config is written, because server_url has to contain this server's address.
  TestHttpServer server;
  server.set_reply(c.reply);
  ToolSandbox tool;
  // Three trailing slashes reach the same endpoints; the database is never
  // opened by these commands, so a wrong path does not matter.
  tool.write_config("authorization = lmb_book_token\nserver_url = " + server.url("///") +
                    "\nsqlite_path = /nonexistent/KoboReader.sqlite\n");

  const ProcessResult result = tool.run(c.args);

  // ASSERT ends the test here if nothing arrived, since there would be no last request to examine.
  // A second request, such as a retry after the 401 or 500 answers, fails as well.
  ASSERT_EQ(server.request_count(), 1u);
  const RecordedRequest request = server.last_request();
  EXPECT_EQ(request.method, c.method);
  EXPECT_EQ(request.target, c.target);
  EXPECT_EQ(request.body, c.body);
  EXPECT_EQ(request.header("Authorization"), "Bearer lmb_book_token");
  // A GET must not carry the header at all, which is nullopt here and differs from an empty value.
  // The explicit optional type gives both branches of the conditional a common type.
  EXPECT_EQ(request.header("Content-Type"),
            c.method == "POST" ? std::optional<std::string>("application/json") : std::nullopt);
  EXPECT_EQ(result.exit_status, c.status);
  EXPECT_EQ(result.out, c.out);
  // The braces are escaped because a regular expression would otherwise read them as a repeat
  // count. Text without {url} passes through unchanged.
  EXPECT_EQ(result.err, std::regex_replace(c.err, std::regex(R"(\{url\})"), server.url(c.target)));
}

const char* const kCreateTarget = "/koboCreateBook";

// The query "a b&c é" becomes a%20b%26c%20%C3%A9: a space is %20, not a plus, and é is escaped as
// its two UTF-8 bytes. Answers are reprinted indented with sorted keys, so id comes before title.
// In create_with_every_option the word after the first --title is its value, so the title is
// "--author" and the later --author sets Ann. An empty --isbn stays "", while an option not given
// becomes null, except author, which becomes "". The "boom" reply brings its own newline, hence
// two at the end of that error.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2EBookCommandTest,
    ::testing::Values(
        BookCase{"ping_prints_empty_object", {"ping"}, Reply::json("{}"), "GET",
                 "/koboSearchBook?q=__ping__&includeExternal=0", "", 0, "{}\n", ""},
        BookCase{"ping_rejected_token", {"ping"}, Reply::text(401, "{\"error\":\"bad token\"}"),
                 "GET", "/koboSearchBook?q=__ping__&includeExternal=0", "", 1, "",
                 "error: koboSearchBook returned 401 Unauthorized: {\"error\":\"bad token\"}\n"},
        BookCase{"search_encodes_query_and_sorts_answer",
                 {"search", "--include-external", "a b&c \xC3\xA9"},
                 Reply::json(R"({"results":[{"title":"T","id":"lb_1"}],"query":"x"})"), "GET",
                 "/koboSearchBook?q=a%20b%26c%20%C3%A9&includeExternal=1", "", 0,
                 "{\n  \"query\": \"x\",\n  \"results\": [\n    {\n      \"id\": \"lb_1\",\n"
                 "      \"title\": \"T\"\n    }\n  ]\n}\n",
                 ""},
        BookCase{"search_dash_dash_help_searches_the_word",
                 {"search", "--", "help"}, Reply::json("[]"), "GET",
                 "/koboSearchBook?q=help&includeExternal=0", "", 0, "[]\n", ""},
        BookCase{"search_answer_not_json", {"search", "x"}, Reply::text(200, "<html>"), "GET",
                 "/koboSearchBook?q=x&includeExternal=0", "", 1, "",
                 "error: decode search response failed: expected value at line 1 column 1; "
                 "body=<html>\n"},
        BookCase{"create_with_required_options_only",
                 {"create-book", "--kobo-content-id", "file:///mnt/onboard/a.epub", "--title", "A"},
                 Reply::json(R"("created")"), "POST", kCreateTarget,
                 R"({"author":"","coverUrl":null,"isbn":null,"koboContentId":"file:///mnt/onboard/a.epub","title":"A","totalPages":null})",
                 0, "\"created\"\n", ""},
        BookCase{"create_with_every_option",
                 {"create-book", "--title", "--author", "--kobo-content-id", "k", "--author", "Ann",
                  "--isbn", "", "--total-pages", "-3", "--cover-url", "https://x/c.jpg"},
                 Reply::json(R"({"book":{"id":"lb_9"},"ok":true})"), "POST", kCreateTarget,
                 R"({"author":"Ann","coverUrl":"https://x/c.jpg","isbn":"","koboContentId":"k","title":"--author","totalPages":-3})",
                 0, "{\n  \"book\": {\n    \"id\": \"lb_9\"\n  },\n  \"ok\": true\n}\n", ""},
        BookCase{"create_server_error",
                 {"create-book", "--kobo-content-id", "k", "--title", "t"},
                 Reply::text(500, "boom\n"), "POST", kCreateTarget,
                 R"({"author":"","coverUrl":null,"isbn":null,"koboContentId":"k","title":"t","totalPages":null})",
                 1, "", "error: koboCreateBook returned 500 Internal Server Error: boom\n\n"},
        BookCase{"link_prints_array_answer",
                 {"link", "--lumbra-book-id", "lb_1", "--kobo-content-id", "unknown-to-the-reader"},
                 Reply::json("[1,\"two\",null]"), "POST", "/koboLinkBook",
                 R"({"koboContentId":"unknown-to-the-reader","lumbraBookId":"lb_1"})", 0,
                 "[\n  1,\n  \"two\",\n  null\n]\n", ""},
        BookCase{"link_not_found",
                 {"link", "--kobo-content-id", "k", "--lumbra-book-id", "nope"},
                 Reply::text(404, "no such book"), "POST", "/koboLinkBook",
                 R"({"koboContentId":"k","lumbraBookId":"nope"})", 1, "",
                 "error: koboLinkBook returned 404 Not Found: no such book\n"},
        BookCase{"link_empty_answer",
                 {"link", "--kobo-content-id", "k", "--lumbra-book-id", "b"},
                 Reply::text(200, ""), "POST", "/koboLinkBook",
                 R"({"koboContentId":"k","lumbraBookId":"b"})", 1, "",
                 "error: decode link response failed: EOF while parsing a value at line 1 column "
                 "0; body=\n"}),
    [](const auto& tested) { return tested.param.name; });

// A refused connection must be reported with the method and the full URL, and must end with status
// 1 and nothing on standard output.
TEST(E2EServerUnreachableTest, NamesTheUrlInTheTransportMessage) {
  int closed_port = 0;
  {
    TestHttpServer server;  // bind a port, then free it: nothing listens there now
    // The number is kept outside the block because the server object is gone at its end.
    closed_port = server.port();
  }
  ToolSandbox tool;
  const std::string base = "http://127.0.0.1:" + std::to_string(closed_port);
  // The config value ends in a slash that base lacks, so the expected messages also show that
  // joining the endpoint does not double it.
  tool.write_config("authorization = lmb_x\nserver_url = " + base + "/\n");
  const ProcessResult result = tool.run({"link", "--kobo-content-id", "k", "--lumbra-book-id", "b"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  // The URL appears twice: first in the tool's own prefix after the method, then in the
  // transport's message.
  EXPECT_EQ(result.err, "error: POST " + base + "/koboLinkBook failed: error sending request for url (" +
                            base + "/koboLinkBook)\n");
}

TEST(E2EServerUnreachableTest, TokenNeverAppearsInOutput) {
  ToolSandbox tool;
  // The doubled backslash puts the six characters \x0001 into the file directly after the token.
  tool.write_config("authorization = lmb_secret_value\\x0001\nserver_url = http://127.0.0.1:9\n");
  const ProcessResult result = tool.run({"ping"});
  EXPECT_EQ(result.exit_status, 1);
  // Searches for the readable part alone, so a message that altered or dropped the tail of the
  // value would still be caught.
  EXPECT_EQ(result.err.find("lmb_secret_value"), std::string::npos) << result.err;
  // The request fails while it is being built. A connection that was tried and refused would read
  // "error sending request", as in the test above.
  EXPECT_EQ(result.err,
            "error: GET http://127.0.0.1:9/koboSearchBook?q=__ping__&includeExternal=0 failed: "
            "builder error\n");
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace lumbra::testing
