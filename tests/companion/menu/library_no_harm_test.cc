// add-books against a server that keeps a library: the built tool, run by
// the menu's own entries, talks to a loopback Lumbra server holding one
// account's library in memory (support/library_server.h). Whatever the
// server answers and however many e-readers share the account, the library
// ends with one book per work, no book linked to another work, and the
// dialogs count as added only what the server confirmed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <regex>

#include "companion/menu/menu_choice.h"
#include "companion/menu_tap.h"
#include "companion/disk/run_files.h"
#include "companion/add_books/unmatched.h"
#include "companion/words/sentences_add_books.h"
#include "support/kobo_fixture.h"
#include "support/library_server.h"
#include "support/process_runner.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;
using testing::LibraryServer;

// Puts books on one or more e-readers, runs the menu's sync and add-books taps against an
// in-memory library server, and checks what the dialogs say against what the library then holds. A
// sync records the books the server did not match, and add-books works from that record, first
// listing them and then, on a second tap, adding them. The server can be told to search, create,
// link or list in different ways, and that has to be set before the tap it is meant to affect.
// Results are read from the dialog, the log, the state file and the server's books and request
// counts, so a claimed addition can be compared with a real one.
struct ShelfBook {
  // The id the server lists under a library book once the two are linked. Two e-readers may hold
  // one work under different ids.
  std::string content_id;
  std::string title;
  std::string author;
  // Kept as the e-reader writes it: empty, a placeholder such as N/A, hyphenated, prefixed or in
  // ISBN-10 form. Nothing here normalises it; that is left to the tool under test.
  std::string isbn;
};

// An SQL literal: NULL for nothing.
std::string quoted(const std::string& text) { return text.empty() ? "NULL" : testing::sql_text(text); }

// One e-reader: its add-on folder (menu_tap.h) with the built tool and
// config.ini naming the server, and its library.
class Reader : public AddOnFolder {
 public:
  // Needs the server's address at once, because config.ini is written during construction; the
  // server therefore has to exist before its readers.
  explicit Reader(const std::string& server_url) { install_built_tool(server_url); }

  // An empty field is stored as NULL through quoted(), so a book without an author has none at all
  // rather than an empty text. The progress of 10 is the same for each book and goes in without
  // quotes.
  void add(const ShelfBook& book) const {
    library_.add_book({{"ContentID", quoted(book.content_id)},
                       {"Title", quoted(book.title)},
                       {"Attribution", quoted(book.author)},
                       {"ISBN", quoted(book.isbn)},
                       {"___PercentRead", "10"}});
  }

  // The two taps of add-books: the list, then the run (or the first tap's
  // dialog when there is nothing to add).
  std::string add_books() const {
    const std::string first = tap({"add-books"});
    // The opening ends in "to add ", which sets a list waiting for confirmation apart from a
    // result. "to add 1 book" leads to the second tap; "the last sync left no unmatched books to
    // add." is returned as it is.
    if (!first.starts_with("Lumbra add unmatched books: to add ")) return first;
    return tap({"add-books"});
  }

  // A sync for a fresh list, then add-books.
  std::string sync_and_add() const {
    // This dialog is dropped. A test that wants to check the sync's own words taps sync itself and
    // then calls add_books().
    tap({"sync"});
    return add_books();
  }

  // When no state can be read this gives an empty one, so a test that looks up a book with
  // creations.at() fails on the lookup instead of reading a made-up entry.
  UnmatchedState state() const { return read_state_file(files_.state()).value_or(UnmatchedState{}); }
  /// Where the menu program would be on the e-reader.
  std::string program() const { return dir_ + "/lumbra-sync"; }
};

// Holds one server and one e-reader for the tests that need no more. Tests that loop over cases
// make their own in each pass, so that no book carries over.
class LibraryNoHarm : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs after the members are built, so it applies to the taps and not to the construction of
    // a_.
    quiet_tap_environment(environment_, ::testing::TempDir() + "/no-network-information");
  }

  // The count in "added N books" of an add-books dialog's head (after the
  // note line about the run before, when there is one).
  static std::size_t added_in(const std::string& dialog) {
    std::smatch count;
    // Zero means that no such head was found, as in "no book was added" or a list that begins "to
    // add 6 books". A search and not a full match, since a note line may come first; the optional
    // s accepts "1 book added".
    if (!std::regex_search(dialog, count, std::regex("Lumbra add unmatched books: (\\d+) books? added"))) return 0;
    return std::stoul(count[1]);
  }

  // Counts requests, not books made. The two differ when the server merges a creation into a book
  // it already has.
  std::size_t creation_requests() const { return server_.requests_to("/koboCreateBook"); }

  testing::ScopedEnvironment environment_;
  // Declared before a_, whose initialiser asks this server for its address; members are built in
  // the order of declaration.
  LibraryServer server_;
  Reader a_{server_.url()};
};

// The words of the dialog before the list of books made twice, from the catalogue.
std::string made_twice_words() {
  const std::string_view text = add_books_sentences().made_twice_list.text;
  // Cuts the sentence at its placeholder, so tests can look for the fixed words and append the
  // list they expect. Without a placeholder the whole sentence would be kept.
  return std::string(text.substr(0, text.find("{1}")));
}

// The four books differ in what can identify them: this one and kFoundation have an ISBN-13, kEmma
// has no ISBN and kHobbit has a placeholder in its place.
const ShelfBook kDune{"file:///mnt/onboard/a/Dune.epub", "Dune", "Frank Herbert", "9780441172719"};
const ShelfBook kEmma{"file:///mnt/onboard/a/Emma.epub", "Emma", "Jane Austen", ""};
const ShelfBook kHobbit{"file:///mnt/onboard/a/Hobbit.epub", "The Hobbit", "J.R.R. Tolkien", "N/A"};
const ShelfBook kFoundation{"file:///mnt/onboard/a/Foundation.epub", "Foundation", "Isaac Asimov", "9780553293357"};

// --- one library book per work ------------------------------------------------------

TEST_F(LibraryNoHarm, TwoEReadersOnOneAccountEndWithOneLibraryBookPerWork) {
  for (const ShelfBook& book : {kDune, kEmma, kHobbit, kFoundation}) a_.add(book);
  // The second e-reader holds the same works under other content ids, with
  // its ISBNs written otherwise and its titles and authors typed otherwise.
  Reader b(server_.url());
  // In the same order as a_books below, because the two are compared index by index. Without its
  // hyphens the first ISBN is kDune's. 0553293354 is the ISBN-10 of kFoundation: 9780553293357
  // without 978 and its check digit is 055329335, for which the ISBN-10 check digit is 4.
  const std::vector<ShelfBook> b_books = {
      {"uuid-b-dune", "Dune", "Frank Herbert", "978-0-441-17271-9"},
      {"uuid-b-emma", " EMMA ", "jane austen", ""},
      {"uuid-b-hobbit", "The Hobbit", "J. R. R. Tolkien", "N/A"},
      {"uuid-b-foundation", "Foundation", "Asimov, Isaac", "0553293354"},
  };
  for (const ShelfBook& book : b_books) b.add(book);

  // The first e-reader finishes before the second starts, so the second one meets a library that
  // already holds the four works.
  const std::string first = a_.sync_and_add();
  EXPECT_TRUE(first.starts_with("Lumbra add unmatched books: 4 books added.")) << first;
  ASSERT_EQ(server_.books().size(), 4u);

  const std::string second = b.sync_and_add();
  // Four added again, though the library does not grow: for an e-reader, being linked to an
  // existing library book counts as an addition.
  EXPECT_TRUE(second.starts_with("Lumbra add unmatched books: 4 books added.")) << second << b.log();
  EXPECT_EQ(server_.books().size(), 4u) << b.log();
  // Still the four requests of the first e-reader. The second one linked its books without asking
  // for a creation that the server might have had to turn down.
  EXPECT_EQ(creation_requests(), 4u);
  const std::vector<ShelfBook> a_books = {kDune, kEmma, kHobbit, kFoundation};
  for (std::size_t i = 0; i < a_books.size(); ++i) {
    const auto of_b = server_.books_listing(b_books[i].content_id);
    ASSERT_EQ(of_b.size(), 1u) << b_books[i].title;
    // Looking up either content id has to give the same library book, which proves that both ids
    // sit on one entry and not on two that look alike.
    EXPECT_EQ(of_b, server_.books_listing(a_books[i].content_id)) << b_books[i].title;
  }
  // No sync comes between, so the run itself has to take the books it added off the list.
  EXPECT_TRUE(b.tap({"add-books"}).starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
}

// Each way the same work is written on an e-reader and in the library, one
// library book made by another e-reader before: linked to it, never a second.
struct SpellingCase {
  const char* label;
  // How the server matches a query. In the literal rows the two sides write the ISBN or the title
  // differently, so the tool cannot count on the server to even that out.
  LibraryServer::Search search;
  // The entry that is there before the tap. Its id is lb_OLD in each row, which the check at the
  // end relies on.
  LibraryServer::Book library;
  ShelfBook book;
};

TEST_F(LibraryNoHarm, EachSpellingOfAWorkGivesOneLibraryBook) {
  using Search = LibraryServer::Search;
  // Makes the library book one that already belongs to another e-reader, so the tap has to join a
  // book in use and not take over an unclaimed one.
  const std::string other = "uuid-other-reader";
  const std::vector<SpellingCase> cases = {
      {"a prefixed ISBN and a subtitle", Search::Substring, {"lb_OLD", "Foundation", "Isaac Asimov", "9780553293357", {other}},
       {"file:///f.epub", "Foundation: A Novel", "Isaac Asimov", "urn:isbn:9780553293357"}},
      {"the library's ISBN prefixed", Search::Substring,
       {"lb_OLD", "Foundation", "Isaac Asimov", "urn:isbn:9780553293357", {other}},
       {"file:///f.epub", "Foundation: A Novel", "Isaac Asimov", "9780553293357"}},
      {"ISBN-10 against a hyphenated ISBN-13, literal search", Search::Literal,
       {"lb_OLD", "Foundation", "Isaac Asimov", "978-0-553-29335-7", {other}},
       {"file:///f.epub", "Foundation: A Novel", "Isaac Asimov", "0553293354"}},
      {"full-width digits, literal search", Search::Literal, {"lb_OLD", "Foundation", "Isaac Asimov", "9780553293357", {other}},
       {"file:///f.epub", "Foundation: A Novel", "",
        "ISBN-13: \uFF19\uFF17\uFF18\uFF10\uFF15\uFF15\uFF13\uFF12\uFF19\uFF13\uFF13\uFF15\uFF17"}},
      {"decomposed against composed", Search::Everything,
       {"lb_OLD", "\u00C9mile", "Jean-Jacques Rousseau", "", {other}},
       {"file:///e.epub", "E\u0301mile", "Jean-Jacques Rousseau", ""}},
      {"decomposed against composed, substring search", Search::Substring,
       {"lb_OLD", "\u00C9mile", "Jean-Jacques Rousseau", "", {other}},
       {"file:///e.epub", "E\u0301mile", "Jean-Jacques Rousseau", ""}},
      {"capitals with accents", Search::Everything, {"lb_OLD", "L\u2019\u00E9tranger", "Albert Camus", "", {other}},
       {"file:///l.epub", "L\u2019\u00C9TRANGER", "Albert Camus", ""}},
      {"a plain apostrophe, literal search", Search::Literal,
       {"lb_OLD", "Ender\u2019s Game", "Orson Scott Card", "", {other}},
       {"file:///g.epub", "Ender's Game", "Orson Scott Card", ""}},
      {"a store's edition marker", Search::Substring, {"lb_OLD", "Dune", "Frank Herbert", "", {other}},
       {"file:///d.epub", "Dune (Kobo Edition)", "Frank Herbert", ""}},
      {"last, first", Search::Substring, {"lb_OLD", "Children of Dune", "Frank Herbert", "", {other}},
       {"file:///c.epub", "Children of Dune", "Herbert, Frank", ""}},
  };
  for (const SpellingCase& c : cases) {
    SCOPED_TRACE(c.label);
    // New for each row: several rows use Foundation, and a book left from one would be found by
    // the next.
    LibraryServer server;
    server.set_search(c.search);
    server.add_book(c.library);
    Reader reader(server.url());
    reader.add(c.book);
    const std::string dialog = reader.sync_and_add();
    EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog << reader.log();
    EXPECT_EQ(server.books().size(), 1u) << reader.log();
    const auto listing = server.books_listing(c.book.content_id);
    EXPECT_EQ(listing.size(), 1u);
    // A condition and not an ASSERT, which would leave the test function and skip the remaining
    // rows.
    if (!listing.empty()) {
      EXPECT_EQ(listing[0].id, "lb_OLD");
    }
    // The count of library books would also stay at 1 if the server merged a creation, so this
    // shows that the tool found the book by itself.
    EXPECT_EQ(server.requests_to("/koboCreateBook"), 0u);
  }
}

// A case where the safe result is to do nothing: the book, the library it meets and the
// explanation the reader is owed.
struct UndecidedCase {
  const char* label;
  std::vector<LibraryServer::Book> library;
  ShelfBook book;
  // Compared word for word, in brackets after the title, so it has to follow the program's English
  // text exactly.
  const char* reason;
};

// One e-reader book against a library that cannot single out its work: it
// is left to the reader with its reason, and the library stays as it was.
void expect_left_to_the_reader(const UndecidedCase& c) {
  SCOPED_TRACE(c.label);
  LibraryServer server;
  for (const auto& book : c.library) server.add_book(book);
  Reader reader(server.url());
  reader.add(c.book);
  const std::string dialog = reader.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book is to be matched in the Lumbra app.")) << dialog;
  // For the Emma case this looks for "Emma (the library has that title by another author)" after
  // the advice, tying the reason to its book.
  EXPECT_NE(dialog.find("match them to a library book in the Lumbra app: " + c.book.title + " (" + c.reason + ")"),
            std::string::npos)
      << dialog;
  // Compares whole books in order, so an added content id or a changed field shows up as well as a
  // new entry.
  EXPECT_EQ(server.books(), c.library);
  // Neither count can be negative, so a sum of zero means that neither a creation nor a link was
  // asked for.
  EXPECT_EQ(server.requests_to("/koboCreateBook") + server.requests_to("/koboLinkBook"), 0u);
}

// Never another work: the same title by another author, or another
// edition's valid ISBN, is not linked.
TEST_F(LibraryNoHarm, AnotherWorkIsNeverLinked) {
  {
    SCOPED_TRACE("another edition's valid ISBN: a book of its own, made with the normal ISBN-13");
    LibraryServer server;
    server.add_book({"lb_OLD", "Foundation", "Isaac Asimov", "9780553293357", {"uuid-other-reader"}});
    Reader reader(server.url());
    // Title and author equal the library's, so the ISBN alone keeps the two editions apart.
    reader.add({"file:///f.epub", "Foundation", "Isaac Asimov", "urn:isbn:0-586-01080-7"});
    const std::string dialog = reader.sync_and_add();
    EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
    const auto listing = server.books_listing("file:///f.epub");
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_NE(listing[0].id, "lb_OLD");
    // The prefix and hyphens are gone and the ISBN-10 is converted: 0586010807 loses its check
    // digit, gains 978 in front, and the new check digit for 978058601080 is 8.
    EXPECT_EQ(listing[0].isbn, "9780586010808");
    // The older book still lists one content id, that of its own e-reader, so the new one was not
    // attached to it as well.
    EXPECT_EQ(server.books_listing("uuid-other-reader").at(0).content_ids.size(), 1u);
  }
  // "Herbert, Brian" turned round is Brian Herbert, so reordering a name must not loosen the
  // comparison with Frank Herbert. In the second case a missing author neither confirms nor rules
  // out the match, so the book goes to the reader.
  const std::vector<UndecidedCase> cases = {
      {"last, first of another person", {{"lb_c", "Children of Dune", "Frank Herbert", "", {}}},
       {"file:///c.epub", "Children of Dune", "Herbert, Brian", ""}, "the library has that title by another author"},
      {"an author only on one side", {{"lb_c", "Children of Dune", "", "", {}}},
       {"file:///c.epub", "Children of Dune", "Frank Herbert", ""},
       "that title is there, but one of the two has no author"},
  };
  for (const UndecidedCase& c : cases) expect_left_to_the_reader(c);
}

// --- a server that merges books itself --------------------------------------------------

TEST_F(LibraryNoHarm, AServerThatMergesACreationIntoItsBookIsAnAddition) {
  for (const auto merges : {LibraryServer::Creations::MergesListing, LibraryServer::Creations::MergesWithoutListing}) {
    SCOPED_TRACE(merges == LibraryServer::Creations::MergesListing ? "listing it" : "not listing it");
    LibraryServer server;
    // A search index that lags: the library's book is not found before.
    server.freeze_search();
    // Has to come after the search is frozen: that way the tool's search misses this book and it
    // goes on to ask for a creation, which the server then answers with lb_OLD.
    server.add_book({"lb_OLD", "Foundation", "Isaac Asimov", "9780553293357", {"uuid-other-reader"}});
    server.set_creations(merges);
    Reader reader(server.url());
    reader.add({"file:///f.epub", "Foundation: A Novel", "Isaac Asimov", "urn:isbn:9780553293357"});
    const std::string dialog = reader.sync_and_add();
    EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog << reader.log();
    EXPECT_EQ(dialog.find("failed"), std::string::npos) << dialog;
    EXPECT_EQ(server.books().size(), 1u);
    EXPECT_EQ(server.books_listing("file:///f.epub").at(0).id, "lb_OLD");
    // The state records the creation as done although the server made no new entry; what counts is
    // that the book now has its place in the library.
    EXPECT_EQ(reader.state().creations.at("file:///f.epub").state, CreationState::Created);
    // The next tap has nothing to add and sends no creation.
    EXPECT_TRUE(reader.sync_and_add().starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
    EXPECT_EQ(server.requests_to("/koboCreateBook"), 1u);
    // When the merged book already lists the content id there is nothing left to do. When it does
    // not, the tool has to send one link request itself, or the next sync would report the book as
    // unmatched again.
    EXPECT_EQ(server.requests_to("/koboLinkBook"), merges == LibraryServer::Creations::MergesListing ? 0u : 1u);
  }
}

TEST_F(LibraryNoHarm, ACreationAnsweredWithAnotherWorkIsNotLinkedNorMadeAgain) {
  server_.freeze_search();
  // Added after the freeze, so the search does not reveal it and the creation is sent. The server
  // then merges by title into a book by another author.
  server_.add_book({"lb_emma", "Emma", "Jane Austen", "", {}});
  server_.set_creations(LibraryServer::Creations::MergesWithoutListing);
  a_.add({"file:///emma-smith.epub", "Emma", "Emma Smith", ""});
  const std::string first = a_.sync_and_add();
  EXPECT_TRUE(first.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << first;
  // The title agrees but the author does not, so the answer is not taken for the same work, and
  // the reader gets the id to look up.
  EXPECT_NE(first.find("Emma (Lumbra answered with another book, Emma (lb_emma); check it"), std::string::npos)
      << first;
  EXPECT_NE(a_.log().find("Lumbra answered with another book, Emma (lb_emma); check it in the Lumbra app"),
            std::string::npos)
      << a_.log();
  // No sync in between: the outcome of the first run has to be remembered in the state, and the
  // book moves from "could not be added" to "to be matched".
  const std::string second = a_.add_books();
  EXPECT_TRUE(second.starts_with("Lumbra add unmatched books: no book was added. 1 book is to be matched in the Lumbra app.")) << second;
  EXPECT_NE(second.find("Emma (Lumbra answered its creation with another library book, lb_emma)"), std::string::npos)
      << second;
  // A third run, to show that the decision holds and does not lapse after one repeat.
  a_.add_books();
  // One creation over three runs. Asking again could have the server alter the wrong book once
  // more.
  EXPECT_EQ(server_.requests_to("/koboCreateBook"), 1u);
  EXPECT_EQ(server_.requests_to("/koboLinkBook"), 0u);
  EXPECT_TRUE(server_.books_listing("file:///emma-smith.epub").empty());
}

// --- two e-readers at the same moment ---------------------------------------------------

TEST_F(LibraryNoHarm, ABookTwoEReadersMadeAtOnceIsNamedOnce) {
  a_.add(kEmma);
  a_.add(kDune);
  // The server makes a twin beside each book it creates, which gives the outcome of two e-readers
  // acting together with just one reader.
  server_.set_creations(LibraryServer::Creations::MadeTwiceAtOnce);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 2 books added.")) << dialog;
  const std::string sentence = made_twice_words();
  const std::size_t said = dialog.find(sentence);
  ASSERT_NE(said, std::string::npos) << dialog;
  // Searching on from one character past the first hit proves that the sentence appears once, with
  // both books in its list, and not once per book.
  EXPECT_EQ(dialog.find(sentence, said + 1), std::string::npos) << dialog;
  for (const ShelfBook& book : {kDune, kEmma}) {
    const std::string ours = server_.books_listing(book.content_id).at(0).id;
    std::string twin;
    for (const auto& library_book : server_.books()) {
      // The twin has the same title under another id. If there were none, twin would stay empty
      // and the check below would fail on "(id, )".
      if (library_book.title == book.title && library_book.id != ours) twin = library_book.id;
    }
    // The id linked to this e-reader comes first, then the twin. Each book is looked for
    // separately, so their order in the list is left open.
    EXPECT_NE(dialog.find(book.title + " (" + ours + ", " + twin + ")"), std::string::npos) << dialog;
  }
  EXPECT_NE(dialog.find("Merge them in the Lumbra app."), std::string::npos) << dialog;
  EXPECT_EQ(server_.books().size(), 4u) << "nothing deleted";
  // Said once: the next run has nothing to add and says nothing of it.
  const std::string next = a_.sync_and_add();
  EXPECT_EQ(next.find(sentence), std::string::npos) << next;
}

// Two e-readers that confirm at the same moment: each searches before the
// other's creation is made, so the work is made twice; each looks again and
// names both library books (the second e-reader's tap is the built program
// itself, in a process of its own).
TEST_F(LibraryNoHarm, TwoEReadersConfirmingAtTheSameMomentSayTheWorkIsThereTwice) {
  Reader b(server_.url());
  a_.add(kEmma);
  b.add({"uuid-b-emma", "Emma", "Jane Austen", ""});
  // Both lists are shown before either run starts, so the next tap on each e-reader is the
  // confirming one. add_books() would not do here, since it makes both taps in one go.
  for (const Reader* reader : {&a_, &b}) {
    reader->tap({"sync"});
    ASSERT_TRUE(reader->tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 1 book")) << reader->log();
  }
  // Set once both lists are out, so that the two creations meet at the server. That calls for two
  // taps running at once, which is why the second goes to another thread.
  server_.gather_creations(2);
  const std::string b_program = b.program();
  fs::copy_file(LUMBRA_SYNC_BINARY_PATH, b_program);
  // The launch policy matters: by default the call may be put off until get(), after the tap of
  // a_, and the two runs would not overlap. The lambda refers to b_program, which lives until the
  // result is collected.
  auto b_tap = std::async(std::launch::async, [&] { return testing::run_process({b_program, "add-books"}); });
  const std::string a_dialog = a_.tap({"add-books"});
  const testing::ProcessResult b_result = b_tap.get();
  // Comes before the library is counted, so that nothing of the second e-reader's work is still
  // under way when the checks begin.
  b.wait_for_runs();
  ASSERT_EQ(server_.books().size(), 2u) << a_dialog << b_result.out;
  const std::string a_id = server_.books_listing(kEmma.content_id).at(0).id;
  const std::string b_id = server_.books_listing("uuid-b-emma").at(0).id;
  // Two different ids, or else the sentences below could be satisfied by one book named twice.
  ASSERT_NE(a_id, b_id);
  const std::string sentence = made_twice_words();
  // Each dialog puts its own e-reader's id first, so the same pair appears in one order here and
  // in the other order for the second reader.
  EXPECT_NE(a_dialog.find(sentence + "Emma (" + a_id + ", " + b_id + ")"), std::string::npos) << a_dialog;
  EXPECT_NE(b_result.out.find(sentence + "Emma (" + b_id + ", " + a_id + ")"), std::string::npos) << b_result.out;
  EXPECT_EQ(creation_requests(), 2u);
}

// --- refusals and wrong answers ---------------------------------------------------------

TEST_F(LibraryNoHarm, ARefusedCreationIsAFailureAndIsTriedAgain) {
  a_.add(kDune);
  server_.set_creations(LibraryServer::Creations::Refused);
  const std::string refused = a_.sync_and_add();
  EXPECT_TRUE(refused.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << refused;
  EXPECT_NE(refused.find("Lumbra refused 1 book"), std::string::npos) << refused;
  EXPECT_EQ(refused.find("still reported as not matched"), std::string::npos) << refused;
  EXPECT_TRUE(server_.books().empty());
  // Failed, and not a final state: this is what lets the next run take the book up again.
  EXPECT_EQ(a_.state().creations.at(kDune.content_id).state, CreationState::Failed);

  server_.set_creations(LibraryServer::Creations::Made);
  // Without another sync, so the book must still be on the list after the refusal.
  const std::string made = a_.add_books();
  EXPECT_TRUE(made.starts_with("Lumbra add unmatched books: 1 book added.")) << made;
  EXPECT_EQ(server_.books_listing(kDune.content_id).size(), 1u);
  EXPECT_EQ(server_.books().size(), 1u);
}

TEST_F(LibraryNoHarm, ARefusedLinkIsAFailureAndIsTriedAgain) {
  // Has no content ids yet, so the right move for the tool is a link and not a creation.
  server_.add_book({"lb_app", "Emma", "Jane Austen", "", {}});
  a_.add(kEmma);
  server_.refuse_links(true);
  const std::string refused = a_.sync_and_add();
  EXPECT_TRUE(refused.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << refused;
  // Names the library book as well, so the reader can make the match by hand.
  EXPECT_NE(refused.find("Emma (Lumbra refused to link it to lb_app)"), std::string::npos) << refused;
  EXPECT_TRUE(server_.books_listing(kEmma.content_id).empty());

  server_.refuse_links(false);
  const std::string linked = a_.add_books();
  EXPECT_TRUE(linked.starts_with("Lumbra add unmatched books: 1 book added.")) << linked;
  EXPECT_EQ(server_.books_listing(kEmma.content_id).at(0).id, "lb_app");
  EXPECT_EQ(server_.books().size(), 1u);
  // A refused link must not be turned into a creation, which would put a second Emma in the
  // library.
  EXPECT_EQ(creation_requests(), 0u);
}

TEST_F(LibraryNoHarm, ACreationAnsweredWithAnotherBookIsNotAdded) {
  server_.add_book({"lb_1", "Middlemarch", "George Eliot", "", {"file:///elsewhere.epub"}});
  a_.add(kDune);
  // The creation is answered with the first library book, here Middlemarch, whatever was asked
  // for. The tool has to compare the answer with its request and not take a success status as
  // proof.
  server_.set_creations(LibraryServer::Creations::AnsweredWithFirst);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << dialog;
  EXPECT_NE(dialog.find("Dune (Lumbra answered with another book, Middlemarch (lb_1); check"), std::string::npos)
      << dialog;
  // The log has to agree with the dialog: a line saying that the book was added would mislead
  // whoever reads it later.
  EXPECT_EQ(a_.log().find("added: Dune"), std::string::npos) << a_.log();
  EXPECT_TRUE(server_.books_listing(kDune.content_id).empty());
}

TEST_F(LibraryNoHarm, OneIdAnsweredForTwoBooksIsAFailureForTheSecond) {
  server_.add_book({"lb_1", "Middlemarch", "George Eliot", "", {}});
  a_.add(kDune);
  a_.add(kFoundation);
  // Both creations are answered with lb_1. The first to claim it is counted, and the second is a
  // failure because one library book cannot stand for two works in a run.
  server_.set_creations(LibraryServer::Creations::AllIntoFirst);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added. 1 book could not be added.")) << dialog;
  // Shows which claim came first: lb_1 went to Dune, so Foundation is the one that fails.
  EXPECT_NE(a_.log().find("Lumbra answered with lb_1, the library book of Dune"), std::string::npos) << a_.log();
  // The server now lists it, wrongly: no sync makes that an addition.
  EXPECT_TRUE(a_.add_books().starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
  // Although the server no longer reports the book as unmatched, the state keeps the failure on
  // record.
  EXPECT_EQ(a_.state().creations.at(kFoundation.content_id).state, CreationState::Failed);
}

TEST_F(LibraryNoHarm, ACreationRedirectedToAnotherHostIsNotATokenRefused) {
  testing::TestHttpServer other;
  other.set_reply(testing::Reply::text(401, "who are you"));
  // Just the creations are redirected, so the sync and the searches still succeed and the failure
  // belongs to one book. The new address differs by host name, though it leads to the same
  // machine.
  server_.redirect_creations_to(std::regex_replace(other.url("/koboCreateBook"), std::regex("127\\.0\\.0\\.1"),
                                                   "localhost"));
  a_.add(kDune);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << dialog;
  // A 401 from a host that was not given the token says nothing about the token, so the reader
  // must not be sent to make a new one.
  EXPECT_EQ(dialog.find("token refused"), std::string::npos) << dialog;
  // The short reason stands beside the book; the longer sentence checked next says what to change
  // in config.ini.
  EXPECT_NE(dialog.find("Dune (server_url leads to localhost, not given the token)"), std::string::npos)
      << dialog;
  EXPECT_NE(dialog.find("server_url leads to another host, localhost, which is not given the token and refused: "
                        "write the Lumbra server's address in server_url in config.ini."),
            std::string::npos)
      << dialog;
}

// --- the unmatched list as the server meant it ------------------------------------------

TEST_F(LibraryNoHarm, AnIdThreeTimesInUnlinkedIsOneBook) {
  a_.add(kDune);
  // Builds the inside of the list the server sends. For an id X it writes "X","X","X", with a
  // comma before each further book.
  server_.shape_unlinked([](const std::vector<std::string>& ids) {
    std::string elements;
    for (const std::string& id : ids) elements += (elements.empty() ? "" : ",") + ("\"" + id + "\",\"" + id + "\",\"" + id + "\"");
    return elements;
  });
  // The server's search lags behind its creations: only the list stops a second Dune.
  server_.freeze_search();
  const std::string sync = a_.tap({"sync"});
  // One book in the count and one title, so the repeats are already folded together by the sync
  // and not just by the later run.
  EXPECT_NE(sync.find("1 book is not yet matched to a Lumbra book: Dune."), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
  EXPECT_EQ(server_.books().size(), 1u);
}

TEST_F(LibraryNoHarm, AnUnlinkedObjectNamesItsBookByItsContentIdOnly) {
  // Emma is linked already, so her id can reach the list just through the candidates below.
  server_.add_book({"lb_E", "Emma", "Jane Austen", "", {kEmma.content_id}});
  a_.add(kDune);
  a_.add(kEmma);
  server_.shape_unlinked([](const std::vector<std::string>& ids) {
    std::string elements;
    for (const std::string& id : ids) {
      // Each element has its own id at the top and Emma's id nested under candidates. A reader
      // that gathered ids from the whole object would list Emma as unmatched too.
      elements += (elements.empty() ? "" : ",") + ("{\"koboContentId\": \"" + id + "\", \"candidates\": [{\"id\": "
                                                   "\"lb_E\", \"koboContentIds\": [\"" + kEmma.content_id + "\"]}]}");
    }
    return elements;
  });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("1 book is not yet matched to a Lumbra book: Dune."), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
  // Emma as before and a new Dune: the candidate was neither duplicated nor used for the link.
  EXPECT_EQ(server_.books().size(), 2u);
  EXPECT_EQ(server_.books_listing(kDune.content_id).size(), 1u);
  EXPECT_EQ(server_.books_listing(kEmma.content_id).at(0).id, "lb_E");
}

// The book under a member of its own, beside why the server did not match it.
TEST_F(LibraryNoHarm, AnUnlinkedObjectNamesItsBookByTheContentIdOfItsBook) {
  server_.add_book({"lb_E", "Emma", "Jane Austen", "", {kEmma.content_id}});
  a_.add(kDune);
  a_.add(kFoundation);
  server_.shape_unlinked([](const std::vector<std::string>& ids) {
    std::string elements;
    for (const std::string& id : ids) {
      // Here the candidates use the same member name, koboContentId, as the book itself, so the
      // name alone does not decide; the place does. The id under book counts and the one under
      // candidates does not.
      elements += (elements.empty() ? "" : ",") + ("{\"book\": {\"koboContentId\": \"" + id +
                                                   "\", \"title\": \"?\"}, \"reason\": \"no_match\", "
                                                   "\"candidates\": [{\"koboContentId\": \"" + kEmma.content_id +
                                                   "\"}]}");
    }
    return elements;
  });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("2 books are not yet matched to a Lumbra book: Dune; Foundation."), std::string::npos) << sync;
  // An object with its id one level down must not also be counted among the entries that name
  // nothing.
  EXPECT_EQ(sync.find("name no book"), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 2 books added.")) << dialog;
  // Emma plus the two books added.
  EXPECT_EQ(server_.books().size(), 3u);
  EXPECT_EQ(server_.books_listing(kDune.content_id).size(), 1u);
  EXPECT_EQ(server_.books_listing(kFoundation.content_id).size(), 1u);
  EXPECT_EQ(server_.books_listing(kEmma.content_id).at(0).id, "lb_E");
}

TEST_F(LibraryNoHarm, ValuesThatNameNoBookAreCountedNotListed) {
  // The one book on the e-reader is linked, so anything reported as unmatched must come from the
  // odd values.
  server_.add_book({"lb_D", "Dune", "Frank Herbert", "", {kDune.content_id}});
  a_.add(kDune);
  // Six elements: a whole number, a null, a boolean, a decimal, an empty array and an empty
  // object. That is the 6 the dialog has to give.
  server_.shape_unlinked([](const std::vector<std::string>&) { return std::string("1, null, true, 3.5, [], {}"); });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("Lumbra's list of unmatched books also has 6 entries that name no book of this Kobo"),
            std::string::npos)
      << sync;
  // Such entries are reported apart, so they must not raise the count of unmatched books.
  EXPECT_EQ(sync.find("not yet matched"), std::string::npos) << sync;
  EXPECT_EQ(sync.find("(a book the server named)"), std::string::npos) << sync;
  EXPECT_TRUE(a_.tap({"add-books"}).starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
}

// --- what the library cannot decide, the reader does -----------------------------------

TEST_F(LibraryNoHarm, ABookTheLibraryCannotSingleOutIsLeftToTheReader) {
  std::vector<LibraryServer::Book> hobbits;
  // Ids lb_h0 to lb_h29 by Author 0 to Author 29. The title matches thirty times and the author
  // not once, so a long list of hits must not be taken for a match.
  for (int i = 0; i < 30; ++i) hobbits.push_back({"lb_h" + std::to_string(i), "The Hobbit", "Author " + std::to_string(i), "", {}});
  // The last case is the opposite of the others: both library books fit, and choosing either would
  // be a guess.
  const std::vector<UndecidedCase> cases = {
      {"same title, other author", {{"lb_emma", "Emma", "Jane Austen", "", {}}},
       {"file:///emma-smith.epub", "Emma", "Emma Smith", ""}, "the library has that title by another author"},
      {"thirty same-title books by other authors", hobbits, {"file:///hobbit.epub", "The Hobbit", "J.R.R. Tolkien", ""},
       "the library has that title by another author"},
      {"two library books of the work", {{"lb_x1", "Emma", "Jane Austen", "", {}}, {"lb_x2", "Emma", "Jane Austen", "", {}}},
       {"file:///emma.epub", "Emma", "Jane Austen", ""}, "several library books fit"},
  };
  for (const UndecidedCase& c : cases) expect_left_to_the_reader(c);
}

TEST_F(LibraryNoHarm, NotAvailableIsNoIsbnOnARetry) {
  // Another work whose ISBN field holds the same placeholder.
  server_.add_book({"lb_other", "Notes on Nothing", "Someone Else", "N/A", {}});
  // Its ISBN field holds N/A, the same text as the book above. If that passed for an ISBN, the two
  // would look like one work.
  a_.add(kHobbit);
  server_.set_creations(LibraryServer::Creations::Refused);
  // Run for its effect: it leaves the book with a failed creation, so that the next call takes the
  // path of a retry.
  a_.sync_and_add();
  server_.set_creations(LibraryServer::Creations::Made);
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
  const auto of_hobbit = server_.books_listing(kHobbit.content_id);
  ASSERT_EQ(of_hobbit.size(), 1u);
  EXPECT_EQ(of_hobbit[0].title, "The Hobbit");
  // The unrelated book and a new Hobbit: the retry made a book of its own instead of linking to
  // the placeholder's owner.
  EXPECT_EQ(server_.books().size(), 2u);
}

// --- a run ended by its bound -------------------------------------------------------------

TEST_F(LibraryNoHarm, TheDialogsOfABoundedRunAccountForEveryBookTheServerMade) {
  // Titles run from "Book number 0" to "Book number 5", so the second creation is the one for Book
  // number 1.
  const int kBooks = 6;
  for (int i = 0; i < kBooks; ++i) {
    a_.add({"file:///mnt/onboard/book-" + std::to_string(i) + ".epub", "Book number " + std::to_string(i),
            "Author " + std::to_string(i), ""});
  }
  a_.tap({"sync"});
  // The list is shown before the bound is set, so the time limit falls on the adding run alone.
  ASSERT_TRUE(a_.tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 6 books"));
  // The second creation is made, and its answer never comes before the bound.
  server_.hold_creation(2);
  environment_.set("LUMBRA_SYNC_MAX_RUN", "0.8");
  const std::string bounded = a_.tap({"add-books"});
  // Lifted before the later taps, which have to be able to finish the remaining books.
  environment_.unset("LUMBRA_SYNC_MAX_RUN");
  server_.release();
  // The first creation was answered and the second was made without its answer getting through, so
  // the server holds two books while the tool can vouch for one.
  ASSERT_EQ(server_.books().size(), 2u) << bounded << a_.log();
  EXPECT_NE(bounded.find(" while Lumbra was asked to add Book number 1:"), std::string::npos) << bounded;
  std::smatch left;
  ASSERT_TRUE(std::regex_search(bounded, left, std::regex(" (\\d+) books? (?:was|were) left, because the run reached its time limit"))) << bounded;
  // Added, left and the one in doubt have to make up the whole: 1 + 4 + 1 = 6. A book missing from
  // the sum would be one the reader is never told about.
  EXPECT_EQ(added_in(bounded) + std::stoul(left[1]) + 1, static_cast<std::size_t>(kBooks)) << bounded;

  std::size_t added = added_in(bounded);
  // At most three more taps, and fewer if the list runs out first; the limit keeps a list that
  // never empties from looping for ever.
  for (int tap_count = 0; tap_count < 3; ++tap_count) {
    const std::string dialog = a_.add_books();
    if (dialog.starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add.")) break;
    added += added_in(dialog);
  }
  EXPECT_EQ(server_.books().size(), static_cast<std::size_t>(kBooks)) << a_.log();
  // The book in doubt is counted when a later run confirms it, so the dialogs together reach 6: 1
  // from the bounded run and 5 afterwards.
  EXPECT_EQ(added, static_cast<std::size_t>(kBooks)) << a_.log();
  // One creation per book. The later runs recognise that the book in doubt is already in the
  // library and do not ask for it again.
  EXPECT_EQ(creation_requests(), static_cast<std::size_t>(kBooks));
}

}  // namespace
}  // namespace lumbra::companion
