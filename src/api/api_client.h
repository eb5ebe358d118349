#pragma once
// The run's HTTP client: one libcurl handle with the tool's fixed settings
// (user agent, gzip, HTTP/1.1, built-in trust anchors, redirects, proxies from
// the environment, TCP keep-alive, a bounded answer body), reused for every
// request so that its connection stays pooled. It holds neither the base URL
// nor the token.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/result.h"

namespace lumbra {

enum class HttpMethod { Get, Post };

/// One request. Header values are checked when the request is sent; none of
/// them ever appears in a failure description.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Sent as the request body when present (POST).
  std::optional<std::string> body;
};

/// The final answer after redirects: its status and its whole body, already
/// gzip-decoded when it arrived compressed (at most kMaxBodyBytes of
/// body_reader.h, decoded).
struct HttpResponse {
  int status = 0;
  std::string body;
};

/// Why a request failed, in the client's words:
/// - Send: "builder error", "builder error for url (URL)",
///   "error sending request for url (URL)", "error following redirect for url (URL)";
/// - Body: "request or response body error" (also for a body larger than the
///   bound), "error decoding response body" (also for a gzip body cut short).
/// A password in a named URL is shown as "[password]".
struct HttpFailure {
  enum class Stage { Send, Body };
  Stage stage = Stage::Send;
  std::string description;
};

/// Settings a test may add to the fixed ones; the tool itself uses none.
struct HttpClientOptions {
  /// PEM certificates trusted in addition to the built-in roots.
  std::string extra_root_pem;
};

class ApiClient {
 public:
  /// Sends `request` once, follows up to 10 redirects, and reads the whole
  /// body. Copies of a client share one handle; concurrent callers take turns.
  /// A redirect from https to plain http is refused. After a 301, 302 or 303
  /// a POST becomes a GET without body and Content-Type; Authorization goes
  /// only to the scheme, host and port of `request.url`.
  /// An exception raised while the answer arrives (std::bad_alloc) is thrown
  /// from here, after libcurl has returned.
  std::expected<HttpResponse, HttpFailure> send(const HttpRequest& request) const;

 private:
  struct Impl;
  friend Result<ApiClient> build_http_client(const HttpClientOptions& options);
  explicit ApiClient(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

  std::shared_ptr<Impl> impl_;
};

/// The client with the tool's fixed settings; reads no configuration. Proxy
/// variables of the environment are taken as they are at this call. Failure:
/// "build http client failed: {}". Expects curl_global_init to have run.
Result<ApiClient> build_http_client();

/// As above, with the additions of `options`.
Result<ApiClient> build_http_client(const HttpClientOptions& options);

}  // namespace lumbra
