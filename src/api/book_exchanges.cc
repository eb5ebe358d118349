/*
 * Turns the search, create and link calls into one exchange each: a path, with a JSON body for the
 * two POSTs, goes to exchange_document together with that call's message templates. The functions
 * ending in _answer return the resulting text document. The others call them and parse the text
 * into a generic value, so both forms send the same request and report the same failures.
 */
#include "api/book_exchanges.h"

#include "api/exchange.h"
#include "json/parse_json.h"

namespace lumbra {
namespace {

constexpr const ExchangeTemplates& kSearchTemplates = kSearchMessages;
constexpr const ExchangeTemplates& kCreateTemplates = kCreateMessages;
constexpr const ExchangeTemplates& kLinkTemplates = kLinkMessages;

// The unreserved characters of RFC 3986. Explicit ranges keep the result independent of the
// locale, and bytes above 0x7F fall outside them.
bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// An absent text becomes JSON null, so its key stays in the body.
json::Value optional_text(const std::optional<std::string>& text) {
  return text ? json::Value(*text) : json::Value(nullptr);
}

}  // namespace

std::string encode_query_value(std::string_view query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // A byte grows to three characters at most, so the string never reallocates.
  out.reserve(query.size() * 3);
  for (const char byte : query) {
    // char may be signed; without the cast a byte such as 0xC3 could be negative and index outside
    // kHex.
    const auto c = static_cast<unsigned char>(byte);
    if (is_unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      // Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9". A space becomes "%20", not
      // "+".
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

// The query "a b" without external results gives "/koboSearchBook?q=a%20b&includeExternal=0".
std::string search_book_path(std::string_view query, bool include_external) {
  return "/koboSearchBook?q=" + encode_query_value(query) + "&includeExternal=" +
         (include_external ? "1" : "0");
}

json::Value create_book_body(const CreateBookRequest& book) {
  json::Object body;
  body.emplace("author", book.author);
  body.emplace("coverUrl", optional_text(book.cover_url));
  body.emplace("isbn", optional_text(book.isbn));
  body.emplace("koboContentId", book.kobo_content_id);
  body.emplace("title", book.title);
  body.emplace("totalPages",
               book.total_pages ? json::Value(*book.total_pages) : json::Value(nullptr));
  return body;
}

json::Value link_book_body(std::string_view kobo_content_id, std::string_view lumbra_book_id) {
  json::Object body;
  body.emplace("koboContentId", std::string(kobo_content_id));
  body.emplace("lumbraBookId", std::string(lumbra_book_id));
  return body;
}

Result<json::TextDocument> search_book_answer(const HttpClient& client, const Config& config,
                                              std::string_view query, bool include_external) {
  return exchange_document(client, config, HttpMethod::Get, search_book_path(query, include_external),
                           nullptr, kSearchTemplates);
}

Result<json::TextDocument> create_book_answer(const HttpClient& client, const Config& config,
                                              const CreateBookRequest& book) {
  // A named local, because exchange_document takes the body by pointer; it lives until the call
  // returns.
  const json::Value body = create_book_body(book);
  return exchange_document(client, config, HttpMethod::Post, "/koboCreateBook", &body,
                           kCreateTemplates);
}

Result<json::TextDocument> link_book_answer(const HttpClient& client, const Config& config,
                                            std::string_view kobo_content_id,
                                            std::string_view lumbra_book_id) {
  const json::Value body = link_book_body(kobo_content_id, lumbra_book_id);
  return exchange_document(client, config, HttpMethod::Post, "/koboLinkBook", &body,
                           kLinkTemplates);
}

namespace {

// A checked answer read again as a generic value, which cannot fail.
Result<json::Value> as_value(Result<json::TextDocument> answer) {
  if (!answer) return fail(std::move(answer.error()));
  return json::parse_json(answer->text()).value();
}

}  // namespace

Result<json::Value> search_book(const HttpClient& client, const Config& config,
                                std::string_view query, bool include_external) {
  return as_value(search_book_answer(client, config, query, include_external));
}

Result<json::Value> create_book(const HttpClient& client, const Config& config,
                                const CreateBookRequest& book) {
  return as_value(create_book_answer(client, config, book));
}

Result<json::Value> link_book(const HttpClient& client, const Config& config,
                              std::string_view kobo_content_id, std::string_view lumbra_book_id) {
  return as_value(link_book_answer(client, config, kobo_content_id, lumbra_book_id));
}

}  // namespace lumbra
