#pragma once
// A loopback Lumbra server for tests that keeps one account's library in
// memory and answers the four endpoints the tool uses as the server does:
// GET /koboSearchBook?q=..&includeExternal=0|1 (library books whose title or
// author holds the query, or whose ISBN has its digits), POST /koboCreateBook
// (a new library book listing the content id), POST /koboLinkBook (the
// content id added to a library book), POST /koboSyncBatch (ok, applied,
// and `unlinked`: the books of the batch no library book lists). A test can
// make it misbehave the ways a real server might: refuse with ok: false,
// answer a creation with another book, hold a creation's answer, redirect a
// creation, shape `unlinked` itself, merge a creation into the library book
// it has, make a second copy as another e-reader at the same moment, search
// literally.
//
//   LibraryServer server;
//   server.add_book({"lb_1", "Emma", "Jane Austen", "", {}});
//   ... config.ini: server_url = server.url() ...
//   EXPECT_EQ(server.books().size(), 2u);

#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_http_server.h"

namespace lumbra::testing {

class LibraryServer {
 public:
  struct Book {
    std::string id;
    std::string title;
    std::string author;
    std::string isbn;
    std::vector<std::string> content_ids;

    friend bool operator==(const Book&, const Book&) = default;
    friend void PrintTo(const Book& book, std::ostream* out) {
      *out << book.id << " \"" << book.title << "\" by \"" << book.author << "\" isbn \"" << book.isbn << "\" (";
      for (const auto& id : book.content_ids) *out << " " << id;
      *out << " )";
    }
  };

  /// How creations are answered.
  enum class Creations {
    Made,            ///< a new library book, answered with it
    Refused,         ///< 200 {"ok": false}; nothing made
    AnsweredWithFirst,  ///< nothing made; answered with the first library book as it is
    AllIntoFirst,    ///< the content id added to the first library book, answered with it under the asked title
    /// A creation of a work the library has (the same ISBN digits or the
    /// same title, in any ASCII case) adds the content id to that book and is
    /// answered with it; any other is made.
    MergesListing,
    /// As MergesListing, but the book it answers with does not list the
    /// content id (nothing is added to it); links are made as asked.
    MergesWithoutListing,
    /// Made, and at the same moment another e-reader makes the same work
    /// (a second library book listing "uuid-twin-N").
    MadeTwiceAtOnce,
  };

  /// How searches find books.
  enum class Search {
    Substring,   ///< the query in the title or author in any ASCII case, or the ISBN's digits
    Literal,     ///< the query byte for byte in the title, author or ISBN
    Everything,  ///< every library book, whatever the query
  };

  LibraryServer();
  ~LibraryServer();
  LibraryServer(const LibraryServer&) = delete;
  LibraryServer& operator=(const LibraryServer&) = delete;

  /// "http://127.0.0.1:PORT/"
  std::string url() const;

  /// A book made in the app.
  void add_book(Book book);
  std::vector<Book> books() const;
  /// The library books that list `content_id`.
  std::vector<Book> books_listing(const std::string& content_id) const;
  /// Requests received, by path ("/koboCreateBook", ...).
  std::size_t requests_to(const std::string& path) const;

  void set_creations(Creations creations);
  void set_search(Search search);
  void refuse_links(bool refuse);
  /// The search finds nothing made after this call (a search index that lags).
  void freeze_search();
  /// Creations are redirected (307) to `url` from now on.
  void redirect_creations_to(std::string url);
  /// The `count`-th creation from now on is made, and its answer then waits
  /// until release() (or the server's end).
  void hold_creation(int count);
  void release();
  /// The next `count` creations wait, before the server makes them, until
  /// all `count` have arrived (or release()): e-readers that confirmed at the
  /// same moment, none of whose searches could see the others' books.
  void gather_creations(int count);
  /// The elements of `unlinked` from the content ids the batch sent that no
  /// book lists (default: an object with koboContentId and title for each).
  void shape_unlinked(std::function<std::string(const std::vector<std::string>& ids)> shape);

 private:
  Reply answer(const RecordedRequest& request);
  Reply search(const RecordedRequest& request);
  Reply sync(const RecordedRequest& request);
  Reply create(const RecordedRequest& request, std::unique_lock<std::mutex>& lock);
  Reply link(const RecordedRequest& request);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::vector<Book> books_;
  std::size_t searchable_ = static_cast<std::size_t>(-1);
  Creations creations_ = Creations::Made;
  Search search_ = Search::Substring;
  bool refuse_links_ = false;
  std::string redirect_;
  int hold_countdown_ = 0;
  int gather_ = 0;
  int gathered_ = 0;
  int next_id_ = 500;
  std::vector<std::string> paths_;
  std::function<std::string(const std::vector<std::string>&)> shape_;
  // Last: it serves from its construction and is stopped first.
  TestHttpServer server_;
};

}  // namespace lumbra::testing
