#pragma once
// The second writing of a sync's body, while libcurl sends it: the opening,
// then each run of highlights read again from the library (one short read
// transaction per run, so the e-reader's own writes never wait for the
// upload), then the books held since the first reading, the time, the end.
//
// No byte leaves before it is known to be what the first writing counted: a
// run's bytes are handed out only once its rows proved to be those first read
// (kobo_db's check), and never more bytes than counted. A library changed in
// between stops the request before its body is whole, with a message.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "http/body_stream.h"
#include "json/json_writer.h"
#include "kobo_db/book_shelf.h"
#include "kobo_db/kobo_database.h"
#include "main/sync_selection.h"

namespace lumbra {

/// The body of `selection` (read from `database`, which both must outlive
/// the stream), as SyncBatchBody writes it with `policy` and `synced_at_ms`,
/// `size` bytes long as the first writing counted. Neither copyable nor
/// movable.
class SyncBodyStream final : public BodyStream {
 public:
  /// The end of the message of a body stopped by a changed library.
  static constexpr std::string_view kStoppedMessage = ": the batch was stopped before its end; run the sync again";

  SyncBodyStream(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter,
                 std::string_view policy, std::int64_t synced_at_ms, std::uint64_t size);
  SyncBodyStream(const SyncBodyStream&) = delete;
  SyncBodyStream& operator=(const SyncBodyStream&) = delete;

  std::uint64_t size() const override { return size_; }
  bool rewind() override;
  std::ptrdiff_t read(std::span<char> buffer) override;
  const std::string& failure() const override { return failure_; }

 private:
  enum class Stage { Opening, Runs, Books, Done };
  // The next piece of the body into pending_; false (with failure_) when it
  // cannot be made as counted.
  bool produce();
  std::ptrdiff_t stop(std::string message);

  KoboDatabase& database_;
  const Selection& selection_;
  const BookmarkFilter& filter_;
  std::string_view policy_;
  std::int64_t synced_at_ms_;
  std::uint64_t size_;

  Stage stage_ = Stage::Opening;
  std::size_t next_run_ = 0;
  std::uint64_t given_ = 0;
  // Made and checked, not handed out yet; its memory and the writer's take turns.
  std::string pending_;
  static constexpr std::size_t kPiece = std::size_t{64} << 10;
  std::size_t served_ = 0;
  std::optional<json::Writer> writer_;
  // The books part, written a writer's chunk at a time from the books held.
  std::size_t section_ = 0;
  std::optional<BookShelf::Cursor> cursor_;
  KoboBook book_;
  std::string failure_;
};

}  // namespace lumbra
