#include "main/console.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "config/config.h"
#include "json/json_writer.h"

namespace lumbra {
namespace {

// Unbuffered writes, so a failure shows at the write that caused it rather
// than at some later flush.
bool write_all(int fd, std::string_view text, int& error) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void write_stdout(std::string_view text) {
  int error = 0;
  if (!write_all(STDOUT_FILENO, text, error)) {
    throw StdoutFailure(std::string("failed writing to standard output: ") + std::strerror(error));
  }
}

void write_stderr(std::string_view text) {
  int error = 0;
  write_all(STDERR_FILENO, text, error);
}

void print_json(const json::Value& value) {
  print_json_text(json::to_text(value, json::Style::Indented));
}

void print_json_text(std::string_view indented_text) {
  std::string out(indented_text);
  out.push_back('\n');
  write_stdout(out);
}

void debug_log(std::string_view message) {
  if (!config().debug) return;
  std::string line = "[lumbra-kobo] ";
  line.append(message);
  line.push_back('\n');
  write_stderr(line);
}

}  // namespace lumbra
