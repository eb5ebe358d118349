// Unmatched books: the state file that keeps them for add-books.

#include "companion/add_books/unmatched.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"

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

// The journal: one line per creation recorded since the file was written.
class StateJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/state-journal-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/lumbra-sync.unmatched.json";
    journal_ = dir_ + "/lumbra-sync.unmatched.journal";
    state_.unmatched = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    ASSERT_TRUE(write_state_file(path_, state_));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string bytes_of(const std::string& path) { return testing::read_file_bytes(path); }
  static void put(const std::string& path, const std::string& bytes) { testing::write_file(path, bytes); }

  std::string dir_, path_, journal_;
  UnmatchedState state_;
};

TEST_F(StateJournal, ARecordIsAppendedAndReadBackWithoutTheFileWrittenAgain) {
  const std::string file = bytes_of(path_);
  ASSERT_TRUE(record_creation(path_, state_, "a", {CreationState::BeingCreated, "A", "", "", 7}));
  ASSERT_TRUE(record_creation(path_, state_, "a", {CreationState::Created, "A", "lb_1", "", 7}));
  ASSERT_TRUE(record_creation(path_, state_, "b", {CreationState::Failed, "B", "", "quota", 7}));
  EXPECT_EQ(bytes_of(path_), file);
  auto read = read_state_file(path_);
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->created("a"));
  EXPECT_EQ(read->creations.at("a").lumbra_book_id, "lb_1");
  EXPECT_EQ(read->creations.at("b").cause, "quota");
  // Created: no longer taken for unmatched, as in memory.
  ASSERT_EQ(read->unmatched.size(), 2u);
  EXPECT_EQ(read->unmatched[0].content_id, "b");
  // Written whole, the file holds them and the journal is gone.
  ASSERT_TRUE(write_state_file(path_, *read));
  EXPECT_FALSE(std::filesystem::exists(journal_));
  auto again = read_state_file(path_);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->created("a"));
  EXPECT_EQ(again->creations.at("b").cause, "quota");
}

// A power loss while a record is written leaves any start of it, or the
// zeros a file system gives a file that grew: it is passed over, and the
// creation reads as it was before.
TEST_F(StateJournal, ARecordCutOffAnywhereIsPassedOverNeverMisread) {
  ASSERT_TRUE(record_creation(path_, state_, "a", {CreationState::BeingCreated, "A", "", "", 7}));
  const std::string first = bytes_of(journal_);
  ASSERT_TRUE(record_creation(path_, state_, "a", {CreationState::Created, "A", "lb_1", "", 7}));
  const std::string both = bytes_of(journal_);
  for (std::size_t cut = first.size(); cut < both.size(); ++cut) {
    for (const std::string& tail : {std::string(), std::string(40, '\0')}) {
      put(journal_, both.substr(0, cut) + tail);
      auto read = read_state_file(path_);
      ASSERT_TRUE(read) << cut;
      ASSERT_EQ(read->creations.count("a"), 1u) << cut;
      EXPECT_EQ(read->creations.at("a").state, CreationState::BeingCreated) << cut;
      EXPECT_EQ(read->unmatched.size(), 3u) << cut;
    }
  }
  // A record made after a cut-off line starts on a line of its own.
  put(journal_, both.substr(0, both.size() - 5));
  ASSERT_TRUE(record_creation(path_, state_, "c", {CreationState::BeingCreated, "C", "", "", 8}));
  auto read = read_state_file(path_);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->creations.count("c"), 1u);
  EXPECT_EQ(read->creations.at("a").state, CreationState::BeingCreated);
}

TEST_F(StateJournal, RecordsOfTheGenerationBeforeAreLeftOut) {
  ASSERT_TRUE(record_creation(path_, state_, "a", {CreationState::Created, "A", "lb_1", "", 7}));
  const std::string old_journal = bytes_of(journal_);
  // Written whole with "a" failed since; then a power loss before the old
  // journal was removed.
  state_.creations["a"] = {CreationState::Failed, "A", "lb_1", "answered with another book", 8};
  ASSERT_TRUE(write_state_file(path_, state_));
  put(journal_, old_journal);
  auto read = read_state_file(path_);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->creations.at("a").state, CreationState::Failed);
  // What comes after belongs to the new generation.
  ASSERT_TRUE(record_creation(path_, state_, "b", {CreationState::BeingCreated, "B", "", "", 9}));
  read = read_state_file(path_);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->creations.at("a").state, CreationState::Failed);
  EXPECT_EQ(read->creations.count("b"), 1u);
}

TEST_F(StateJournal, AGrownJournalIsFoldedIntoTheFile) {
  const std::string title(2000, 't');
  std::size_t folded = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto before = std::filesystem::exists(journal_) ? std::filesystem::file_size(journal_) : 0;
    ASSERT_TRUE(record_creation(path_, state_, "book-" + std::to_string(i), {CreationState::Failed, title, "", "x", 1}));
    const auto after = std::filesystem::exists(journal_) ? std::filesystem::file_size(journal_) : 0;
    if (after < before) ++folded;
    ASSERT_LE(after, kJournalFoldAt);
  }
  EXPECT_GE(folded, 3u);
  auto read = read_state_file(path_);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->creations.size(), 2000u);
}

TEST_F(StateJournal, AStateItsReaderWouldRefuseIsNotWritten) {
  const std::string file = bytes_of(path_);
  UnmatchedState too_many;
  for (std::size_t i = 0; i <= kStateEntriesLimit; ++i) too_many.unmatched.push_back({std::to_string(i), "T"});
  EXPECT_EQ(write_state_file(path_, too_many).error().error, EFBIG);
  UnmatchedState too_large;
  for (int i = 0; i < 6000; ++i) too_large.unmatched.push_back({std::to_string(i), std::string(3000, 't')});
  EXPECT_EQ(write_state_file(path_, too_large).error().error, EFBIG);
  EXPECT_EQ(bytes_of(path_), file);
  // What it writes, it reads: as many entries as it takes.
  too_many.unmatched.pop_back();
  ASSERT_TRUE(write_state_file(path_, too_many));
  EXPECT_EQ(read_state_file(path_)->unmatched.size(), kStateEntriesLimit);
}

TEST_F(StateJournal, AFifoInTheJournalsPlaceIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(journal_.c_str(), 0644), 0);
  const auto read = read_state_file(path_);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "it is not a regular file");
  EXPECT_FALSE(record_creation(path_, state_, "a", {CreationState::BeingCreated, "A", "", "", 7}));
}

}  // namespace
}  // namespace lumbra::companion
