/*
 * Checks which books and highlights a sync sends. Small builders make records with just the fields
 * the rules look at, the rules run over a list of them, and the survivors are reduced to ids, so
 * one comparison covers both membership and order. Books go through worth_sending one at a time,
 * while a BookmarkFilter is built from the selected books before it judges highlights. The last
 * test chains the two steps.
 */
#include "main/sync_selection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumbra {
namespace {

KoboBook book(std::string id, std::optional<double> percent, std::optional<std::int64_t> status = {}) {
  // Rating and review are not set here, so tests of those rules add them afterwards.
  KoboBook b;
  b.kobo_content_id = std::move(id);
  b.percent_read = percent;
  b.read_status = status;
  return b;
}

KoboBookmark mark(std::string id, std::string content_id) {
  KoboBookmark m;
  m.kobo_bookmark_id = std::move(id);
  m.kobo_content_id = std::move(content_id);
  m.text = "passage";
  return m;
}

std::vector<KoboBook> select_books(const std::vector<KoboBook>& scanned) {
  std::vector<KoboBook> selected;
  for (const KoboBook& b : scanned) {
    if (worth_sending(b)) selected.push_back(b);
  }
  return selected;
}

std::vector<std::string> ids(const std::vector<KoboBook>& books) {
  std::vector<std::string> out;
  for (const auto& b : books) out.push_back(b.kobo_content_id);
  return out;
}

/// The ids of the highlights the policy lets through, in order.
std::vector<std::string> kept(SyncBookmarksPolicy policy, const std::vector<KoboBook>& selected,
                              const std::vector<KoboBookmark>& marks) {
  const BookmarkFilter filter(policy, selected);
  std::vector<std::string> out;
  for (const auto& m : marks) {
    if (filter.keeps(m.kobo_content_id)) out.push_back(m.kobo_bookmark_id);
  }
  return out;
}

TEST(SelectBooksTest, KeepsProgressRatingOrReviewInScanOrder) {
  // Only progress above zero counts. NaN fails that comparison just as zero and negative values
  // do, while 0.001 is enough.
  std::vector<KoboBook> scanned = {book("zero", 0.0),      book("absent", std::nullopt),
                                   book("nan", std::nan("")), book("negative", -3.0),
                                   book("tiny", 0.001),    book("full", 100.0)};
  // Neither this book nor the reviewed one has progress to qualify by, so each passes on its
  // rating or review alone. They go to the two ends of the list to show that order is kept.
  KoboBook rated = book("rated", std::nullopt);
  rated.rating = 4;
  KoboBook reviewed = book("reviewed", 0.0);
  reviewed.review = "good";
  scanned.insert(scanned.begin(), rated);
  scanned.push_back(reviewed);

  EXPECT_EQ(ids(select_books(scanned)),
            (std::vector<std::string>{"rated", "tiny", "full", "reviewed"}));
}

TEST(SelectBookmarksTest, PolicyDecidesWhichHighlightsGo) {
  // One book is finished, one has status 1 and one has no status, so only the first can let
  // highlights through under Finished.
  const std::vector<KoboBook> selected = {book("done", 100.0, 2), book("reading", 40.0, 1),
                                          book("unknown", 10.0)};
  // m3 differs from a finished book's id only in case, and m5 names a book outside the selection;
  // Always keeps both.
  const std::vector<KoboBookmark> scanned = {mark("m1", "done"), mark("m2", "reading"),
                                             mark("m3", "DONE"), mark("m4", "unknown"),
                                             mark("m5", "not-selected"), mark("m6", "done")};

  EXPECT_EQ(kept(SyncBookmarksPolicy::Always, selected, scanned),
            (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "m6"}));
  EXPECT_TRUE(kept(SyncBookmarksPolicy::Never, selected, scanned).empty());
  // Exact, case-sensitive id match against finished (status 2) selected books only.
  EXPECT_EQ(kept(SyncBookmarksPolicy::Finished, selected, scanned),
            (std::vector<std::string>{"m1", "m6"}));
}

TEST(SelectBookmarksTest, FinishedBookWithoutProgressDropsItsHighlights) {
  // A finished book with no progress is not selected, so neither are its highlights.
  const std::vector<KoboBook> selected = select_books(std::vector<KoboBook>{book("done", 0.0, 2)});
  // The selection is empty here, so the filter has no finished book to match although the scanned
  // one had status 2.
  EXPECT_TRUE(kept(SyncBookmarksPolicy::Finished, selected, {mark("m1", "done")}).empty());
}

}  // namespace
}  // namespace lumbra
