#include "companion/disk/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/fd.h"
#include "common/fill.h"
#include "companion/words/sentences_storage.h"

namespace lumbra::companion {
namespace {

FileText unread(const std::string& path, FileFault fault, int error = 0, std::size_t bound = 0) {
  return std::unexpected(FileUnread{path, fault, error, bound});
}

// Reads at most `bound` + 1 bytes: one more than a file may hold tells a
// file of exactly `bound` bytes from a larger one without trusting st_size
// (0 for the files of /proc and /sys; a file may grow while it is read).
FileText read_bounded(const std::string& path, std::size_t bound, bool whole) {
  // O_NONBLOCK: opening a FIFO would wait for a writer that never comes.
  // O_NOCTTY: a terminal put there never becomes this process's own.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return unread(path, FileFault::Missing, error);
    if (error == ENXIO || error == EISDIR) return unread(path, FileFault::NotAFile, error);
    return unread(path, FileFault::CannotOpen, error);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return unread(path, FileFault::CannotRead, errno);
  if (!S_ISREG(status.st_mode)) return unread(path, FileFault::NotAFile);
  const std::size_t want = bound + (whole ? 1 : 0);
  std::string text;
  // The size the file states, as a first guess only: no more than is read.
  if (status.st_size > 0) text.reserve(std::min(want, static_cast<std::size_t>(status.st_size)));
  char buffer[8192];
  while (text.size() < want) {
    const std::size_t room = std::min(want - text.size(), sizeof buffer);
    const ssize_t got = ::read(fd.get(), buffer, room);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unread(path, FileFault::CannotRead, errno);
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (whole && text.size() > bound) return unread(path, FileFault::TooLarge, 0, bound);
  return text;
}

}  // namespace

std::string FileUnread::why() const {
  const StorageSentences& say = storage_sentences();
  switch (fault) {
    case FileFault::Missing: return std::string(say.file_missing);
    case FileFault::NotAFile: return std::string(say.file_not_regular);
    case FileFault::TooLarge: return fill(say.file_too_large, {std::to_string(bound)});
    case FileFault::CannotOpen: return std::string(say.file_cannot_open);
    case FileFault::CannotRead: break;
  }
  return std::string(say.file_cannot_read);
}

std::string FileUnread::message() const { return fill(storage_sentences().file_unread, {path, why()}); }

FileText read_small_file(const std::string& path, std::size_t bound) { return read_bounded(path, bound, true); }

FileText read_file_start(const std::string& path, std::size_t bytes) { return read_bounded(path, bytes, false); }

}  // namespace lumbra::companion
