#pragma once
// The book-level exchanges with the service: searching the library (and
// optionally ISBNdb), creating a library book from an e-reader book, and
// linking an e-reader book to a library book. Answers are returned as received,
// as generic JSON values of any shape.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/tool_http_client.h"
#include "common/result.h"
#include "config/config.h"
#include "json/json_value.h"
#include "json/text_document.h"

namespace lumbra {

/// What a created book is made of; texts are sent exactly as given.
struct CreateBookRequest {
  std::string kobo_content_id;
  std::string title;
  std::string author;  ///< empty when none was given
  std::optional<std::string> isbn;
  std::optional<std::int64_t> total_pages;
  std::optional<std::string> cover_url;
};

/// Every byte of `query` other than A-Z a-z 0-9 - . _ ~ as "%XX" (upper-case hex).
std::string encode_query_value(std::string_view query);

/// "/koboSearchBook?q={encoded query}&includeExternal={1|0}".
std::string search_book_path(std::string_view query, bool include_external);

/// {"author","coverUrl","isbn","koboContentId","title","totalPages"}, an absent
/// optional as null.
json::Value create_book_body(const CreateBookRequest& book);

/// {"koboContentId","lumbraBookId"}.
json::Value link_book_body(std::string_view kobo_content_id, std::string_view lumbra_book_id);

/// GET search. Failures: "GET {url} failed: …", "read body failed: …",
/// "koboSearchBook returned {status}: {body}",
/// "decode search response failed: {why}; body={body}".
Result<json::Value> search_book(const HttpClient& client, const Config& config,
                                std::string_view query, bool include_external);

/// POST "/koboCreateBook". Failures: "POST {url} failed: …", "read body failed: …",
/// "koboCreateBook returned {status}: {body}",
/// "decode create response failed: {why}; body={body}".
Result<json::Value> create_book(const HttpClient& client, const Config& config,
                                const CreateBookRequest& book);

/// POST "/koboLinkBook". Failures: "POST {url} failed: …", "read body failed: …",
/// "koboLinkBook returned {status}: {body}",
/// "decode link response failed: {why}; body={body}".
Result<json::Value> link_book(const HttpClient& client, const Config& config,
                              std::string_view kobo_content_id, std::string_view lumbra_book_id);

/// The three exchanges as the commands use them: the same requests and
/// failures, the answer checked and held as its text (see TextDocument), to
/// be printed as received.
Result<json::TextDocument> search_book_answer(const HttpClient& client, const Config& config,
                                              std::string_view query, bool include_external);
Result<json::TextDocument> create_book_answer(const HttpClient& client, const Config& config,
                                              const CreateBookRequest& book);
Result<json::TextDocument> link_book_answer(const HttpClient& client, const Config& config,
                                            std::string_view kobo_content_id,
                                            std::string_view lumbra_book_id);

}  // namespace lumbra
