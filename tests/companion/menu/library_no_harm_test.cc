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
#include <regex>

#include "companion/menu/menu_choice.h"
#include "companion/menu_tap.h"
#include "companion/disk/run_files.h"
#include "companion/add_books/unmatched.h"
#include "support/kobo_fixture.h"
#include "support/library_server.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;
using testing::LibraryServer;

struct ShelfBook {
  std::string content_id;
  std::string title;
  std::string author;
  std::string isbn;
};

std::string quoted(const std::string& text) { return text.empty() ? "NULL" : "'" + text + "'"; }

// One e-reader: its add-on folder (menu_tap.h) with the built tool and
// config.ini naming the server, and its library.
class Reader : public AddOnFolder {
 public:
  explicit Reader(const std::string& server_url) { install_built_tool(server_url); }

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
    if (!first.starts_with("Lumbra add unmatched books: to add ")) return first;
    return tap({"add-books"});
  }

  // A sync for a fresh list, then add-books.
  std::string sync_and_add() const {
    tap({"sync"});
    return add_books();
  }

  UnmatchedState state() const { return read_state_file(files_.state()).value_or(UnmatchedState{}); }
};

class LibraryNoHarm : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_tap_environment(environment_, ::testing::TempDir() + "/no-network-information");
  }

  // The count in "added N books" of an add-books dialog's head (after the
  // note line about the run before, when there is one).
  static std::size_t added_in(const std::string& dialog) {
    std::smatch count;
    if (!std::regex_search(dialog, count, std::regex("Lumbra add unmatched books: (\\d+) books? added"))) return 0;
    return std::stoul(count[1]);
  }

  std::size_t creation_requests() const { return server_.requests_to("/koboCreateBook"); }

  testing::ScopedEnvironment environment_;
  LibraryServer server_;
  Reader a_{server_.url()};
};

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
  const std::vector<ShelfBook> b_books = {
      {"uuid-b-dune", "Dune", "Frank Herbert", "978-0-441-17271-9"},
      {"uuid-b-emma", " EMMA ", "jane austen", ""},
      {"uuid-b-hobbit", "The Hobbit", "J. R. R. Tolkien", "N/A"},
      {"uuid-b-foundation", "Foundation", "Asimov, Isaac", "0553293354"},
  };
  for (const ShelfBook& book : b_books) b.add(book);

  const std::string first = a_.sync_and_add();
  EXPECT_TRUE(first.starts_with("Lumbra add unmatched books: 4 books added.")) << first;
  ASSERT_EQ(server_.books().size(), 4u);

  const std::string second = b.sync_and_add();
  EXPECT_TRUE(second.starts_with("Lumbra add unmatched books: 4 books added.")) << second << b.log();
  EXPECT_EQ(server_.books().size(), 4u) << b.log();
  EXPECT_EQ(creation_requests(), 4u);
  const std::vector<ShelfBook> a_books = {kDune, kEmma, kHobbit, kFoundation};
  for (std::size_t i = 0; i < a_books.size(); ++i) {
    const auto of_b = server_.books_listing(b_books[i].content_id);
    ASSERT_EQ(of_b.size(), 1u) << b_books[i].title;
    EXPECT_EQ(of_b, server_.books_listing(a_books[i].content_id)) << b_books[i].title;
  }
  EXPECT_TRUE(b.tap({"add-books"}).starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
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
  EXPECT_EQ(a_.state().creations.at(kDune.content_id).state, CreationState::Failed);

  server_.set_creations(LibraryServer::Creations::Made);
  const std::string made = a_.add_books();
  EXPECT_TRUE(made.starts_with("Lumbra add unmatched books: 1 book added.")) << made;
  EXPECT_EQ(server_.books_listing(kDune.content_id).size(), 1u);
  EXPECT_EQ(server_.books().size(), 1u);
}

TEST_F(LibraryNoHarm, ARefusedLinkIsAFailureAndIsTriedAgain) {
  server_.add_book({"lb_app", "Emma", "Jane Austen", "", {}});
  a_.add(kEmma);
  server_.refuse_links(true);
  const std::string refused = a_.sync_and_add();
  EXPECT_TRUE(refused.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << refused;
  EXPECT_NE(refused.find("Emma (Lumbra refused to link it to lb_app)"), std::string::npos) << refused;
  EXPECT_TRUE(server_.books_listing(kEmma.content_id).empty());

  server_.refuse_links(false);
  const std::string linked = a_.add_books();
  EXPECT_TRUE(linked.starts_with("Lumbra add unmatched books: 1 book added.")) << linked;
  EXPECT_EQ(server_.books_listing(kEmma.content_id).at(0).id, "lb_app");
  EXPECT_EQ(server_.books().size(), 1u);
  EXPECT_EQ(creation_requests(), 0u);
}

TEST_F(LibraryNoHarm, ACreationAnsweredWithAnotherBookIsNotAdded) {
  server_.add_book({"lb_1", "Middlemarch", "George Eliot", "", {"file:///elsewhere.epub"}});
  a_.add(kDune);
  server_.set_creations(LibraryServer::Creations::AnsweredWithFirst);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << dialog;
  EXPECT_NE(dialog.find("Dune (the answer shows no library book for it)"), std::string::npos) << dialog;
  EXPECT_EQ(a_.log().find("added: Dune"), std::string::npos) << a_.log();
}

TEST_F(LibraryNoHarm, OneIdAnsweredForTwoBooksIsAFailureForTheSecond) {
  server_.add_book({"lb_1", "Middlemarch", "George Eliot", "", {}});
  a_.add(kDune);
  a_.add(kFoundation);
  server_.set_creations(LibraryServer::Creations::AllIntoFirst);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added. 1 book could not be added.")) << dialog;
  EXPECT_NE(a_.log().find("Lumbra answered with lb_1, the library book of Dune"), std::string::npos) << a_.log();
  // The server now lists it, wrongly: no sync makes that an addition.
  EXPECT_TRUE(a_.add_books().starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
  EXPECT_EQ(a_.state().creations.at(kFoundation.content_id).state, CreationState::Failed);
}

TEST_F(LibraryNoHarm, ACreationRedirectedToAnotherHostIsNotATokenRefused) {
  testing::TestHttpServer other;
  other.set_reply(testing::Reply::text(401, "who are you"));
  server_.redirect_creations_to(std::regex_replace(other.url("/koboCreateBook"), std::regex("127\\.0\\.0\\.1"),
                                                   "localhost"));
  a_.add(kDune);
  const std::string dialog = a_.sync_and_add();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book could not be added.")) << dialog;
  EXPECT_EQ(dialog.find("token refused"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("Dune (server_url leads to localhost, not given the token (401))"), std::string::npos)
      << dialog;
  EXPECT_NE(dialog.find("server_url leads to another host, localhost, which is not given the token and refused: "
                        "write the Lumbra server's address in server_url in config.ini."),
            std::string::npos)
      << dialog;
}

// --- the unmatched list as the server meant it ------------------------------------------

TEST_F(LibraryNoHarm, AnIdThreeTimesInUnlinkedIsOneBook) {
  a_.add(kDune);
  server_.shape_unlinked([](const std::vector<std::string>& ids) {
    std::string elements;
    for (const std::string& id : ids) elements += (elements.empty() ? "" : ",") + ("\"" + id + "\",\"" + id + "\",\"" + id + "\"");
    return elements;
  });
  // The server's search lags behind its creations: only the list stops a second Dune.
  server_.freeze_search();
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("1 book is not yet matched to a Lumbra book: Dune."), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
  EXPECT_EQ(server_.books().size(), 1u);
}

TEST_F(LibraryNoHarm, AnUnlinkedObjectNamesItsBookByItsContentIdOnly) {
  server_.add_book({"lb_E", "Emma", "Jane Austen", "", {kEmma.content_id}});
  a_.add(kDune);
  a_.add(kEmma);
  server_.shape_unlinked([](const std::vector<std::string>& ids) {
    std::string elements;
    for (const std::string& id : ids) {
      elements += (elements.empty() ? "" : ",") + ("{\"koboContentId\": \"" + id + "\", \"candidates\": [{\"id\": "
                                                   "\"lb_E\", \"koboContentIds\": [\"" + kEmma.content_id + "\"]}]}");
    }
    return elements;
  });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("1 book is not yet matched to a Lumbra book: Dune."), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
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
      elements += (elements.empty() ? "" : ",") + ("{\"book\": {\"koboContentId\": \"" + id +
                                                   "\", \"title\": \"?\"}, \"reason\": \"no_match\", "
                                                   "\"candidates\": [{\"koboContentId\": \"" + kEmma.content_id +
                                                   "\"}]}");
    }
    return elements;
  });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("2 books are not yet matched to a Lumbra book: Dune; Foundation."), std::string::npos) << sync;
  EXPECT_EQ(sync.find("name no book"), std::string::npos) << sync;
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 2 books added.")) << dialog;
  EXPECT_EQ(server_.books().size(), 3u);
  EXPECT_EQ(server_.books_listing(kDune.content_id).size(), 1u);
  EXPECT_EQ(server_.books_listing(kFoundation.content_id).size(), 1u);
  EXPECT_EQ(server_.books_listing(kEmma.content_id).at(0).id, "lb_E");
}

TEST_F(LibraryNoHarm, ValuesThatNameNoBookAreCountedNotListed) {
  server_.add_book({"lb_D", "Dune", "Frank Herbert", "", {kDune.content_id}});
  a_.add(kDune);
  server_.shape_unlinked([](const std::vector<std::string>&) { return std::string("1, null, true, 3.5, [], {}"); });
  const std::string sync = a_.tap({"sync"});
  EXPECT_NE(sync.find("Lumbra's list of unmatched books also has 6 entries that name no book of this Kobo"),
            std::string::npos)
      << sync;
  EXPECT_EQ(sync.find("not yet matched"), std::string::npos) << sync;
  EXPECT_EQ(sync.find("(a book the server named)"), std::string::npos) << sync;
  EXPECT_TRUE(a_.tap({"add-books"}).starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
}

// --- what the library cannot decide, the reader does -----------------------------------

struct UndecidedCase {
  const char* label;
  std::vector<LibraryServer::Book> library;
  ShelfBook book;
  const char* reason;
};

TEST_F(LibraryNoHarm, ABookTheLibraryCannotSingleOutIsLeftToTheReader) {
  std::vector<LibraryServer::Book> hobbits;
  for (int i = 0; i < 30; ++i) hobbits.push_back({"lb_h" + std::to_string(i), "The Hobbit", "Author " + std::to_string(i), "", {}});
  const std::vector<UndecidedCase> cases = {
      {"same title, other author", {{"lb_emma", "Emma", "Jane Austen", "", {}}},
       {"file:///emma-smith.epub", "Emma", "Emma Smith", ""}, "the library has that title by another author"},
      {"thirty same-title books by other authors", hobbits, {"file:///hobbit.epub", "The Hobbit", "J.R.R. Tolkien", ""},
       "the library has that title by another author"},
      {"two library books of the work", {{"lb_x1", "Emma", "Jane Austen", "", {}}, {"lb_x2", "Emma", "Jane Austen", "", {}}},
       {"file:///emma.epub", "Emma", "Jane Austen", ""}, "several library books fit"},
  };
  for (const UndecidedCase& c : cases) {
    SCOPED_TRACE(c.label);
    LibraryServer server;
    for (const auto& book : c.library) server.add_book(book);
    Reader reader(server.url());
    reader.add(c.book);
    const std::string dialog = reader.sync_and_add();
    EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. 1 book is to be matched in the Lumbra app.")) << dialog;
    EXPECT_NE(dialog.find("match them to a library book in the Lumbra app: " + c.book.title + " (" + c.reason + ")"),
              std::string::npos)
        << dialog;
    EXPECT_EQ(server.books(), c.library);
    EXPECT_EQ(server.requests_to("/koboCreateBook") + server.requests_to("/koboLinkBook"), 0u);
  }
}

TEST_F(LibraryNoHarm, NotAvailableIsNoIsbnOnARetry) {
  // Another work whose ISBN field holds the same placeholder.
  server_.add_book({"lb_other", "Notes on Nothing", "Someone Else", "N/A", {}});
  a_.add(kHobbit);
  server_.set_creations(LibraryServer::Creations::Refused);
  a_.sync_and_add();
  server_.set_creations(LibraryServer::Creations::Made);
  const std::string dialog = a_.add_books();
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 1 book added.")) << dialog;
  const auto of_hobbit = server_.books_listing(kHobbit.content_id);
  ASSERT_EQ(of_hobbit.size(), 1u);
  EXPECT_EQ(of_hobbit[0].title, "The Hobbit");
  EXPECT_EQ(server_.books().size(), 2u);
}

// --- a run ended by its bound -------------------------------------------------------------

TEST_F(LibraryNoHarm, TheDialogsOfABoundedRunAccountForEveryBookTheServerMade) {
  const int kBooks = 6;
  for (int i = 0; i < kBooks; ++i) {
    a_.add({"file:///mnt/onboard/book-" + std::to_string(i) + ".epub", "Book number " + std::to_string(i),
            "Author " + std::to_string(i), ""});
  }
  a_.tap({"sync"});
  ASSERT_TRUE(a_.tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 6 books"));
  // The second creation is made, and its answer never comes before the bound.
  server_.hold_creation(2);
  environment_.set("LUMBRA_SYNC_MAX_RUN", "0.8");
  const std::string bounded = a_.tap({"add-books"});
  environment_.unset("LUMBRA_SYNC_MAX_RUN");
  server_.release();
  ASSERT_EQ(server_.books().size(), 2u) << bounded << a_.log();
  EXPECT_NE(bounded.find(" while Lumbra was asked to add Book number 1:"), std::string::npos) << bounded;
  std::smatch left;
  ASSERT_TRUE(std::regex_search(bounded, left, std::regex(" (\\d+) books? (?:was|were) left, because the run reached its time limit"))) << bounded;
  EXPECT_EQ(added_in(bounded) + std::stoul(left[1]) + 1, static_cast<std::size_t>(kBooks)) << bounded;

  std::size_t added = added_in(bounded);
  for (int tap_count = 0; tap_count < 3; ++tap_count) {
    const std::string dialog = a_.add_books();
    if (dialog.starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add.")) break;
    added += added_in(dialog);
  }
  EXPECT_EQ(server_.books().size(), static_cast<std::size_t>(kBooks)) << a_.log();
  EXPECT_EQ(added, static_cast<std::size_t>(kBooks)) << a_.log();
  EXPECT_EQ(creation_requests(), static_cast<std::size_t>(kBooks));
}

}  // namespace
}  // namespace lumbra::companion
