// The loopback server of scripts/bench: a minimal HTTP/1.1 server in a
// process of its own, one connection at a time, so that the figures measure
// the client and not the server. It reads each request body into one reused
// buffer and answers at once.
//
// Usage: bench_server [--status CODE] [--type CONTENT_TYPE] PORT_FILE BODY_FILE
//                     [SEARCH_ANSWER_FILE [SYNC_ANSWER_FILE]]
//
// Writes its port to PORT_FILE and serves until killed. A GET of
// "/koboSearchBook..." gets the contents of SEARCH_ANSWER_FILE (when given);
// every other request gets the contents of SYNC_ANSWER_FILE, or
// {"ok":true,"applied":null}. Every answer has the status CODE (200 unless
// given) and the Content-Type CONTENT_TYPE (application/json unless given),
// so that an error page can be served as well. The first request
// body is written to BODY_FILE (after the answer was sent); later runs never
// wait for the server writing files.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <strings.h>

namespace {

bool send_all(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

struct AnswerHead {
  int status = 200;
  std::string content_type = "application/json";
};

std::string answer(const AnswerHead& head, const std::string& body) {
  // The client judges the code alone; the reason phrase is only for a reader.
  const char* reason = head.status == 200 ? "OK" : head.status == 500 ? "Internal Server Error" : "Status";
  return "HTTP/1.1 " + std::to_string(head.status) + " " + reason + "\r\nContent-Type: " + head.content_type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argv[0];
  AnswerHead answer_head;
  while (argc >= 3 && std::string_view(argv[1]).starts_with("--")) {
    const std::string_view option = argv[1];
    if (option == "--status") {
      answer_head.status = std::atoi(argv[2]);
    } else if (option == "--type") {
      answer_head.content_type = argv[2];
    } else {
      break;
    }
    argc -= 2;
    argv += 2;
  }
  if (argc < 3 || std::string_view(argv[1]).starts_with("--") || answer_head.status < 100 ||
      answer_head.status > 999) {
    std::fprintf(stderr,
                 "usage: %s [--status CODE] [--type CONTENT_TYPE] PORT_FILE BODY_FILE "
                 "[SEARCH_ANSWER_FILE [SYNC_ANSWER_FILE]]\n",
                 program);
    return 2;
  }
  auto file_or = [&](int index, std::string fallback) {
    if (argc <= index) return fallback;
    std::ifstream in(argv[index], std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return std::move(read).str();
  };
  const std::string search_answer = answer(answer_head, file_or(3, "[]"));
  const std::string sync_answer = answer(answer_head, file_or(4, R"({"ok":true,"applied":null})"));

  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("bench_server");
    return 1;
  }
  std::ofstream(argv[1]) << ntohs(address.sin_port) << "\n";

  std::string buffer;
  bool saved = false;
  for (;;) {
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0) continue;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    buffer.clear();
    std::size_t head_end = std::string::npos;
    std::size_t content_length = 0;
    bool ok = true;
    char chunk[1 << 16];
    while (ok) {
      if (head_end != std::string::npos && buffer.size() >= head_end + 4 + content_length) break;
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) {
        ok = false;
        break;
      }
      buffer.append(chunk, static_cast<std::size_t>(n));
      if (head_end == std::string::npos && (head_end = buffer.find("\r\n\r\n")) != std::string::npos) {
        const std::string head = buffer.substr(0, head_end);
        std::size_t line = 0;
        while ((line = head.find("\r\n", line)) != std::string::npos) {
          line += 2;
          if (strncasecmp(head.c_str() + line, "Content-Length:", 15) == 0) {
            content_length = std::strtoull(head.c_str() + line + 15, nullptr, 10);
          }
        }
        buffer.reserve(head_end + 4 + content_length);
      }
    }
    if (ok) {
      const bool search = buffer.compare(0, 20, "GET /koboSearchBook?") == 0;
      send_all(fd, search ? search_answer : sync_answer);
      if (!search && !saved) {
        std::ofstream(argv[2], std::ios::binary).write(buffer.data() + head_end + 4,
                                                       static_cast<std::streamsize>(content_length));
        saved = true;
      }
    }
    ::close(fd);
  }
}
