#pragma once
// The one way the companion writes a file: whole or not at all. The text goes
// to a temporary file in the same folder, is flushed to the storage and
// renamed over the old file; on any failure the temporary file is removed and
// the old file stays as it was. A failure keeps the system's error number, so
// that the dialog can name the cause (storage full, storage read-only).

#include <cstddef>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace lumbra::companion {

struct WriteFailure {
  std::string path;  ///< the file that could not be written
  int error = 0;     ///< errno of the failing call
};

using WriteResult = std::expected<void, WriteFailure>;

/// Replaces the file at `path` with `text`, durably.
WriteResult write_whole(const std::string& path, std::string_view text);

/// Makes a file's text piece by piece, handing each to `put` in order.
using TextProducer = std::function<void(const std::function<void(std::string_view)>& put)>;

/// Replaces the file at `path` with the text `produce` makes, durably, its
/// pieces written as they come (the text is never whole in memory). A text
/// longer than `bound` fails with EFBIG and leaves the old file.
WriteResult write_whole(const std::string& path, const TextProducer& produce, std::size_t bound);

/// Replaces the file at `path` with `text`, durably, and keeps the file that
/// was there as `old_as` (replacing what that held): renamed there once the
/// new text is on the storage, just before the new file takes its name, so
/// that keeping it costs no copy. On a failure neither name changes (a
/// rename that could not be made whole is undone).
WriteResult write_whole_keeping_old(const std::string& path, std::string_view text, const std::string& old_as);

/// Creates the file at `path` with `text`, durably; fails with EEXIST when a
/// file is already there (which then stays as it was).
WriteResult create_whole(const std::string& path, std::string_view text);

/// Appends `text` to the regular file at `path` (made when it is missing),
/// durably: flushed to the storage, with the folder's entry when the file is
/// new. On a failure the file is cut back to its length before, as far as
/// the storage lets it. A text appended after bytes that end without a line
/// feed (a line cut off by a power loss) starts on a line of its own.
WriteResult append_durably(const std::string& path, std::string_view text);

/// Removes the file at `path`, durably: its folder's entry reaches the
/// storage (with a batch open, when it ends). A file already missing is no
/// failure.
WriteResult remove_durably(const std::string& path);

/// While one lives, the files this process writes whole are renamed into
/// place (or removed) without syncing their folder's entry each time; when the last one
/// ends, each folder named is synced once. For writes that go together
/// before anything is said of them (the files of a run's end, the log's two
/// at its start): every file is flushed before its rename as always, so
/// each name holds its old text or its new one whatever happens, and when
/// the batch ends every rename has reached the storage. An append (a record
/// that must be on the storage before a request leaves) is never held back.
class FolderSyncBatch {
 public:
  FolderSyncBatch();
  ~FolderSyncBatch();
  FolderSyncBatch(const FolderSyncBatch&) = delete;
  FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
};

/// For tests: how many times this process has synced a folder's entry.
std::size_t folder_syncs_made();

/// The cause in the reader's words, without a final full stop: "the Kobo's
/// storage is full: delete a book or two and try again", ...
std::string storage_cause(int error);

/// For tests: from the `nth` write from now on (1 = the next), every write
/// fails with `error`; 0 turns the fault off. Counted across the process and the processes it
/// starts afterwards with fork.
void inject_write_fault(int nth, int error);

}  // namespace lumbra::companion
