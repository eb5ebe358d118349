// The server's answers about library books as add-books reads them: the
// answer's ok, the library books outside "external", and which of them list
// an e-reader book by its content ids (never by a text found elsewhere).

#include "companion/add_books/library_answer.h"

#include <gtest/gtest.h>

namespace lumbra::companion {
namespace {

TEST(LibraryAnswer, ASearchAnswersLibraryBooksNotTheExternalOnes) {
  const auto read = read_library_answer(R"({"query": "q", "results": [
      {"id": "lb_1", "title": "Dune", "author": "Frank Herbert", "isbn": "9780441172719",
       "koboContentIds": ["file:///other.epub"]},
      {"id": "lb_2", "title": "Emma", "koboContentIds": [], "note": "file:///mine.epub"},
      {"id": 3, "title": "not a book: its id is no text"}
    ], "external": [{"id": "isbndb_9", "title": "Middlemarch", "koboContentIds": ["file:///mine.epub"]}]})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_FALSE(read->ok);
  ASSERT_EQ(read->books.size(), 2u);
  EXPECT_EQ(read->books[0].id, "lb_1");
  EXPECT_EQ(read->books[0].author, "Frank Herbert");
  EXPECT_EQ(read->books[0].isbn, "9780441172719");
  EXPECT_EQ(read->books[1].author, "");
  EXPECT_TRUE(books_listing(*read, "file:///mine.epub").empty()) << "a note or an external book lists nothing";
  EXPECT_EQ(books_listing(*read, "file:///other.epub"), std::set<std::string>{"lb_1"});
}

TEST(LibraryAnswer, ACreationOrLinkAnswerOfAnyShape) {
  struct Case {
    const char* text;
    std::optional<bool> ok;
    std::set<std::string> listing_k;
  };
  const Case cases[] = {
      {R"({"ok": true, "book": {"id": "lb_9", "title": "T", "koboContentIds": ["k"]}})", true, {"lb_9"}},
      {R"({"ok": false, "error": "quota"})", false, {}},
      {R"({"ok": true})", true, {}},
      {R"({"ok": true, "book": {"id": "lb_5", "title": "Other", "koboContentIds": ["j"]}})", true, {}},
      {R"({"ok": true, "books": [{"id": "lb_5", "title": "A", "koboContentId": "k"},
                                {"id": "lb_6", "title": "B", "koboContentIds": ["k"]}]})", true, {"lb_5", "lb_6"}},
      {R"({"ok": "yes", "book": {"id": "lb_9", "title": "T", "koboContentIds": ["k"]}})", std::nullopt, {"lb_9"}},
  };
  for (const Case& c : cases) {
    const auto read = read_library_answer(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->ok, c.ok) << c.text;
    EXPECT_EQ(books_listing(*read, "k"), c.listing_k) << c.text;
  }
  EXPECT_FALSE(read_library_answer("<html>"));
}

}  // namespace
}  // namespace lumbra::companion
