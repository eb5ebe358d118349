#include "api/sync_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json/json_writer.h"

namespace lumbra {
namespace {

// 2024-03-01T10:00:00Z in milliseconds since the epoch.
constexpr std::int64_t kMarch1 = 1709287200000;

std::string body_text(const std::vector<KoboBook>& books, const std::vector<KoboBookmark>& bookmarks,
                      ConflictResolution policy = ConflictResolution::Auto,
                      std::int64_t synced_at = kMarch1) {
  return json::to_text(build_sync_batch_body(books, bookmarks, policy, synced_at),
                       json::Style::Compact);
}

/// The compact text of the only book entry of a one-book batch.
std::string book_text(const KoboBook& book, ConflictResolution policy = ConflictResolution::Auto) {
  const json::Value body = build_sync_batch_body({&book, 1}, {}, policy, 0);
  return json::to_text(body.as<json::Object>().at("books").as<json::Array>().at(0),
                       json::Style::Compact);
}

std::string bookmark_text(const KoboBookmark& bookmark) {
  const json::Value body = build_sync_batch_body({}, {&bookmark, 1}, ConflictResolution::Auto, 0);
  return json::to_text(body.as<json::Object>().at("bookmarks").as<json::Array>().at(0),
                       json::Style::Compact);
}

KoboBook bare_book(std::string id) {
  KoboBook book;
  book.kobo_content_id = std::move(id);
  return book;
}

KoboBookmark bare_bookmark(std::string id, std::string book_id) {
  KoboBookmark bookmark;
  bookmark.kobo_bookmark_id = std::move(id);
  bookmark.kobo_content_id = std::move(book_id);
  return bookmark;
}

TEST(SyncBatchBody, EmptyBatchStillCarriesAllMembersAndTheTime) {
  EXPECT_EQ(body_text({}, {}, ConflictResolution::Auto, 1709287200123),
            R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":1709287200123})");
  EXPECT_EQ(body_text({}, {}, ConflictResolution::Auto, -5),
            R"({"bookmarks":[],"books":[],"ratings":[],"reviews":[],"syncedAt":-5})");
}

TEST(SyncBatchBody, FullBookHasEightMembersAndLeavesOutTheRest) {
  KoboBook book = bare_book("file:///mnt/onboard/Books/Dune.epub");
  book.title = "Dune \"Deluxe\" – Édition";
  book.author = "Frank Herbert";
  book.isbn = "9780441013593";
  book.percent_read = 45;
  book.read_status = 1;
  book.time_spent_reading = 7260;
  book.date_last_read = "2024-03-01T10:00:00Z";
  book.date_added = "2023-01-01T00:00:00Z";

  EXPECT_EQ(book_text(book),
            R"({"author":"Frank Herbert","conflictResolution":"auto","isbn":"9780441013593",)"
            R"("koboContentId":"file:///mnt/onboard/Books/Dune.epub","lastReadAt":1709287200000,)"
            R"("percent":45.0,"timeSpent":7260,"title":"Dune \"Deluxe\" – Édition"})");
}

TEST(SyncBatchBody, BookWithoutTitleAndAuthorHasSixMembersAndNullIsbn) {
  const json::Value body = build_sync_batch_body(std::vector{bare_book("b1")}, {},
                                                 ConflictResolution::Auto, 0);
  const json::Value& entry = body.as<json::Object>().at("books").as<json::Array>().at(0);
  EXPECT_EQ(entry.as<json::Object>().size(), 6u);
  EXPECT_EQ(json::to_text(entry, json::Style::Compact),
            R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":null,)"
            R"("percent":0.0,"timeSpent":0})");
}

struct PercentCase {
  std::string label;
  std::optional<double> percent;
  std::string expected;
};

TEST(SyncBatchBody, PercentDefaultsToZeroAndNonFiniteBecomesNull) {
  const std::vector<PercentCase> cases = {
      {"absent", std::nullopt, "0.0"},
      {"zero", 0.0, "0.0"},
      {"whole", 45.0, "45.0"},
      {"fraction", 0.25, "0.25"},
      {"1e15", 1e15, "1000000000000000.0"},
      {"1e16", 1e16, "1e+16"},
      {"nan", std::numeric_limits<double>::quiet_NaN(), "null"},
      {"infinity", std::numeric_limits<double>::infinity(), "null"},
      {"-infinity", -std::numeric_limits<double>::infinity(), "null"},
  };
  for (const PercentCase& c : cases) {
    SCOPED_TRACE(c.label);
    KoboBook book = bare_book("b1");
    book.percent_read = c.percent;
    EXPECT_EQ(book_text(book),
              R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":null,)"
              R"("percent":)" + c.expected + R"(,"timeSpent":0})");
  }
}

TEST(SyncBatchBody, LastReadAtFollowsTheDateRule) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2024-03-01T10:00:00Z", "1709287200000"},
      {"2024-03-01 10:00:00+01:00", "1709283600000"},
      {"2024-03-01T10:00:00.123456Z", "1709287200123"},
      {"2024-03-01T10:00:00.000", "null"},
      {"2024-03-01T10:00:00+0100", "null"},
      {"", "null"},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    KoboBook book = bare_book("b1");
    book.date_last_read = stored;
    EXPECT_EQ(book_text(book),
              R"({"conflictResolution":"auto","isbn":null,"koboContentId":"b1","lastReadAt":)" +
                  expected + R"(,"percent":0.0,"timeSpent":0})");
  }
}

TEST(SyncBatchBody, EveryBookCarriesTheConfiguredConflictPolicy) {
  const std::vector<std::pair<ConflictResolution, std::string>> cases = {
      {ConflictResolution::Kobo, "kobo"},
      {ConflictResolution::Lumbra, "lumbra"},
      {ConflictResolution::Auto, "auto"},
  };
  for (const auto& [policy, text] : cases) {
    SCOPED_TRACE(text);
    const std::string entry = R"({"conflictResolution":")" + text +
                              R"(","isbn":null,"koboContentId":"ID","lastReadAt":null,"percent":0.0,"timeSpent":0})";
    auto with_id = [&](const std::string& id) {
      std::string out = entry;
      out.replace(out.find("ID"), 2, id);
      return out;
    };
    EXPECT_EQ(body_text({bare_book("b1"), bare_book("b2")}, {}, policy, 7),
              R"({"bookmarks":[],"books":[)" + with_id("b1") + "," + with_id("b2") +
                  R"(],"ratings":[],"reviews":[],"syncedAt":7})");
  }
}

TEST(SyncBatchBody, BookmarkWithEverythingAbsentHasSixMembersWithNulls) {
  EXPECT_EQ(bookmark_text(bare_bookmark("bm-1", "b1")),
            R"({"annotation":null,"chapterProgress":null,"createdAt":null,)"
            R"("koboBookmarkId":"bm-1","koboContentId":"b1","text":""})");
}

TEST(SyncBatchBody, FullBookmark) {
  KoboBookmark bookmark = bare_bookmark("0b7e-41", "file:///mnt/onboard/Books/Dune.epub");
  bookmark.text = "Fear is the mind-killer.\n";
  bookmark.annotation = "Litany";
  bookmark.chapter_progress = 0.5;
  bookmark.created_at = "2024-03-01T10:00:00.123456Z";
  EXPECT_EQ(bookmark_text(bookmark),
            R"({"annotation":"Litany","chapterProgress":0.5,"createdAt":1709287200123,)"
            R"("koboBookmarkId":"0b7e-41","koboContentId":"file:///mnt/onboard/Books/Dune.epub",)"
            R"("text":"Fear is the mind-killer.\n"})");
}

TEST(SyncBatchBody, ChapterProgressKeepsZeroButNotNonFiniteValues) {
  const std::vector<std::pair<std::optional<double>, std::string>> cases = {
      {std::nullopt, "null"},
      {0.0, "0.0"},
      {1.0, "1.0"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [progress, expected] : cases) {
    SCOPED_TRACE(expected);
    KoboBookmark bookmark = bare_bookmark("bm", "b");
    bookmark.chapter_progress = progress;
    bookmark.created_at = "not a date";
    EXPECT_EQ(bookmark_text(bookmark),
              R"({"annotation":null,"chapterProgress":)" + expected +
                  R"(,"createdAt":null,"koboBookmarkId":"bm","koboContentId":"b","text":""})");
  }
}

TEST(SyncBatchBody, EntriesKeepTheOrderOfTheRecords) {
  KoboBookmark second = bare_bookmark("a", "b");
  second.text = "2";
  KoboBookmark first = bare_bookmark("z", "y");
  first.text = "1";
  const json::Value body = build_sync_batch_body(std::vector{bare_book("zz"), bare_book("aa")},
                                                 std::vector{first, second}, ConflictResolution::Auto, 0);
  const json::Object& object = body.as<json::Object>();
  const json::Array& books = object.at("books").as<json::Array>();
  const json::Array& bookmarks = object.at("bookmarks").as<json::Array>();
  ASSERT_EQ(books.size(), 2u);
  ASSERT_EQ(bookmarks.size(), 2u);
  EXPECT_EQ(books[0].as<json::Object>().at("koboContentId"), json::Value("zz"));
  EXPECT_EQ(books[1].as<json::Object>().at("koboContentId"), json::Value("aa"));
  EXPECT_EQ(bookmarks[0].as<json::Object>().at("text"), json::Value("1"));
  EXPECT_EQ(bookmarks[1].as<json::Object>().at("text"), json::Value("2"));
}

TEST(SyncBatchBody, RatingsAndReviewsListOnlyTheBooksThatHaveThem) {
  KoboBook rated = bare_book("rated");
  rated.rating = 4;
  KoboBook plain = bare_book("plain");
  KoboBook reviewed = bare_book("reviewed");
  reviewed.rating = 5;
  reviewed.review = "Worth it";
  KoboBook only_review = bare_book("only-review");
  only_review.review = "Short";

  const std::string text = body_text({rated, plain, reviewed, only_review}, {});
  const std::string entry_tail = R"(","lastReadAt":null,"percent":0.0,"timeSpent":0})";
  const std::string entry_head = R"({"conflictResolution":"auto","isbn":null,"koboContentId":")";
  EXPECT_EQ(text,
            R"({"bookmarks":[],"books":[)" + entry_head + "rated" + entry_tail + "," + entry_head +
                "plain" + entry_tail + "," + entry_head + "reviewed" + entry_tail + "," + entry_head +
                "only-review" + entry_tail +
                R"(],"ratings":[{"koboContentId":"rated","rating":4.0},{"koboContentId":"reviewed","rating":5.0}],)"
                R"("reviews":[{"koboContentId":"reviewed","review":"Worth it"},{"koboContentId":"only-review","review":"Short"}],)"
                R"("syncedAt":1709287200000})");
}

}  // namespace
}  // namespace lumbra
