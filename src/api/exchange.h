#pragma once
// The request and answer procedure shared by every exchange with the server:
// endpoint URL, bearer header, JSON body, status check, JSON decoding, and the
// exact wording of every failure on that road.

#include <string>
#include <string_view>

#include "api/exchange_messages.h"
#include "api/tool_http_client.h"
#include "common/result.h"
#include "config/config.h"
#include "json/json_value.h"
#include "json/text_document.h"

namespace lumbra {

/// `config.server_url` without its trailing "/" characters, followed by `path`.
std::string endpoint_url(const Config& config, std::string_view path);

/// Sends one request and returns the body text of a 2xx answer (decoded as
/// UTF-8 with U+FFFD for invalid sequences), or the complete message for a
/// transport failure, a body failure or a non-success status.
/// `body` is sent as compact JSON when not null. The body text, returned or
/// quoted, has the configured secrets masked (mask_secrets of secrets.h); a
/// URL in a message has its password masked.
Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       const json::Value* body,
                                       const ExchangeTemplates& templates);

/// The same with a body already written as compact JSON text, sent as it is.
Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       std::string json_body, const ExchangeTemplates& templates);

/// The same with a body made while it is sent. When the stream stops the
/// request, the failure is the stream's own message, unchanged.
Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       BodyStream& json_body, const ExchangeTemplates& templates);

/// fetch_success_body, then the body checked as one JSON document and held as
/// its text, to be printed as received without being built; a body that is
/// not JSON gives the decode template filled with the reader's description
/// and the whole body.
Result<json::TextDocument> exchange_document(const HttpClient& client, const Config& config,
                                             HttpMethod method, std::string_view path,
                                             const json::Value* body,
                                             const ExchangeTemplates& templates);

/// The same answer as a generic JSON value.
Result<json::Value> perform_exchange(const HttpClient& client, const Config& config,
                                     HttpMethod method, std::string_view path,
                                     const json::Value* body, const ExchangeTemplates& templates);

}  // namespace lumbra
