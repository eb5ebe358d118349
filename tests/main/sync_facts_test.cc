// The books a sync answer reports as not matched, as the facts give them:
// each `unlinked` element named by a content id of the library, found at any
// depth of whatever the server sends.

#include "main/sync_facts.h"

#include <gtest/gtest.h>

#include "facts/recording.h"

namespace lumbra {
namespace {

TEST(SyncAnswerFacts, NamesKnownBooksAtAnyDepthAndCountsTheRest) {
  facts::start_recording();
  BookTitles titles;
  for (const auto& [id, title] : {std::pair{"file:///a.epub", "A"}, {"file:///b.epub", "B"}, {"uuid-c", "C"}}) {
    KoboBookView row;
    row.kobo_content_id = id;
    row.title = std::string_view(title);
    titles.add(row);
  }
  auto answer = SyncBatchAnswer::read(std::string(R"({"ok": true, "applied": {"books": 3, "bookmarks": 2.0},
      "unlinked": [
        "file:///b.epub",
        "file:///not-on-this-kobo.epub",
        {"title": "file:///not-known", "koboContentId": "file:///a.epub"},
        {"book": {"refs": [1, {"id": "uuid-c"}]}},
        {"title": "No id here"},
        42
      ], "perBook": []})"));
  ASSERT_TRUE(answer) << answer.error();
  record_sync_answer(*answer, titles);

  const facts::AnswerFacts& decoded = facts::recording()->answer.value();
  EXPECT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.applied_books, 3);
  EXPECT_EQ(decoded.applied_bookmarks, 2);
  const std::vector<facts::UnmatchedBook> named{{"file:///b.epub", "B"}, {"file:///a.epub", "A"}, {"uuid-c", "C"}};
  EXPECT_EQ(decoded.unmatched, named);
  EXPECT_EQ(decoded.unmatched_unknown, 3);
}

}  // namespace
}  // namespace lumbra
