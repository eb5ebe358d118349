#pragma once
// The HTTP transport: one libcurl handle with fixed settings (gzip, HTTP/1.1,
// built-in trust anchors, redirects, proxies from the environment, TCP
// keep-alive, a bounded answer body), reused for every request so that its
// connection stays pooled. Knows nothing of the server's protocol: no base
// URL, no token. This module is the only user of libcurl.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "http/body_stream.h"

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
  /// Instead of `body`: a body made while it is sent (POST), read from its
  /// first byte for every request that carries it. Not owned.
  BodyStream* body_stream = nullptr;
};

/// The final answer after redirects: its status and its whole body, already
/// gzip-decoded when it arrived compressed (at most kMaxBodyBytes of
/// body_reader.h, decoded).
struct HttpResponse {
  int status = 0;
  std::string body;
  /// The answer's Retry-After value as sent (empty without one).
  std::string retry_after;
  /// The host that gave the answer (after redirects).
  std::string host;
};

/// Why a request failed, in the client's words:
/// - Send: "builder error", "builder error for url (URL)",
///   "error sending request for url (URL)", "error following redirect for url (URL)";
/// - Body: "request or response body error" (also for a body larger than the
///   bound), "error decoding response body" (also for a gzip body cut short);
/// - Build: "builder error", when the client could not be prepared for its
///   first request (libcurl out of memory);
/// - Source: the body stream's own failure() message, when it stopped the
///   request before its body was whole (the server got no complete request).
/// A password in a named URL is shown as "[password]".
struct HttpFailure {
  enum class Stage { Build, Send, Body, Source };
  /// What went wrong, for a reader who must act on it; the description
  /// stays the same for several of them.
  enum class Cause { Other, BadRequest, NameNotResolved, ConnectionRefused, TimedOut, Tls, Redirect, Cut, TooLarge };
  Stage stage = Stage::Send;
  std::string description;
  Cause cause = Cause::Other;
};

/// What a client is made with, besides the fixed settings.
struct HttpClientSettings {
  /// Sent as the User-Agent header of every request.
  std::string user_agent;
  /// PEM certificates trusted in addition to the built-in roots (tests only).
  std::string extra_root_pem;
};

class HttpClient {
 public:
  /// Checks that the libcurl in use offers what the client needs and keeps
  /// `settings`; the failure is "builder error". Cheap: libcurl's handle, its
  /// TLS settings and the root certificates are prepared only by the first
  /// send(), so a run that sends nothing never pays for them. Proxy variables
  /// of the environment are taken as they are at the first send().
  static std::expected<HttpClient, std::string> create(HttpClientSettings settings);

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
  explicit HttpClient(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

  std::shared_ptr<Impl> impl_;
};

}  // namespace lumbra
