#include "companion/disk/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/fd.h"
#include "companion/disk/run_files.h"
#include "companion/words/sentences_storage.h"

namespace lumbra::companion {
namespace {

int fault_countdown = 0;
int fault_error = 0;

// True when the injected fault is due at this write: from the chosen one on,
// as a storage that has filled up stays full.
bool fault_due() {
  if (fault_countdown <= 0) return false;
  if (fault_countdown == 1) return true;
  --fault_countdown;
  return false;
}

std::size_t folder_syncs = 0;
// The batches open (FolderSyncBatch), and the folders they hold back.
int batches_open = 0;
std::vector<std::string> folders_held;

void sync_folder(const std::string& folder_path) {
  Fd folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) {
    ::fsync(folder.get());
    ++folder_syncs;
  }
}

// The folder's entry of `path` (a new name, a rename) reaches the storage:
// now, or when the batch open ends.
void sync_folder_of(const std::string& path) {
  const std::string folder = folder_of(path);
  if (batches_open == 0) {
    sync_folder(folder);
  } else if (std::find(folders_held.begin(), folders_held.end(), folder) == folders_held.end()) {
    folders_held.push_back(folder);
  }
}

WriteResult failure(const std::string& path, int error) { return std::unexpected(WriteFailure{path, error}); }

WriteResult write_all(const Fd& fd, const std::string& path, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    if (fault_due()) return failure(path, fault_error);
    const ssize_t wrote = ::write(fd.get(), text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return failure(path, wrote < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(wrote);
  }
  // An empty file counts as one write, so that a fault can be placed on it.
  if (text.empty() && fault_due()) return failure(path, fault_error);
  return {};
}

// A new file of this writer's own at `temporary`: made here, never an
// existing file or the target of a link put in its place. What a crashed
// writer left under that name (a file, or a link) is removed first; a folder
// or a file that cannot be removed keeps its place and the call fails.
Fd create_exclusively(const std::string& temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  Fd fd(::open(temporary.c_str(), kFlags, 0644));
  if (!fd && errno == EEXIST && ::unlink(temporary.c_str()) == 0) fd = Fd(::open(temporary.c_str(), kFlags, 0644));
  return fd;
}

// Writes `path` whole through a temporary file; with `old_as`, the file
// that was at `path` goes there once the new text is flushed.
WriteResult write_new(const std::string& path, const TextProducer& produce, bool replace, std::size_t bound,
                      const std::string& old_as = {}) {
  std::string temporary = path + ".new";
  Fd fd = create_exclusively(temporary);
  if (!fd && (errno == EEXIST || errno == EISDIR || errno == EPERM || errno == EACCES)) {
    // Something else is in the way of the usual name: a name of this
    // process's own.
    temporary = path + "." + std::to_string(::getpid()) + ".new";
    fd = create_exclusively(temporary);
  }
  if (!fd) return failure(path, errno);
  WriteResult written;
  std::size_t total = 0;
  // Small pieces go out together, a large one as it is.
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  std::string pending;
  produce([&](std::string_view piece) {
    if (!written) return;
    total += piece.size();
    if (total > bound) {
      written = failure(path, EFBIG);
      return;
    }
    if (pending.empty() && piece.size() >= kPiece) {
      written = write_all(fd, path, piece);
      return;
    }
    pending.append(piece);
    if (pending.size() >= kPiece) {
      written = write_all(fd, path, pending);
      pending.clear();
    }
  });
  if (written && (!pending.empty() || total == 0)) written = write_all(fd, path, pending);
  if (written && ::fsync(fd.get()) != 0) written = failure(path, errno);
  if (written && fd.close() != 0) written = failure(path, errno);
  if (written) {
    // link() would refuse an existing name atomically, but the e-reader's
    // FAT storage has no hard links; the check is good enough for one writer
    // at a time, which the run lock ensures.
    if (!replace && ::access(path.c_str(), F_OK) == 0) {
      written = failure(path, EEXIST);
    } else if (!old_as.empty() && std::rename(path.c_str(), old_as.c_str()) != 0) {
      written = failure(old_as, errno);
    } else if (std::rename(temporary.c_str(), path.c_str()) != 0) {
      written = failure(path, errno);
      // The old file back in its place: neither name changed.
      if (!old_as.empty()) (void)std::rename(old_as.c_str(), path.c_str());
    }
  }
  if (!written) {
    fd.close();
    ::unlink(temporary.c_str());
    return written;
  }
  // The rename reaches the storage with the folder's entry.
  sync_folder_of(path);
  return {};
}

}  // namespace

WriteResult append_durably(const std::string& path, std::string_view text) {
  bool made = false;
  Fd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (!fd && errno == ENOENT) {
    fd = Fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    made = static_cast<bool>(fd);
  }
  if (!fd) return failure(path, errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return failure(path, errno);
  if (!S_ISREG(status.st_mode)) return failure(path, EINVAL);
  std::string whole;
  if (status.st_size > 0) {
    char last = '\n';
    if (::pread(fd.get(), &last, 1, status.st_size - 1) == 1 && last != '\n') whole = "\n";
  }
  whole.append(text);
  auto written = write_all(fd, path, whole);
  if (written && ::fsync(fd.get()) != 0) written = failure(path, errno);
  if (!written) {
    // A record half written is no record: the reader passes over it anyway,
    // and the next one starts after it on a line of its own.
    (void)!::ftruncate(fd.get(), status.st_size);
    return written;
  }
  if (fd.close() != 0) return failure(path, errno);
  // Never held back by a batch: the record is on the storage before the
  // request that depends on it leaves.
  if (made) sync_folder(folder_of(path));
  return {};
}

WriteResult remove_durably(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return {};
    return failure(path, errno);
  }
  sync_folder_of(path);
  return {};
}

WriteResult write_whole(const std::string& path, std::string_view text) {
  return write_new(path, [&](const auto& put) { put(text); }, true, std::string_view::npos);
}

WriteResult write_whole_keeping_old(const std::string& path, std::string_view text, const std::string& old_as) {
  return write_new(path, [&](const auto& put) { put(text); }, true, std::string_view::npos, old_as);
}

WriteResult write_whole(const std::string& path, const TextProducer& produce, std::size_t bound) {
  return write_new(path, produce, true, bound);
}

WriteResult create_whole(const std::string& path, std::string_view text) {
  return write_new(path, [&](const auto& put) { put(text); }, false, std::string_view::npos);
}

FolderSyncBatch::FolderSyncBatch() { ++batches_open; }

FolderSyncBatch::~FolderSyncBatch() {
  if (--batches_open > 0) return;
  for (const std::string& folder : folders_held) sync_folder(folder);
  folders_held.clear();
}

std::size_t folder_syncs_made() { return folder_syncs; }

std::string storage_cause(int error) {
  const StorageSentences& say = storage_sentences();
  switch (error) {
    case ENOSPC:
    case EDQUOT: return std::string(say.storage_full);
    case EROFS:
    case EACCES:
    case EPERM: return std::string(say.storage_read_only);
    case EIO: return std::string(say.storage_fault);
    default: return fill(say.storage_refused, {std::strerror(error)});
  }
}

void inject_write_fault(int nth, int error) {
  fault_countdown = nth;
  fault_error = error;
}

}  // namespace lumbra::companion
