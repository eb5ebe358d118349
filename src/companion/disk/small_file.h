#pragma once
// The one way the companion reads a file: its own small files (the state of
// the unmatched books, the log's header, the lock's words, the fingerprint,
// the switch, the record of automatic runs, config.ini's template) and the
// network's files under /sys and /proc. Only a regular file is read: a FIFO,
// a device or a folder put in a file's place is refused without blocking
// (the open does not wait for a writer, and no terminal becomes the
// companion's). At most `bound` + 1 bytes are read whatever the file says of
// its size, so a huge file costs no more than the bound, and a file of /proc
// or /sys, whose size reads as 0, still reads whole.

#include <cstddef>
#include <expected>
#include <string>

namespace lumbra::companion {

enum class FileFault {
  Missing,     ///< nothing is there
  NotAFile,    ///< a folder, a FIFO, a device, a socket
  TooLarge,    ///< more than the bound
  CannotOpen,  ///< there, but it cannot be opened (permissions, a fault)
  CannotRead,  ///< opened, but a read failed
};

/// Why a file could not be had.
struct FileUnread {
  std::string path;
  FileFault fault = FileFault::CannotRead;
  int error = 0;           ///< errno of the failing call, where one failed
  std::size_t bound = 0;   ///< the bound, for TooLarge

  /// Why, in the reader's words, without the file: "it is not a regular file".
  std::string why() const;
  /// The file and why: "PATH: it is not a regular file".
  std::string message() const;
};

using FileText = std::expected<std::string, FileUnread>;

/// The whole file, when it holds at most `bound` bytes.
FileText read_small_file(const std::string& path, std::size_t bound);

/// The first `bytes` bytes of a regular file of any length (a log's header
/// and what it keeps of the log).
FileText read_file_start(const std::string& path, std::size_t bytes);

}  // namespace lumbra::companion
