#pragma once
// Which scanned books and highlights a sync sends (and a dry run prints,
// see dry_run_document.h).
//
// The library is read once: the selected books are kept as records (the
// highlight policy and the books part of both documents need them), while
// each selected highlight goes straight to its writer as the scan reads it.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "config/config.h"
#include "kobo_db/book_shelf.h"
#include "kobo_db/kobo_database.h"
#include "kobo_db/kobo_records.h"
#include "kobo_db/row_check.h"

namespace lumbra {

/// Whether a book is worth sending: reading progress above zero (a value that
/// is not a number is none), or a rating or review present.
bool worth_sending(const KoboBook& book);

/// Which highlights a policy lets through, judged by their book's content id:
/// under `finished` those of the selected books with read status 2 (exact,
/// case-sensitive match), under `always` all, under `never` none (the sync
/// does not even scan them then).
class BookmarkFilter {
 public:
  BookmarkFilter(SyncBookmarksPolicy policy, std::span<const KoboBook> selected_books);
  BookmarkFilter(SyncBookmarksPolicy policy, const BookShelf& selected_books);
  bool keeps(std::string_view kobo_content_id) const;

 private:
  SyncBookmarksPolicy policy_;
  std::vector<std::string> finished_;  ///< sorted
};

/// What one reading of the library selected.
struct Selection {
  BookShelf books;
  std::size_t bookmark_count = 0;
  /// The checks of the selected highlights (kobo_db::RowCheck::of), chained
  /// in scan order: equal only when the same values were selected, in the
  /// same order (but for a chance of one in 2^64).
  kobo_db::RowCheck bookmarks_check;
  /// The bookmark scan's runs, for reading its highlights again (none under
  /// `never`).
  std::vector<KoboDatabase::BookmarkRun> runs;
  /// Whether SelectionRules::passed_over holds the counts (a count made
  /// apart, under `never`, may fail without failing the selection).
  bool passed_over_counted = false;
};

/// What a sync reads besides the books.
struct SelectionRules {
  SyncBookmarksPolicy bookmarks = SyncBookmarksPolicy::Always;
  bool ratings = false;  ///< read the `ratings` table into the books
  /// When set, the bookmark scan also counts what it passes over, here;
  /// under `never` a pass of its own counts it.
  PassedOverCensus* passed_over = nullptr;
  /// Whether the highlights will be read again (Selection::runs).
  bool read_again = true;
};

/// Scans the books; with `rules.ratings`, gives each the rating and review
/// of the ratings table's row of the same content id (the table is read
/// once the books scan was found to succeed, so that its faults come first,
/// then the books are scanned again); keeps the books worth sending, in
/// scan order; then (unless the policy is `never`) scans the highlights and
/// hands each selected one to `on_bookmark`, in scan order, recording the
/// scan's runs. Fails with the scans' messages; `on_bookmark` may have been
/// called before a failure.
Result<Selection> read_selection(KoboDatabase& database, const SelectionRules& rules,
                                 const std::function<void(const KoboBookmarkView&)>& on_bookmark);

/// Reads the selection's run `index` again (KoboDatabase::revisit_bookmark_run)
/// and hands the highlights `filter` keeps to `on_bookmark`: the same ones,
/// in the same order, as the first reading did, or a failure.
Status reread_run(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter,
                  std::size_t index, const std::function<void(const KoboBookmarkView&)>& on_bookmark);

}  // namespace lumbra
