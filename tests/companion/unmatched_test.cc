// Unmatched books: finding each element's content identifier in whatever the
// server reports, and the state file that keeps them for add-books.

#include "companion/unmatched.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lumbra::companion {
namespace {

TEST(UnlinkedContentIds, TakesStringsAndKnownIdsAtAnyDepth) {
  const std::set<std::string> known{"file:///a.epub", "file:///b.epub", "uuid-c"};
  const auto ids = unlinked_content_ids(R"({"ok": true, "applied": 0, "unlinked": [
      "file:///plain.epub",
      {"title": "file:///not-known", "koboContentId": "file:///a.epub"},
      {"book": {"refs": [1, {"id": "uuid-c"}]}},
      {"title": "No id here"},
      42
    ], "perBook": []})",
                                        known);
  EXPECT_EQ(ids, (std::vector<std::string>{"file:///plain.epub", "file:///a.epub", "uuid-c"}));
}

TEST(UnlinkedContentIds, NothingFromTextThatIsNotJson) {
  // "x" is known here, so the empty result comes from the text failing to parse, not from an
  // unknown identifier.
  EXPECT_TRUE(unlinked_content_ids("unlinked: [\"x\"]", {"x"}).empty());
}

TEST(UnmatchedStateFile, KeepsCreatedBooksAndTheFirstTap) {
  UnmatchedState state;
  // The accent and the inner quotes test the escaping on the way out and back.
  state.unmatched = {{"file:///a.epub", "Émile"}, {"b", "B \"quoted\""}};
  state.created = {"b"};
  state.armed_at = 1700000000;
  auto back = parse_state(state_text(state));
  ASSERT_TRUE(back.has_value()) << back.error();
  ASSERT_EQ(back->unmatched.size(), 2u);
  EXPECT_EQ(back->unmatched[0].title, "Émile");
  EXPECT_EQ(back->created, state.created);
  EXPECT_EQ(back->armed_at, state.armed_at);
  // "b" is in `created`, so of the two unmatched books only the first is still to be added.
  const auto to_add = books_to_add(*back);
  ASSERT_EQ(to_add.size(), 1u);
  EXPECT_EQ(to_add[0].content_id, "file:///a.epub");
}

TEST(UnmatchedStateFile, RefusesWhatIsNotAState) {
  // In turn: no text, an object cut short, an array at the root, a number among the created
  // identifiers, and a book without its identifier.
  const char* const texts[] = {"", "{", "[]", R"({"unmatched": [], "created": [1]})",
                               R"({"unmatched": [{"title": "x"}], "created": []})"};
  for (const char* text : texts) EXPECT_FALSE(parse_state(text).has_value()) << text;
}

TEST(UnmatchedStateFile, MissingFileIsAnEmptyState) {
  const std::string dir = ::testing::TempDir() + "/unmatched-state";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/state.json";
  // The test's folder may still hold a file from an earlier run; removing one that is absent is no
  // error.
  std::filesystem::remove(path);
  auto empty = read_state_file(path);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->unmatched.empty());
  UnmatchedState state;
  state.created = {"x"};
  ASSERT_TRUE(write_state_file(path, state).has_value());
  auto read = read_state_file(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->created, state.created);
  // The temporary stream truncates the file and closes at the end of this statement, so the bytes
  // are written before the next read.
  std::ofstream(path) << "garbage";
  EXPECT_FALSE(read_state_file(path).has_value());
}

}  // namespace
}  // namespace lumbra::companion
