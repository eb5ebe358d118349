// The one rule of the same work: ISBNs in their normal form, whatever form
// they are written in, else the title and the author together compared as
// Unicode text, and nothing decided when it does not single out one library
// book.

#include "companion/add_books/same_work.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace lumbra::companion {
namespace {

// One row of the ISBN table below: a spelling as an e-reader or a store may write it, and the
// normal form it must come to. The rows hold bare pointers, which is enough because they point at
// string literals.
struct IsbnCase {
  // Goes into the name of the test instance through NameByText, so two rows need labels that give
  // different names; GoogleTest refuses duplicates.
  const char* label;
  const char* text;
  // The empty string can stand for "no ISBN" because a normal form has 13 digits and is never
  // empty.
  const char* normal;  // "" when it is no ISBN
};

class NormalIsbn : public ::testing::TestWithParam<IsbnCase> {};

// One body serves both kinds of row: an empty expectation asks for an empty optional, and a filled
// one asks for exactly that ISBN-13.
TEST_P(NormalIsbn, IsTheIsbn13OrNothing) {
  const IsbnCase& c = GetParam();
  const auto normal = normal_isbn(c.text);
  if (std::string_view(c.normal).empty()) {
    // The streamed part is evaluated when the expectation fails, which is when the optional holds
    // a value, so dereferencing it here does not touch an empty optional. The message then shows
    // what was wrongly accepted.
    EXPECT_FALSE(normal) << *normal;
  } else {
    // Optionals are compared as a whole: a spelling that was not recognised shows up as a plain
    // inequality, with no dereference of an empty result.
    EXPECT_EQ(normal, std::optional<std::string>(c.normal));
  }
}

// An ISBN-10 loses its check digit, gains 978 and gets a new check digit. 0553293354 gives
// 978055329335; weighted 1, 3, 1, 3 and so on, its digits sum to 103, so the last digit is 7 and
// the result 9780553293357. X counts as ten, and only in last place. The refused rows fix the
// limits: one prefix at most, nothing after the number, a correct check digit. The last literal is
// split before its 7 because a hex escape takes in all hex digits that follow it.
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
                      IsbnCase{"all zeros of the wrong length", "00000000000", ""},
                      IsbnCase{"urn prefix", "urn:isbn:9780553293357", "9780553293357"},
                      IsbnCase{"urn prefix in capitals", "URN:ISBN:0-553-29335-4", "9780553293357"},
                      IsbnCase{"ISBN and a space", "ISBN 978-0-553-29335-7", "9780553293357"},
                      IsbnCase{"ISBN and a colon", "isbn:9780553293357", "9780553293357"},
                      IsbnCase{"ISBN-13 and a colon", "ISBN-13: 9780553293357", "9780553293357"},
                      IsbnCase{"ISBN-10 and a colon", "ISBN-10:0553293354", "9780553293357"},
                      IsbnCase{"ISBN13 run together", "Isbn13 9780553293357", "9780553293357"},
                      IsbnCase{"full-width digits", "\uFF19\uFF17\uFF18\uFF10\uFF15\uFF15\uFF13\uFF12\uFF19"
                                                    "\uFF13\uFF13\uFF15\uFF17", "9780553293357"},
                      IsbnCase{"full-width X", "080442957\uFF38", "9780804429573"},
                      IsbnCase{"typographic hyphens and a no-break space",
                               "978\u20100\u2011553\u201329335\u00A07", "9780553293357"},
                      IsbnCase{"a prefix twice", "ISBN ISBN 9780553293357", ""},
                      IsbnCase{"a prefix alone", "ISBN-13:", ""},
                      IsbnCase{"a note after it", "9780553293357 (pbk.)", ""},
                      IsbnCase{"an urn of another kind", "urn:uuid:9780553293357", ""},
                      IsbnCase{"a prefixed wrong check digit", "urn:isbn:9780553293358", ""},
                      IsbnCase{"bytes that are not UTF-8", "978055329335\xFF" "7", ""}),
    test_names::NameByText<&IsbnCase::label>{});

// Punctuation counts as a gap between words, runs of gaps become one space, and the ends are
// trimmed. What remains is lower-case words with single spaces.
TEST(CompareForm, IgnoresCaseSpacesAroundAndPunctuation) {
  EXPECT_EQ(compare_form("  The Hobbit, or There and Back Again "), "the hobbit or there and back again");
  // The ampersand vanishes like other punctuation and is not read as "and": the right side has no
  // word in its place.
  EXPECT_EQ(compare_form("The Hobbit: Or There & Back Again"), compare_form("the hobbit or there back again"));
  // Both sides come to "j r r tolkien". Deleting the dots without leaving a gap would make the
  // first "jrr tolkien", and the two would differ.
  EXPECT_EQ(compare_form("J.R.R. Tolkien"), compare_form("J. R. R. Tolkien"));
  // A typographic apostrophe also separates, so "Don’t" becomes the two words "don t". The dash,
  // the quotes and the ellipsis leave no trace.
  EXPECT_EQ(compare_form("Don\u2019t Panic \u2014 \u201CThe Guide\u201D\u2026"), compare_form("don t panic the guide"));
  // Guards against a form so loose that near spellings meet: a single added letter must keep two
  // titles apart.
  EXPECT_NE(compare_form("Emma"), compare_form("Emmas"));
}

// Two spellings of one text compare equal, two texts do not; the library's
// rules (NFKC, full case folding), not a table of our own.
struct TextCase {
  const char* label;
  const char* a;
  const char* b;
  // What the comparison of a and b must answer. The title and author tests below reuse this
  // struct, each with its own function under test.
  bool same;
};

TEST(CompareForm, ComparesUnicodeText) {
  // Case folding here may change the length of a text: "STRASSE" and "Straße" both become
  // "strasse". The soft hyphen has to disappear without leaving a gap, or "Middlemarch" would
  // split in two. The modifier-letter apostrophe is a letter by its Unicode category, so a check
  // for punctuation alone would miss it. The rows marked false show where folding stops: accents
  // stay, and the Turkish dotless i does not become i.
  const TextCase cases[] = {
      {"decomposed and composed", "E\u0301mile", "\u00C9mile", true},
      {"accents folded with their letter", "L\u2019\u00C9TRANGER", "L\u2019\u00E9tranger", true},
      {"apostrophe typographic and plain", "Ender\u2019s Game", "Ender's Game", true},
      {"modifier-letter apostrophe", "Ender\u02BCs Game", "Ender's Game", true},
      {"double quotes and guillemets", "\u00AB\u201CDune\u201D\u00BB", "\"Dune\"", true},
      {"dashes", "Dune \u2013 Messiah", "Dune - Messiah", true},
      {"full case folding of sharp s", "STRASSE", "Stra\u00DFe", true},
      {"Greek final sigma", "\u039F\u0394\u03A5\u03A3\u03A3\u0395\u0391\u03A3",
       "\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03B1\u03C2", true},
      {"full-width letters", "\uFF24\uFF55\uFF4E\uFF45", "Dune", true},
      {"no-break and ideographic spaces", "Children\u00A0of\u3000Dune", "Children of Dune", true},
      {"a soft hyphen inside a word", "Mid\u00ADdlemarch", "Middlemarch", true},
      {"an accent is a letter of its own", "\u00C9mile", "Emile", false},
      {"another word", "Dune", "Dune Messiah", false},
      {"Turkish dotless i is not i", "\u0131stanbul", "istanbul", false},
  };
  // Comparing the outcome with the expected flag lets one loop check the pairs that must meet and
  // those that must stay apart; the label tells which row failed.
  for (const TextCase& c : cases) EXPECT_EQ(compare_form(c.a) == compare_form(c.b), c.same) << c.label;
  // Text that is not UTF-8 still compares, as its lossy decoding.
  EXPECT_EQ(compare_form("Dune\xFF"), compare_form("Dune\xFF"));
  // Without this, the equality above would also hold if undecodable text came out empty, and then
  // unrelated broken titles would match each other.
  EXPECT_NE(compare_form("Dune\xFF"), "");
}

// The marker is dropped from the end of a title before comparing. "(Kobo Edition)" by itself keeps
// its words and equals "kobo edition", so stripping never leaves an empty title. A bracket that
// names a different edition or a series stays, because it tells two books apart.
TEST(TitleForm, LeavesOutAStoresEditionMarkerOnly) {
  const TextCase cases[] = {
      {"Kobo Edition", "Dune (Kobo Edition)", "Dune", true},
      {"in brackets, any case", "Dune [KOBO EBOOK]", "dune", true},
      {"eBook", "Emma (eBook)", "Emma", true},
      {"Kindle Edition with spaces", "  Emma  ( Kindle  Edition ) ", "Emma", true},
      {"a marker alone is the title", "(Kobo Edition)", "kobo edition", true},
      {"another edition is another title", "Dune (Illustrated Edition)", "Dune", false},
      {"a series is part of the title", "Dune (Dune Chronicles, #1)", "Dune", false},
      {"only at the end", "Emma (eBook) Notes", "Emma Notes", false},
  };
  for (const TextCase& c : cases) EXPECT_EQ(title_form(c.a) == title_form(c.b), c.same) << c.label;
}

// Two names match as written or with one of them turned around its comma: "Tolkien, J.R.R." turns
// into "J.R.R. Tolkien", and both sides become "j r r tolkien". "Martin Luther King, Jr." needs
// the comparison as written, since turning it would put "Jr." first. A list with several commas is
// not turned. Two empty names are not the same author; match_work treats a work with no author on
// either side separately.
TEST(SameAuthor, ReadsLastFirstAsFirstLast) {
  const TextCase cases[] = {
      {"as written", "Frank Herbert", "frank  herbert", true},
      {"last, first", "Herbert, Frank", "Frank Herbert", true},
      {"the other way round", "Frank Herbert", "Herbert, Frank", true},
      {"initials", "Tolkien, J.R.R.", "J. R. R. Tolkien", true},
      {"accents and case", "CAMUS, ALBERT", "Albert Camus", true},
      {"another person", "Herbert, Brian", "Frank Herbert", false},
      {"two people are not turned", "Gaiman, Neil, Pratchett, Terry", "Terry Pratchett Gaiman Neil", false},
      {"a suffix after a comma", "Martin Luther King, Jr.", "Martin Luther King Jr.", true},
      {"nobody is nobody", "", "", false},
      {"nobody is not somebody", "", "Frank Herbert", false},
  };
  for (const TextCase& c : cases) EXPECT_EQ(same_author(c.a, c.b), c.same) << c.label;
}

// The queries go from the most exact to the loosest: the normal ISBN, the title as written but
// trimmed, then the variants. These are the title without its subtitle or store marker, with the
// other apostrophe, or in composed form. A variant equal to an earlier query is not repeated, so a
// plain "Emma" is asked for once.
TEST(SearchQueries, AskForTheIsbnThenTheTitleInTheFormsASearchMayNeed) {
  struct Case {
    const char* label;
    // Filled in the order content id, title, author, ISBN; the rows rely on that order.
    ReaderBook book;
    // Compared as a vector, so the order of the queries is checked along with their text.
    std::vector<std::string> queries;
  };
  const Case cases[] = {
      {"a prefixed ISBN and a subtitle", {"k", "Foundation: A Novel", "", "urn:isbn:0553293354"},
       {"9780553293357", "Foundation: A Novel", "Foundation"}},
      {"no ISBN, a plain title", {"k", " Emma ", "", "N/A"}, {"Emma"}},
      {"an apostrophe, both ways", {"k", "Ender's Game", "", ""}, {"Ender's Game", "Ender\u2019s Game"}},
      {"a typographic apostrophe, both ways", {"k", "Ender\u2019s Game", "", ""},
       {"Ender\u2019s Game", "Ender's Game"}},
      {"decomposed: the composed form too", {"k", "E\u0301mile", "", ""}, {"E\u0301mile", "\u00C9mile"}},
      {"an edition marker", {"k", "Dune (Kobo Edition)", "", ""}, {"Dune (Kobo Edition)", "Dune"}},
      {"no title", {"k", "", "", "9780553293357"}, {"9780553293357"}},
  };
  for (const Case& c : cases) EXPECT_EQ(search_queries(c.book), c.queries) << c.label;
}

// Two library books of one title and author, one linked elsewhere.
const LibraryBook kDune{"lb_dune", "Dune", "Frank Herbert", "9780441172719", {"file:///other-reader/dune.epub"}};
// Has no ISBN, so matches with it rest on title and author.
const LibraryBook kEmmaAusten{"lb_emma", "Emma", "Jane Austen", "", {}};
const LibraryBook kFoundation{"lb_found", "Foundation", "Isaac Asimov", "9780553293357", {}};
// "N/A" must count as no ISBN. If it were compared as text, two unrelated books that both carry it
// would match.
const LibraryBook kHobbitNoIsbn{"lb_hobbit", "The Hobbit", "J. R. R. Tolkien", "N/A", {}};

// One decision of match_work: the e-reader's book, the library books it is compared with, and the
// outcome.
struct MatchCase {
  const char* label;
  ReaderBook book;
  std::vector<LibraryBook> library;
  // The id is filled for Linked and Same, the two outcomes that single out one library book, and
  // is empty for the others.
  WorkMatch expected;
};

class MatchWork : public ::testing::TestWithParam<MatchCase> {};

// Both parts of the answer are checked, so an undecided outcome that still carried an id would
// fail. The kinds are compared as integers, which a failure message can print.
TEST_P(MatchWork, DecidesOrLeavesItToTheReader) {
  const MatchCase& c = GetParam();
  const WorkMatch found = match_work(c.book, c.library);
  EXPECT_EQ(static_cast<int>(found.kind), static_cast<int>(c.expected.kind));
  EXPECT_EQ(found.id, c.expected.id);
}

// Builds thirty books with one title, no ISBN and the authors "Author 0" to "Author 29", so that
// the title alone decides nothing.
std::vector<LibraryBook> thirty_hobbits(bool with_tolkien) {
  std::vector<LibraryBook> books;
  for (int i = 0; i < 30; ++i) {
    books.push_back({"lb_h" + std::to_string(i), "The Hobbit", "Author " + std::to_string(i), "", {}});
  }
  // Index 17 is neither first nor last, so finding "lb_h17" takes a look through the whole list.
  // The name is written without spaces, unlike in the case that searches for it.
  if (with_tolkien) books[17].author = "J.R.R. Tolkien";
  return books;
}

using Kind = WorkMatch::Kind;

// The rows fix an order of evidence. A link to the e-reader's own content id decides first, then
// equal ISBNs, even when the titles differ. Two valid ISBNs that differ rule a book out despite
// equal title and author. Without two valid ISBNs, the title must match and then the author, and a
// different author outweighs an unknown one. Two books that fit equally well give Several, but the
// same id listed twice counts once. An empty title matches nothing, not even another empty title.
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
                  {Kind::AuthorUnknown, ""}},
        MatchCase{"same title, author unknown in the library", {"mine", "Emma", "Jane Austen", ""},
                  {{"lb_e", "Emma", "", "", {}}}, {Kind::AuthorUnknown, ""}},
        MatchCase{"same title, no author on either side", {"mine", "Emma", "", ""}, {{"lb_e", "EMMA", "", "", {}}},
                  {Kind::Same, "lb_e"}},
        MatchCase{"another author outweighs an unknown one", {"mine", "Emma", "Jane Austen", ""},
                  {{"lb_e", "Emma", "", "", {}}, {"lb_s", "Emma", "Emma Smith", "", {}}}, {Kind::AuthorDiffers, ""}},
        // Each way a second e-reader or a store writes the same work.
        MatchCase{"a prefixed ISBN and a subtitle", {"mine", "Foundation: A Novel", "", "urn:isbn:9780553293357"},
                  {kFoundation}, {Kind::Same, "lb_found"}},
        MatchCase{"the library's ISBN prefixed", {"mine", "Foundation: A Novel", "Isaac Asimov", "9780553293357"},
                  {{"lb_u", "Foundation", "Isaac Asimov", "urn:isbn:9780553293357", {}}}, {Kind::Same, "lb_u"}},
        MatchCase{"ISBN-10 against a hyphenated ISBN-13", {"mine", "Foundation: A Novel", "", "0553293354"},
                  {{"lb_h", "Foundation", "", "978-0-553-29335-7", {}}}, {Kind::Same, "lb_h"}},
        MatchCase{"decomposed against composed", {"mine", "E\u0301mile", "Jean-Jacques Rousseau", ""},
                  {{"lb_emile", "\u00C9mile", "Jean-Jacques Rousseau", "", {}}}, {Kind::Same, "lb_emile"}},
        MatchCase{"capitals with accents", {"mine", "L\u2019\u00C9TRANGER", "Albert Camus", ""},
                  {{"lb_l", "L\u2019\u00E9tranger", "Albert Camus", "", {}}}, {Kind::Same, "lb_l"}},
        MatchCase{"plain and typographic apostrophes", {"mine", "Ender's Game", "Orson Scott Card", ""},
                  {{"lb_eg", "Ender\u2019s Game", "Orson Scott Card", "", {}}}, {Kind::Same, "lb_eg"}},
        MatchCase{"a store's edition marker", {"mine", "Dune (Kobo Edition)", "Frank Herbert", ""},
                  {{"lb_d", "Dune", "Frank Herbert", "", {}}}, {Kind::Same, "lb_d"}},
        MatchCase{"last, first", {"mine", "Children of Dune", "Herbert, Frank", ""},
                  {{"lb_c", "Children of Dune", "Frank Herbert", "", {}}}, {Kind::Same, "lb_c"}},
        // Never another work.
        MatchCase{"another edition's valid ISBN, same title and author",
                  {"mine", "Foundation", "Isaac Asimov", "urn:isbn:9780586010808"}, {kFoundation}, {Kind::None, ""}},
        MatchCase{"last, first of another person", {"mine", "Children of Dune", "Herbert, Brian", ""},
                  {{"lb_c", "Children of Dune", "Frank Herbert", "", {}}}, {Kind::AuthorDiffers, ""}},
        MatchCase{"another edition in the title", {"mine", "Dune (Illustrated Edition)", "Frank Herbert", ""},
                  {{"lb_d", "Dune", "Frank Herbert", "", {}}}, {Kind::None, ""}},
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

// A twin is another library book of the same work that has at least one e-reader link. Of the five
// entries, the book's own id, the unlinked one and the one by another author drop out, and the
// repeated "lb_other" counts once, which leaves one twin.
TEST(TwinsOf, NamesOtherLibraryBooksOfTheWorkThatEReadersMade) {
  const ReaderBook emma{"mine", "Emma", "Jane Austen", ""};
  const std::vector<LibraryBook> library = {
      {"lb_mine", "Emma", "Jane Austen", "", {"mine"}},
      {"lb_app", "Emma", "Jane Austen", "", {}},                      // made in the app: no e-reader's
      {"lb_other", "EMMA", "Austen, Jane", "", {"uuid-other"}},       // another e-reader's, at the same moment
      {"lb_smith", "Emma", "Emma Smith", "", {"uuid-smith"}},         // another work
      {"lb_other", "EMMA", "Austen, Jane", "", {"uuid-other"}},       // listed by a second answer
  };
  const auto twins = twins_of(emma, "lb_mine", library);
  // A fatal check, since the next line reads the first element and must not run on an empty
  // result.
  ASSERT_EQ(twins.size(), 1u);
  EXPECT_EQ(twins[0].id, "lb_other");
  // Index 2, the one real twin, is left out here. The three remaining entries fail for three
  // different reasons: own id, no link, another author.
  EXPECT_TRUE(twins_of(emma, "lb_mine", {library[0], library[1], library[3]}).empty());
}

}  // namespace
}  // namespace lumbra::companion
