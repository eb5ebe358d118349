// The request and answer procedure shared by every exchange, driven through
// real exchanges with a loopback server: the URL rule, the request as sent,
// and every message on the way back.

#include "api/exchange.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

#include "json/json_value.h"
#include "json/json_writer.h"
#include "support/test_certificates.h"
#include "support/test_http_server.h"
#include "utf8/utf8.h"

namespace lumbra {
namespace {

using testing::RecordedRequest;
using testing::Reply;
using testing::TestHttpServer;

constexpr ExchangeTemplates kLinkTemplates{"read body failed: {}", "koboLinkBook returned {}: {}",
                                           "decode link response failed: {}; body={}"};

Config config_for(std::string server_url, std::string token = "lmb_token") {
  Config config;
  config.server_url = std::move(server_url);
  config.authorization = std::move(token);
  return config;
}

// A port on 127.0.0.1 where nothing listens.
int closed_port() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

class ExchangeTest : public ::testing::Test {
 protected:
  Result<json::Value> link(const Config& config, const json::Value& body = json::Object{}) {
    return perform_exchange(client_, config, HttpMethod::Post, "/koboLinkBook", &body,
                            kLinkTemplates);
  }
  Result<json::Value> link() { return link(config_for(server_.url())); }

  TestHttpServer server_;
  HttpClient client_ = build_http_client().value();
};

// ---- URL ------------------------------------------------------------------------

TEST(EndpointUrlTest, TrailingSlashesOfTheBaseAreDropped) {
  const struct {
    const char* base;
    const char* url;
  } cases[] = {
      {"https://api.lumbra.app", "https://api.lumbra.app/koboLinkBook"},
      {"https://api.lumbra.app/", "https://api.lumbra.app/koboLinkBook"},
      {"https://api.lumbra.app///", "https://api.lumbra.app/koboLinkBook"},
      {"https://example.com/api/", "https://example.com/api/koboLinkBook"},
      {"", "/koboLinkBook"},
      {"/", "/koboLinkBook"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(endpoint_url(config_for(c.base), "/koboLinkBook"), c.url) << c.base;
  }
}

TEST_F(ExchangeTest, BasesDifferingInTrailingSlashesReachTheSamePath) {
  for (const std::string suffix : {"", "/", "///", "/api/", "/api"}) {
    ASSERT_TRUE(link(config_for(server_.url(suffix)))) << suffix;
    const bool api = suffix.starts_with("/api");
    EXPECT_EQ(server_.last_request().target, api ? "/api/koboLinkBook" : "/koboLinkBook") << suffix;
  }
}

// ---- the request as sent ------------------------------------------------------

TEST_F(ExchangeTest, PostCarriesTokenAndCompactJsonBody) {
  json::Object body;
  body.emplace("zeta", json::Array{1, 2.5, nullptr});
  body.emplace("alpha", json::Object{{"b", true}, {"a", "x/\"y\""}});
  ASSERT_TRUE(link(config_for(server_.url(), "lmb_secret token"), body));
  const RecordedRequest request = server_.last_request();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.header("Authorization"), "Bearer lmb_secret token");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header_count("Content-Type"), 1u);
  EXPECT_EQ(request.body, R"({"alpha":{"a":"x/\"y\"","b":true},"zeta":[1,2.5,null]})");
}

TEST_F(ExchangeTest, GetCarriesTokenAndNoBody) {
  ASSERT_TRUE(perform_exchange(client_, config_for(server_.url()), HttpMethod::Get, "/koboSearchBook?q=a",
                               nullptr, kLinkTemplates));
  const RecordedRequest request = server_.last_request();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/koboSearchBook?q=a");
  EXPECT_EQ(request.header("Authorization"), "Bearer lmb_token");
  EXPECT_EQ(request.header_count("Content-Type"), 0u);
  EXPECT_EQ(request.body, "");
}

// ---- answers --------------------------------------------------------------------

TEST_F(ExchangeTest, SuccessAnswersOfAnyShapeAreDecoded) {
  const struct {
    Reply reply;
    json::Value expected;
  } cases[] = {
      {Reply::json("null"), nullptr},
      {Reply::json(" \n[1,\"a\"]\r\n"), json::Array{1, "a"}},
      {Reply::json(R"({"z":1,"a":{"y":2,"b":3}})", 201),
       json::Object{{"a", json::Object{{"b", 3}, {"y", 2}}}, {"z", 1}}},
      {Reply::gzip(R"({"linked":true})"), json::Object{{"linked", true}}},
      // Invalid UTF-8 is replaced before the JSON is read.
      {Reply::json("\"a\xff" "b\""), "a\xEF\xBF\xBD" "b"},
      {Reply::text(202, "\"no content type check\""), "no content type check"},
  };
  for (const auto& c : cases) {
    server_.set_reply(c.reply);
    const auto result = link();
    ASSERT_TRUE(result) << c.reply.body << ": " << result.error();
    EXPECT_EQ(*result, c.expected) << c.reply.body;
  }
}

TEST_F(ExchangeTest, RedirectedAnswerIsJudged) {
  server_.set_handler([](const RecordedRequest& request) {
    return request.path() == "/koboLinkBook" ? Reply::redirect("/moved/koboLinkBook", 307)
                                              : Reply::json(R"({"at":"moved"})");
  });
  const auto result = link();
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, json::Value(json::Object{{"at", "moved"}}));
  EXPECT_EQ(server_.last_request().method, "POST");
  EXPECT_EQ(server_.last_request().body, "{}");
}

TEST_F(ExchangeTest, TenRedirectsInARowAreFollowed) {
  server_.set_handler(testing::redirect_chain(10, Reply::json(R"("end")")));
  const auto result = link();
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, json::Value("end"));
  EXPECT_EQ(server_.request_count(), 11u);
}

TEST_F(ExchangeTest, EleventhRedirectIsRefused) {
  server_.set_handler(testing::redirect_chain(11, Reply::json(R"("end")")));
  EXPECT_EQ(link().error(), "POST " + server_.url("/koboLinkBook") +
                                " failed: error following redirect for url (" + server_.url("/hop/1") +
                                ")");
  EXPECT_EQ(server_.request_count(), 11u);
}

TEST_F(ExchangeTest, RedirectToAnotherSchemeIsRefused) {
  server_.set_reply(Reply::redirect("ftp://127.0.0.1/koboLinkBook"));
  EXPECT_EQ(link().error(), "POST " + server_.url("/koboLinkBook") +
                                " failed: error following redirect for url (ftp://127.0.0.1/koboLinkBook)");
}

TEST_F(ExchangeTest, TransportFailureAfterARedirectNamesTheFirstUrl) {
  const std::string gone = "http://127.0.0.1:" + std::to_string(closed_port()) + "/gone";
  server_.set_reply(Reply::redirect(gone));
  EXPECT_EQ(link().error(), "POST " + server_.url("/koboLinkBook") +
                                " failed: error sending request for url (" + gone + ")");
}

TEST_F(ExchangeTest, RedirectWithoutTargetIsANonSuccessStatus) {
  server_.set_reply(Reply::text(302, "nowhere"));
  EXPECT_EQ(link().error(), "koboLinkBook returned 302 Found: nowhere");
}

// ---- status -----------------------------------------------------------------------

TEST_F(ExchangeTest, NonSuccessStatusGivesStatusLineAndWholeBody) {
  const std::string body = "{\"error\":\"not linked\"}\nsecond line\r\n\tthird {} line\n";
  const struct {
    int status;
    const char* line;
  } cases[] = {
      {404, "404 Not Found"},
      {401, "401 Unauthorized"},
      {500, "500 Internal Server Error"},
      {599, "599 <unknown status code>"},
      {413, "413 Content Too Large"},
      {418, "418 <unknown status code>"},
      {425, "425 Too Early"},
      {300, "300 Multiple Choices"},
      {429, "429 Too Many Requests"},
      {451, "451 Unavailable For Legal Reasons"},
      {520, "520 <unknown status code>"},
  };
  for (const auto& c : cases) {
    Reply reply = Reply::text(c.status, body);
    reply.reason = "Phrase Of The Server";  // the client names the code its own way
    server_.set_reply(reply);
    EXPECT_EQ(link().error(), std::string("koboLinkBook returned ") + c.line + ": " + body);
  }
}

// The IANA HTTP Status Code Registry (RFC 9110 and the RFCs it names), copied
// from the registry itself: every code in it with its phrase, and no other
// code from 100 to 599 with a phrase. 306 and 418 are registered "(Unused)".
TEST_F(ExchangeTest, EmptyNonSuccessBodyIsReportedEmpty) {
  server_.set_reply(Reply::text(500, ""));
  EXPECT_EQ(link().error(), "koboLinkBook returned 500 Internal Server Error: ");
}

TEST_F(ExchangeTest, NonSuccessBodyIsDecodedWithReplacementCharacters) {
  server_.set_reply(Reply::text(500, "bad \xff\xfe byte \xe2\x82"));
  EXPECT_EQ(link().error(),
            "koboLinkBook returned 500 Internal Server Error: bad \xEF\xBF\xBD\xEF\xBF\xBD byte "
            "\xEF\xBF\xBD");
}

TEST_F(ExchangeTest, GzipErrorBodyIsReportedDecompressed) {
  server_.set_reply(Reply::gzip("upstream down\n", 503));
  EXPECT_EQ(link().error(), "koboLinkBook returned 503 Service Unavailable: upstream down\n");
}

// An error page of megabytes, with backslashes, letters beyond ASCII and an
// echo of the token, is quoted whole, masked, in each message that quotes a
// body, whether it came as it is or compressed.
TEST_F(ExchangeTest, LargeErrorPageIsQuotedWhole) {
  const std::string token = "lmb_live_6f1c2d9e8b7a";
  const std::string row = "<tr><td>at Sync.Apply() in C:\\api\\Sync.cs</td><td>\\\"Zo\xC3\xAB\\\"</td></tr>\n";
  std::string page = "<html><body><p>Authorization: Bearer " + token + "</p><table>\n";
  std::string masked = "<html><body><p>Authorization: Bearer [token]</p><table>\n";
  while (page.size() < (5 << 20)) {
    page += row;
    masked += row;
  }
  page += "</table></body></html>";
  masked += "</table></body></html>";
  const struct {
    Reply reply;
    std::string head;
  } cases[] = {
      {Reply::text(500, page), "koboLinkBook returned 500 Internal Server Error: "},
      {Reply::gzip(page, 503), "koboLinkBook returned 503 Service Unavailable: "},
      {Reply::text(200, page), "decode link response failed: expected value at line 1 column 1; body="},
  };
  for (const auto& c : cases) {
    server_.set_reply(c.reply);
    const auto result = link(config_for(server_.url(), token));
    ASSERT_FALSE(result) << c.head;
    const std::string& message = result.error();
    EXPECT_TRUE(message == c.head + masked) << c.head << ": a message of " << message.size() << " bytes, "
                                            << (c.head + masked).size() << " expected, starting "
                                            << message.substr(0, 120);
  }
}

// ---- decode -------------------------------------------------------------------------

TEST_F(ExchangeTest, SuccessAnswerThatIsNoJsonGivesTheDecodeMessage) {
  const struct {
    Reply reply;
    const char* message;
  } cases[] = {
      {Reply::json(""), "decode link response failed: EOF while parsing a value at line 1 column 0; body="},
      {Reply::text(200, "<html>\n<body>hi</body>"),
       "decode link response failed: expected value at line 1 column 1; body=<html>\n<body>hi</body>"},
      {Reply::gzip("<html>"), "decode link response failed: expected value at line 1 column 1; body=<html>"},
  };
  for (const auto& c : cases) {
    server_.set_reply(c.reply);
    EXPECT_EQ(link().error(), c.message);
  }
}

// ---- transport and body failures ------------------------------------------------

TEST_F(ExchangeTest, ClosedPortIsASendingFailure) {
  const std::string base = "http://127.0.0.1:" + std::to_string(closed_port());
  const Config config = config_for(base);
  EXPECT_EQ(link(config).error(), "POST " + base + "/koboLinkBook failed: error sending request for url (" +
                                      base + "/koboLinkBook)");
  const auto get = perform_exchange(client_, config, HttpMethod::Get, "/koboSearchBook?q=x&includeExternal=0",
                                    nullptr, kLinkTemplates);
  EXPECT_EQ(get.error(), "GET " + base + "/koboSearchBook?q=x&includeExternal=0 failed: error sending request "
                         "for url (" + base + "/koboSearchBook?q=x&includeExternal=0)");
}

TEST_F(ExchangeTest, ConnectionClosedWithoutAnswerIsASendingFailure) {
  server_.set_reply(Reply::close_without_answer());
  EXPECT_EQ(link().error(), "POST " + server_.url("/koboLinkBook") +
                                " failed: error sending request for url (" + server_.url("/koboLinkBook") +
                                ")");
  EXPECT_GE(server_.request_count(), 1u);
}

TEST_F(ExchangeTest, InterimAnswerIsNoAnswer) {
  Reply hints = Reply::json(R"("final")");
  hints.interim = "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n";
  server_.set_reply(hints);
  const auto result = link();
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, json::Value("final"));

  Reply closed = Reply::close_without_answer();
  closed.interim = "HTTP/1.1 100 Continue\r\n\r\n";
  server_.set_reply(closed);
  EXPECT_EQ(link().error(), "POST " + server_.url("/koboLinkBook") +
                                " failed: error sending request for url (" + server_.url("/koboLinkBook") +
                                ")");
}

TEST_F(ExchangeTest, BodyCutShortIsAReadFailure) {
  server_.set_reply(Reply::cut_short(R"({"partial":)", 100, 500));
  EXPECT_EQ(link().error(), "read body failed: request or response body error");
}

TEST_F(ExchangeTest, CorruptGzipBodyIsAReadFailure) {
  server_.set_reply(Reply::corrupt_gzip());
  EXPECT_EQ(link().error(), "read body failed: error decoding response body");
}

TEST_F(ExchangeTest, ConnectionIsUsableAgainAfterEveryKindOfFailure) {
  for (const Reply& failure : {Reply::close_without_answer(), Reply::cut_short("x", 10),
                               Reply::corrupt_gzip(), Reply::text(500, "e")}) {
    server_.set_reply(failure);
    EXPECT_FALSE(link());
    server_.set_reply(Reply::json("true"));
    const auto result = link();
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(*result, json::Value(true));
  }
}

// ---- requests that cannot be built ---------------------------------------------

TEST_F(ExchangeTest, EmptyServerUrlIsABuilderError) {
  EXPECT_EQ(link(config_for("")).error(), "POST /koboLinkBook failed: builder error");
}

TEST_F(ExchangeTest, SchemeOtherThanHttpIsABuilderErrorNamingTheUrl) {
  EXPECT_EQ(link(config_for("ftp://127.0.0.1:21/")).error(),
            "POST ftp://127.0.0.1:21/koboLinkBook failed: builder error for url "
            "(ftp://127.0.0.1:21/koboLinkBook)");
}

TEST_F(ExchangeTest, TokenThatCannotBeAHeaderValueIsABuilderErrorAndStaysSecret) {
  for (const std::string token : {"lmb_sec\nret", "lmb_sec\rret", "lmb_sec\x7fret", "lmb_sec\x05ret"}) {
    const auto result = link(config_for(server_.url(), token));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "POST " + server_.url("/koboLinkBook") + " failed: builder error");
    EXPECT_EQ(result.error().find("lmb_sec"), std::string::npos);
  }
  EXPECT_EQ(server_.request_count(), 0u);
}

TEST_F(ExchangeTest, TokenNeverAppearsInAnyMessage) {
  const std::string token = "lmb_do_not_show";
  for (const Reply& reply : {Reply::text(401, "unauthorized"), Reply::json("<"), Reply::corrupt_gzip(),
                             Reply::close_without_answer()}) {
    server_.set_reply(reply);
    const auto result = link(config_for(server_.url(), token));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().find(token), std::string::npos) << result.error();
  }
}

// ---- hostile answers -------------------------------------------------------------

// The failure message, or a text that tells of a success, so that an
// unexpected success fails the comparison instead of reading no message.
std::string message_of(const Result<json::Value>& result) {
  return result ? "success: " + json::to_text(*result, json::Style::Compact) : result.error();
}

// A text that compresses only moderately, so that a cut lands in the data.
std::string poorly_compressible_json() {
  std::string text = "[";
  for (int i = 0; i < 600; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  return text + "0]";
}

TEST_F(ExchangeTest, GzipBodyCutShortIsAReadFailure) {
  const std::string text = poorly_compressible_json();
  const std::size_t wire = testing::gzip_bytes(text).size();
  ASSERT_GT(wire, 1000u);
  // Without the 8 trailer bytes, without one of them, or cut in the middle of
  // the compressed data; the Content-Length always matches what is sent.
  for (const std::size_t dropped : {std::size_t{8}, std::size_t{1}, wire / 2}) {
    for (const int status : {200, 500}) {
      server_.set_reply(Reply::truncated_gzip(text, dropped, status));
      EXPECT_EQ(message_of(link()), "read body failed: error decoding response body")
          << dropped << " bytes dropped, status " << status;
    }
  }
}

TEST_F(ExchangeTest, EndlessBodyFailsAtTheBound) {
  // An endless text, an endless error page, and 10 GiB of zeros in about
  // 10 MB of gzip: each ends the exchange once the body passes 64 MiB.
  for (const Reply& reply : {Reply::endless("[0,"), Reply::endless("<p>down</p>", 503),
                             Reply::gzip_bomb(std::uint64_t{10} << 30)}) {
    server_.set_reply(reply);
    EXPECT_EQ(message_of(link()), "read body failed: request or response body error");
  }
  server_.set_reply(Reply::json("true"));
  EXPECT_TRUE(link());
}

TEST_F(ExchangeTest, OnlyTheGzipCodingIsDecoded) {
  const std::string text = R"({"coded":true})";
  for (const char* coding : {"gzip", "GZIP", "x-gzip", "X-GZip"}) {
    server_.set_reply(Reply::encoded(coding, testing::gzip_bytes(text)));
    const auto result = link();
    ASSERT_TRUE(result) << coding << ": " << result.error();
    EXPECT_EQ(*result, json::Value(json::Object{{"coded", true}})) << coding;
  }
  // Codings that were not asked for are read as they arrive.
  server_.set_reply(Reply::encoded("br", text));
  const auto plain = link();
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(*plain, json::Value(json::Object{{"coded", true}}));
  const std::string zlib = testing::zlib_bytes(text);
  for (const char* coding : {"deflate", "gzip, deflate"}) {
    server_.set_reply(Reply::encoded(coding, zlib, 500));
    EXPECT_EQ(message_of(link()),
              "koboLinkBook returned 500 Internal Server Error: " + utf8::decode_lossy(zlib))
        << coding;
  }
}

TEST_F(ExchangeTest, TokenEchoedByTheServerIsMasked) {
  const std::string token = "lmb_live_6f1c2d9e8b7a";
  const Config config = config_for(server_.url(), token);

  server_.set_handler(testing::echo_request(401));
  const auto rejected = link(config);
  ASSERT_FALSE(rejected);
  EXPECT_EQ(rejected.error().find(token), std::string::npos) << rejected.error();
  EXPECT_NE(rejected.error().find("\nAuthorization: Bearer [token]\n"), std::string::npos)
      << rejected.error();

  const struct {
    Reply reply;
    const char* message;
  } failures[] = {
      {Reply::gzip("trace: Bearer lmb_live_6f1c2d9e8b7a", 500),
       "koboLinkBook returned 500 Internal Server Error: trace: Bearer [token]"},
      {Reply::text(200, "<p>lmb_live_6f1c2d9e8b7a</p>"),
       "decode link response failed: expected value at line 1 column 1; body=<p>[token]</p>"},
      {Reply::text(400, R"({"got":"lmb_live_6f1c2d9e8b7\u0061"})"),
       R"(koboLinkBook returned 400 Bad Request: {"got":"[token]"})"},
  };
  for (const auto& c : failures) {
    server_.set_reply(c.reply);
    EXPECT_EQ(message_of(link(config)), c.message);
  }

  // Escapes that spell the token do not bring it into the decoded answer.
  server_.set_reply(Reply::json(R"({"seen":"Bearer lmb_live_6f1c2d9e8b7\u0061"})"));
  const auto answer = link(config);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(*answer, json::Value(json::Object{{"seen", "Bearer [token]"}}));
}

TEST_F(ExchangeTest, PasswordOfTheServerUrlIsNeverNamed) {
  const std::string port = std::to_string(closed_port());
  EXPECT_EQ(message_of(link(config_for("http://ann:pa55-w0rd@127.0.0.1:" + port))),
            "POST http://ann:[password]@127.0.0.1:" + port +
                "/koboLinkBook failed: error sending request for url (http://ann:[password]@127.0.0.1:" +
                port + "/koboLinkBook)");
  EXPECT_EQ(message_of(link(config_for("ftp://ann:pa55-w0rd@127.0.0.1:21/"))),
            "POST ftp://ann:[password]@127.0.0.1:21/koboLinkBook failed: builder error for url "
            "(ftp://ann:[password]@127.0.0.1:21/koboLinkBook)");

  const std::string with_password =
      "http://ann:pa55-w0rd@127.0.0.1:" + std::to_string(server_.port());
  server_.set_reply(Reply::text(500, "who: ann:pa55-w0rd"));
  EXPECT_EQ(message_of(link(config_for(with_password))),
            "koboLinkBook returned 500 Internal Server Error: who: ann:[password]");
}

TEST_F(ExchangeTest, NulInTheServerUrlIsABuilderErrorAndNothingIsSent) {
  // Cut at the NUL, the URL would name another resource of the same server.
  const std::string base = server_.url() + std::string("\0/elsewhere", 11);
  EXPECT_EQ(message_of(link(config_for(base))), "POST " + base + "/koboLinkBook failed: builder error");
  EXPECT_EQ(server_.request_count(), 0u);
}

TEST_F(ExchangeTest, RedirectThatTurnsPostIntoGetDropsBodyAndContentType) {
  const struct {
    int status;
    const char* method;
    bool keeps_body;
  } cases[] = {
      {301, "GET", false}, {302, "GET", false}, {303, "GET", false},
      {307, "POST", true}, {308, "POST", true},
  };
  const json::Value body = json::Object{{"koboContentId", "k"}};
  for (const auto& c : cases) {
    server_.set_handler([status = c.status](const RecordedRequest& request) {
      return request.path() == "/koboLinkBook" ? Reply::redirect("/moved", status) : Reply::json("{}");
    });
    ASSERT_TRUE(link(config_for(server_.url()), body)) << c.status;
    const RecordedRequest moved = server_.last_request();
    EXPECT_EQ(moved.path(), "/moved");
    EXPECT_EQ(moved.method, c.method) << c.status;
    EXPECT_EQ(moved.body, c.keeps_body ? R"({"koboContentId":"k"})" : "") << c.status;
    EXPECT_EQ(moved.header("Content-Type"),
              c.keeps_body ? std::optional<std::string>("application/json") : std::nullopt)
        << c.status;
    EXPECT_EQ(moved.header_count("Content-Length"), c.keeps_body ? 1u : 0u) << c.status;
    EXPECT_EQ(moved.header("Authorization"), "Bearer lmb_token") << c.status;
  }
}

class ExchangeTlsRedirectTest : public ::testing::Test {
 protected:
  Result<json::Value> sync_to(const std::string& base) {
    const json::Value body = json::Object{{"bookmarks", json::Array{"private highlight"}}};
    return perform_exchange(client_, config_for(base), HttpMethod::Post, "/koboSyncBatch", &body,
                            kLinkTemplates);
  }

  TestHttpServer plain_;
  TestHttpServer tls_{nullptr, TestHttpServer::Transport::Tls};
  HttpClient client_ = build_http_client(testing::test_certificates().root_pem).value();
};

TEST_F(ExchangeTlsRedirectTest, RedirectFromHttpsToPlainHttpIsRefused) {
  for (const int status : {301, 302, 303, 307, 308}) {
    tls_.set_reply(Reply::redirect(plain_.url("/koboSyncBatch"), status));
    EXPECT_EQ(message_of(sync_to(tls_.url())),
              "POST " + tls_.url("/koboSyncBatch") + " failed: error following redirect for url (" +
                  plain_.url("/koboSyncBatch") + ")")
        << status;
  }
  // Also after hops that stayed on https, and when the first URL was plain
  // http: what counts is leaving https.
  tls_.set_handler([this](const RecordedRequest& request) {
    return request.path() == "/koboSyncBatch" ? Reply::redirect("/hop", 307)
                                               : Reply::redirect(plain_.url("/end"), 307);
  });
  EXPECT_EQ(message_of(sync_to(tls_.url())), "POST " + tls_.url("/koboSyncBatch") +
                                             " failed: error following redirect for url (" +
                                             plain_.url("/end") + ")");
  plain_.set_reply(Reply::redirect(tls_.url("/koboSyncBatch"), 307));
  EXPECT_EQ(message_of(sync_to(plain_.url())), "POST " + plain_.url("/koboSyncBatch") +
                                               " failed: error following redirect for url (" +
                                               plain_.url("/end") + ")");
  ASSERT_EQ(plain_.request_count(), 1u);
  EXPECT_EQ(plain_.last_request().path(), "/koboSyncBatch");
}

TEST_F(ExchangeTlsRedirectTest, RedirectsThatStayOnHttpsOrOnHttpAreFollowed) {
  tls_.set_handler([](const RecordedRequest& request) {
    return request.path() == "/koboSyncBatch" ? Reply::redirect("/moved", 307) : Reply::json("true");
  });
  const auto secure = sync_to(tls_.url());
  ASSERT_TRUE(secure) << secure.error();
  EXPECT_EQ(tls_.last_request().path(), "/moved");
  EXPECT_EQ(tls_.last_request().body, R"({"bookmarks":["private highlight"]})");

  // From plain http to https is no step down.
  plain_.set_reply(Reply::redirect(tls_.url("/koboSyncBatch"), 308));
  const auto upgraded = sync_to(plain_.url());
  ASSERT_TRUE(upgraded) << upgraded.error();
  EXPECT_EQ(tls_.last_request().path(), "/moved");
}

TEST_F(ExchangeTest, FetchSuccessBodyHandsBackTheDecodedText) {
  server_.set_reply(Reply::gzip("not json \xff"));
  const auto text = fetch_success_body(client_, config_for(server_.url()), HttpMethod::Get, "/x", nullptr,
                                       kLinkTemplates);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, "not json \xEF\xBF\xBD");
}

}  // namespace
}  // namespace lumbra
