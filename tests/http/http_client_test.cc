// The HTTP client's fixed settings, observed on the requests that a real
// loopback server receives and on the client's own pooled socket.

#include "http/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "http/body_reader.h"
#include "support/scoped_environment.h"
#include "support/test_certificates.h"
#include "support/test_http_server.h"

namespace lumbra {
namespace {

using testing::RecordedRequest;
using testing::Reply;
using testing::ScopedEnvironment;
using testing::TestHttpServer;
using testing::test_certificates;

// For the whole http_tests program: no proxy of the machine's environment
// between the tests and their loopback servers.
class HttpTestEnvironment : public ::testing::Environment {
 public:
  // REQUEST_METHOD goes as well as the proxy variables: with it set the client ignores HTTP_PROXY,
  // and the tests that expect that proxy to be used would fail.
  void SetUp() override {
    environment_ = std::make_unique<ScopedEnvironment>();
    for (const auto& name : testing::proxy_variable_names()) environment_->unset(name);
    environment_->unset("REQUEST_METHOD");
  }
  void TearDown() override { environment_.reset(); }

 private:
  // Held by pointer so that its life runs from SetUp to TearDown, not from static initialization,
  // when the object around it is made.
  std::unique_ptr<ScopedEnvironment> environment_;
};

// Registration happens while the program's statics are initialized, before the tests run.
// googletest takes ownership of the object, so nothing here deletes it, and the variable exists
// only for its initializer.
[[maybe_unused]] ::testing::Environment* const http_environment =
    ::testing::AddGlobalTestEnvironment(new HttpTestEnvironment);

constexpr const char* kTestUserAgent = "http-client-test/1.0";

// The empty second field adds no root certificate, so this client refuses the test servers' TLS
// certificate; trusting_test_root() is the one that accepts it.
HttpClient make_client() { return HttpClient::create({kTestUserAgent, ""}).value(); }

HttpClient trusting_test_root() {
  return HttpClient::create({kTestUserAgent, test_certificates().root_pem}).value();
}

// Leaves the method at the default of HttpRequest, which the first test below sees arrive as GET.
HttpRequest get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest post(std::string url, std::string body) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

// Folds a result into one text, so that a single comparison checks both the stage and the message,
// as in "send: builder error". A request that succeeds against expectation gives "status 200",
// which fails such a comparison and shows what happened.
std::string describe(const std::expected<HttpResponse, HttpFailure>& result) {
  if (result) return "status " + std::to_string(result->status);
  return (result.error().stage == HttpFailure::Stage::Send ? "send: " : "body: ") +
         result.error().description;
}

// Sends one GET and one POST through the same client. The headers are checked on each inside the
// loop; what differs between the methods is checked afterwards on the recorded list, where index 0
// is the GET and index 1 the POST.
TEST(HttpClientTest, EveryRequestCarriesTheFixedHeadersAndNothingElseOfItsOwn) {
  TestHttpServer server;
  const HttpClient client = make_client();
  for (const HttpRequest& request : {get(server.url("/g")), post(server.url("/p"), "{}")}) {
    ASSERT_TRUE(client.send(request)) << request.url;
    const RecordedRequest received = server.last_request();
    EXPECT_EQ(received.version, "HTTP/1.1");
    EXPECT_EQ(received.header("User-Agent"), kTestUserAgent);
    EXPECT_EQ(received.header("Accept"), "*/*");
    // Counted as well as compared, because libcurl adds an Accept header of its own unless it is
    // replaced, and a second one would not show in the value.
    EXPECT_EQ(received.header_count("Accept"), 1u);
    EXPECT_EQ(received.header("Accept-Encoding"), "gzip");
    EXPECT_EQ(received.header_count("Cookie"), 0u);
    EXPECT_EQ(received.header_count("Expect"), 0u);
    EXPECT_EQ(received.header_count("Authorization"), 0u);
    EXPECT_EQ(received.header_count("Referer"), 0u);
  }
  EXPECT_EQ(server.requests()[0].method, "GET");
  EXPECT_EQ(server.requests()[0].header_count("Content-Length"), 0u);
  EXPECT_EQ(server.requests()[1].method, "POST");
  EXPECT_EQ(server.requests()[1].body, "{}");
}

// For a large HTTP/1.1 POST body libcurl by itself adds "Expect: 100-continue" and holds the body
// back until the server answers or a short wait runs out. Three MiB is large enough to bring that
// on if the client did not suppress it.
TEST(HttpClientTest, LargeBodyIsSentAtOnceWithoutWaitingForContinue) {
  TestHttpServer server;
  const HttpClient client = make_client();
  const std::string body(3 * 1024 * 1024, 'x');
  ASSERT_TRUE(client.send(post(server.url("/big"), body)));
  EXPECT_EQ(server.last_request().header_count("Expect"), 0u);
  EXPECT_EQ(server.last_request().body, body);
}

// An empty value is a special case in libcurl: a header line "Name:" with nothing after the colon
// removes the header, and only the form "Name;" sends it empty.
TEST(HttpClientTest, RequestHeadersAreSentAsGiven) {
  TestHttpServer server;
  const HttpClient client = make_client();
  HttpRequest request = get(server.url("/h"));
  // Tab and bytes above 127 may stand in a header value.
  request.headers = {{"Authorization", "Bearer a\tb\xC3\xA9"}, {"X-Empty", ""}};
  ASSERT_TRUE(client.send(request));
  EXPECT_EQ(server.last_request().header("Authorization"), "Bearer a\tb\xC3\xA9");
  EXPECT_EQ(server.last_request().header("X-Empty"), "");
}

// A line feed inside a value would end the header line and let the rest pass as a header of its
// own, so the whole request has to be refused, not the value shortened.
TEST(HttpClientTest, HeaderValueWithAControlCharacterIsABuilderErrorAndNothingIsSent) {
  TestHttpServer server;
  const HttpClient client = make_client();
  // The value holding a NUL is given its length, 6, because a string made from the bare literal
  // would end at "tok" and test nothing.
  const std::string values[] = {"tok\nen", "tok\ren", std::string("tok\0en", 6), "tok\x01", "tok\x7f",
                                "tok\x1f"};
  for (const std::string& value : values) {
    HttpRequest request = get(server.url("/h"));
    request.headers = {{"Authorization", "Bearer " + value}};
    const auto result = client.send(request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().stage, HttpFailure::Stage::Send);
    EXPECT_EQ(result.error().description, "builder error");
  }
  // One check after the loop covers all the values: none of them led to a request.
  EXPECT_EQ(server.request_count(), 0u);
}

// Two kinds of refusal differ in their message. An address that is no usable absolute URL (empty,
// without scheme or host, port above 65535) gives the bare text; a well-formed one with a scheme
// other than HTTP is named in the message. No server is needed.
TEST(HttpClientTest, UrlsThatCannotBeRequested) {
  const HttpClient client = make_client();
  const struct {
    std::string url;
    std::string description;
  } cases[] = {
      {"", "builder error"},
      {"/koboLinkBook", "builder error"},
      {"http://", "builder error"},
      {"127.0.0.1:8080/koboLinkBook", "builder error"},
      {"http://127.0.0.1:99999/x", "builder error"},
      {"ftp://127.0.0.1/koboLinkBook", "builder error for url (ftp://127.0.0.1/koboLinkBook)"},
      {"file:///etc/passwd", "builder error for url (file:///etc/passwd)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describe(client.send(get(c.url))), "send: " + c.description) << c.url;
  }
}

// Both requests go through one client, since a cookie store would live there. "Path=/" makes the
// cookie match /second, so its absence means that it was not kept, not that it did not apply.
TEST(HttpClientTest, CookiesAreNeitherKeptNorSent) {
  TestHttpServer server;
  Reply with_cookie = Reply::json("{}");
  with_cookie.headers.emplace_back("Set-Cookie", "session=abc; Path=/");
  server.set_reply(with_cookie);
  const HttpClient client = make_client();
  ASSERT_TRUE(client.send(get(server.url("/first"))));
  ASSERT_TRUE(client.send(get(server.url("/second"))));
  EXPECT_EQ(server.last_request().header_count("Cookie"), 0u);
}

// The counterpart of the fixed "Accept-Encoding: gzip" header: callers get the text and never see
// the coding. The temporary client is already gone when the body is compared, so the result has to
// own its bytes.
TEST(HttpClientTest, GzipAnswerIsDecodedBeforeItIsRead) {
  TestHttpServer server;
  const std::string text = R"({"books":[)" + std::string(5000, ' ') + "]}";
  server.set_reply(Reply::gzip(text));
  const auto result = make_client().send(get(server.url("/z")));
  ASSERT_TRUE(result) << describe(result);
  EXPECT_EQ(result->body, text);
}

// The bound is inclusive. One byte past it turns the whole result into a failure of the body
// stage, although the status line had arrived: the caller gets no shortened body.
TEST(HttpClientTest, BodyUpToTheBoundIsReadAndOneByteMoreIsRefused) {
  TestHttpServer server;
  const HttpClient client = make_client();
  server.set_reply(Reply::text(200, std::string(kMaxBodyBytes, 'x')));
  const auto at_bound = client.send(get(server.url("/at")));
  ASSERT_TRUE(at_bound) << describe(at_bound);
  EXPECT_EQ(at_bound->body.size(), kMaxBodyBytes);

  server.set_reply(Reply::text(200, std::string(kMaxBodyBytes + 1, 'x')));
  EXPECT_EQ(describe(client.send(get(server.url("/over")))), "body: request or response body error");
}

// An answer of announced length (an error page, say) arrives in memory of
// that size and the room for a message around it, not in memory that grew
// by doubling as the pieces came.
TEST(HttpClientTest, AnnouncedBodyArrivesInMemoryOfItsSizeWithRoomForAMessage) {
  TestHttpServer server;
  const HttpClient client = make_client();
  // The second size is no power of two, so that memory grown by doubling would overshoot it
  // clearly.
  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{3'000'001}}) {
    server.set_reply(Reply::text(500, std::string(size, 'e')));
    const auto result = client.send(get(server.url("/error")));
    ASSERT_TRUE(result) << describe(result);
    EXPECT_EQ(result->body, std::string(size, 'e'));
    // With this much spare capacity, up to kBodyFrameRoom bytes can be put around the body without
    // a reallocation.
    EXPECT_GE(result->body.capacity(), size + kBodyFrameRoom) << size;
    // The upper limit leaves less than one further kBodyFrameRoom for rounding up of the
    // allocation.
    EXPECT_LT(result->body.capacity(), size + 2 * kBodyFrameRoom) << size;
  }
}

// An unrequested coding is no error: "deflate" counts as identity, so the expected body is the
// compressed bytes, not the JSON inside them.
TEST(HttpClientTest, AnswerInACodingThatWasNotAskedForIsKeptAsItArrives) {
  TestHttpServer server;
  const std::string wire = testing::zlib_bytes("{\"deflated\":true}");
  server.set_reply(Reply::encoded("deflate", wire));
  const auto result = make_client().send(get(server.url("/d")));
  ASSERT_TRUE(result) << describe(result);
  EXPECT_EQ(result->body, wire);
}

// Copying a client shares its connection pool. With a pool for each copy, the second request would
// open another connection and the count would be 2. Mixing GET and POST shows that the method does
// not matter for reuse.
TEST(HttpClientTest, CopiesShareOneConnectionThatStaysOpenBetweenRequests) {
  TestHttpServer server;
  const HttpClient client = make_client();
  const HttpClient copy = client;
  ASSERT_TRUE(client.send(get(server.url("/1"))));
  ASSERT_TRUE(copy.send(post(server.url("/2"), "{}")));
  ASSERT_TRUE(client.send(get(server.url("/3"))));
  EXPECT_EQ(server.connection_count(), 1u);
  EXPECT_EQ(server.last_request().connection, 1u);
}

// libcurl writes a body to standard output when no write callback takes it, and its verbose log to
// standard error. The three requests cover a success, a failure while the body is decoded and a
// failure in the TLS handshake.
TEST(HttpClientTest, WritesNothingToTheConsole) {
  TestHttpServer server;
  TestHttpServer tls_server(nullptr, TestHttpServer::Transport::Tls);
  const HttpClient client = make_client();
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  server.set_reply(Reply::json(R"({"printed":"nowhere"})"));
  const auto success = client.send(get(server.url("/ok")));
  server.set_reply(Reply::corrupt_gzip());
  const auto corrupt = client.send(get(server.url("/corrupt")));
  const auto untrusted = client.send(get(tls_server.url("/tls")));
  // Both captures end before the first check, because googletest prints failures to standard
  // output and they would otherwise be swallowed.
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(success);
  EXPECT_FALSE(corrupt);
  EXPECT_FALSE(untrusted);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

// The descriptor of this process's TCP socket whose local port is `port`.
std::optional<int> socket_with_local_port(int port) {
  // Linux lists a process's open descriptors here, each entry named by its number. Entries that
  // are not sockets make getsockname() fail and are passed over, as are sockets that are not IPv4.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // The port is stored in network byte order, hence ntohs(). Matching the local port picks the
    // client's end of the connection; the server's end has the listening port as its local port.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
      return fd;
    }
  }
  return std::nullopt;
}

// The value starts at -1, so that a failed call, besides being reported, does not return something
// that looks like a real setting.
int int_option(int fd, int level, int name) {
  int value = -1;
  socklen_t length = sizeof value;
  EXPECT_EQ(getsockopt(fd, level, name, &value, &length), 0);
  return value;
}

// The keep-alive times are in seconds, the user timeout in milliseconds. Probes alone would give
// up on a silent peer after 15 + 3 * 15 = 60 seconds; on Linux the user timeout overrides the
// probe count, so the connection is closed after about 30 seconds, and sent data left
// unacknowledged that long ends it too.
TEST(HttpClientTest, ConnectionProbesADeadPeerWithKeepAliveAndUserTimeout) {
  TestHttpServer server;
  const HttpClient client = make_client();
  // A request has to come first: the socket exists only once a connection was made, and the client
  // must stay alive for it to remain open.
  ASSERT_TRUE(client.send(get(server.url("/k"))));
  // The connection stays pooled in the client; its socket is one of ours.
  const auto fd = socket_with_local_port(server.last_request().client_port);
  ASSERT_TRUE(fd.has_value());
  EXPECT_EQ(int_option(*fd, SOL_SOCKET, SO_KEEPALIVE), 1);
  EXPECT_EQ(int_option(*fd, IPPROTO_TCP, TCP_KEEPIDLE), 15);
  EXPECT_EQ(int_option(*fd, IPPROTO_TCP, TCP_KEEPINTVL), 15);
  EXPECT_EQ(int_option(*fd, IPPROTO_TCP, TCP_KEEPCNT), 3);
  EXPECT_EQ(int_option(*fd, IPPROTO_TCP, TCP_USER_TIMEOUT), 30000);
}

TEST(HttpClientTest, AuthorizationIsNotCarriedToAnotherServerByARedirect) {
  // Declared before `server`, whose handler refers to it, so it is also destroyed later.
  TestHttpServer elsewhere;
  TestHttpServer server([&elsewhere](const RecordedRequest& request) {
    if (request.path() == "/same") return Reply::redirect("/landing");
    if (request.path() == "/other") return Reply::redirect(elsewhere.url("/landing"));
    return Reply::json("{}");
  });
  const HttpClient client = make_client();
  for (const char* path : {"/same", "/other"}) {
    HttpRequest request = get(server.url(path));
    request.headers = {{"Authorization", "Bearer secret"}};
    ASSERT_TRUE(client.send(request)) << path;
  }
  const auto requests = server.requests();
  // Three requests reach the first server: /same, its /landing and /other. The landing of /other
  // is recorded by the second server alone.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].path(), "/landing");
  EXPECT_EQ(requests[1].header("Authorization"), "Bearer secret");
  EXPECT_EQ(elsewhere.last_request().path(), "/landing");
  // Both servers run on loopback and differ in port, which is enough to count as another server.
  EXPECT_EQ(elsewhere.last_request().header_count("Authorization"), 0u);
}

// ---- TLS ----------------------------------------------------------------------

TEST(HttpClientTlsTest, ServerSignedByAnAddedRootIsTrusted) {
  TestHttpServer server(nullptr, TestHttpServer::Transport::Tls);
  const HttpClient client = trusting_test_root();
  // The certificate has to match the host as the URL spells it, so the address and the name are
  // each checked against it.
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    const std::string url = "https://" + host + ":" + std::to_string(server.port()) + "/t";
    const auto result = client.send(get(url));
    EXPECT_TRUE(result) << url << ": " << describe(result);
  }
  EXPECT_EQ(server.request_count(), 2u);
}

// The handshake fails before any HTTP is exchanged, so the server records no request. The failure
// belongs to the send stage, and its message names the URL but not the certificate as the cause.
TEST(HttpClientTlsTest, ServerSignedByAnUnknownRootIsRefused) {
  TestHttpServer server(nullptr, TestHttpServer::Transport::Tls);
  const auto result = make_client().send(get(server.url("/t")));
  EXPECT_EQ(describe(result), "send: error sending request for url (" + server.url("/t") + ")");
  EXPECT_EQ(server.request_count(), 0u);
}

// The variables point at the very root that signed the server's certificate. If the client took
// roots from SSL_CERT_FILE, the request would succeed; it must fail just as with an unknown root.
TEST(HttpClientTlsTest, CertificateStoreOfTheSystemIsNeverConsulted) {
  TestHttpServer server(nullptr, TestHttpServer::Transport::Tls);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumbra-ca-" + std::to_string(getpid()));
  // The process id in the name keeps test programs that run at the same time out of each other's
  // directory.
  std::filesystem::create_directories(dir);
  const std::filesystem::path root_file = dir / "test-root.pem";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the request is sent.
  std::ofstream(root_file) << test_certificates().root_pem;
  {
    // The block ends the changed environment before the directory it names is removed.
    ScopedEnvironment environment;
    environment.set("SSL_CERT_FILE", root_file.string())
        .set("SSL_CERT_DIR", dir.string())
        .set("CURL_CA_BUNDLE", root_file.string());
    const auto result = make_client().send(get(server.url("/t")));
    EXPECT_EQ(describe(result), "send: error sending request for url (" + server.url("/t") + ")");
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(server.request_count(), 0u);
}

// ---- proxies ------------------------------------------------------------------

class HttpClientProxyTest : public ::testing::Test {
 protected:
  // The proxy answers by itself and forwards nothing, so the body {"via":"proxy"} tells that a
  // request went through it.
  HttpClientProxyTest()
      : proxy_([](const RecordedRequest&) { return Reply::json(R"({"via":"proxy"})"); }) {}

  std::string proxy_url() const { return proxy_.url(); }

  TestHttpServer proxy_;
  TestHttpServer origin_;
  // As the last member it is destroyed first, before the two servers.
  ScopedEnvironment environment_;
};

// Names under .invalid never resolve, so an answer can come only by way of the proxy.
TEST_F(HttpClientProxyTest, UpperCaseHttpProxyCarriesPlainHttpRequests) {
  environment_.set("HTTP_PROXY", proxy_url());
  const auto result = make_client().send(get("http://lumbra.invalid/koboSearchBook?q=x"));
  ASSERT_TRUE(result) << describe(result);
  EXPECT_EQ(result->body, R"({"via":"proxy"})");
  // A proxied request carries the whole URL as its target; one sent directly carries just the
  // path, such as "/direct" below.
  EXPECT_EQ(proxy_.last_request().target, "http://lumbra.invalid/koboSearchBook?q=x");
}

// Making a client prepares nothing of the network: what the first request
// needs, the environment's proxy included, is read when it is sent.
TEST_F(HttpClientProxyTest, ProxyIsTakenWhenTheFirstRequestIsSent) {
  const HttpClient client = make_client();
  // Set only after the client was made: a client that read the environment on creation would try
  // to reach the unresolvable host itself and fail.
  environment_.set("HTTP_PROXY", proxy_url());
  const auto result = client.send(get("http://lumbra.invalid/first"));
  ASSERT_TRUE(result) << describe(result);
  EXPECT_EQ(result->body, R"({"via":"proxy"})");
  EXPECT_EQ(proxy_.last_request().target, "http://lumbra.invalid/first");
}

TEST_F(HttpClientProxyTest, NoProxyBypassesTheUpperCaseHttpProxy) {
  for (const char* name : {"NO_PROXY", "no_proxy"}) {
    ScopedEnvironment scoped;
    scoped.set("HTTP_PROXY", proxy_url()).set(name, "127.0.0.1");
    ASSERT_TRUE(make_client().send(get(origin_.url("/direct")))) << name;
    EXPECT_EQ(origin_.last_request().target, "/direct");
  }
  EXPECT_EQ(proxy_.request_count(), 0u);
}

// Both variables point at working proxies with different answers, so the body shows which was
// chosen.
TEST_F(HttpClientProxyTest, LowerCaseHttpProxyWinsOverUpperCase) {
  TestHttpServer lower([](const RecordedRequest&) { return Reply::json(R"("lower")"); });
  environment_.set("HTTP_PROXY", proxy_url()).set("http_proxy", lower.url());
  const auto result = make_client().send(get("http://lumbra.invalid/x"));
  ASSERT_TRUE(result) << describe(result);
  EXPECT_EQ(result->body, R"("lower")");
  EXPECT_EQ(proxy_.request_count(), 0u);
}

// An HTTPS request sent through a proxy would show up there as a CONNECT, so the zero count proves
// that the connection was direct.
TEST_F(HttpClientProxyTest, UpperCaseHttpProxyIsNotUsedForHttps) {
  TestHttpServer tls_origin(nullptr, TestHttpServer::Transport::Tls);
  environment_.set("HTTP_PROXY", proxy_url());
  ASSERT_TRUE(trusting_test_root().send(get(tls_origin.url("/secure"))));
  EXPECT_EQ(tls_origin.last_request().target, "/secure");
  EXPECT_EQ(proxy_.request_count(), 0u);
}

TEST_F(HttpClientProxyTest, UpperCaseHttpProxyIsIgnoredWhenRunAsCgi) {
  // HTTP_PROXY may then have come from a request header ("httpoxy").
  environment_.set("HTTP_PROXY", proxy_url()).set("REQUEST_METHOD", "GET");
  // Here the request has to reach a real server, because a direct request to the .invalid host
  // used above would fail for lack of an address.
  ASSERT_TRUE(make_client().send(get(origin_.url("/cgi"))));
  EXPECT_EQ(origin_.last_request().target, "/cgi");
  EXPECT_EQ(proxy_.request_count(), 0u);
}

TEST_F(HttpClientProxyTest, ProxyVariablesOfOtherSchemesServeHttps) {
  TestHttpServer tls_origin(nullptr, TestHttpServer::Transport::Tls);
  // The test proxy refuses to tunnel; its CONNECT record shows it was asked.
  proxy_.set_reply(Reply::text(403, "no tunnels here"));
  environment_.set("HTTPS_PROXY", proxy_url());
  const auto result = trusting_test_root().send(get(tls_origin.url("/secure")));
  // A refused tunnel ends as a failure to send. The proxy's 403 and its text are not handed on as
  // the answer, and the message names the URL asked for, not the proxy.
  EXPECT_EQ(describe(result), "send: error sending request for url (" + tls_origin.url("/secure") + ")");
  EXPECT_EQ(proxy_.last_request().method, "CONNECT");
  // The request must not fall back to a direct connection once the proxy has refused.
  EXPECT_EQ(tls_origin.request_count(), 0u);
}

}  // namespace
}  // namespace lumbra
