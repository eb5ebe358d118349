#include "main/sync_selection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra {
namespace {

KoboBook book(std::string id, std::optional<double> percent, std::optional<std::int64_t> status = {}) {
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

/// The dry-run document of held records, written as the sync writes it.
std::string dry_run_text(std::span<const KoboBook> books, std::span<const KoboBookmark> bookmarks) {
  DryRunDocument document;
  for (const KoboBookmark& bookmark : bookmarks) document.add_bookmark(view_of(bookmark));
  document.finish(books);
  return std::string(document.text());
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
  std::vector<KoboBook> scanned = {book("zero", 0.0),      book("absent", std::nullopt),
                                   book("nan", std::nan("")), book("negative", -3.0),
                                   book("tiny", 0.001),    book("full", 100.0)};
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
  const std::vector<KoboBook> selected = {book("done", 100.0, 2), book("reading", 40.0, 1),
                                          book("unknown", 10.0)};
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
  EXPECT_TRUE(kept(SyncBookmarksPolicy::Finished, selected, {mark("m1", "done")}).empty());
}

TEST(DryRunDocumentTest, RecordsAsHeldWithNullsForAbsentFields) {
  KoboBook full = book("file:///mnt/onboard/a.epub", 45.0, 1);
  full.title = "Title";
  full.author = "Author";
  full.isbn = "978";
  full.time_spent_reading = 120;
  full.date_last_read = "2024-03-01T10:00:00Z";
  full.date_added = "2023-01-01T00:00:00.000";
  KoboBookmark m = mark("b1", "file:///mnt/onboard/a.epub");
  m.chapter_progress = 0.5;

  const std::vector<KoboBook> books = {full, book("bare", 1.0)};
  const std::vector<KoboBookmark> marks = {m};
  EXPECT_EQ(json::to_text(json::parse_json(dry_run_text(books, marks)).value(), json::Style::Compact),
            "{\"bookmarks\":[{\"annotation\":null,\"chapter_progress\":0.5,\"created_at\":null,"
            "\"kobo_bookmark_id\":\"b1\",\"kobo_content_id\":\"file:///mnt/onboard/a.epub\","
            "\"text\":\"passage\"}],"
            "\"books\":[{\"author\":\"Author\",\"date_added\":\"2023-01-01T00:00:00.000\","
            "\"date_last_read\":\"2024-03-01T10:00:00Z\",\"isbn\":\"978\","
            "\"kobo_content_id\":\"file:///mnt/onboard/a.epub\",\"percent_read\":45.0,"
            "\"rating\":null,\"read_status\":1,\"review\":null,\"time_spent_reading\":120,"
            "\"title\":\"Title\"},"
            "{\"author\":null,\"date_added\":null,\"date_last_read\":null,\"isbn\":null,"
            "\"kobo_content_id\":\"bare\",\"percent_read\":1.0,\"rating\":null,"
            "\"read_status\":null,\"review\":null,\"time_spent_reading\":null,\"title\":null}]}");
  EXPECT_EQ(dry_run_text({}, {}),
            "{\n  \"bookmarks\": [],\n  \"books\": []\n}");
}

}  // namespace
}  // namespace lumbra
