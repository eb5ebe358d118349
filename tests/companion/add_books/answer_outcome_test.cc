// What add-books makes of the answer to a creation or a link, as a table of
// facts and decisions: a library book that lists the content id confirms it
// whatever its id (a server that merges is right), unless it is another
// book's or another edition's; a creation answered with the same work not
// listing it is followed by one link; nothing else is taken as added.

#include "companion/add_books/answer_outcome.h"

#include <gtest/gtest.h>

#include "common/fill.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/summary.h"

namespace lumbra::companion {
namespace {

using Kind = AnswerOutcome::Kind;
using Asked = AnswerFacts::Asked;

// The ISBN is in its ten-digit form behind a urn prefix, while the answers give thirteen digits
// with hyphens, bare or prefixed. They match once 978 is put before 055329335 and the check digit
// worked out again: 9780553293357. The row with 9780586010808 is a valid ISBN of another edition.
const ReaderBook kFoundation{"file:///found.epub", "Foundation: A Novel", "Isaac Asimov", "urn:isbn:0553293354"};
// With no ISBN, the rows for this book turn on content ids, title and author. An answer titled
// "Emma" that neither lists the content id nor names an author is not taken as the same work.
const ReaderBook kEmma{"file:///emma.epub", "Emma", "Jane Austen", ""};

// The rows fill these members by position, so a member added or moved here must be matched in
// every row.
struct OutcomeCase {
  const char* label;
  // The same answer is judged differently by what was asked: {"ok": true} gives create_shows_none
  // after a creation and link_not_shown after a link.
  Asked asked;
  ReaderBook book;
  // Empty in the creation rows. A confirmed link may still come back under another id: lb_app was
  // asked for, and lb_main listing the content id is accepted.
  std::string link_id;
  const char* answer;  ///< nullptr: not JSON
  // Library ids already held by other books of the e-reader, each with that book's title. An
  // answer listing the content id under lb_1, held by "Middlemarch", is Wrong, yet lb_app is
  // Confirmed although held, because the link asked for that very id.
  std::map<std::string, std::string> taken;
  // In order: kind, id, cause. Confirmed and LinkTo carry an id and no cause, Refused and Failed a
  // cause and no id, and Wrong both. For a link shown under both lb_app and lb_2, the id is lb_2,
  // the one not asked for.
  AnswerOutcome expected;
};

TEST(JudgeAnswer, DecidesFromTheFactsAlone) {
  // Expected causes are built from the same sentences the program uses, so rewording one does not
  // break the rows, but a wrong choice of sentence or order of arguments does.
  const AddBooksSentences& say = add_books_sentences();
  // The refusal is expected as it stands: the server's own "quota" is not added to it.
  const std::string refused(say.create_refused);
  const std::vector<OutcomeCase> cases = {
      {"a new library book listing it", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_9", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}})j", {},
       {Kind::Confirmed, "lb_9", ""}},
      {"merged into the book the library had, listing it", Asked::Create, kFoundation, "",
       R"j({"ok": true, "book": {"id": "lb_OLD", "title": "Foundation", "isbn": "978-0-553-29335-7",
           "koboContentIds": ["uuid-other", "file:///found.epub"]}})j", {}, {Kind::Confirmed, "lb_OLD", ""}},
      {"merged under another title, no ISBN to say otherwise", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_OLD", "title": "Emma (Penguin Classics)",
           "koboContentIds": ["file:///emma.epub"]}})j", {}, {Kind::Confirmed, "lb_OLD", ""}},
      {"listed by the library book of another of this e-reader's books", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_1", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}})j",
       {{"lb_1", "Middlemarch"}}, {Kind::Wrong, "lb_1", fill(say.answered_with_taken, {"lb_1", "Middlemarch"})}},
      {"listed by another edition (valid ISBNs differ)", Asked::Create, kFoundation, "",
       R"j({"ok": true, "book": {"id": "lb_7", "title": "Foundation", "isbn": "9780586010808",
           "koboContentIds": ["file:///found.epub"]}})j", {},
       {Kind::Wrong, "lb_7", fill(say.answered_with_other, {"Foundation", "lb_7"})}},
      {"the library book it had, same work, not listing it: one link", Asked::Create, kFoundation, "",
       R"j({"ok": true, "book": {"id": "lb_OLD", "title": "Foundation", "author": "Isaac Asimov",
           "isbn": "urn:isbn:9780553293357", "koboContentIds": []}})j", {}, {Kind::LinkTo, "lb_OLD", ""}},
      {"another work, not listing it: no link", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_1", "title": "Middlemarch", "author": "George Eliot",
           "koboContentIds": ["file:///elsewhere.epub"]}})j", {},
       {Kind::Wrong, "lb_1", fill(say.answered_with_other, {"Middlemarch", "lb_1"})}},
      {"the same work, but another book's: no link", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_1", "title": "Emma", "author": "Jane Austen", "koboContentIds": []}})j",
       {{"lb_1", "Emma (second copy)"}}, {Kind::Wrong, "lb_1", fill(say.answered_with_other, {"Emma", "lb_1"})}},
      {"the title by an author unknown: no link", Asked::Create, kEmma, "",
       R"j({"ok": true, "book": {"id": "lb_1", "title": "Emma", "koboContentIds": []}})j", {},
       {Kind::Wrong, "lb_1", fill(say.answered_with_other, {"Emma", "lb_1"})}},
      {"no book at all", Asked::Create, kEmma, "", R"j({"ok": true})j", {},
       {Kind::Failed, "", std::string(say.create_shows_none)}},
      {"two books, neither listing it", Asked::Create, kEmma, "",
       R"j({"ok": true, "books": [{"id": "lb_1", "title": "Emma"}, {"id": "lb_2", "title": "Emma"}]})j", {},
       {Kind::Failed, "", std::string(say.create_shows_none)}},
      {"two books listing it", Asked::Create, kEmma, "",
       R"j({"ok": true, "books": [{"id": "lb_1", "title": "Emma", "koboContentIds": ["file:///emma.epub"]},
                                 {"id": "lb_2", "title": "Emma", "koboContentId": "file:///emma.epub"}]})j",
       {}, {Kind::Failed, "", counted(say.create_shows_several, 2)}},
      {"refused", Asked::Create, kEmma, "", R"j({"ok": false, "error": "quota"})j", {}, {Kind::Refused, "", refused}},
      {"not understood: its cause", Asked::Create, kEmma, "", nullptr, {}, {Kind::Failed, "", "answer not understood"}},

      {"linked as asked", Asked::Link, kEmma, "lb_app",
       R"j({"ok": true, "book": {"id": "lb_app", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}})j",
       {{"lb_app", "Emma (second copy)"}}, {Kind::Confirmed, "lb_app", ""}},
      {"linked, and kept under another book of the work", Asked::Link, kEmma, "lb_app",
       R"j({"ok": true, "book": {"id": "lb_main", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}})j", {},
       {Kind::Confirmed, "lb_main", ""}},
      {"linked under another book of this e-reader", Asked::Link, kEmma, "lb_app",
       R"j({"ok": true, "book": {"id": "lb_1", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}})j",
       {{"lb_1", "Middlemarch"}}, {Kind::Wrong, "lb_1", fill(say.link_shows_other, {"lb_app", "lb_1"})}},
      {"linked to two", Asked::Link, kEmma, "lb_app",
       R"j({"ok": true, "books": [{"id": "lb_app", "title": "Emma", "koboContentIds": ["file:///emma.epub"]},
                                 {"id": "lb_2", "title": "Emma", "koboContentIds": ["file:///emma.epub"]}]})j",
       {}, {Kind::Wrong, "lb_2", fill(say.link_shows_other, {"lb_app", "lb_2"})}},
      {"a link answer without the book", Asked::Link, kEmma, "lb_app", R"j({"ok": true})j", {},
       {Kind::Failed, "", fill(say.link_not_shown, {"lb_app"})}},
      {"a link answer naming the book without it: never a second link", Asked::Link, kEmma, "lb_app",
       R"j({"ok": true, "book": {"id": "lb_app", "title": "Emma", "author": "Jane Austen", "koboContentIds": []}})j",
       {}, {Kind::Failed, "", fill(say.link_not_shown, {"lb_app"})}},
      {"a refused link", Asked::Link, kEmma, "lb_app", R"j({"ok": false})j", {},
       {Kind::Refused, "", fill(say.link_refused, {"lb_app"})}},
  };
  for (const OutcomeCase& c : cases) {
    // The answer starts out absent, with the cause to report beside it. The row without JSON keeps
    // this state and must come back as Failed with that very text.
    AnswerFacts facts{c.asked, c.book, c.link_id, std::nullopt, "answer not understood", c.taken};
    if (c.answer != nullptr) {
      // The rows go through the real reader, so a change in how it collects books or content ids
      // can also fail this test.
      auto read = read_library_answer(c.answer);
      // Stops the whole test, not just this row, since the dereference below needs a value.
      ASSERT_TRUE(read) << c.label << ": " << read.error();
      facts.answer = std::move(*read);
    }
    const AnswerOutcome outcome = judge_answer(facts);
    // Compared as integers so that a failure prints plain numbers; the label tells which row it
    // was.
    EXPECT_EQ(static_cast<int>(outcome.kind), static_cast<int>(c.expected.kind)) << c.label;
    EXPECT_EQ(outcome.id, c.expected.id) << c.label;
    EXPECT_EQ(outcome.cause, c.expected.cause) << c.label;
  }
}

}  // namespace
}  // namespace lumbra::companion
