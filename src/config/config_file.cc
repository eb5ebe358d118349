#include "config/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <expected>
#include <utility>

#include "common/fd.h"
#include "utf8/utf8.h"

namespace lumbra {
namespace {

// Reads the whole file, or says why it cannot be had; at most `limit` + 1
// bytes are read either way, so a huge file or an endless device costs no
// more than a small file.
std::expected<std::string, UnreadKind> read_whole_file(const std::string& path, std::size_t limit) {
  // Without blocking: opening a FIFO would wait for a writer that never comes.
  const Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return std::unexpected(UnreadKind::CannotOpen);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return std::unexpected(UnreadKind::CannotRead);
  if (S_ISDIR(status.st_mode)) return std::unexpected(UnreadKind::Folder);
  if (!S_ISREG(status.st_mode)) return std::unexpected(UnreadKind::NotAFile);
  std::string text;
  char buffer[8192];
  while (true) {
    const std::size_t room = limit + 1 - text.size();
    const ssize_t got = ::read(file.get(), buffer, room < sizeof buffer ? room : sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(errno == EISDIR ? UnreadKind::Folder : UnreadKind::CannotRead);
    }
    if (got == 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > limit) return std::unexpected(UnreadKind::TooLarge);
  }
}

std::string unread_message(UnreadKind kind) {
  switch (kind) {
    case UnreadKind::CannotOpen: return "it cannot be opened";
    case UnreadKind::Folder: return "it is a folder, not a file";
    case UnreadKind::NotAFile: return "it is not a regular file";
    case UnreadKind::TooLarge: return "it is larger than 1 MiB";
    default: return "it cannot be read";
  }
}

// Notepad's "Unicode": a UTF-16 byte-order mark, or ASCII text with a zero
// byte beside each letter.
bool looks_like_utf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

}  // namespace

std::optional<std::string> running_program_path() {
  std::string path(256, '\0');
  while (true) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return std::nullopt;
    // readlink truncates silently; a result that fills the buffer may be cut.
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::vector<std::string> config_candidates(const std::optional<std::string>& program_path) {
  std::vector<std::string> candidates;
  if (program_path) {
    const std::size_t slash = program_path->rfind('/');
    // A path without "/" or the root itself has no parent directory to look in.
    if (slash != std::string::npos && *program_path != "/") {
      std::string directory = slash == 0 ? "/" : program_path->substr(0, slash);
      if (!directory.ends_with('/')) directory.push_back('/');
      candidates.push_back(directory + "config.ini");
    }
  }
  candidates.emplace_back(kAddOnConfigPath);
  candidates.emplace_back("./config.ini");
  return candidates;
}

ConfigFileText read_config_file(std::span<const std::string> candidates) {
  ConfigFileText file;
  for (const std::string& candidate : candidates) {
    struct stat status {};
    if (::stat(candidate.c_str(), &status) != 0) continue;
    file.path = candidate;
    auto text = read_whole_file(candidate, kMaxConfigBytes);
    if (!text) {
      file.unread = unread_message(text.error());
      file.unread_kind = text.error();
    } else if (const auto error = utf8::validate(*text)) {
      file.unread = "it is not UTF-8 text (" + error->describe() + ")";
      file.unread_kind = looks_like_utf16(*text) ? UnreadKind::Utf16 : UnreadKind::NotUtf8;
    } else {
      file.text = std::move(*text);
    }
    return file;
  }
  return file;
}

std::string read_config_text(std::span<const std::string> candidates) {
  return std::move(read_config_file(candidates).text);
}

Config load_config_from(std::span<const std::string> candidates) {
  return parse_config(read_config_text(candidates)).value_or(default_config());
}

Config load_config() { return load_config_from(config_candidates(running_program_path())); }

}  // namespace lumbra
