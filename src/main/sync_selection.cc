#include "main/sync_selection.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace lumbra {
namespace {

constexpr std::int64_t kReadStatusFinished = 2;

struct Rated {
  std::optional<std::int64_t> rating;
  std::optional<std::string> review;
};
using Ratings = std::map<std::string, Rated, std::less<>>;

// The ratings table by content id; of two rows for one book the later counts.
Result<Ratings> read_ratings(KoboDatabase& database) {
  Ratings ratings;
  Status read = database.visit_ratings([&](const KoboRatingView& row) {
    ratings.insert_or_assign(std::string(row.kobo_content_id),
                             Rated{row.rating, row.review ? std::optional<std::string>(*row.review) : std::nullopt});
  });
  if (!read) return fail(std::move(read.error()));
  return ratings;
}

// The record of a book row, made in `book` so that its texts keep their memory.
void assign(KoboBook& book, const KoboBookView& row) {
  const auto text = [](std::optional<std::string>& field, const std::optional<std::string_view>& value) {
    if (value && field) {
      field->assign(*value);
    } else if (value) {
      field.emplace(*value);
    } else {
      field.reset();
    }
  };
  book.kobo_content_id.assign(row.kobo_content_id);
  text(book.title, row.title);
  text(book.author, row.author);
  text(book.isbn, row.isbn);
  book.percent_read = row.percent_read;
  book.read_status = row.read_status;
  book.time_spent_reading = row.time_spent_reading;
  text(book.date_last_read, row.date_last_read);
  text(book.date_added, row.date_added);
  book.rating.reset();
  book.review.reset();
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

BookmarkFilter::BookmarkFilter(SyncBookmarksPolicy policy, const BookShelf& selected_books) : policy_(policy) {
  if (policy != SyncBookmarksPolicy::Finished) return;
  selected_books.for_each([&](const KoboBook& book) {
    if (book.read_status == kReadStatusFinished) finished_.push_back(book.kobo_content_id);
  });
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
  Ratings ratings;
  if (rules.ratings) {
    // The books scan's faults come before those of the ratings table.
    if (Status books = database.visit_books([](const KoboBookView&) {}); !books) return fail(std::move(books.error()));
    auto read = read_ratings(database);
    if (!read) return fail(std::move(read.error()));
    ratings = std::move(*read);
  }
  KoboBook book;
  Status books = database.visit_books([&](const KoboBookView& row) {
    assign(book, row);
    if (const auto rated = ratings.find(row.kobo_content_id); rated != ratings.end()) {
      book.rating = rated->second.rating;
      book.review = rated->second.review;
    }
    if (worth_sending(book)) selection.books.add(book);
  });
  if (!books) return fail(std::move(books.error()));
  if (rules.bookmarks == SyncBookmarksPolicy::Never) {
    // The highlights are not read; their count goes without them when it fails.
    if (rules.passed_over != nullptr) {
      selection.passed_over_counted = database.count_passed_over(*rules.passed_over).has_value();
    }
    return selection;
  }

  const BookmarkFilter filter(rules.bookmarks, selection.books);
  Status bookmarks = database.visit_bookmarks_in_runs(
      [&](const KoboBookmarkView& bookmark, std::uint64_t check) {
        if (!filter.keeps(bookmark.kobo_content_id)) return;
        ++selection.bookmark_count;
        selection.bookmarks_check.add(check);
        on_bookmark(bookmark);
      },
      rules.read_again ? &selection.runs : nullptr, rules.passed_over);
  if (!bookmarks) return fail(std::move(bookmarks.error()));
  selection.passed_over_counted = rules.passed_over != nullptr;
  return selection;
}

Status reread_run(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter,
                  std::size_t index, const std::function<void(const KoboBookmarkView&)>& on_bookmark) {
  return database.revisit_bookmark_run(selection.runs, index, [&](const KoboBookmarkView& bookmark) {
    if (filter.keeps(bookmark.kobo_content_id)) on_bookmark(bookmark);
  });
}

}  // namespace lumbra
