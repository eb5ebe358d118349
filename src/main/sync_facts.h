#pragma once
// The facts of a sync or dry run, recorded only when they were asked for
// (facts/recording.h): what the selection chose and passed over, by cause
// and by book, with the selection's own rules; the row that stopped a scan;
// and the books the server's answer reports as not matched.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/sync_batch_answer.h"
#include "kobo_db/kobo_database.h"
#include "main/sync_selection.h"

namespace lumbra {

/// The titles of the e-reader's books by content id, looked up only for the
/// books the facts name (a few of them, against thousands of rows): the
/// added ones first, then the library, once per book.
class BookTitles {
 public:
  /// Finds the title of a book row, nothing when there is no such row.
  using Lookup = std::function<std::optional<std::string>(std::string_view content_id)>;

  BookTitles() = default;
  explicit BookTitles(Lookup library) : library_(std::move(library)) {}

  /// Makes `row`'s title known while recording; otherwise nothing.
  void add(const KoboBookView& row);
  std::string title_of(const std::string& content_id) const;
  bool knows(const std::string& content_id) const { return find(content_id).has_value(); }

 private:
  std::optional<std::string> find(const std::string& content_id) const;

  Lookup library_;
  mutable std::map<std::string, std::optional<std::string>, std::less<>> known_;
};

/// A failed open of the library.
void record_open_failure();

/// A failed selection, or a failed second reading: the scan's fault as the
/// outcome, and its row.
void record_selection_failure(KoboDatabase& database);

/// A selection made: its counts, and the highlights it leaves out by cause
/// and book (`passed_over`, counted by the same scan; nothing when it was
/// not counted), those the scan read counted as left out where `filter`
/// (the selection's own) does not keep their book.
void record_selection(const PassedOverCensus* passed_over, const Selection& selection, const BookmarkFilter& filter,
                      const BookTitles& titles);

/// The server's answer to a sync: ok, applied counts, unmatched books. An
/// element of `unlinked` names a book by being its content id (a text) or, an
/// object, by its `koboContentId` or that of its `book` member
/// (unlinked_element.h); each book of this e-reader is
/// listed once, every other element counted as naming none. A missing
/// `unlinked` is an empty one.
void record_sync_answer(const SyncBatchAnswer& answer, const BookTitles& titles);

}  // namespace lumbra
