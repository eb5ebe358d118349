// A local stand-in for the Lumbra server, for trying lumbra-kobo without an
// account. It answers the four endpoints the tool uses with plausible JSON,
// keeps a tiny in-memory library, and prints one line per request it serves.
//
//   lumbra-standin [--port N] [--port-file PATH] [--token TOKEN] [--batch-file PATH]
//
// --help prints the usage and exits; an unknown option, a missing value or
// a port that is no number of 0 to 65535 prints it on standard error and
// exits with status 2, without serving.
//
// With --token, requests must carry "Authorization: Bearer TOKEN"; without it
// any bearer token is accepted. With --batch-file, the body of the last sync
// batch it answered is kept in PATH as received, for tests that check what
// was sent with a JSON reader rather than from the printed lines. It listens
// on 127.0.0.1 only.

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace {

using lumbra::json::Array;
using lumbra::json::Object;
using lumbra::json::Value;

// One title of the library. Several e-reader content ids can lead to the same book, so they are a
// list: /koboCreateBook starts it with a single entry and /koboLinkBook appends to it.
struct LibraryBook {
  std::string id;
  std::string title;
  std::string author;
  std::string isbn;
  std::vector<std::string> kobo_content_ids;
};

// The state the request handlers share. httplib runs handlers on several threads, so each handler
// takes the mutex before it touches the books or the counters.
struct Library {
  std::mutex mutex;
  // The first book starts with a content id, so a sync batch naming that id is reported as
  // updated; the other two have none until /koboLinkBook adds one.
  std::vector<LibraryBook> books = {
      {"lb_1001", "Dune", "Frank Herbert", "9780441172719",
       {"file:///mnt/onboard/Frank Herbert/Dune.kepub.epub"}},
      {"lb_1002", "The Left Hand of Darkness", "Ursula K. Le Guin", "9780441478125", {}},
      {"lb_1003", "Emma", "Jane Austen", "9780141439587", {}},
  };
  // Created books get lb_2000, lb_2001 and so on, above the ids of the books listed here, so ids
  // stay unique.
  int next_id = 2000;
  // Advanced only for a batch that parsed, so a body answered with 400 uses up no number.
  int next_log = 1;
};

// Folds ASCII letters only. Bytes of other UTF-8 characters pass unchanged, so a search for "é"
// does not find "É".
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The JSON form shared by the search, create and link answers. koboContentIds is present even for
// a book without links, as an empty array.
Value book_value(const LibraryBook& book) {
  Array ids;
  for (const auto& id : book.kobo_content_ids) ids.emplace_back(id);
  return Object{{"id", book.id},
                {"title", book.title},
                {"author", book.author},
                {"isbn", book.isbn},
                {"koboContentIds", std::move(ids)}};
}

void reply(httplib::Response& res, int status, const Value& body) {
  res.status = status;
  res.set_content(lumbra::json::to_text(body, lumbra::json::Style::Compact), "application/json");
}

// Gives an empty string when the value is no object, or the member is absent or not a string.
// Handlers can thus read any parsed JSON without checking its shape first, but cannot tell a
// missing member from an empty one.
std::string text_member(const Value& object, const std::string& name) {
  if (!object.is<Object>()) return {};
  const Value* found = object.as<Object>().find(name);
  if (found == nullptr || !found->is<std::string>()) return {};
  return found->as<std::string>();
}

std::size_t array_size(const Value& object, const std::string& name) {
  if (!object.is<Object>()) return 0;
  const Value* found = object.as<Object>().find(name);
  return found != nullptr && found->is<Array>() ? found->as<Array>().size() : 0;
}

// std::endl flushes after each line, so a program reading the output through a pipe sees a request
// as soon as it is logged.
void log_line(const std::string& line) {
  std::cout << line << std::endl;
}

constexpr const char* kUsage =
    "usage: lumbra-standin [--port N] [--port-file PATH] [--token TOKEN] [--batch-file PATH]\n"
    "\n"
    "A local stand-in for the Lumbra server, for trying lumbra-kobo without an account. It\n"
    "listens on 127.0.0.1 only, answers the four endpoints lumbra-kobo uses (koboSearchBook,\n"
    "koboSyncBatch, koboCreateBook, koboLinkBook) with plausible JSON from a tiny library kept\n"
    "in memory, and prints one line per request it serves on standard output.\n"
    "\n"
    "options:\n"
    "  --port N           listen on port N, 0 to 65535 (default 0: any free port)\n"
    "  --port-file PATH   write the port it listens on, and a line feed, to PATH\n"
    "  --token TOKEN      accept only \"Authorization: Bearer TOKEN\" (default: any bearer token)\n"
    "  --batch-file PATH  keep the body of the last sync batch answered in PATH, as received\n"
    "  -h, --help         print this help and exit\n"
    "\n"
    "It reads no environment variables and serves until it is stopped.\n";

// An empty string means the option was not given, so an empty --token value also accepts any
// bearer token.
struct Options {
  int port = 0;
  std::string port_file;
  std::string token;
  std::string batch_file;
  bool help = false;
};

// The options of the command line, or why they are not: an unknown option, a
// missing value, a port that is no number of 0 to 65535.
std::variant<Options, std::string> parse_options(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Parsing goes on after --help, so a later bad option still wins: "--help --bogus" gives the
    // error, not the help.
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    // Null for --port as well as for an unknown option; the next check tells the two apart.
    std::string* value = option == "--port-file"    ? &options.port_file
                         : option == "--token"      ? &options.token
                         : option == "--batch-file" ? &options.batch_file
                                                    : nullptr;
    if (value == nullptr && option != "--port") return "unknown option '" + option + "'";
    if (i + 1 == args.size()) return "option '" + option + "' needs a value";
    // The next argument is taken whatever it looks like: in "--token --help" the token is
    // "--help".
    const std::string& given = args[++i];
    if (value != nullptr) {
      *value = given;
      continue;
    }
    int port = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), port);
    // The whole text must be the number. "80x" stops before its end, an empty text or "+80" does
    // not parse, "99999999999" overflows int, and "-1" parses but fails the range check.
    if (error != std::errc() || end != given.data() + given.size() || port < 0 || port > 65535) {
      return "invalid port '" + given + "'";
    }
    options.port = port;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::cerr << "lumbra-standin: " << *problem << "\n" << kUsage;
    return 2;
  }
  // The handlers below capture these values and the library by reference. They stay valid because
  // main does not leave this scope while the server is listening.
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  const int port = options.port;
  const std::string& port_file = options.port_file;
  const std::string& token = options.token;
  const std::string& batch_file = options.batch_file;

  Library library;
  httplib::Server server;

  // Runs before routing, so a request without a valid token gets 401 even for a path no handler
  // serves. Handled ends the request here; Unhandled passes it on to the routes.
  server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    const std::string auth = req.get_header_value("Authorization");
    // "Bearer " is 7 characters long, so the size check demands at least one character of token.
    const bool bearer = auth.rfind("Bearer ", 0) == 0 && auth.size() > 7;
    if (!bearer || (!token.empty() && auth != "Bearer " + token)) {
      log_line(req.method + " " + req.path + " -> 401 (missing or wrong token)");
      reply(res, 401, Object{{"error", "invalid or missing sync token"}});
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Get("/koboSearchBook", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string query = req.get_param_value("q");
    const bool external = req.get_param_value("includeExternal") == "1";
    Array results;
    // This query gets a 200 with no results and leaves the library alone, though the token check
    // has already applied to it.
    if (query != "__ping__") {
      std::lock_guard lock(library.mutex);
      const std::string needle = lower(query);
      for (const auto& book : library.books) {
        // The needle must occur as one piece in "title author isbn": "dune frank" finds Dune,
        // "herbert dune" does not. An empty query matches every book.
        if (lower(book.title + " " + book.author + " " + book.isbn).find(needle) != std::string::npos) {
          results.push_back(book_value(book));
        }
      }
    }
    log_line("GET /koboSearchBook q=\"" + query + "\" includeExternal=" + (external ? "1" : "0") +
             " -> " + std::to_string(results.size()) + " result(s)");
    reply(res, 200, Object{{"query", query}, {"results", std::move(results)}, {"external", Array{}}});
  });

  server.Post("/koboSyncBatch", [&](const httplib::Request& req, httplib::Response& res) {
    auto batch = lumbra::json::parse_json(req.body);
    if (!batch) {
      log_line("POST /koboSyncBatch -> 400 (" + batch.error() + ")");
      reply(res, 400, Object{{"error", "body is not JSON: " + batch.error()}});
      return;
    }
    Array per_book;
    Array unlinked;
    // Held to the end of the handler: it keeps two batches from writing the file at once, and
    // keeps the pointers into library.books valid.
    std::lock_guard lock(library.mutex);
    // Written only once the body has parsed, so a rejected batch leaves the previous one in place.
    // The temporary stream closes the file before the answer is prepared.
    if (!batch_file.empty()) std::ofstream(batch_file, std::ios::binary | std::ios::trunc) << req.body;
    const Value* books_sent = batch->is<Object>() ? batch->as<Object>().find("books") : nullptr;
    if (books_sent != nullptr && books_sent->is<Array>()) {
      for (const Value& entry : books_sent->as<Array>()) {
        const std::string content_id = text_member(entry, "koboContentId");
        // The loops do not stop at a match, so when two books carry the same content id the later
        // one in the list is reported.
        const LibraryBook* linked = nullptr;
        for (const auto& book : library.books) {
          for (const auto& id : book.kobo_content_ids) {
            if (id == content_id) linked = &book;
          }
        }
        if (linked) {
          per_book.emplace_back(Object{{"koboContentId", content_id},
                                    {"lumbraBookId", linked->id},
                                    {"status", "updated"}});
        } else {
          unlinked.emplace_back(Object{{"koboContentId", content_id},
                                    {"title", text_member(entry, "title")},
                                    {"author", text_member(entry, "author")}});
        }
      }
    }
    const std::size_t books = array_size(*batch, "books");
    const std::size_t bookmarks = array_size(*batch, "bookmarks");
    const std::string log_id = "log_" + std::to_string(library.next_log++);
    log_line("POST /koboSyncBatch: " + std::to_string(books) + " book(s), " +
             std::to_string(bookmarks) + " bookmark(s), " + std::to_string(req.body.size()) +
             " bytes -> 200 " + log_id);
    // Each entry of "books" landed in exactly one of the two lists, so the subtraction cannot
    // wrap: 3 sent with 1 unlinked gives 2 applied. The braces are evaluated left to right, so
    // unlinked.size() is read before the list is moved; keep "applied" ahead of "unlinked".
    // Bookmarks are only counted, never stored.
    reply(res, 200,
          Object{{"ok", true},
                 {"logId", log_id},
                 {"applied", Object{{"books", std::uint64_t{books - unlinked.size()}},
                                    {"bookmarks", std::uint64_t{bookmarks}}}},
                 {"unlinked", std::move(unlinked)},
                 {"perBook", std::move(per_book)}});
  });

  server.Post("/koboCreateBook", [&](const httplib::Request& req, httplib::Response& res) {
    auto body = lumbra::json::parse_json(req.body);
    if (!body || !body->is<Object>()) {
      reply(res, 400, Object{{"error", "expected a JSON object"}});
      return;
    }
    std::lock_guard lock(library.mutex);
    // Members that are missing become empty strings rather than an error. The content id list has
    // one entry even then, which the front() call below relies on.
    LibraryBook book{"lb_" + std::to_string(library.next_id++), text_member(*body, "title"),
                     text_member(*body, "author"), text_member(*body, "isbn"),
                     {text_member(*body, "koboContentId")}};
    library.books.push_back(book);
    log_line("POST /koboCreateBook \"" + book.title + "\" isbn=\"" + book.isbn + "\" koboContentId=\"" +
             book.kobo_content_ids.front() + "\" -> 200 " + book.id);
    reply(res, 200, Object{{"ok", true}, {"book", book_value(book)}});
  });

  server.Post("/koboLinkBook", [&](const httplib::Request& req, httplib::Response& res) {
    auto body = lumbra::json::parse_json(req.body);
    // A body that does not parse leaves both ids empty. No book has an empty id, so such a request
    // ends in the 404 below.
    const std::string content_id = body ? text_member(*body, "koboContentId") : "";
    const std::string book_id = body ? text_member(*body, "lumbraBookId") : "";
    std::lock_guard lock(library.mutex);
    for (auto& book : library.books) {
      if (book.id == book_id) {
        book.kobo_content_ids.push_back(content_id);
        log_line("POST /koboLinkBook " + content_id + " -> " + book_id);
        reply(res, 200, Object{{"ok", true}, {"book", book_value(book)}});
        return;
      }
    }
    log_line("POST /koboLinkBook " + content_id + " -> 404 (no book " + book_id + ")");
    reply(res, 404, Object{{"error", "no library book with id " + book_id}});
  });

  // With port 0 the system picks a port and the call returns it, or a negative number on failure,
  // which the check on bound catches. A given port is bound in the next condition instead.
  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : port;
  if (port != 0 && !server.bind_to_port("127.0.0.1", port)) {
    std::cerr << "lumbra-standin: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  if (bound <= 0) {
    std::cerr << "lumbra-standin: cannot listen on 127.0.0.1\n";
    return 1;
  }
  // Written after binding, since only then is the number behind port 0 known and the port held.
  if (!port_file.empty()) std::ofstream(port_file) << bound << "\n";
  log_line("lumbra-standin listening on http://127.0.0.1:" + std::to_string(bound));
  // Blocks while serving; the exit status is 1 if listening ends in failure.
  return server.listen_after_bind() ? 0 : 1;
}
