// Unmatched books: the state file that keeps them for add-books.

#include "companion/add_books/unmatched.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

TEST(UnmatchedStateFile, KeepsEveryCreationAndTheFirstTap) {
  UnmatchedState state;
  state.unmatched = {{"file:///a.epub", "Émile"}, {"b", "B \"quoted\""}, {"c", "C"}, {"d", "D"}};
  state.creations["b"] = {CreationState::Created, "B \"quoted\"", "lb_7", "", 1700000001};
  state.creations["c"] = {CreationState::BeingCreated, "C", "", "", 1700000002};
  state.creations["d"] = {CreationState::Failed, "D", "", "server answered 500 Internal Server Error", 1700000003};
  state.armed_at = 1700000000;
  auto back = parse_state(state_text(state));
  ASSERT_TRUE(back.has_value()) << back.error();
  ASSERT_EQ(back->unmatched.size(), 4u);
  EXPECT_EQ(back->unmatched[0].title, "Émile");
  ASSERT_EQ(back->creations.size(), 3u);
  for (const auto& [id, creation] : state.creations) {
    const Creation& read = back->creations.at(id);
    EXPECT_EQ(read.state, creation.state) << id;
    EXPECT_EQ(read.title, creation.title) << id;
    EXPECT_EQ(read.lumbra_book_id, creation.lumbra_book_id) << id;
    EXPECT_EQ(read.cause, creation.cause) << id;
    EXPECT_EQ(read.run, creation.run) << id;
  }
  EXPECT_EQ(back->armed_at, state.armed_at);
  // Only a book known to be created is left out; one whose creation may or
  // may not have happened is still to add (after asking the server).
  std::vector<std::string> to_add;
  for (const auto& book : books_to_add(*back)) to_add.push_back(book.content_id);
  EXPECT_EQ(to_add, (std::vector<std::string>{"file:///a.epub", "c", "d"}));
  ASSERT_EQ(created_but_unmatched(*back).size(), 1u);
  EXPECT_EQ(created_but_unmatched(*back)[0].content_id, "b");
}

TEST(UnmatchedStateFile, ReadsAndKeepsTheFormOfEarlierVersions) {
  // Earlier versions kept only the ids of created books; going back to one
  // must not create them again, so the list stays in that form too.
  auto old = parse_state(R"({"armedAt": null, "created": ["x"], "unmatched": [{"contentId": "x", "title": "X"}]})");
  ASSERT_TRUE(old.has_value()) << old.error();
  EXPECT_TRUE(old->created("x"));
  EXPECT_TRUE(books_to_add(*old).empty());
  const std::string text = state_text(*old);
  EXPECT_NE(text.find("\"created\": [\n    \"x\"\n  ]"), std::string::npos) << text;
  // Listed as created, it stays created whatever the detailed record says.
  auto both = parse_state(R"({"created": ["x"], "creations": [{"contentId": "x", "state": "being created"}],
                               "unmatched": []})");
  ASSERT_TRUE(both.has_value());
  EXPECT_TRUE(both->created("x"));
}

TEST(UnmatchedStateFile, RefusesWhatIsNotAState) {
  const char* const texts[] = {"", "{", "[]", R"({"unmatched": [], "created": [1]})",
                               R"({"unmatched": [{"title": "x"}], "created": []})",
                               R"({"unmatched": [], "created": [], "creations": [{"contentId": "x", "state": "lost"}]})",
                               R"({"unmatched": [], "created": [], "creations": [{"state": "created"}]})"};
  for (const char* text : texts) EXPECT_FALSE(parse_state(text).has_value()) << text;
}

TEST(UnmatchedStateFile, KeepsACauseCutToItsBoundBeforeACharacter) {
  UnmatchedState state;
  // A server's words quoted in the cause: "é" across the bound.
  const std::string cause = "Lumbra answered: " + std::string(kCauseLimit - 19, 'x') + "\u00e9" + std::string(10000, 'y');
  state.creations["x"] = {CreationState::Failed, "X", "", cause, 1};
  state.creations["short"] = {CreationState::Failed, "S", "", "quota", 1};
  auto back = parse_state(state_text(state));
  ASSERT_TRUE(back) << back.error();
  const std::string& kept = back->creations.at("x").cause;
  EXPECT_LE(kept.size(), kCauseLimit);
  EXPECT_TRUE(kept.starts_with("Lumbra answered:")) << kept;
  EXPECT_TRUE(utf8::is_valid(kept)) << "no half of the character";
  EXPECT_EQ(back->creations.at("short").cause, "quota");
}

TEST(UnmatchedStateFile, MissingFileIsAnEmptyState) {
  const std::string dir = ::testing::TempDir() + "/unmatched-state";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/state.json";
  std::filesystem::remove(path);
  auto empty = read_state_file(path);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->unmatched.empty());
  UnmatchedState state;
  state.creations["x"] = {CreationState::Created, "X", "", "", 1};
  ASSERT_TRUE(write_state_file(path, state).has_value());
  auto read = read_state_file(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->created("x"));
  std::ofstream(path) << "garbage";
  EXPECT_FALSE(read_state_file(path).has_value());
}

}  // namespace
}  // namespace lumbra::companion
