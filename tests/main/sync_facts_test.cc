// The books a sync answer reports as not matched, as the facts give them:
// an `unlinked` text is a content id, an object names its book by its own
// `koboContentId` or by that of its `book` member (nothing deeper), each book
// is listed once, and every element that names no book of this e-reader is
// counted, never listed.

#include "main/sync_facts.h"

#include <gtest/gtest.h>

#include "facts/recording.h"

namespace lumbra {
namespace {

constexpr const char* kDune = "file:///dune.epub";
constexpr const char* kEmma = "file:///emma.epub";

class SyncAnswerFacts : public ::testing::Test {
 protected:
  void SetUp() override {
    facts::start_recording();
    for (const auto& [id, title] : {std::pair{kDune, "Dune"}, {kEmma, "Emma"}, {"uuid-c", "C"}}) {
      KoboBookView row;
      row.kobo_content_id = id;
      row.title = std::string_view(title);
      titles_.add(row);
    }
  }

  const facts::AnswerFacts& decode(const std::string& text) {
    auto answer = SyncBatchAnswer::read(std::string(text));
    EXPECT_TRUE(answer) << answer.error();
    if (answer) record_sync_answer(*answer, titles_);
    return facts::recording()->answer.value();
  }

  BookTitles titles_;
};

struct UnlinkedCase {
  const char* label;
  std::string unlinked;  ///< the array's elements
  std::vector<facts::UnmatchedBook> named;
  std::int64_t naming_none;
};

TEST_F(SyncAnswerFacts, EachElementNamesItsBookOnlyByWhatItIs) {
  const std::string dune = std::string("\"") + kDune + "\"";
  const std::string emma = std::string("\"") + kEmma + "\"";
  const std::vector<UnlinkedCase> cases = {
      {"texts are content ids", dune + ", " + emma, {{kDune, "Dune"}, {kEmma, "Emma"}}, 0},
      {"an id three times is one book", dune + ", " + dune + ", {\"koboContentId\": " + dune + "}",
       {{kDune, "Dune"}}, 0},
      {"an object by its koboContentId, not by the ids of its other members",
       "{\"koboContentId\": " + dune + ", \"title\": \"Dune\", \"candidates\": [{\"id\": \"lb_E\", "
           "\"koboContentIds\": [" + emma + "]}]}",
       {{kDune, "Dune"}}, 0},
      {"an object whose only content id is elsewhere inside names none",
       "{\"book\": {\"refs\": [1, {\"id\": \"uuid-c\"}]}}, {\"title\": " + emma + "}", {}, 2},
      {"a koboContentId that is not a text names none", "{\"koboContentId\": 7}, {\"koboContentId\": [" + dune + "]}",
       {}, 2},
      {"values that name no book are counted, each once", "1, null, true, 3.5, [], {}", {}, 6},
      {"an id not on this e-reader names none, once", "\"file:///elsewhere.epub\", \"file:///elsewhere.epub\"", {}, 1},
      {"the order first named is kept", emma + ", 1, " + dune + ", " + emma, {{kEmma, "Emma"}, {kDune, "Dune"}}, 1},
      // As for any member, the last of equal names is the one that counts.
      {"the last koboContentId counts", "{\"koboContentId\": " + emma + ", \"koboContentId\": " + dune + "}",
       {{kDune, "Dune"}}, 0},
      {"a koboContentId replaced by a list names none",
       "{\"koboContentId\": " + dune + ", \"koboContentId\": {\"id\": " + emma + "}}", {}, 1},
      {"an id spelled with escapes", "\"file:\\/\\/\\/dune.epub\"", {{kDune, "Dune"}}, 0},
      // The book under a member of its own, beside why it is unmatched.
      {"an object by the koboContentId of its book",
       "{\"book\": {\"koboContentId\": " + dune + ", \"title\": \"Dune\"}, \"reason\": \"no_match\"}, "
       "{\"reason\": \"no_match\", \"book\": {\"koboContentId\": " + emma + "}}",
       {{kDune, "Dune"}, {kEmma, "Emma"}}, 0},
      {"its book's id, not a candidate's",
       "{\"book\": {\"koboContentId\": " + dune + ", \"candidates\": [{\"koboContentId\": " + emma +
           "}]}, \"candidates\": [{\"koboContentId\": " + emma + "}], \"match\": {\"koboContentId\": " + emma + "}}",
       {{kDune, "Dune"}}, 0},
      {"its own koboContentId before its book's",
       "{\"koboContentId\": " + emma + ", \"book\": {\"koboContentId\": " + dune + "}}", {{kEmma, "Emma"}}, 0},
      {"an own koboContentId that is no text is not passed over for the book's",
       "{\"koboContentId\": null, \"book\": {\"koboContentId\": " + dune + "}}", {}, 1},
      {"nothing deeper than the book",
       "{\"book\": {\"book\": {\"koboContentId\": " + dune + "}}}, {\"item\": {\"koboContentId\": " + dune +
           "}}, {\"book\": [{\"koboContentId\": " + dune + "}]}, {\"books\": [{\"koboContentId\": " + dune + "}]}",
       {}, 4},
      {"a book that is no object, or whose koboContentId is no text, names none",
       "{\"book\": " + dune + "}, {\"book\": {\"koboContentId\": 7}}, {\"book\": {\"id\": " + dune + "}}", {}, 3},
      {"the last book counts",
       "{\"book\": {\"koboContentId\": " + emma + "}, \"book\": {\"koboContentId\": " + dune + "}}, "
       "{\"book\": {\"koboContentId\": " + emma + "}, \"book\": null}",
       {{kDune, "Dune"}}, 1},
  };
  for (const UnlinkedCase& c : cases) {
    SetUp();
    const facts::AnswerFacts& decoded =
        decode(R"({"ok": true, "applied": {"books": 3, "bookmarks": 2.0}, "unlinked": [)" + c.unlinked + "]}");
    EXPECT_EQ(decoded.unmatched, c.named) << c.label;
    EXPECT_EQ(decoded.unmatched_unknown, c.naming_none) << c.label;
    EXPECT_EQ(decoded.applied_bookmarks, 2) << c.label;
  }
}

// `unlinked` and `perBook` default to empty: their absence is no fault.
TEST_F(SyncAnswerFacts, AnAnswerWithoutUnlinkedHasNoUnmatchedBooks) {
  for (const char* text : {R"({"ok":true,"applied":{"books":1,"bookmarks":2}})",
                           R"({"applied":{"books":1,"bookmarks":2},"ok":true,"perBook":[]})"}) {
    SetUp();
    const facts::AnswerFacts& decoded = decode(text);
    EXPECT_TRUE(decoded.ok) << text;
    EXPECT_TRUE(decoded.unmatched.empty()) << text;
    EXPECT_EQ(decoded.unmatched_unknown, 0) << text;
  }
  const facts::AnswerFacts& counted = decode(R"({"ok":true,"applied":{"books":1,"bookmarks":2}})");
  EXPECT_EQ(counted.applied_books, 1);
  EXPECT_EQ(counted.applied_bookmarks, 2);
  // Without the counts there are none.
  EXPECT_FALSE(decode(R"({"ok":true,"applied":{"books":1}})").applied_books);
  // The last of equal names counts; a count that is not a whole number is none.
  EXPECT_EQ(decode(R"({"ok":true,"applied":{"books":1,"bookmarks":2,"books":7}})").applied_books, 7);
  EXPECT_FALSE(decode(R"({"ok":true,"applied":{"books":1,"bookmarks":2,"books":{"n":1}}})").applied_books);
  EXPECT_FALSE(decode(R"({"ok":true,"applied":{"books":1.5,"bookmarks":2}})").applied_books);
  // The answer as an array gives applied third and unlinked fourth.
  const facts::AnswerFacts& listed =
      decode(std::string(R"([true, null, {"books": 4, "bookmarks": 5}, [")") + kEmma + R"("]])");
  EXPECT_EQ(listed.applied_books, 4);
  EXPECT_EQ(listed.unmatched, (std::vector<facts::UnmatchedBook>{{kEmma, "Emma"}}));
}

}  // namespace
}  // namespace lumbra
