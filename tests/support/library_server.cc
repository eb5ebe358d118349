/*
 * Plays the library's web service for tests, with its books held in memory. A request is logged by
 * path, checked for a bearer token and passed to the search, sync, create or link handler, which
 * reads or changes the shared book list and answers in JSON. Tests choose beforehand how searches
 * match and what a creation does, and can inspect the books afterwards. One mutex guards all this
 * state and is held while a request is answered, except where a creation waits on the condition
 * variable, so other requests can proceed meanwhile.
 */
#include "support/library_server.h"

#include <algorithm>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra::testing {
namespace {

using json::Array;
using json::Object;
using json::Value;

std::string lower(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

// Drops hyphens and other separators, so "978-0-306-40615-7" becomes "9780306406157". Any text
// passes through, and "dune" gives an empty string; callers therefore ask for at least 10
// characters before comparing, or it would equal a missing ISBN.
std::string isbn_digits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == 'X' || c == 'x') digits += c;
  }
  return digits;
}

std::string percent_decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string query_value(const std::string& target, const std::string& name) {
  const std::size_t start = target.find("?" + name + "=") != std::string::npos ? target.find("?" + name + "=")
                                                                              : target.find("&" + name + "=");
  if (start == std::string::npos) return {};
  // The 2 counts the separator and the equals sign: in "/koboSearchBook?q=dune&x=1" the name q is
  // found at 15 and its value starts at 18. With no further "&", the oversized length makes substr
  // run to the end.
  const std::size_t from = start + name.size() + 2;
  return percent_decoded(std::string_view(target).substr(from, target.find('&', from) - from));
}

std::string text_of(const Value& object, std::string_view name) {
  const Value* found = object.is<Object>() ? object.as<Object>().find(name) : nullptr;
  return found != nullptr && found->is<std::string>() ? found->as<std::string>() : std::string();
}

// The title is a parameter because AllIntoFirst answers with the title that was sent, not the one
// stored.
Value book_value(const LibraryServer::Book& book, const std::string& title) {
  Array ids;
  for (const auto& id : book.content_ids) ids.emplace_back(id);
  return Object{{"id", book.id}, {"title", title}, {"author", book.author}, {"isbn", book.isbn},
                {"koboContentIds", std::move(ids)}};
}

Reply json_reply(const Value& value) { return Reply::json(json::to_text(value, json::Style::Compact)); }

}  // namespace

LibraryServer::LibraryServer() : server_([this](const RecordedRequest& request) { return answer(request); }) {}

// Wakes a creation still waiting in create() while the mutex and condition variable exist; members
// are destroyed after this body.
LibraryServer::~LibraryServer() { release(); }

std::string LibraryServer::url() const { return server_.url("/"); }

void LibraryServer::add_book(Book book) {
  std::lock_guard lock(mutex_);
  books_.push_back(std::move(book));
}

std::vector<LibraryServer::Book> LibraryServer::books() const {
  std::lock_guard lock(mutex_);
  return books_;
}

std::vector<LibraryServer::Book> LibraryServer::books_listing(const std::string& content_id) const {
  std::lock_guard lock(mutex_);
  std::vector<Book> found;
  for (const Book& book : books_) {
    if (std::find(book.content_ids.begin(), book.content_ids.end(), content_id) != book.content_ids.end()) {
      found.push_back(book);
    }
  }
  return found;
}

std::size_t LibraryServer::requests_to(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count(paths_.begin(), paths_.end(), path));
}

void LibraryServer::set_creations(Creations creations) {
  std::lock_guard lock(mutex_);
  creations_ = creations;
}

void LibraryServer::set_search(Search search) {
  std::lock_guard lock(mutex_);
  search_ = search;
}

void LibraryServer::refuse_links(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_links_ = refuse;
}

// Books added from now on stay out of search results, though sync, link and create still see them.
void LibraryServer::freeze_search() {
  std::lock_guard lock(mutex_);
  searchable_ = books_.size();
}

void LibraryServer::redirect_creations_to(std::string url) {
  std::lock_guard lock(mutex_);
  redirect_ = std::move(url);
}

// With a count of 2 the first new book is answered normally and the second is held. release_ is
// cleared because an earlier release() would otherwise end the wait at once.
void LibraryServer::hold_creation(int count) {
  std::lock_guard lock(mutex_);
  hold_countdown_ = count;
  release_ = false;
}

void LibraryServer::release() {
  {
    // Set under the lock so that a waiter between its check and its sleep cannot miss it; the
    // notification follows outside, so woken threads do not run into a held mutex.
    std::lock_guard lock(mutex_);
    release_ = true;
  }
  released_.notify_all();
}

void LibraryServer::gather_creations(int count) {
  std::lock_guard lock(mutex_);
  gather_ = count;
  gathered_ = 0;
  release_ = false;
}

// The function runs with mutex_ held, so it must not call members of this server that lock it.
void LibraryServer::shape_unlinked(std::function<std::string(const std::vector<std::string>&)> shape) {
  std::lock_guard lock(mutex_);
  shape_ = std::move(shape);
}

Reply LibraryServer::answer(const RecordedRequest& request) {
  std::unique_lock lock(mutex_);
  const std::string path = request.path();
  paths_.push_back(path);
  // rfind from position 0 tests for the prefix; a missing header reads as empty and gets the 401
  // too. The path is already logged, so requests_to counts refused requests as well.
  if (request.header("Authorization").value_or("").rfind("Bearer ", 0) != 0) {
    return Reply::json(R"({"error":"invalid or missing sync token"})", 401);
  }
  if (path == "/koboSearchBook") return search(request);
  if (path == "/koboSyncBatch") return sync(request);
  if (path == "/koboCreateBook") return create(request, lock);
  if (path == "/koboLinkBook") return link(request);
  return Reply::json(R"({"error":"no such endpoint"})", 404);
}

Reply LibraryServer::search(const RecordedRequest& request) {
  const std::string query = query_value(request.target, "q");
  const std::string needle = lower(query);
  const std::string digits = isbn_digits(query);
  Array results;
  for (std::size_t i = 0; i < books_.size() && i < searchable_; ++i) {
    const Book& book = books_[i];
    bool found = false;
    switch (search_) {
      case Search::Substring:
        found = (!needle.empty() && (lower(book.title).find(needle) != std::string::npos ||
                                     lower(book.author).find(needle) != std::string::npos)) ||
                (digits.size() >= 10 && isbn_digits(book.isbn) == digits);
        break;
      case Search::Literal:
        found = !query.empty() && (book.title.find(query) != std::string::npos ||
                                   book.author.find(query) != std::string::npos ||
                                   book.isbn.find(query) != std::string::npos);
        break;
      case Search::Everything: found = true; break;
    }
    if (found) results.push_back(book_value(book, book.title));
  }
  return json_reply(Object{{"query", query}, {"results", std::move(results)}, {"external", Array{}}});
}

Reply LibraryServer::sync(const RecordedRequest& request) {
  const auto batch = json::parse_json(request.body);
  if (!batch || !batch->is<Object>()) return Reply::json(R"({"error":"body is not a JSON object"})", 400);
  std::vector<std::string> unlinked;
  std::string elements;
  std::size_t books_sent = 0;
  if (const Value* books = batch->as<Object>().find("books"); books != nullptr && books->is<Array>()) {
    for (const Value& entry : books->as<Array>()) {
      ++books_sent;
      const std::string id = text_of(entry, "koboContentId");
      const bool listed = std::any_of(books_.begin(), books_.end(), [&](const Book& book) {
        return std::find(book.content_ids.begin(), book.content_ids.end(), id) != book.content_ids.end();
      });
      if (listed) continue;
      unlinked.push_back(id);
      elements += (elements.empty() ? "" : ",") +
                  json::to_text(Object{{"koboContentId", id}, {"title", text_of(entry, "title")}}, json::Style::Compact);
    }
  }
  // The shaped text replaces the elements even when nothing is unlinked and goes into the answer
  // unescaped. The applied count still follows from the real list: 3 books sent with 1 unlisted
  // give 2.
  if (shape_) elements = shape_(unlinked);
  const std::size_t applied = books_sent - unlinked.size();
  return Reply::json(R"({"ok":true,"logId":"log_1","applied":{"books":)" + std::to_string(applied) +
                     R"(,"bookmarks":0},"unlinked":[)" + elements + R"(],"perBook":[]})");
}

Reply LibraryServer::create(const RecordedRequest& request, std::unique_lock<std::mutex>& lock) {
  if (!redirect_.empty()) return Reply::redirect(redirect_, 307);
  const auto body = json::parse_json(request.body);
  if (!body || !body->is<Object>()) return Reply::json(R"({"error":"expected a JSON object"})", 400);
  const std::string content_id = text_of(*body, "koboContentId");
  const std::string title = text_of(*body, "title");
  if (gathered_ < gather_) {
    // With gather_ at 2 the first creation sleeps here, giving up the mutex; the second brings the
    // count to 2, wakes it and passes straight through. Later creations skip the block.
    if (++gathered_ == gather_) released_.notify_all();
    // A guard for a fault of the test, not a timing: the others come at once.
    released_.wait_for(lock, std::chrono::seconds(30), [this] { return gathered_ >= gather_ || release_; });
  }
  switch (creations_) {
    case Creations::Refused: return Reply::json(R"({"ok":false,"error":"not now"})");
    // This case and the next need at least one book, since front() of an empty vector is
    // undefined. Here the sent content id is not stored.
    case Creations::AnsweredWithFirst: return json_reply(Object{{"ok", true}, {"book", book_value(books_.front(), books_.front().title)}});
    case Creations::AllIntoFirst:
      books_.front().content_ids.push_back(content_id);
      return json_reply(Object{{"ok", true}, {"book", book_value(books_.front(), title)}});
    case Creations::MergesListing:
    case Creations::MergesWithoutListing: {
      const std::string digits = isbn_digits(text_of(*body, "isbn"));
      for (Book& book : books_) {
        // Equal ISBNs or equal titles, ignoring ASCII case, make the same book, and the first
        // match wins. Without a match the code goes on to make a new one.
        const bool same = (digits.size() >= 10 && isbn_digits(book.isbn) == digits) || lower(book.title) == lower(title);
        if (!same) continue;
        if (creations_ == Creations::MergesListing) book.content_ids.push_back(content_id);
        return json_reply(Object{{"ok", true}, {"book", book_value(book, book.title)}});
      }
      break;
    }
    case Creations::Made:
    case Creations::MadeTwiceAtOnce: break;
  }
  books_.push_back({"lb_" + std::to_string(next_id_++), title, text_of(*body, "author"), text_of(*body, "isbn"),
                    {content_id}});
  // A copy, not a reference: the twin's push_back may move the vector's elements, and other
  // requests may change the list during the wait below.
  const Book made = books_.back();
  if (creations_ == Creations::MadeTwiceAtOnce) {
    // If next_id_ was 5, the book is lb_5 and its twin lb_6 with content id uuid-twin-7, so the
    // sent content id is listed by the first alone.
    books_.push_back({"lb_" + std::to_string(next_id_++), made.title, made.author, made.isbn,
                      {"uuid-twin-" + std::to_string(next_id_)}});
  }
  // The book is already stored when its answer is held, so other requests find it meanwhile.
  // Refused, redirected and merged creations return earlier and do not count down.
  if (hold_countdown_ > 0 && --hold_countdown_ == 0) released_.wait(lock, [this] { return release_; });
  return json_reply(Object{{"ok", true}, {"book", book_value(made, made.title)}});
}

Reply LibraryServer::link(const RecordedRequest& request) {
  const auto body = json::parse_json(request.body);
  // An unreadable body leaves both ids empty, which normally ends in the 404 below.
  const std::string content_id = body ? text_of(*body, "koboContentId") : "";
  const std::string id = body ? text_of(*body, "lumbraBookId") : "";
  if (refuse_links_) return Reply::json(R"({"ok":false,"error":"not now"})");
  for (Book& book : books_) {
    if (book.id != id) continue;
    book.content_ids.push_back(content_id);
    return json_reply(Object{{"ok", true}, {"book", book_value(book, book.title)}});
  }
  return Reply::json(R"({"error":"no library book with that id"})", 404);
}

}  // namespace lumbra::testing
