// Search, create and link exchanges against a loopback server: the URL and
// body each one sends, byte for byte, and the messages each one reports.

#include "api/book_exchanges.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_http_server.h"

namespace lumbra {
namespace {

using testing::RecordedRequest;
using testing::Reply;
using testing::TestHttpServer;

class BookExchangesTest : public ::testing::Test {
 protected:
  BookExchangesTest() {
    config_.server_url = server_.url("/");
    config_.authorization = "lmb_book_token";
  }

  TestHttpServer server_;
  HttpClient client_ = build_http_client().value();
  Config config_;
};

// ---- search ---------------------------------------------------------------------

TEST_F(BookExchangesTest, SearchSendsTheEncodedQueryAndTheFlag) {
  const struct {
    std::string query;
    bool include_external;
    std::string target;
  } cases[] = {
      {"a b&c", false, "/koboSearchBook?q=a%20b%26c&includeExternal=0"},
      {"\xC3\xA9", false, "/koboSearchBook?q=%C3%A9&includeExternal=0"},
      {"__ping__", false, "/koboSearchBook?q=__ping__&includeExternal=0"},
      {"", false, "/koboSearchBook?q=&includeExternal=0"},
      {"", true, "/koboSearchBook?q=&includeExternal=1"},
      {"Dune 2", true, "/koboSearchBook?q=Dune%202&includeExternal=1"},
      {"AZaz09-._~", false, "/koboSearchBook?q=AZaz09-._~&includeExternal=0"},
      {"+=%/?#!*'()", false, "/koboSearchBook?q=%2B%3D%25%2F%3F%23%21%2A%27%28%29&includeExternal=0"},
      {"\t\n\x7f", false, "/koboSearchBook?q=%09%0A%7F&includeExternal=0"},
      {"\xF0\x9F\x93\x9A \xff", false, "/koboSearchBook?q=%F0%9F%93%9A%20%FF&includeExternal=0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search_book_path(c.query, c.include_external), c.target);
    ASSERT_TRUE(search_book(client_, config_, c.query, c.include_external)) << c.query;
    const RecordedRequest request = server_.last_request();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, c.target);
    EXPECT_EQ(request.header("Authorization"), "Bearer lmb_book_token");
    EXPECT_EQ(request.body, "");
  }
}

TEST_F(BookExchangesTest, AnswersOfEveryShapeAreReturnedAsReceived) {
  const struct {
    std::string body;
    json::Value value;
  } cases[] = {
      {R"([{"title":"Dune","id":"b1"}])", json::Array{json::Object{{"id", "b1"}, {"title", "Dune"}}}},
      {R"("just text")", "just text"},
      {"null", nullptr},
      {R"({"zz":[],"aa":{"nested":{"deep":-1}}})",
       json::Object{{"aa", json::Object{{"nested", json::Object{{"deep", -1}}}}}, {"zz", json::Array{}}}},
      {"18446744073709551615", std::uint64_t{18446744073709551615u}},
      {"0.5", 0.5},
  };
  for (const auto& c : cases) {
    server_.set_reply(Reply::json(c.body));
    const auto result = search_book(client_, config_, "x", false);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(*result, c.value) << c.body;
  }
}

// ---- create -----------------------------------------------------------------------

TEST_F(BookExchangesTest, CreateSendsAllSixMembers) {
  const struct {
    CreateBookRequest book;
    std::string body;
  } cases[] = {
      {{"k", "t", "", std::nullopt, std::nullopt, std::nullopt},
       R"({"author":"","coverUrl":null,"isbn":null,"koboContentId":"k","title":"t","totalPages":null})"},
      {{"k", "t", "A", "", 0, ""},
       R"({"author":"A","coverUrl":"","isbn":"","koboContentId":"k","title":"t","totalPages":0})"},
      {{"k", "t", "", std::nullopt, -12, std::nullopt},
       R"({"author":"","coverUrl":null,"isbn":null,"koboContentId":"k","title":"t","totalPages":-12})"},
      {{"file:///mnt/onboard/Dune.epub", " Dune \"Messiah\" ", "Frank Herbert", "978-0441172719",
        9223372036854775807, "https://covers.example/d.jpg?s=1&t=\xC3\xA9"},
       R"({"author":"Frank Herbert","coverUrl":"https://covers.example/d.jpg?s=1&t=)"
       "\xC3\xA9"
       R"(","isbn":"978-0441172719","koboContentId":"file:///mnt/onboard/Dune.epub",)"
       R"("title":" Dune \"Messiah\" ","totalPages":9223372036854775807})"},
      {{"k", "line\nbreak\ttab\x01", "", std::nullopt, std::int64_t{-9223372036854775807 - 1}, std::nullopt},
       R"({"author":"","coverUrl":null,"isbn":null,"koboContentId":"k",)"
       R"("title":"line\nbreak\ttab\u0001","totalPages":-9223372036854775808})"},
  };
  server_.set_reply(Reply::json(R"({"id":"new"})", 201));
  for (const auto& c : cases) {
    const auto result = create_book(client_, config_, c.book);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(*result, json::Value(json::Object{{"id", "new"}}));
    const RecordedRequest request = server_.last_request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/koboCreateBook");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, c.body);
  }
}

// ---- link ---------------------------------------------------------------------------

TEST_F(BookExchangesTest, LinkSendsBothIdentifiers) {
  ASSERT_TRUE(link_book(client_, config_, "kobo-\xE2\x80\x94id", "lumbra/42"));
  const RecordedRequest request = server_.last_request();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/koboLinkBook");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, "{\"koboContentId\":\"kobo-\xE2\x80\x94id\",\"lumbraBookId\":\"lumbra/42\"}");
}

// ---- messages of each exchange ---------------------------------------------------

struct Operation {
  const char* name;
  const char* method;
  const char* path;  // as the transport message names it
  const char* status_word;
  const char* decode_word;
  std::function<Result<json::Value>(const HttpClient&, const Config&)> call;
};

const Operation kOperations[] = {
    {"search", "GET", "/koboSearchBook?q=a%20b&includeExternal=1", "koboSearchBook", "search",
     [](const HttpClient& c, const Config& k) { return search_book(c, k, "a b", true); }},
    {"create", "POST", "/koboCreateBook", "koboCreateBook", "create",
     [](const HttpClient& c, const Config& k) {
       return create_book(c, k, {"k", "t", "", std::nullopt, std::nullopt, std::nullopt});
     }},
    {"link", "POST", "/koboLinkBook", "koboLinkBook", "link",
     [](const HttpClient& c, const Config& k) { return link_book(c, k, "k", "l"); }},
};

TEST_F(BookExchangesTest, EachExchangeReportsFailuresInItsOwnWords) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    const std::string url = server_.url(op.path);

    server_.set_reply(Reply::text(404, "no such book\nsecond line"));
    EXPECT_EQ(op.call(client_, config_).error(),
              std::string(op.status_word) + " returned 404 Not Found: no such book\nsecond line");

    server_.set_reply(Reply::text(200, "<html>"));
    EXPECT_EQ(op.call(client_, config_).error(),
              std::string("decode ") + op.decode_word +
                  " response failed: expected value at line 1 column 1; body=<html>");

    server_.set_reply(Reply::corrupt_gzip());
    EXPECT_EQ(op.call(client_, config_).error(), "read body failed: error decoding response body");

    server_.set_reply(Reply::close_without_answer());
    EXPECT_EQ(op.call(client_, config_).error(),
              std::string(op.method) + " " + url + " failed: error sending request for url (" + url + ")");
  }
}

}  // namespace
}  // namespace lumbra
