#pragma once
// The facts of a sync or dry run, recorded only when they were asked for
// (facts/recording.h): what the selection chose and passed over, by cause
// and by book, with the selection's own rules; the row that stopped a scan;
// and the books the server's answer reports as not matched.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "api/sync_batch_answer.h"
#include "kobo_db/kobo_database.h"
#include "main/sync_selection.h"

namespace lumbra {

/// Every book row's title by content id, as the scan read it.
class BookTitles {
 public:
  /// Collects the title of `row` while recording; otherwise nothing.
  void add(const KoboBookView& row);
  /// What the scan calls with each book row: add while recording, nothing
  /// at all otherwise (a plain run pays no call per row).
  std::function<void(const KoboBookView&)> collector();
  std::string title_of(const std::string& content_id) const;
  bool knows(const std::string& content_id) const { return titles_.contains(content_id); }

 private:
  std::map<std::string, std::string, std::less<>> titles_;
};

/// A failed open of the library.
void record_open_failure();

/// A failed selection: the scan's fault as the outcome, and its row.
void record_selection_failure(KoboDatabase& database, const BookTitles& titles);

/// The count of the highlights the bookmark scan passes over, by cause and
/// book, made on a connection of its own while the scan runs (another core
/// does it meanwhile where there is one). Started only while recording.
class LeftOutCount {
 public:
  /// Starts counting in `path` when the facts are being recorded.
  static LeftOutCount start(const std::string& path);
  LeftOutCount(LeftOutCount&&) noexcept;
  ~LeftOutCount();
  /// Waits for the count; nothing when it was not started or failed.
  std::optional<std::vector<KoboDatabase::PassedOver>> take();

 private:
  struct Task;
  explicit LeftOutCount(std::unique_ptr<Task> task);
  std::unique_ptr<Task> task_;
};

/// A selection made: its counts, and the highlights it leaves out by cause
/// and book (`left_out`, see LeftOutCount).
void record_selection(LeftOutCount& left_out, const Selection& selection, const SelectionRules& rules,
                      const BookTitles& titles);

/// The server's answer to a sync: ok, applied counts, unmatched books. An
/// element of `unlinked` names a book by being its content id (a text) or, an
/// object, by its `koboContentId` or that of its `book` member
/// (unlinked_element.h); each book of this e-reader is
/// listed once, every other element counted as naming none. A missing
/// `unlinked` is an empty one.
void record_sync_answer(const SyncBatchAnswer& answer, const BookTitles& titles);

}  // namespace lumbra
