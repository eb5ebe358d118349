// The server's answers about library books as add-books reads them: the
// answer's ok, the library books outside "external", and which of them list
// an e-reader book by its content ids (never by a text found elsewhere).

#include "companion/add_books/library_answer.h"

#include <gtest/gtest.h>

#include "json/parse_json.h"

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

// The books as a generic reader of the whole document finds them (its
// objects keep the last member of a name, in the order of the names): the
// one-pass reader must find the same ones in the same order.
void collect(const json::Value& value, std::vector<LibraryBook>& books) {
  if (value.is<json::Array>()) {
    for (const json::Value& element : value.as<json::Array>()) collect(element, books);
    return;
  }
  if (!value.is<json::Object>()) return;
  const json::Object& object = value.as<json::Object>();
  const auto text = [&](std::string_view name) -> std::optional<std::string> {
    const json::Value* found = object.find(name);
    if (found == nullptr || !found->is<std::string>()) return std::nullopt;
    return found->as<std::string>();
  };
  if (text("id") && text("title")) {
    LibraryBook book{*text("id"), *text("title"), text("author").value_or(""), text("isbn").value_or(""), {}};
    if (const json::Value* many = object.find("koboContentIds"); many != nullptr && many->is<json::Array>()) {
      for (const json::Value& id : many->as<json::Array>()) {
        if (id.is<std::string>()) book.content_ids.push_back(id.as<std::string>());
      }
    }
    if (const auto one = text("koboContentId")) book.content_ids.push_back(*one);
    books.push_back(std::move(book));
    return;
  }
  for (const auto& [name, element] : object) {
    if (name != "external") collect(element, books);
  }
}

TEST(LibraryAnswer, FindsTheBooksAGenericReaderFinds) {
  const char* const texts[] = {
      // Members out of order: the books come in the order of the names.
      R"({"zeta": [{"id": "z", "title": "Z"}], "alpha": {"id": "a", "title": "A"}, "mid": [[{"id": "m", "title": "M"}]]})",
      // The last of several members with the same name counts.
      R"({"results": [{"id": "1", "title": "One"}], "results": [{"id": "2", "title": "Two"}]})",
      R"({"results": [{"id": "1", "title": "One"}], "results": 0})",
      R"([{"id": "x", "id": 5, "title": "T"}, {"id": 5, "id": "y", "title": "T"}, {"title": "T", "title": null, "id": "w"}])",
      R"({"ok": true, "ok": "no", "book": {"id": "b", "title": "B"}})",
      R"([{"id": "k", "title": "K", "koboContentIds": ["a", 1, ["b"], "c"], "koboContentIds": ["d"]},
          {"id": "l", "title": "L", "koboContentIds": ["a"], "koboContentIds": {}, "koboContentId": "e"},
          {"id": "n", "title": "N", "koboContentId": "f", "koboContentId": 2}])",
      // Books inside a book are not the library's; inside what is no book, they are.
      R"({"id": "outer", "title": "O", "inner": {"id": "inner", "title": "I"}})",
      R"({"id": 1, "title": "not a book", "inner": {"id": "inner", "title": "I"}, "external": [{"id": "e", "title": "E"}]})",
      R"({"id": {"id": "in-id", "title": "T"}, "title": [{"id": "in-title", "title": "T"}], "koboContentIds": [{"id": "in-ids", "title": "T"}]})",
      R"({"external": {"id": "e", "title": "E"}, "also": {"external": [{"id": "e2", "title": "E"}], "id": "x"}})",
      R"({"author": "A", "isbn": "I", "title": "T", "id": "last"})",
      R"("just a text")", "[]", "null",
  };
  for (const char* text : texts) {
    const auto document = json::parse_json(text);
    ASSERT_TRUE(document) << text;
    std::vector<LibraryBook> expected;
    collect(*document, expected);
    const auto read = read_library_answer(text);
    ASSERT_TRUE(read) << text;
    ASSERT_EQ(read->books.size(), expected.size()) << text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(read->books[i].id, expected[i].id) << text;
      EXPECT_EQ(read->books[i].title, expected[i].title) << text;
      EXPECT_EQ(read->books[i].author, expected[i].author) << text;
      EXPECT_EQ(read->books[i].isbn, expected[i].isbn) << text;
      EXPECT_EQ(read->books[i].content_ids, expected[i].content_ids) << text;
    }
    std::optional<bool> ok;
    if (document->is<json::Object>()) {
      if (const json::Value* found = document->as<json::Object>().find("ok"); found && found->is<bool>()) {
        ok = found->as<bool>();
      }
    }
    EXPECT_EQ(read->ok, ok) << text;
  }
  for (const char* wrong : {"{\"a\": 1e999}", "[1,]", "{\"id\": \"x\"} 2", ""}) {
    EXPECT_EQ(read_library_answer(wrong).error(), "answer not understood") << wrong;
  }
}

TEST(LibraryAnswer, AnAnswerBeyondABoundIsNotUnderstoodAndSaysWhichBound) {
  const std::string longest(kLibraryIdLimit, 'i');
  EXPECT_TRUE(read_library_answer(R"({"book": {"id": ")" + longest + R"(", "title": "T"}})"));
  const auto too_long = read_library_answer(R"({"book": {"id": ")" + longest + R"(i", "title": "T"}})");
  ASSERT_FALSE(too_long);
  EXPECT_EQ(too_long.error(), "answer not understood: a library book id longer than 256 bytes");
  // A long text that no book holds as its id costs nothing to keep.
  EXPECT_TRUE(read_library_answer(R"({"id": ")" + std::string(std::size_t{9} << 20, 'x') + R"(", "note": 1})"));

  // Many small books: their texts and the words each takes.
  std::string many = "[";
  for (int i = 0; i < 200000; ++i) many += R"({"id":"lb","title":"t","koboContentIds":["k"]},)";
  many += "0]";
  const auto too_many = read_library_answer(many);
  ASSERT_FALSE(too_many);
  EXPECT_EQ(too_many.error(), "answer not understood: its library books hold more than 4 MB");

  // An output cut at what the companion keeps is not the answer.
  const CapturedStream cut{std::string(std::size_t{16} << 20, ' '), (std::size_t{16} << 20) + 1};
  EXPECT_EQ(read_library_answer(cut).error(), "answer not understood: larger than 16 MB");
  const CapturedStream whole{R"({"ok": true})", 12};
  EXPECT_EQ(read_library_answer(whole)->ok, true);
}

}  // namespace
}  // namespace lumbra::companion
