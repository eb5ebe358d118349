#include "config/config_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "config/config_file.h"
#include "utf8/utf8.h"

namespace lumbra {
namespace {

// Why the tool got no text from a file that exists and is not empty.
std::string unread_reason(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return "it is a folder, not a file";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "it cannot be opened";
  std::string text;
  char buffer[8192];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  if (const auto error = utf8::validate(text)) return "it is not UTF-8 text (" + error->describe() + ")";
  return "it cannot be read";
}

std::optional<std::string> chosen_candidate(std::span<const std::string> candidates) {
  for (const std::string& candidate : candidates) {
    struct stat status {};
    if (::stat(candidate.c_str(), &status) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace

ConfigReading read_config_reading_from_text(std::optional<std::string> path, std::string text) {
  ConfigReading reading;
  reading.path = std::move(path);
  reading.text = std::move(text);
  reading.config = default_config();
  auto document = ini::parse_located(reading.text);
  if (!document) {
    reading.error = document.error().message;
    reading.error_line = document.error().line;
    reading.error_key = document.error().key;
    return reading;
  }
  reading.document = std::move(*document);
  auto parsed = parse_config(reading.text);
  if (!parsed) {
    reading.error = parsed.error();
    return reading;
  }
  reading.config = std::move(*parsed);
  return reading;
}

ConfigReading read_config_reading(std::span<const std::string> candidates) {
  auto path = chosen_candidate(candidates);
  if (!path) {
    ConfigReading reading;
    reading.config = default_config();
    return reading;
  }
  const std::array<std::string, 1> chosen{*path};
  std::string text = read_config_text(chosen);
  struct stat status {};
  if (text.empty() && (::stat(path->c_str(), &status) != 0 || S_ISDIR(status.st_mode) || status.st_size > 0)) {
    ConfigReading reading;
    reading.path = path;
    reading.config = default_config();
    reading.error = unread_reason(*path);
    return reading;
  }
  return read_config_reading_from_text(std::move(path), std::move(text));
}

}  // namespace lumbra
