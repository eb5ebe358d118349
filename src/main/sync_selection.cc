#include "main/sync_selection.h"

#include <algorithm>
#include <optional>

namespace lumbra {
namespace {

constexpr std::int64_t kReadStatusFinished = 2;

// Fills `rating` and `review` of the books whose content id has a row in the
// ratings table; rows of other books are passed over.
Status add_ratings(KoboDatabase& database, std::vector<KoboBook>& books) {
  std::vector<std::size_t> by_id(books.size());
  for (std::size_t i = 0; i < by_id.size(); ++i) by_id[i] = i;
  const auto id_less = [&](std::size_t a, std::size_t b) { return books[a].kobo_content_id < books[b].kobo_content_id; };
  std::sort(by_id.begin(), by_id.end(), id_less);
  return database.visit_ratings([&](const KoboRatingView& row) {
    const auto found = std::lower_bound(by_id.begin(), by_id.end(), row.kobo_content_id,
                                        [&](std::size_t i, std::string_view id) { return books[i].kobo_content_id < id; });
    for (auto at = found; at != by_id.end() && books[*at].kobo_content_id == row.kobo_content_id; ++at) {
      KoboBook& book = books[*at];
      book.rating = row.rating;
      book.review = row.review ? std::optional<std::string>(*row.review) : std::nullopt;
    }
  });
}

}  // namespace

bool worth_sending(const KoboBook& book) {
  // NaN compares false, so a percentage that is not a number counts as no progress.
  const bool has_progress = book.percent_read && *book.percent_read > 0.0;
  return has_progress || book.rating || book.review;
}

BookmarkFilter::BookmarkFilter(SyncBookmarksPolicy policy, std::span<const KoboBook> selected_books)
    : policy_(policy) {
  if (policy != SyncBookmarksPolicy::Finished) return;
  for (const KoboBook& book : selected_books) {
    if (book.read_status == kReadStatusFinished) finished_.push_back(book.kobo_content_id);
  }
  std::sort(finished_.begin(), finished_.end());
}

bool BookmarkFilter::keeps(std::string_view kobo_content_id) const {
  switch (policy_) {
    case SyncBookmarksPolicy::Always: return true;
    case SyncBookmarksPolicy::Never: return false;
    default: return std::binary_search(finished_.begin(), finished_.end(), kobo_content_id, std::less<>());
  }
}

Result<Selection> read_selection(KoboDatabase& database, const SelectionRules& rules,
                                 const std::function<void(const KoboBookmarkView&)>& on_bookmark) {
  Selection selection;
  // A book without progress may still be sent for its rating, known only
  // once the ratings are read: until then every book is kept.
  Status books = database.visit_books([&](const KoboBookView& row) {
    if (rules.on_book_row) rules.on_book_row(row);
    KoboBook book = to_record(row);
    if (rules.ratings || worth_sending(book)) selection.books.push_back(std::move(book));
  });
  if (!books) return fail(std::move(books.error()));
  if (rules.ratings) {
    if (Status rated = add_ratings(database, selection.books); !rated) return fail(std::move(rated.error()));
    std::erase_if(selection.books, [](const KoboBook& book) { return !worth_sending(book); });
  }
  if (rules.bookmarks == SyncBookmarksPolicy::Never) return selection;

  const BookmarkFilter filter(rules.bookmarks, selection.books);
  Status bookmarks = database.visit_bookmarks_in_runs(
      [&](const KoboBookmarkView& bookmark) {
        if (!filter.keeps(bookmark.kobo_content_id)) return;
        ++selection.bookmark_count;
        on_bookmark(bookmark);
      },
      selection.runs, rules.passed_over);
  if (!bookmarks) return fail(std::move(bookmarks.error()));
  return selection;
}

Status reread_run(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter,
                  std::size_t index, const std::function<void(const KoboBookmarkView&)>& on_bookmark) {
  return database.revisit_bookmark_run(selection.runs, index, [&](const KoboBookmarkView& bookmark) {
    if (filter.keeps(bookmark.kobo_content_id)) on_bookmark(bookmark);
  });
}

}  // namespace lumbra
