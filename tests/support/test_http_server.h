#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for tests, plain or TLS (with the test
// CA of test_certificates.h). It runs on background threads inside the test
// process, records every request it receives and answers each one as the
// test configures it: canned replies, gzip-encoded or corrupt bodies, bodies
// cut short, redirects, endless bodies, gzip bombs made while they are sent,
// or a connection closed without any answer.
// Connections are kept alive between requests. A request in absolute form
// (as sent to a proxy) is recorded with its full URL as the target, so the
// server also serves as a plain-http proxy.
//
//   TestHttpServer server([](const RecordedRequest& r) { return Reply::json("{}"); });
//   ... send to server.url("/koboLinkBook") ...
//   EXPECT_EQ(server.last_request().body, R"({"a":1})");

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace lumbra::testing {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;   ///< "GET", "POST", ...
  std::string target;   ///< "/path?query", or "http://host:port/path" through a proxy
  std::string version;  ///< "HTTP/1.1"
  HeaderList headers;   ///< as received, in order, names as sent
  std::string body;     ///< raw bytes (chunked bodies are joined)
  int client_port = 0;  ///< the client's source port
  std::size_t connection = 0;  ///< 1 for the first connection accepted, 2 for the next, ...

  /// The value of the first header called `name` (compared ignoring case).
  std::optional<std::string> header(std::string_view name) const;
  /// How many headers are called `name` (compared ignoring case).
  std::size_t header_count(std::string_view name) const;
  /// The target without its query.
  std::string path() const;
};

struct Reply {
  enum class Kind {
    Normal,              ///< status, headers, body with its Content-Length
    Gzip,                ///< the body gzip-compressed, with Content-Encoding: gzip
    CorruptGzip,         ///< Content-Encoding: gzip with data that is not deflate
    CutShort,            ///< Content-Length `announced_length`, the body, then close
    CloseWithoutAnswer,  ///< the connection closed, nothing sent
    Endless,             ///< chunked, `body` repeated until the client goes away
    GzipBomb,            ///< chunked gzip of `inflated_size` zero bytes, compressed as it is sent
  };
  Kind kind = Kind::Normal;
  int status = 200;
  std::string reason;  ///< empty: a standard phrase
  HeaderList headers;
  std::string body;
  std::size_t announced_length = 0;
  std::uint64_t inflated_size = 0;  ///< GzipBomb: the size of the decompressed body
  bool close_connection = false;  ///< send "Connection: close" and close after the answer
  /// Raw bytes sent before the answer, e.g. an interim "HTTP/1.1 100 Continue\r\n\r\n"
  /// (sent even when the answer itself is to close without a reply).
  std::string interim;

  static Reply json(std::string body, int status = 200);
  static Reply text(int status, std::string body);
  static Reply gzip(std::string body, int status = 200);
  static Reply corrupt_gzip(int status = 200);
  static Reply cut_short(std::string body, std::size_t announced_length, int status = 200);
  static Reply redirect(std::string location, int status = 302);
  static Reply close_without_answer();
  /// The gzip form of `body` without its last `dropped_bytes` bytes, sent
  /// with Content-Encoding: gzip and the Content-Length of what is sent (8
  /// drops exactly the trailer; more cuts into the compressed data).
  static Reply truncated_gzip(std::string body, std::size_t dropped_bytes, int status = 200);
  /// `wire_body` as it is, with the header Content-Encoding: `coding`.
  static Reply encoded(std::string coding, std::string wire_body, int status = 200);
  static Reply endless(std::string pattern = "x", int status = 200);
  static Reply gzip_bomb(std::uint64_t inflated_size, int status = 200);
};

/// `data` in the gzip format (one member).
std::string gzip_bytes(std::string_view data);
/// `data` in the zlib format, which is what the "deflate" coding means.
std::string zlib_bytes(std::string_view data);

using Handler = std::function<Reply(const RecordedRequest&)>;

struct ServerConnection;  // one accepted connection, internal to the server

/// A handler whose answers make `redirects` redirects in a row before `final`
/// is given: any path first goes to "/hop/{redirects-1}", each "/hop/N" to
/// "/hop/{N-1}", and "/hop/0" answers `final` (with no redirect at all when
/// `redirects` is 0).
Handler redirect_chain(int redirects, Reply final);

/// A handler that answers `status` with a plain text body listing the
/// request's line and headers, one "Name: value" per line, as a server that
/// echoes the request in its error pages does.
Handler echo_request(int status);

class TestHttpServer {
 public:
  enum class Transport { Plain, Tls };

  /// Listens on 127.0.0.1 with an ephemeral port and serves until destroyed.
  /// Without a handler every request gets Reply::json("{}").
  explicit TestHttpServer(Handler handler = nullptr, Transport transport = Transport::Plain);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int port() const { return port_; }
  /// "http://127.0.0.1:PORT" (or https) followed by `path`.
  std::string url(std::string_view path = "") const;

  void set_handler(Handler handler);
  /// Every following request gets `reply`.
  void set_reply(Reply reply);

  /// From now on, a request body longer than `after_bytes` (with a
  /// Content-Length) is read in two steps: its first `after_bytes`, then
  /// `during()` runs while the client still sends, then the rest. The
  /// connections accepted from now on take in little at a time, so that a
  /// client sending a large body is still at its start while `during()` runs.
  void pause_request_bodies(std::size_t after_bytes, std::function<void()> during);

  std::vector<RecordedRequest> requests() const;
  std::size_t request_count() const;
  /// The most recent request; fails the current test when there was none.
  RecordedRequest last_request() const;
  std::size_t connection_count() const;

 private:
  void accept_loop();
  void serve(std::shared_ptr<ServerConnection> connection);

  Transport transport_;
  int listen_fd_ = -1;
  int wake_pipe_[2] = {-1, -1};
  int port_ = 0;
  void* tls_context_ = nullptr;  // SSL_CTX*

  mutable std::mutex mutex_;
  Handler handler_;
  std::size_t pause_after_ = 0;
  std::function<void()> pause_;
  std::vector<RecordedRequest> requests_;
  std::vector<std::shared_ptr<ServerConnection>> connections_;
  std::vector<std::thread> connection_threads_;
  std::atomic<bool> stopping_{false};
  std::thread accept_thread_;
};

}  // namespace lumbra::testing
