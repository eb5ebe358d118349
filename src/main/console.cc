/*
 * Writes the tool's output straight to the descriptors, without stdio buffering. A failure on
 * standard output becomes a StdoutFailure exception, while one on standard error is dropped. JSON
 * goes through a writer whose chunks each end in write_stdout, so such an exception can be thrown
 * in the middle of a document, after part of it has gone out.
 */
#include "main/console.h"

#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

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
      // A signal interrupted the call before any byte was written, so the same text is tried
      // again.
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // A write may take only part of the text; the loop goes on with the rest.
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

void write_stderr_line(std::string_view prefix, std::string_view text) {
  std::array<std::string_view, 3> parts{prefix, text, "\n"};
  std::size_t first = 0;  // the first part not yet written whole
  while (first < parts.size()) {
    // Rebuilt on each pass, since a short write moves both the first part and its start.
    std::array<iovec, 3> vector{};
    std::size_t count = 0;
    for (std::size_t i = first; i < parts.size(); ++i) {
      // iovec has no const form; writev only reads from the buffers.
      vector[count++] = {const_cast<char*>(parts[i].data()), parts[i].size()};
    }
    const ssize_t written = ::writev(STDERR_FILENO, vector.data(), static_cast<int>(count));
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    auto left = static_cast<std::size_t>(written);
    // Steps over the parts written whole, then trims the one cut short. With a prefix of 7 bytes,
    // a text of 100 and 50 written, the prefix is passed and 43 bytes are removed from the text.
    // The >= also passes an empty part, which would otherwise keep the loop from ending.
    while (first < parts.size() && left >= parts[first].size()) {
      left -= parts[first].size();
      ++first;
    }
    if (first < parts.size()) parts[first].remove_prefix(left);
  }
}

void print_json(const json::Value& value) {
  print_json_with([&](json::Writer& writer) { writer.value(value); });
}

// The text goes out chunk by chunk as it is written, never whole.
void print_json_with(const std::function<void(json::Writer&)>& write) {
  json::Writer writer(json::Style::Indented, [](std::string_view chunk) { write_stdout(chunk); });
  write(writer);
  // Must come before the line feed, or text still held by the writer would follow it.
  writer.flush();
  write_stdout("\n");
}

void debug_log(std::string_view message) {
  if (!config().debug) return;
  std::string line = "[lumbra-kobo] ";
  line.append(message);
  line.push_back('\n');
  write_stderr(line);
}

}  // namespace lumbra
