// Finding an e-reader book in the server's answers to a search or a
// creation: linked to it, or there under the same title or ISBN.

#include "companion/library_answer.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace lumbra::companion {
namespace {

// Feeds find_library_book a fixed search answer and checks which book it picks for a content id,
// title and ISBN, and whether the pick counts as linked. The results pull against one another, so
// that a content id can point at one book while the title points at another. What comes back has
// two layers: an outer error when the answer can't be parsed, and an empty inner value when it
// parses but holds no match. A second test passes a creation's answer, with one book in place of a
// list.
constexpr const char* kAnswer = R"({"query": "q", "results": [
  {"id": "lb_1", "title": "Dune", "isbn": "9780441172719", "koboContentIds": ["file:///other.epub"]},
  {"id": "lb_2", "title": "  emma ", "isbn": "", "koboContentIds": []},
  {"id": "lb_3", "title": "Persuasion", "koboContentIds": ["file:///mine.epub"]},
  {"id": "lb_4", "title": "Another Title", "isbn": "9780141439518", "koboContentIds": []}
], "external": [{"id": "isbndb_9", "title": "Middlemarch", "isbn": "9780141439549"}]})";

struct FindCase {
  const char* label;
  const char* content_id;
  const char* title;
  const char* isbn;
  const char* id;  // nothing found: empty
  bool linked;
};

class FindLibraryBook : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindLibraryBook, InASearchAnswer) {
  const FindCase& c = GetParam();
  const auto found = find_library_book(kAnswer, c.content_id, c.title, c.isbn);
  ASSERT_TRUE(found.has_value()) << found.error();
  if (std::string(c.id).empty()) {
    EXPECT_FALSE(found->has_value()) << (*found)->id;
    return;
  }
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ((*found)->id, c.id);
  EXPECT_EQ((*found)->linked, c.linked);
}

// In the first case lb_1 comes earlier and has the title "Dune", yet lb_3 is expected because its
// koboContentIds holds the content id. "Dune" with ISBN 9780000000000 finds nothing, since lb_1
// carries another ISBN, while the empty ISBN of lb_2 doesn't rule out "EMMA".
INSTANTIATE_TEST_SUITE_P(
    Cases, FindLibraryBook,
    ::testing::Values(FindCase{"linked wins over the title", "file:///mine.epub", "Dune", "", "lb_3", true},
                      FindCase{"same title, other case and spaces", "file:///e.epub", "Emma", "", "lb_2", false},
                      FindCase{"same title, ISBN of the library book empty", "file:///e.epub", "EMMA", "9780141439587",
                               "lb_2", false},
                      FindCase{"same title, ISBN differs", "file:///d.epub", "Dune", "9780000000000", "", false},
                      FindCase{"same ISBN, other title", "file:///p.epub", "Persuasion (Penguin)", "9780141439518",
                               "lb_4", false},
                      FindCase{"only outside the library", "file:///m.epub", "Middlemarch", "9780141439549", "",
                               false},
                      FindCase{"no title: linked only", "file:///e.epub", "", "", "", false},
                      FindCase{"nothing like it", "file:///x.epub", "Ulysses", "", "", false}),
    test_names::NameByText<&FindCase::label>{});

TEST(FindLibraryBookIn, ACreationAnswerOfAnyShape) {
  const auto found = find_library_book(R"({"ok": true, "book": {"id": "lb_9", "title": "T", "koboContentIds": ["k"]}})",
                                       "k", "", "");
  ASSERT_TRUE(found && *found);
  EXPECT_EQ((*found)->id, "lb_9");
  EXPECT_TRUE((*found)->linked);
  EXPECT_FALSE(find_library_book("<html>", "k", "T", "").has_value());
}

}  // namespace
}  // namespace lumbra::companion
