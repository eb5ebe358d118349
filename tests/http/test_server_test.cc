// The loopback test server itself, spoken to over raw sockets (and a raw
// OpenSSL client), so that what it records and sends does not depend on the
// HTTP client under test.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>
#include <string>

#include "support/test_certificates.h"
#include "support/test_http_server.h"

namespace lumbra {
namespace {

using testing::RecordedRequest;
using testing::Reply;
using testing::TestHttpServer;

class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(fd_); }

  void send_text(const std::string& text) {
    ASSERT_EQ(send(fd_, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
  }
  // Everything until the server closes the connection.
  std::string read_to_end() {
    std::string out;
    char chunk[4096];
    ssize_t got;
    while ((got = recv(fd_, chunk, sizeof chunk, 0)) > 0) out.append(chunk, static_cast<std::size_t>(got));
    return out;
  }

 private:
  int fd_;
};

std::string gunzip(const std::string& data) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  std::string out(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return result == Z_STREAM_END ? out : "<inflate error " + std::to_string(result) + ">";
}

std::string body_of(const std::string& response) { return response.substr(response.find("\r\n\r\n") + 4); }

TEST(TestServerTest, RecordsEachRequestAsReceived) {
  TestHttpServer server;
  RawConnection raw(server.port());
  const std::string body("{\"a\":1}\0\xff", 9);
  raw.send_text("POST /koboLinkBook?x=1 HTTP/1.1\r\nHost: h\r\nX-Two:  spaced value \r\n"
                "Content-Length: 9\r\n\r\n" + body);
  raw.send_text("GET http://lumbra.invalid/p?q HTTP/1.1\r\nTransfer-Encoding: chunked\r\n"
                "Connection: close\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
  const std::string responses = raw.read_to_end();
  EXPECT_EQ(responses.find("HTTP/1.1 200 OK\r\n"), 0u);
  EXPECT_NE(responses.find("HTTP/1.1 200 OK\r\n", 1), std::string::npos);

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/koboLinkBook?x=1");
  EXPECT_EQ(requests[0].path(), "/koboLinkBook");
  EXPECT_EQ(requests[0].version, "HTTP/1.1");
  EXPECT_EQ(requests[0].headers, (testing::HeaderList{{"Host", "h"}, {"X-Two", "spaced value"},
                                                       {"Content-Length", "9"}}));
  EXPECT_EQ(requests[0].header("x-two"), "spaced value");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_EQ(requests[1].target, "http://lumbra.invalid/p?q");
  EXPECT_EQ(requests[1].body, "abcde");
  EXPECT_EQ(requests[1].connection, requests[0].connection);
  EXPECT_EQ(requests[1].client_port, requests[0].client_port);
}

TEST(TestServerTest, AnswersContinueBeforeReadingAnAnnouncedBody) {
  TestHttpServer server;
  RawConnection raw(server.port());
  raw.send_text("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\nConnection: close\r\n\r\n");
  raw.send_text("{}");
  const std::string response = raw.read_to_end();
  EXPECT_EQ(response.find("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"), 0u);
  EXPECT_EQ(server.last_request().body, "{}");
}

TEST(TestServerTest, SendsEachKindOfReply) {
  const struct {
    Reply reply;
    std::function<void(const std::string&)> check;
  } cases[] = {
      {Reply::text(404, "missing"),
       [](const std::string& r) {
         EXPECT_EQ(r.find("HTTP/1.1 404 Not Found\r\n"), 0u);
         EXPECT_NE(r.find("Content-Length: 7\r\n"), std::string::npos);
         EXPECT_EQ(body_of(r), "missing");
       }},
      {Reply::gzip("compressed text"),
       [](const std::string& r) {
         EXPECT_NE(r.find("Content-Encoding: gzip\r\n"), std::string::npos);
         EXPECT_EQ(gunzip(body_of(r)), "compressed text");
       }},
      {Reply::corrupt_gzip(),
       [](const std::string& r) {
         EXPECT_NE(r.find("Content-Encoding: gzip\r\n"), std::string::npos);
         EXPECT_EQ(gunzip(body_of(r)).find("<inflate error"), 0u);
       }},
      {Reply::cut_short("12345", 50),
       [](const std::string& r) {
         EXPECT_NE(r.find("Content-Length: 50\r\n"), std::string::npos);
         EXPECT_EQ(body_of(r), "12345");
       }},
      {Reply::redirect("/next", 307),
       [](const std::string& r) {
         EXPECT_EQ(r.find("HTTP/1.1 307 Temporary Redirect\r\n"), 0u);
         EXPECT_NE(r.find("Location: /next\r\n"), std::string::npos);
       }},
      {Reply::close_without_answer(), [](const std::string& r) { EXPECT_EQ(r, ""); }},
  };
  for (const auto& c : cases) {
    TestHttpServer server;
    server.set_reply(c.reply);
    RawConnection raw(server.port());
    raw.send_text("GET /r HTTP/1.1\r\nConnection: close\r\n\r\n");
    c.check(raw.read_to_end());
  }
}

TEST(TestServerTest, RedirectChainCountsDown) {
  const auto handler = testing::redirect_chain(2, Reply::json("\"done\""));
  RecordedRequest request;
  request.target = "/koboLinkBook?x";
  EXPECT_EQ(handler(request).headers, (testing::HeaderList{{"Location", "/hop/1"}}));
  request.target = "/hop/1";
  EXPECT_EQ(handler(request).headers, (testing::HeaderList{{"Location", "/hop/0"}}));
  request.target = "/hop/0";
  EXPECT_EQ(handler(request).body, "\"done\"");
  EXPECT_EQ(testing::redirect_chain(0, Reply::json("0"))(request).body, "0");
}

TEST(TestServerTest, TlsServerPresentsACertificateOfTheTestRoot) {
  TestHttpServer server(nullptr, TestHttpServer::Transport::Tls);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  ASSERT_NE(context, nullptr);
  const std::string& root_pem = testing::test_certificates().root_pem;
  BIO* bio = BIO_new_mem_buf(root_pem.data(), static_cast<int>(root_pem.size()));
  X509* root = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  ASSERT_NE(root, nullptr);
  X509_STORE_add_cert(SSL_CTX_get_cert_store(context), root);
  X509_free(root);
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);

  for (const char* host : {"127.0.0.1", "localhost"}) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    if (std::string(host) == "localhost") {
      X509_VERIFY_PARAM_set1_host(param, host, 0);
      // SSL_set_tlsext_host_name without the macro's C cast.
      SSL_ctrl(ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               static_cast<void*>(const_cast<char*>(host)));
    } else {
      X509_VERIFY_PARAM_set1_ip_asc(param, host);
    }
    EXPECT_EQ(SSL_connect(ssl), 1) << host;
    EXPECT_EQ(SSL_get_verify_result(ssl), X509_V_OK) << host;
    const std::string request = "GET /tls HTTP/1.1\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(SSL_write(ssl, request.data(), static_cast<int>(request.size())),
              static_cast<int>(request.size()));
    char buffer[64] = {};
    EXPECT_GT(SSL_read(ssl, buffer, sizeof buffer - 1), 0);
    EXPECT_EQ(std::string(buffer).find("HTTP/1.1 200 OK"), 0u) << host;
    SSL_free(ssl);
    close(fd);
  }
  SSL_CTX_free(context);
  EXPECT_EQ(server.last_request().target, "/tls");
}

}  // namespace
}  // namespace lumbra
