/*
 * Hands out a sync's body piece by piece as the reader asks for it. read() copies from pending_
 * and, once that is used up, has produce() make the next piece, moving through the stages from the
 * opening over the runs and books to the end. The writer lives across pieces, since arrays opened
 * in one are closed in a later one. A failure is kept in failure_ and ends the stream for good.
 */
#include "main/sync_body_stream.h"

#include <algorithm>
#include <cstring>

#include "api/sync_batch.h"
#include "main/sync_facts.h"

namespace lumbra {

SyncBodyStream::SyncBodyStream(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter,
                               std::string_view policy, std::int64_t synced_at_ms, std::uint64_t size)
    : database_(database),
      selection_(selection),
      filter_(filter),
      policy_(policy),
      synced_at_ms_(synced_at_ms),
      size_(size) {}

bool SyncBodyStream::rewind() {
  // A stream that failed once stays failed: its message is what the run reports.
  if (!failure_.empty()) return false;
  stage_ = Stage::Opening;
  next_run_ = 0;
  given_ = 0;
  pending_.clear();
  served_ = 0;
  writer_.reset();
  section_ = 0;
  cursor_.reset();
  return true;
}

std::ptrdiff_t SyncBodyStream::stop(std::string message) {
  failure_ = std::move(message);
  return -1;
}

bool SyncBodyStream::produce() {
  served_ = 0;
  switch (stage_) {
    case Stage::Opening:
      writer_.emplace(json::Style::Compact);
      begin_selection(*writer_);
      stage_ = Stage::Runs;
      break;
    case Stage::Runs: {
      if (next_run_ == selection_.runs.size()) {
        writer_->end_array();
        stage_ = Stage::Books;
        // The array's end stays in the writer and leaves with the first books piece; the stage has
        // changed, so this recurses only once.
        return produce();
      }
      // Entries gather in the writer. A failed run returns before the swap below, so none of its
      // bytes reach pending_.
      Status read = reread_run(database_, selection_, filter_, next_run_,
                               [this](const KoboBookmarkView& bookmark) { write_bookmark_entry(*writer_, bookmark); });
      if (!read) {
        record_selection_failure(database_);
        const bool changed = database_.last_fault().kind == KoboDatabase::ScanFault::Kind::Changed;
        failure_ = changed ? read.error() + std::string(kStoppedMessage) : std::move(read.error());
        return false;
      }
      ++next_run_;
      break;
    }
    case Stage::Books:
      // Entries until a piece is made, so that no more than a piece of the
      // books part is ever held.
      while (writer_->text().size() < kPiece && section_ < kBooksSections.size()) {
        const BodySection& section = kBooksSections[section_];
        if (!cursor_) {
          writer_->key(section.name);
          writer_->begin_array();
          cursor_.emplace(selection_.books);
        }
        // Each section walks all the books anew with its own cursor. The cursor outlives a full
        // piece, so the next call goes on at the following book.
        if (cursor_->next(book_)) {
          section.entry(*writer_, book_, policy_);
          continue;
        }
        writer_->end_array();
        cursor_.reset();
        ++section_;
      }
      if (section_ == kBooksSections.size()) {
        end_body(*writer_, synced_at_ms_);
        stage_ = Stage::Done;
      }
      break;
    case Stage::Done: return true;
  }
  writer_->swap_text(pending_);
  return true;
}

std::ptrdiff_t SyncBodyStream::read(std::span<char> buffer) {
  if (!failure_.empty()) return -1;
  // A loop, because a piece may turn out empty; it ends with bytes to give, the end of the body or
  // a failure.
  while (served_ == pending_.size()) {
    if (stage_ == Stage::Done) {
      if (given_ != size_) return stop("the batch came out shorter than counted; run the sync again");
      return 0;
    }
    if (!produce()) return -1;
  }
  const std::size_t length = std::min(buffer.size(), pending_.size() - served_);
  // Checked before copying: with 100 bytes counted and 90 given, a length of 20 stops the stream
  // and none of those 20 are handed out.
  if (given_ + length > size_) return stop("the batch came out longer than counted; run the sync again");
  std::memcpy(buffer.data(), pending_.data() + served_, length);
  served_ += length;
  given_ += length;
  return static_cast<std::ptrdiff_t>(length);
}

}  // namespace lumbra
