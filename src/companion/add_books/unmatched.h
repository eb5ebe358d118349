#pragma once
// The books the server did not match, and the small state file beside the
// log that carries them from one sync to the add-books entry: which books
// were unmatched, the record of each creation add-books started (being
// created, created with the library book's id, or failed with the cause),
// and when a first add-books tap asked for confirmation.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "companion/disk/durable_file.h"

namespace lumbra::companion {

struct UnmatchedBook {
  std::string content_id;
  std::string title;

  bool operator==(const UnmatchedBook&) const = default;
};

/// Where one creation stands. Only `Created` is final: a book being created
/// (its request may have reached the server) or whose creation failed (the
/// server may still have made it) is asked about before it is created again.
enum class CreationState { BeingCreated, Created, Failed };

struct Creation {
  CreationState state = CreationState::BeingCreated;
  std::string title;
  std::string lumbra_book_id;  ///< when known
  std::string cause;           ///< why it failed
  std::int64_t run = 0;        ///< the run that last changed it (its start, seconds since 1970)
};

struct UnmatchedState {
  std::vector<UnmatchedBook> unmatched;        ///< as of the last sync
  std::map<std::string, Creation> creations;   ///< by content id
  std::optional<std::int64_t> armed_at;        ///< seconds since 1970 of a first add-books tap
  /// Which of the journal's records belong to the file as it was read: the
  /// generation written with it (write_state_file counts it up).
  std::int64_t generation = 0;
  /// The file on the storage does not hold this state whole: there is no
  /// file yet, or the reading took in records of the journal. Only a state
  /// that is its file's may go unwritten when nothing in it changed.
  bool unfolded = false;

  bool created(const std::string& content_id) const;
  /// Records a creation as it now stands; one created is no longer taken
  /// to be unmatched (only a later sync may say it still is).
  void take(const std::string& content_id, Creation creation);
};

/// The most a state file holds: its reader refuses a larger one, or one of
/// more entries (books listed, created or being created), and its writer
/// never writes one.
inline constexpr std::size_t kStateFileBound = std::size_t{16} << 20;
inline constexpr std::size_t kStateEntriesLimit = 50000;
/// The journal beside it (lumbra-sync.unmatched.journal) is folded into the
/// file once it holds this much, and read up to its own bound.
inline constexpr std::size_t kJournalFoldAt = std::size_t{1} << 20;
inline constexpr std::size_t kJournalBound = std::size_t{4} << 20;

/// The longest cause of a failed creation the file keeps: a server's words
/// are quoted in it, and are cut (before a character) to this many bytes.
inline constexpr std::size_t kCauseLimit = 300;

/// The last moment a state file may name (9999-12-31 23:59:59 UTC): the
/// times in it are seconds since 1970, from 0 to this.
inline constexpr std::int64_t kLatestMoment = 253402300799;
bool moment_in_range(std::int64_t seconds);

/// The state in its file's JSON form, and back. Reading fails with a message
/// naming what is wrong ("not JSON: ...", "not a state object", a time out
/// of range). Files of
/// earlier versions (a list of created content ids) read as created books.
std::string state_text(const UnmatchedState& state);
Result<UnmatchedState> parse_state(std::string_view text);

/// Reads the file and the records of its journal; a missing file gives an
/// empty state. Either of those is `unfolded`. Memory: the file's text and
/// what the state holds.
Result<UnmatchedState> read_state_file(const std::string& path);
/// Writes the file whole, or leaves it as it was; the journal's records are
/// in it then, and `state` takes the file's new generation (and is no
/// longer `unfolded`). A state larger
/// than its reader takes is not written (EFBIG).
WriteResult write_state_file(const std::string& path, UnmatchedState& state);
/// Takes one creation into `state` and records it, durably, before the
/// request that depends on it leaves: one line appended to the journal
/// (flushed), or, when the journal has grown, the file written whole. A
/// record cut off by a power loss is passed over by the reader, never
/// misread: the creation is then as it was before, which add-books looks up
/// again before it asks for anything.
WriteResult record_creation(const std::string& path, UnmatchedState& state, const std::string& content_id,
                            Creation creation);

/// The books still to add: unmatched and not created before.
std::vector<UnmatchedBook> books_to_add(const UnmatchedState& state);
/// Unmatched books that add-books created: the server still reports them.
std::vector<UnmatchedBook> created_but_unmatched(const UnmatchedState& state);

}  // namespace lumbra::companion
