/*
 * Listens on a loopback port in plain HTTP or TLS, records what clients send and answers each
 * request with whatever the current handler returns. One thread accepts connections and starts a
 * thread for each, which loops over reading a request, recording it, calling the handler and
 * writing the reply, until either side wants the connection ended. A reply's kind selects how it
 * goes on the wire, including bodies that are corrupt, cut short or endless. The request log, the
 * handler, the body pause and the connection list are shared under one mutex, which is released
 * before a handler runs or a socket is read or written.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/test_certificates.h"

namespace lumbra::testing {
namespace {

// The size test comes first because std::equal is given no end for `b`. The lambda takes unsigned
// char since std::tolower is undefined for negative values, which a plain char above 0x7f can be.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The result is a view into the caller's text, so it must be used or copied while that text lives.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Used when a reply sets no reason of its own. A status outside the list still gets a word, so the
// status line keeps its three parts.
std::string_view standard_reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The window bits choose the wrapper in zlib's convention: 15 gives a zlib stream, and 15 + 16
// gives a gzip member with the same window.
std::string compress(std::string_view data, int window_bits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound gives room for the whole result, so one deflate call with Z_FINISH can end the
  // stream; any result but Z_STREAM_END is then treated as a failure.
  std::string out(deflateBound(&stream, data.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  // Drops the unused tail of the buffer. The count is read before deflateEnd, and the stream is
  // freed before the throw below so that a failure leaks nothing.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

}  // namespace

std::string gzip_bytes(std::string_view data) { return compress(data, 15 + 16); }

std::string zlib_bytes(std::string_view data) { return compress(data, 15); }

namespace {

// A valid gzip member header followed by a deflate block of the reserved
// type 3, which every inflater refuses.
std::string corrupt_gzip_data() {
  // The length is passed because the header holds zero bytes; without it the string would stop
  // after the third byte. In the 0xff that follows, the low three bits are all set: the
  // final-block flag, then block type 3.
  return std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) +
         std::string("\xff\xff\xff\xff this is not deflate data");
}

}  // namespace

// ---- RecordedRequest ----------------------------------------------------------

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  // With a repeated header the first one sent wins; header_count shows whether there were more.
  for (const auto& [key, value] : headers) {
    if (equals_ignoring_case(key, name)) return value;
  }
  return std::nullopt;
}

std::size_t RecordedRequest::header_count(std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(
      headers.begin(), headers.end(), [name](const auto& h) { return equals_ignoring_case(h.first, name); }));
}

// "/a?b=1" gives "/a". Without a '?' find returns npos, and substr then takes the whole target.
std::string RecordedRequest::path() const { return target.substr(0, target.find('?')); }

// ---- Reply --------------------------------------------------------------------

Reply Reply::json(std::string body, int status) {
  Reply reply;
  reply.status = status;
  reply.headers = {{"Content-Type", "application/json"}};
  reply.body = std::move(body);
  return reply;
}

Reply Reply::text(int status, std::string body) {
  Reply reply;
  reply.status = status;
  reply.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
  reply.body = std::move(body);
  return reply;
}

// The body is kept as plain text here; send_reply compresses it and has head_text add the
// Content-Encoding header.
Reply Reply::gzip(std::string body, int status) {
  Reply reply = json(std::move(body), status);
  reply.kind = Kind::Gzip;
  return reply;
}

Reply Reply::corrupt_gzip(int status) {
  Reply reply = json("", status);
  reply.kind = Kind::CorruptGzip;
  return reply;
}

// The announced length is sent as Content-Length in place of the body's size. To be cut short it
// must exceed the body: 10 bytes announced as 100 leave the client waiting for 90 when the
// connection ends.
Reply Reply::cut_short(std::string body, std::size_t announced_length, int status) {
  Reply reply = json(std::move(body), status);
  reply.kind = Kind::CutShort;
  reply.announced_length = announced_length;
  return reply;
}

Reply Reply::redirect(std::string location, int status) {
  Reply reply;
  reply.status = status;
  reply.headers = {{"Location", std::move(location)}};
  return reply;
}

Reply Reply::close_without_answer() {
  Reply reply;
  reply.kind = Kind::CloseWithoutAnswer;
  return reply;
}

// The Content-Length matches the shortened bytes, so the HTTP message is complete and only the
// gzip stream inside it ends early. Dropping more bytes than there are leaves an empty body.
Reply Reply::truncated_gzip(std::string body, std::size_t dropped_bytes, int status) {
  std::string wire = gzip_bytes(body);
  wire.resize(wire.size() - std::min(dropped_bytes, wire.size()));
  return encoded("gzip", std::move(wire), status);
}

// The body must already be in the given coding, since it is sent as it is. The coding header is
// stored with the reply, not added by head_text, so it appears once.
Reply Reply::encoded(std::string coding, std::string wire_body, int status) {
  Reply reply = json(std::move(wire_body), status);
  reply.headers.emplace_back("Content-Encoding", std::move(coding));
  return reply;
}

Reply Reply::endless(std::string pattern, int status) {
  Reply reply = json(std::move(pattern), status);
  reply.kind = Kind::Endless;
  return reply;
}

// The size counts bytes after inflation; what crosses the wire is far smaller.
Reply Reply::gzip_bomb(std::uint64_t inflated_size, int status) {
  Reply reply = json("", status);
  reply.kind = Kind::GzipBomb;
  reply.inflated_size = inflated_size;
  return reply;
}

// Header names, order and repeats are echoed as received; the request's body is not.
Handler echo_request(int status) {
  return [status](const RecordedRequest& request) {
    std::string text = request.method + " " + request.target + " " + request.version + "\n";
    for (const auto& [name, value] : request.headers) text += name + ": " + value + "\n";
    return Reply::text(status, std::move(text));
  };
}

// The number in a "/hop/N" path is the count of redirects still to come, so the handler keeps no
// state between requests or connections. With 2 redirects, "/start" leads to "/hop/1", that to
// "/hop/0", and that is answered with `final`.
Handler redirect_chain(int redirects, Reply final) {
  return [redirects, final = std::move(final)](const RecordedRequest& request) {
    const std::string path = request.path();
    int next = redirects - 1;
    if (path.starts_with("/hop/")) {
      // Skips the five characters of "/hop/". For "/hop/0" this gives -1, which ends the chain.
      next = std::atoi(path.c_str() + 5) - 1;
    } else if (redirects == 0) {
      return final;
    }
    if (next < 0) return final;
    return Reply::redirect("/hop/" + std::to_string(next));
  };
}

// ---- connections ----------------------------------------------------------------

struct ServerConnection {
  int fd = -1;
  SSL* ssl = nullptr;
  int client_port = 0;
  std::size_t serial = 0;
  // Carries over whatever a read brought beyond the current line or body, such as the start of the
  // next request on the same connection.
  std::string buffer;  // bytes read but not yet used

  // The SSL object goes first because it still refers to the descriptor. SSL_set_fd does not hand
  // over ownership, so the descriptor is closed here.
  ~ServerConnection() {
    if (ssl != nullptr) SSL_free(ssl);
    if (fd >= 0) ::close(fd);
  }

  // Returns false at the end of the stream or on an error.
  bool fill() {
    char chunk[16384];
    long got = 0;
    if (ssl != nullptr) {
      got = SSL_read(ssl, chunk, sizeof chunk);
    } else {
      // A signal that interrupts the wait is not the end of the stream, so the read is tried
      // again.
      do {
        got = ::recv(fd, chunk, sizeof chunk, 0);
      } while (got < 0 && errno == EINTR);
    }
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
  }

  // Only CRLF ends a line, and it is removed from the result. The search runs on the whole buffer
  // after each read, so a CRLF split between two reads is still found.
  std::optional<std::string> read_line() {
    std::size_t end;
    while ((end = buffer.find("\r\n")) == std::string::npos) {
      if (!fill()) return std::nullopt;
    }
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 2);
    return line;
  }

  // Buffered bytes are used before the socket is read. A count of zero returns an empty string at
  // once, so a request with "Content-Length: 0" does not wait for bytes that never come.
  std::optional<std::string> read_exactly(std::size_t count) {
    while (buffer.size() < count) {
      if (!fill()) return std::nullopt;
    }
    std::string data = buffer.substr(0, count);
    buffer.erase(0, count);
    return data;
  }

  // Both kinds of write may take only part of the data, so the loop sends the rest until nothing
  // is left or the peer is gone.
  bool write_all(std::string_view data) {
    while (!data.empty()) {
      long sent = 0;
      if (ssl != nullptr) {
        sent = SSL_write(ssl, data.data(), static_cast<int>(data.size()));
      } else {
        // MSG_NOSIGNAL covers plain sockets. TLS writes are made by OpenSSL without that flag and
        // depend on the constructor of TestHttpServer having ignored SIGPIPE.
        sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
      }
      if (sent <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // Ends the connection for the peer but keeps the descriptor open until the destructor. The
  // server's destructor may still call shutdown on it, and a number closed here could by then
  // belong to another file. With TLS a closing alert goes out first.
  void close_now() {
    if (ssl != nullptr) SSL_shutdown(ssl);
    ::shutdown(fd, SHUT_RDWR);
  }
};

namespace {

// A pause in the middle of a request body (TestHttpServer::pause_request_bodies).
struct BodyPause {
  std::size_t after_bytes = 0;
  std::function<void()> during;
};

// Reads one request; nothing when the client closed the connection.
std::optional<RecordedRequest> read_request(ServerConnection& connection, const BodyPause& pause) {
  std::optional<std::string> line;
  do {  // tolerate blank lines between requests
    line = connection.read_line();
    if (!line) return std::nullopt;
  } while (line->empty());

  RecordedRequest request;
  // The target is everything between the first and the last space, so one that itself contains
  // spaces is recorded whole. A line with a single space is rejected because both searches find
  // the same one.
  const std::size_t first = line->find(' ');
  const std::size_t second = line->rfind(' ');
  if (first == std::string::npos || second == first) return std::nullopt;
  request.method = line->substr(0, first);
  request.target = line->substr(first + 1, second - first - 1);
  request.version = line->substr(second + 1);

  while (true) {
    auto header = connection.read_line();
    if (!header) return std::nullopt;
    if (header->empty()) break;
    const std::size_t colon = header->find(':');
    if (colon == std::string::npos) return std::nullopt;
    request.headers.emplace_back(header->substr(0, colon),
                                 std::string(trim(std::string_view(*header).substr(colon + 1))));
  }

  // Must come before the body is read: the client may be holding the body back until it sees this
  // interim answer, and both sides would then be waiting.
  if (const auto expect = request.header("Expect");
      expect && equals_ignoring_case(*expect, "100-continue")) {
    if (!connection.write_all("HTTP/1.1 100 Continue\r\n\r\n")) return std::nullopt;
  }

  const auto encoding = request.header("Transfer-Encoding");
  if (encoding && equals_ignoring_case(*encoding, "chunked")) {
    while (true) {
      auto size_line = connection.read_line();
      if (!size_line) return std::nullopt;
      // Parsing stops at the first character that is not a hex digit, so a chunk extension is
      // ignored: "1a;x=1" gives 26.
      const std::size_t size = std::strtoul(size_line->c_str(), nullptr, 16);
      if (size == 0) {
        // The trailer lines are consumed but not recorded; left in the buffer, they would be taken
        // for the next request.
        while (true) {  // trailer section up to its blank line
          auto trailer = connection.read_line();
          if (!trailer) return std::nullopt;
          if (trailer->empty()) break;
        }
        break;
      }
      // The two extra bytes are the CRLF after the chunk's data. For a size of 5, seven bytes are
      // read and five are kept.
      auto chunk = connection.read_exactly(size + 2);
      if (!chunk) return std::nullopt;
      request.body.append(*chunk, 0, size);
    }
  } else if (const auto length = request.header("Content-Length")) {
    std::size_t left = std::strtoul(length->c_str(), nullptr, 10);
    // Pauses only when part of the body remains afterwards. With a pause after 100 bytes, a body
    // of 250 is read as 100, then the callback, then 150, while a body of exactly 100 is read
    // without a pause. Chunked bodies take the other branch and are not paused.
    if (pause.during && left > pause.after_bytes) {
      auto start = connection.read_exactly(pause.after_bytes);
      if (!start) return std::nullopt;
      request.body = std::move(*start);
      left -= pause.after_bytes;
      // Runs on the connection's thread with the server's mutex free, so it may call the server's
      // own methods. More than `after_bytes` may have arrived by now, since reads fill the buffer
      // in larger pieces.
      pause.during();
    }
    auto body = connection.read_exactly(left);
    if (!body) return std::nullopt;
    request.body += *body;
  }
  return request;
}

// `content_length` is the size on the wire, after any compression. A Content-Length among the
// reply's own headers replaces it, which lets a test state another length.
std::string head_text(const Reply& reply, std::size_t content_length, bool gzip_encoded) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                     (reply.reason.empty() ? std::string(standard_reason(reply.status)) : reply.reason) +
                     "\r\n";
  bool has_length = false;
  for (const auto& [name, value] : reply.headers) {
    has_length = has_length || equals_ignoring_case(name, "Content-Length");
    head += name + ": " + value + "\r\n";
  }
  if (gzip_encoded) head += "Content-Encoding: gzip\r\n";
  if (!has_length) head += "Content-Length: " + std::to_string(content_length) + "\r\n";
  // Only tells the client; the connection really ends because send_reply returns false for such a
  // reply.
  if (reply.close_connection) head += "Connection: close\r\n";
  head += "\r\n";
  return head;
}

// Has no Content-Length, because the sizes of these bodies are not known when the head is written.
std::string chunked_head(const Reply& reply, bool gzip_encoded) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                     (reply.reason.empty() ? std::string(standard_reason(reply.status)) : reply.reason) +
                     "\r\n";
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  if (gzip_encoded) head += "Content-Encoding: gzip\r\n";
  return head + "Transfer-Encoding: chunked\r\n\r\n";
}

bool write_chunk(ServerConnection& connection, std::string_view data) {
  // A chunk of size zero would mark the end of the body, so empty data sends nothing and counts as
  // success.
  if (data.empty()) return true;
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return connection.write_all(std::string(size) + std::string(data) + "\r\n");
}

// Until the client stops reading: the body has no end.
void send_endless(ServerConnection& connection, const Reply& reply) {
  // Whole copies of the pattern are joined, so it also runs on unbroken from one chunk to the
  // next: a 10-byte pattern gives chunks of 65540 bytes.
  std::string chunk;
  while (chunk.size() < 65536) chunk += reply.body.empty() ? std::string("x") : reply.body;
  if (!connection.write_all(chunked_head(reply, false))) return;
  // Ends when a write fails, because the client left or because the server's destructor shut the
  // socket down.
  while (write_chunk(connection, chunk)) {
  }
}

// Zero bytes compress about a thousandfold: a few kilobytes on the wire for
// every megabyte inflated. Nothing of the whole is ever held in memory.
void send_gzip_bomb(ServerConnection& connection, const Reply& reply) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    return;
  }
  const std::string zeros(1 << 20, '\0');
  std::string out(1 << 16, '\0');
  bool ok = connection.write_all(chunked_head(reply, true));
  std::uint64_t left = reply.inflated_size;
  int flush = Z_NO_FLUSH;
  while (ok && flush != Z_FINISH) {
    // 2.5 MiB goes in as portions of 1, 1 and 0.5 MiB, the last with Z_FINISH. A size of zero
    // makes one empty portion that finishes at once, which still gives a valid gzip stream.
    const std::size_t portion = static_cast<std::size_t>(std::min<std::uint64_t>(left, zeros.size()));
    left -= portion;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(portion);
    // A full output buffer means deflate may have more to give, so it is called again until it
    // leaves room. It may also produce nothing for a portion while it gathers input, which
    // write_chunk passes over.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      ok = write_chunk(connection, std::string_view(out.data(), out.size() - stream.avail_out));
    } while (ok && stream.avail_out == 0);
  }
  deflateEnd(&stream);
  // The closing chunk is sent only after everything else went out, so a client sees a complete
  // body or a broken one, never a short one that looks whole.
  if (ok) connection.write_all("0\r\n\r\n");
}

// Sends `reply`; false when the connection is to be closed afterwards.
bool send_reply(ServerConnection& connection, const Reply& reply) {
  // Written exactly as given, before the final status line, so it must hold complete interim
  // responses with their blank lines.
  if (!reply.interim.empty() && !connection.write_all(reply.interim)) return false;
  switch (reply.kind) {
    case Reply::Kind::CloseWithoutAnswer:
      return false;
    case Reply::Kind::Normal: {
      const bool ok = connection.write_all(head_text(reply, reply.body.size(), false) +
                                           reply.body);
      return ok && !reply.close_connection;
    }
    case Reply::Kind::Gzip: {
      const std::string body = gzip_bytes(reply.body);
      const bool ok = connection.write_all(head_text(reply, body.size(), true) + body);
      return ok && !reply.close_connection;
    }
    case Reply::Kind::CorruptGzip: {
      const std::string body = corrupt_gzip_data();
      const bool ok = connection.write_all(head_text(reply, body.size(), true) + body);
      return ok && !reply.close_connection;
    }
    // The connection has to end here: kept open, it would leave the client waiting for the
    // announced bytes.
    case Reply::Kind::CutShort:
      connection.write_all(head_text(reply, reply.announced_length, false) + reply.body);
      return false;
    case Reply::Kind::Endless:
      send_endless(connection, reply);
      return false;
    case Reply::Kind::GzipBomb:
      send_gzip_bomb(connection, reply);
      return false;
  }
  return false;
}

// The caller owns the returned SSL_CTX; the server keeps it as a void pointer and frees it in its
// destructor.
void* make_tls_context() {
  const TestCertificates& certificates = test_certificates();
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (context == nullptr) throw std::runtime_error("SSL_CTX_new failed");
  BIO* cert_bio = BIO_new_mem_buf(certificates.server_cert_pem.data(),
                                  static_cast<int>(certificates.server_cert_pem.size()));
  X509* cert = PEM_read_bio_X509(cert_bio, nullptr, nullptr, nullptr);
  BIO_free(cert_bio);
  BIO* key_bio = BIO_new_mem_buf(certificates.server_key_pem.data(),
                                 static_cast<int>(certificates.server_key_pem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(key_bio, nullptr, nullptr, nullptr);
  BIO_free(key_bio);
  // The context takes its own references to the certificate and the key, so both are released
  // below whether or not loading worked. The free functions accept null, which covers a failed
  // parse.
  const bool ok = cert != nullptr && key != nullptr && SSL_CTX_use_certificate(context, cert) == 1 &&
                  SSL_CTX_use_PrivateKey(context, key) == 1;
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!ok) {
    SSL_CTX_free(context);
    throw std::runtime_error("loading the test server certificate failed");
  }
  return context;
}

}  // namespace

// ---- server ---------------------------------------------------------------------

TestHttpServer::TestHttpServer(Handler handler, Transport transport)
    : transport_(transport), handler_(std::move(handler)) {
  // A client that goes away while an answer is written must not end the tests.
  std::signal(SIGPIPE, SIG_IGN);
  if (!handler_) handler_ = [](const RecordedRequest&) { return Reply::json("{}"); };
  if (transport_ == Transport::Tls) tls_context_ = make_tls_context();

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers can run side by side; getsockname reads
  // the choice back below.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listen_fd_ < 0 ||
      ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 64) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_pipe_, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("test server cannot listen: ") + std::strerror(errno));
  }
  port_ = ntohs(address.sin_port);
  // Started last, because the thread uses the listening socket, the pipe and the TLS context as
  // soon as it runs.
  accept_thread_ = std::thread([this] { accept_loop(); });
}

TestHttpServer::~TestHttpServer() {
  // The order matters from here on. The flag and the pipe end the accept loop, and joining it
  // ensures that no connection is added later. Shutting the sockets down then wakes threads
  // blocked on them, and only when those have ended are descriptors and the TLS context released.
  stopping_ = true;
  const char wake = 'x';
  (void)!::write(wake_pipe_[1], &wake, 1);
  accept_thread_.join();
  {
    // Released before the joins below, because the connection threads take the same mutex and
    // could not finish while it was held.
    std::lock_guard lock(mutex_);
    for (const auto& connection : connections_) ::shutdown(connection->fd, SHUT_RDWR);
  }
  // A handler or pause callback that is still waiting holds up this join, so whatever it waits for
  // must be let go before the server is destroyed.
  for (auto& thread : connection_threads_) thread.join();
  connections_.clear();
  ::close(listen_fd_);
  ::close(wake_pipe_[0]);
  ::close(wake_pipe_[1]);
  if (tls_context_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(tls_context_));
}

// The path is appended as given and needs its own leading slash.
std::string TestHttpServer::url(std::string_view path) const {
  return std::string(transport_ == Transport::Tls ? "https" : "http") + "://127.0.0.1:" +
         std::to_string(port_) + std::string(path);
}

// A request already recorded keeps the handler it was given; the new one serves those recorded
// after this call.
void TestHttpServer::set_handler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

void TestHttpServer::set_reply(Reply reply) {
  set_handler([reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

// Call this before the client connects. Accepted sockets take the buffer size from the listening
// one, and serve copies the pause before it waits for a request, so the next request on an idle
// open connection still uses the old setting. An empty callback turns pausing off.
void TestHttpServer::pause_request_bodies(std::size_t after_bytes, std::function<void()> during) {
  // A small receive window keeps the client's bytes in flight few.
  const int buffer = 4096;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  std::lock_guard lock(mutex_);
  pause_after_ = after_bytes;
  pause_ = std::move(during);
}

// Returns a copy, so the result stays as it is while further requests arrive. A request is listed
// before its handler runs, hence also while its answer is pending.
std::vector<RecordedRequest> TestHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t TestHttpServer::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

RecordedRequest TestHttpServer::last_request() const {
  std::lock_guard lock(mutex_);
  if (requests_.empty()) {
    // Marks the test as failed but lets it go on with an empty request, where back() on an empty
    // vector would be undefined.
    ADD_FAILURE() << "the test server received no request";
    return {};
  }
  return requests_.back();
}

// Counts the connections accepted since the start, not those still open, because entries stay in
// the list until the destructor. A failed TLS handshake counts too.
std::size_t TestHttpServer::connection_count() const {
  std::lock_guard lock(mutex_);
  return connections_.size();
}

void TestHttpServer::accept_loop() {
  std::size_t serial = 0;
  while (!stopping_) {
    // Waits without a timeout; the pipe is what lets the destructor interrupt it.
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (stopping_ || (fds[1].revents & POLLIN) != 0) return;
    if ((fds[0].revents & POLLIN) == 0) continue;

    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd = ::accept4(listen_fd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Shared by the list and the serving thread, so the descriptor stays open until both have let
    // go and the destructor can still shut it down.
    auto connection = std::make_shared<ServerConnection>();
    connection->fd = fd;
    connection->client_port = ntohs(peer.sin_port);
    connection->serial = ++serial;
    std::lock_guard lock(mutex_);
    connections_.push_back(connection);
    connection_threads_.emplace_back([this, connection] { serve(connection); });
  }
}

void TestHttpServer::serve(std::shared_ptr<ServerConnection> connection) {
  if (transport_ == Transport::Tls) {
    // The handshake runs on the connection's own thread, so a client that stalls in it does not
    // keep others from being accepted.
    connection->ssl = SSL_new(static_cast<SSL_CTX*>(tls_context_));
    if (connection->ssl == nullptr || SSL_set_fd(connection->ssl, connection->fd) != 1 ||
        SSL_accept(connection->ssl) != 1) {
      ERR_clear_error();
      ::shutdown(connection->fd, SHUT_RDWR);
      // A client that rejects the certificate ends here, with a connection counted but no request
      // recorded.
      return;
    }
  }
  while (!stopping_) {
    BodyPause pause;
    {
      std::lock_guard lock(mutex_);
      pause = {pause_after_, pause_};
    }
    auto request = read_request(*connection, pause);
    if (!request) break;
    request->client_port = connection->client_port;
    request->connection = connection->serial;
    Handler handler;
    {
      // The handler is copied under the lock and called outside it, so it may block, read the
      // request log or replace itself. Connections are served in parallel, so a handler with state
      // of its own must guard it.
      std::lock_guard lock(mutex_);
      requests_.push_back(*request);
      handler = handler_;
    }
    const Reply reply = handler(*request);
    const auto client_wants_close = request->header("Connection");
    // The reply is sent before the client's wish to close is looked at, so a request with
    // "Connection: close" still gets its answer.
    if (!send_reply(*connection, reply) ||
        (client_wants_close && equals_ignoring_case(*client_wants_close, "close"))) {
      break;
    }
  }
  connection->close_now();
  ERR_clear_error();
}

}  // namespace lumbra::testing
