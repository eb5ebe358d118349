#include "api/exchange.h"

#include <optional>
#include <utility>

#include "http/http_status.h"
#include "api/secrets.h"
#include "http/url_check.h"
#include "common/fill.h"
#include "facts/recording.h"
#include "json/parse_json.h"
#include "json/text_document.h"
#include "json/json_writer.h"
#include "utf8/utf8.h"

namespace lumbra {

std::string endpoint_url(const Config& config, std::string_view path) {
  std::string_view base = config.server_url;
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string url(base);
  url += path;
  return url;
}

namespace {

// The exchange's name as its messages give it: "koboSyncBatch", ...
std::string_view exchange_name(const ExchangeTemplates& templates) {
  // Relies on the status template starting with the name and a space: "koboLinkBook returned {}:
  // {}" gives "koboLinkBook". Without a space the whole template would be the name.
  return templates.status.substr(0, templates.status.find(' '));
}

facts::Transport transport_of(HttpFailure::Cause cause) {
  using C = HttpFailure::Cause;
  using T = facts::Transport;
  switch (cause) {
    case C::NameNotResolved: return T::NameNotResolved;
    case C::ConnectionRefused: return T::ConnectionRefused;
    case C::TimedOut: return T::TimedOut;
    case C::Tls: return T::Tls;
    case C::Redirect: return T::Redirect;
    case C::Cut: return T::Cut;
    case C::TooLarge: return T::TooLarge;
    // A bad request has no transport value of its own; record_failure tells it apart through the
    // outcome instead.
    case C::BadRequest:
    case C::Other: break;
  }
  return T::Other;
}

// Retry-After given as a number of seconds; nothing for another text (an
// HTTP date is not worth a clock the e-reader may not have set).
std::optional<std::int64_t> retry_after_seconds(std::string_view value) {
  // Without this check an empty header would pass the loop and be reported as zero seconds.
  if (value.empty()) return std::nullopt;
  std::int64_t seconds = 0;
  for (const char c : value) {
    // The bound is tested before the multiplication, so the largest result is 10,000,000,009, well
    // within 64 bits. Signs, spaces and fractions are refused as well as letters.
    if (c < '0' || c > '9' || seconds > 1'000'000'000) return std::nullopt;
    seconds = seconds * 10 + (c - '0');
  }
  return seconds;
}

void record_failure(const ExchangeTemplates& templates, const HttpFailure& failure) {
  facts::ToolFacts* facts = facts::recording();
  // A body that could not be made is no fault of the server: its maker
  // records what it was.
  if (facts == nullptr || failure.stage == HttpFailure::Stage::Source) return;
  facts::record_outcome(failure.cause == HttpFailure::Cause::BadRequest ? facts::Outcome::BadServerUrl
                        : failure.stage == HttpFailure::Stage::Build   ? facts::Outcome::Failed
                                                                       : facts::Outcome::NotReachable);
  facts::ServerFacts server;
  server.exchange = std::string(exchange_name(templates));
  server.transport = transport_of(failure.cause);
  facts->server = std::move(server);
}

void record_answer(const ExchangeTemplates& templates, const HttpRequest& request, const HttpResponse& response,
                   const Config& config) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  facts::ServerFacts server;
  server.exchange = std::string(exchange_name(templates));
  server.status = response.status;
  server.status_text = status_line(response.status);
  server.retry_after_seconds = retry_after_seconds(response.retry_after);
  if (const auto asked = parse_absolute_url(request.url); asked && asked->host != response.host) {
    // The host is the redirect's: text of the server, masked like the rest.
    server.answered_by = mask_secrets(response.host, config);
  }
  if (response.status < 200 || response.status > 299) facts::record_outcome(facts::Outcome::Status);
  facts->server = std::move(server);
}

// The server's bytes as text: valid UTF-8, the usual case, taken as it is
// rather than copied; anything else decoded with U+FFFD for each invalid
// sequence, the bytes given up as soon as the text is made.
std::string server_text(std::string bytes) {
  if (utf8::is_valid(bytes)) return bytes;
  return utf8::decode_lossy(bytes);
}

Result<std::string> fetch(const HttpClient& client, const Config& config, HttpMethod method,
                          std::string_view path, std::optional<std::string> json_body,
                          const ExchangeTemplates& templates, BodyStream* json_stream = nullptr) {
  HttpRequest request;
  request.method = method;
  request.url = endpoint_url(config, path);
  request.headers.emplace_back("Authorization", "Bearer " + config.authorization);
  if (json_body || json_stream != nullptr) {
    request.body = std::move(json_body);
    request.body_stream = json_stream;
    request.headers.emplace_back("Content-Type", "application/json");
  }

  auto response = client.send(request);
  if (!response) {
    HttpFailure& failure = response.error();
    // It may name where a redirect of the server led, which is the server's
    // text and may carry the token.
    failure.description = mask_secrets(std::move(failure.description), config);
    record_failure(templates, failure);
    if (failure.stage == HttpFailure::Stage::Source) return fail(std::move(failure.description));
    if (failure.stage == HttpFailure::Stage::Build) {
      return fail("build http client failed: " + failure.description);
    }
    if (failure.stage == HttpFailure::Stage::Body) {
      return fail(fill(templates.read_failure, {failure.description}));
    }
    const std::string_view transport =
        method == HttpMethod::Get ? "GET {} failed: {}" : "POST {} failed: {}";
    return fail(fill(transport, {url_for_message(request.url), failure.description}));
  }

  record_answer(templates, request, *response, config);
  // Every text of the server passes here; an echo of a secret ends here too.
  std::string text = mask_secrets(server_text(std::move(response->body)), config);
  if (response->status < 200 || response->status > 299) {
    // An error page may be tens of megabytes: the message is made around it
    // in its own storage rather than copied.
    return fail(fill_around(templates.status, {status_line(response->status)}, std::move(text)));
  }
  return text;
}

}  // namespace

Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       const json::Value* body,
                                       const ExchangeTemplates& templates) {
  std::optional<std::string> json_body;
  // A null pointer leaves json_body empty, which sends no body at all, unlike a JSON null value,
  // which is sent as the text null.
  if (body != nullptr) json_body = json::to_text(*body, json::Style::Compact);
  return fetch(client, config, method, path, std::move(json_body), templates);
}

Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       std::string json_body, const ExchangeTemplates& templates) {
  // The string always becomes a present optional, so even an empty text is sent as a body with its
  // Content-Type.
  return fetch(client, config, method, path, std::move(json_body), templates);
}

Result<std::string> fetch_success_body(const HttpClient& client, const Config& config,
                                       HttpMethod method, std::string_view path,
                                       BodyStream& json_body, const ExchangeTemplates& templates) {
  return fetch(client, config, method, path, std::nullopt, templates, &json_body);
}

Result<json::TextDocument> exchange_document(const HttpClient& client, const Config& config,
                                             HttpMethod method, std::string_view path,
                                             const json::Value* body,
                                             const ExchangeTemplates& templates) {
  // The text arrives already masked, so the document, and a decode message quoting the body, hold
  // markers in place of the secrets.
  auto text = fetch_success_body(client, config, method, path, body, templates);
  if (!text) return fail(std::move(text.error()));
  auto document = json::TextDocument::read(std::move(*text));
  if (!document) {
    // Reached only after a 2xx answer; transport and status failures have recorded their own
    // outcome in fetch.
    facts::record_outcome(facts::Outcome::NotUnderstood);
    return fail(fill_around(templates.decode, {document.error()}, std::move(*text)));
  }
  return document;
}

Result<json::Value> perform_exchange(const HttpClient& client, const Config& config,
                                     HttpMethod method, std::string_view path,
                                     const json::Value* body, const ExchangeTemplates& templates) {
  auto document = exchange_document(client, config, method, path, body, templates);
  if (!document) return fail(std::move(document.error()));
  // Checked already: reading it again cannot fail.
  return json::parse_json(document->text()).value();
}

}  // namespace lumbra
