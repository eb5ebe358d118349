// The one rule of the same work: ISBNs in their normal form, else the title
// and the author together, and nothing decided when it does not single out
// one library book.

#include "companion/add_books/same_work.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace lumbra::companion {
namespace {

struct IsbnCase {
  const char* label;
  const char* text;
  const char* normal;  // "" when it is no ISBN
};

class NormalIsbn : public ::testing::TestWithParam<IsbnCase> {};

TEST_P(NormalIsbn, IsTheIsbn13OrNothing) {
  const IsbnCase& c = GetParam();
  const auto normal = normal_isbn(c.text);
  if (std::string_view(c.normal).empty()) {
    EXPECT_FALSE(normal) << *normal;
  } else {
    EXPECT_EQ(normal, std::optional<std::string>(c.normal));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NormalIsbn,
    ::testing::Values(IsbnCase{"isbn13", "9780441569595", "9780441569595"},
                      IsbnCase{"isbn13 with hyphens", "978-0-441-56959-5", "9780441569595"},
                      IsbnCase{"isbn13 with spaces", " 978 0 441 56959 5 ", "9780441569595"},
                      IsbnCase{"isbn10 is its isbn13", "0553293354", "9780553293357"},
                      IsbnCase{"isbn10 with hyphens", "0-553-29335-4", "9780553293357"},
                      IsbnCase{"isbn10 ending in X", "080442957X", "9780804429573"},
                      IsbnCase{"isbn10 ending in small x", "080442957x", "9780804429573"},
                      IsbnCase{"not available", "N/A", ""}, IsbnCase{"empty", "", ""},
                      IsbnCase{"isbn13 with a wrong check digit", "9780441569596", ""},
                      IsbnCase{"isbn10 with a wrong check digit", "0553293355", ""},
                      IsbnCase{"X inside", "05532X3354", ""}, IsbnCase{"twelve digits", "978044156959", ""},
                      IsbnCase{"all zeros of the wrong length", "00000000000", ""}),
    test_names::NameByText<&IsbnCase::label>{});

TEST(CompareForm, IgnoresCaseSpacesAroundAndPunctuation) {
  EXPECT_EQ(compare_form("  The Hobbit, or There and Back Again "), "the hobbit or there and back again");
  EXPECT_EQ(compare_form("The Hobbit: Or There & Back Again"), compare_form("the hobbit or there back again"));
  EXPECT_EQ(compare_form("J.R.R. Tolkien"), compare_form("J. R. R. Tolkien"));
  EXPECT_EQ(compare_form("Don\u2019t Panic \u2014 \u201CThe Guide\u201D\u2026"), compare_form("don t panic the guide"));
  EXPECT_NE(compare_form("Emma"), compare_form("Emmas"));
  EXPECT_EQ(compare_form("\u00C9mile"), "\u00C9mile");
}

// Two library books of one title and author, one linked elsewhere.
const LibraryBook kDune{"lb_dune", "Dune", "Frank Herbert", "9780441172719", {"file:///other-reader/dune.epub"}};
const LibraryBook kEmmaAusten{"lb_emma", "Emma", "Jane Austen", "", {}};
const LibraryBook kFoundation{"lb_found", "Foundation", "Isaac Asimov", "9780553293357", {}};
const LibraryBook kHobbitNoIsbn{"lb_hobbit", "The Hobbit", "J. R. R. Tolkien", "N/A", {}};

struct MatchCase {
  const char* label;
  ReaderBook book;
  std::vector<LibraryBook> library;
  WorkMatch expected;
};

class MatchWork : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchWork, DecidesOrLeavesItToTheReader) {
  const MatchCase& c = GetParam();
  const WorkMatch found = match_work(c.book, c.library);
  EXPECT_EQ(static_cast<int>(found.kind), static_cast<int>(c.expected.kind));
  EXPECT_EQ(found.id, c.expected.id);
}

std::vector<LibraryBook> thirty_hobbits(bool with_tolkien) {
  std::vector<LibraryBook> books;
  for (int i = 0; i < 30; ++i) {
    books.push_back({"lb_h" + std::to_string(i), "The Hobbit", "Author " + std::to_string(i), "", {}});
  }
  if (with_tolkien) books[17].author = "J.R.R. Tolkien";
  return books;
}

using Kind = WorkMatch::Kind;

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchWork,
    ::testing::Values(
        MatchCase{"linked to it", {"mine", "Anything", "", ""}, {kEmmaAusten, {"lb_9", "X", "", "", {"mine"}}},
                  {Kind::Linked, "lb_9"}},
        MatchCase{"linked to two library books", {"mine", "X", "", ""},
                  {{"lb_8", "X", "", "", {"mine"}}, {"lb_9", "X", "", "", {"mine"}}}, {Kind::Several, ""}},
        MatchCase{"the same ISBN, another reader's copy", {"mine", "Dune (Ace)", "F. Herbert", "978-0-441-17271-9"},
                  {kDune}, {Kind::Same, "lb_dune"}},
        MatchCase{"an ISBN-10 of the library's ISBN-13", {"mine", "Foundation", "", "0553293354"}, {kFoundation},
                  {Kind::Same, "lb_found"}},
        MatchCase{"valid ISBNs that differ, same title and author", {"mine", "Dune", "Frank Herbert", "9780441569595"},
                  {kDune}, {Kind::None, ""}},
        MatchCase{"same title, same author, no ISBN", {"mine", " emma ", "JANE AUSTEN", ""}, {kEmmaAusten},
                  {Kind::Same, "lb_emma"}},
        MatchCase{"same title, other author", {"mine", "Emma", "Emma Smith", ""}, {kEmmaAusten},
                  {Kind::AuthorDiffers, ""}},
        MatchCase{"same title, author unknown on the e-reader", {"mine", "Emma", "", ""}, {kEmmaAusten},
                  {Kind::AuthorDiffers, ""}},
        MatchCase{"N/A is no ISBN: title and author decide", {"mine", "The Hobbit", "J.R.R. Tolkien", "N/A"},
                  {kHobbitNoIsbn}, {Kind::Same, "lb_hobbit"}},
        MatchCase{"N/A on both sides is not the same ISBN", {"mine", "Other", "Someone", "N/A"}, {kHobbitNoIsbn},
                  {Kind::None, ""}},
        MatchCase{"thirty same-title books by other authors", {"mine", "The Hobbit", "J.R.R. Tolkien", ""},
                  thirty_hobbits(false), {Kind::AuthorDiffers, ""}},
        MatchCase{"thirty same-title books, one by its author", {"mine", "The Hobbit", "J. R. R. Tolkien", ""},
                  thirty_hobbits(true), {Kind::Same, "lb_h17"}},
        MatchCase{"two library books of the same work", {"mine", "Emma", "Jane Austen", ""},
                  {kEmmaAusten, {"lb_emma2", "Emma.", "Jane Austen", "", {}}}, {Kind::Several, ""}},
        MatchCase{"one book listed by two answers counts once", {"mine", "Emma", "Jane Austen", ""},
                  {kEmmaAusten, kEmmaAusten}, {Kind::Same, "lb_emma"}},
        MatchCase{"no title finds nothing by title", {"mine", "", "", ""}, {{"lb_1", "", "", "", {}}},
                  {Kind::None, ""}},
        MatchCase{"nothing like it", {"mine", "Ulysses", "James Joyce", ""}, {kDune, kEmmaAusten},
                  {Kind::None, ""}}),
    test_names::NameByText<&MatchCase::label>{});

}  // namespace
}  // namespace lumbra::companion
