#include "http/http_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <span>
#include <string_view>

#include "common/ascii.h"
#include "http/body_reader.h"
#include "http/http_runtime.h"
#include "http/root_certificates.h"
#include "http/socket_options.h"
#include "http/url_check.h"

namespace lumbra {
namespace {

constexpr int kMaxRedirects = 10;
constexpr long kIdleConnectionSeconds = 90;
// CURLOPT_PROTOCOLS_STR, the newest option the handle is given, came with 7.85.0.
constexpr unsigned kOldestLibcurl = 0x075500;

struct CurlEasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

struct CurlListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

template <typename T>
bool set_option(CURL* handle, CURLoption option, T value) {
  return curl_easy_setopt(handle, option, value) == CURLE_OK;
}

// What the callbacks learn about one request on the wire and its answer.
struct TransferState {
  int status = 0;
  bool head_complete = false;
  bool has_location = false;
  std::string content_encoding;    // the values of every Content-Encoding line, joined
  std::string retry_after;         // the Retry-After value
  std::size_t content_length = 0;  // as announced, when it was (a hint for the body's memory)
  std::optional<BodyReader> body;  // set up once the head is complete
  std::size_t discarded = 0;       // body bytes of a redirect, read and dropped
  BodyReader::Outcome body_failure = BodyReader::Outcome::Ok;
  // Thrown inside a callback; rethrown once libcurl has returned, since no
  // exception may unwind through libcurl's frames.
  std::exception_ptr exception;

  bool redirects() const { return status >= 300 && status < 400 && has_location; }
};

// The value of a header line whose name is `name` (given with its colon), or
// nothing for a line of another name.
std::optional<std::string_view> header_value(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || strncasecmp(line.data(), name.data(), name.size()) != 0) {
    return std::nullopt;
  }
  return trim_ascii_blanks(line.substr(name.size()));
}

size_t on_body(char* data, size_t size, size_t count, void* user) noexcept {
  auto* state = static_cast<TransferState*>(user);
  const std::size_t length = size * count;
  try {
    if (state->redirects()) {
      // A redirect's body is not the answer: it is read only to keep the
      // connection usable, and only so far.
      state->discarded += length;
      if (state->discarded <= kMaxBodyBytes) return length;
      state->body_failure = BodyReader::Outcome::TooLarge;
      return 0;
    }
    if (!state->body) state->body.emplace(BodyCoding::Identity);
    state->body_failure = state->body->add(std::string_view(data, length));
    return state->body_failure == BodyReader::Outcome::Ok ? length : 0;
  } catch (...) {
    state->exception = std::current_exception();
    return 0;
  }
}

size_t on_header(char* data, size_t size, size_t count, void* user) noexcept {
  auto* state = static_cast<TransferState*>(user);
  const std::size_t length = size * count;
  try {
    const std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
      // An interim answer such as "100 Continue" is followed by the real head.
      *state = TransferState{};
      const std::size_t space = line.find(' ');
      state->status = space == std::string_view::npos ? 0 : std::atoi(line.data() + space + 1);
    } else if (state->head_complete) {
      // A trailer after a chunked body: nothing in it concerns the tool.
    } else if (line == "\r\n" || line == "\n") {
      state->head_complete = state->status < 100 || state->status >= 200;
      if (state->head_complete) {
        state->body.emplace(body_coding(state->content_encoding));
        state->body->announce(state->content_length);
      }
    } else if (const auto location = header_value(line, "location:")) {
      state->has_location = state->has_location || !location->empty();
    } else if (const auto retry = header_value(line, "retry-after:")) {
      state->retry_after = std::string(retry->substr(0, 64));
    } else if (const auto announced = header_value(line, "content-length:")) {
      // Anything but one decimal number announces nothing.
      const std::optional<std::int64_t> value = decimal_value(*announced, 18);
      state->content_length = value ? static_cast<std::size_t>(*value) : 0;
    } else if (const auto coding = header_value(line, "content-encoding:")) {
      if (!state->content_encoding.empty()) state->content_encoding += ", ";
      state->content_encoding += *coding;
    }
    return length;
  } catch (...) {
    state->exception = std::current_exception();
    return 0;
  }
}

// The body of a request made while it is sent (BodyStream).
struct UploadState {
  BodyStream* stream = nullptr;
  bool failed = false;  // the stream stopped the request
  std::exception_ptr exception;
};

size_t on_read(char* buffer, size_t size, size_t count, void* user) noexcept {
  auto* upload = static_cast<UploadState*>(user);
  try {
    const std::ptrdiff_t given = upload->stream->read(std::span<char>(buffer, size * count));
    if (given >= 0) return static_cast<size_t>(given);
    upload->failed = true;
  } catch (...) {
    upload->exception = std::current_exception();
  }
  return CURL_READFUNC_ABORT;
}

// libcurl sends a body again from its start (a connection found closed when
// it was reused); nothing else is ever asked of the stream.
int on_seek(void* user, curl_off_t offset, int origin) noexcept {
  auto* upload = static_cast<UploadState*>(user);
  if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
  try {
    return upload->stream->rewind() ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
  } catch (...) {
    upload->exception = std::current_exception();
    return CURL_SEEKFUNC_FAIL;
  }
}

int on_socket(void*, curl_socket_t fd, curlsocktype purpose) noexcept {
  // A system that refuses the settings still gets its connection; the
  // keep-alive probes that libcurl set remain in force.
  try {
    if (purpose == CURLSOCKTYPE_IPCXN) apply_tcp_dead_peer_options(fd);
    return CURL_SOCKOPT_OK;
  } catch (...) {
    return CURL_SOCKOPT_ERROR;
  }
}

bool is_header_value_allowed(std::string_view value) {
  for (const char byte : value) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c < 32 && c != '\t') || c == 127) return false;
  }
  return true;
}

bool is_header_name_allowed(std::string_view name) {
  if (name.empty()) return false;
  for (const char byte : name) {
    const auto c = static_cast<unsigned char>(byte);
    const bool token = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) !=
                           std::string_view::npos;
    if (!token) return false;
  }
  return true;
}

bool is_header(const std::pair<std::string, std::string>& header, std::string_view name) {
  return header.first.size() == name.size() &&
         strncasecmp(header.first.data(), name.data(), name.size()) == 0;
}

using Cause = HttpFailure::Cause;

std::unexpected<HttpFailure> failure(HttpFailure::Stage stage, std::string description,
                                     Cause cause = Cause::BadRequest) {
  return std::unexpected(HttpFailure{stage, std::move(description), cause});
}

std::unexpected<HttpFailure> redirect_failure(std::string_view url) {
  return failure(HttpFailure::Stage::Send,
                 "error following redirect for url (" + url_for_message(url) + ")", Cause::Redirect);
}

// What libcurl's code says about a request that got no answer.
Cause cause_of(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Cause::NameNotResolved;
    case CURLE_COULDNT_CONNECT: return Cause::ConnectionRefused;
    case CURLE_OPERATION_TIMEDOUT: return Cause::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return Cause::Tls;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: return Cause::Cut;
    default: return Cause::Other;
  }
}

// Maps a failed transfer onto the client's failure descriptions. Only a
// failure after the final answer's head arrived concerns the body; a failure
// on the way to a redirect's target is one of sending.
HttpFailure describe_failure(const TransferState& state, CURLcode code, std::string_view url) {
  if (state.body_failure == BodyReader::Outcome::Undecodable) {
    return {HttpFailure::Stage::Body, "error decoding response body", Cause::Cut};
  }
  if (state.body_failure == BodyReader::Outcome::TooLarge) {
    return {HttpFailure::Stage::Body, "request or response body error", Cause::TooLarge};
  }
  if (state.head_complete && !state.redirects()) {
    return {HttpFailure::Stage::Body, "request or response body error",
            code == CURLE_OPERATION_TIMEDOUT ? Cause::TimedOut : Cause::Cut};
  }
  return {HttpFailure::Stage::Send, "error sending request for url (" + url_for_message(url) + ")", cause_of(code)};
}

// One request on the wire: the request as it stands after the redirects so far.
struct Hop {
  HttpMethod method = HttpMethod::Get;
  ParsedUrl url;
  HeaderList headers;
  // The request's own body, not a copy: a batch can be tens of megabytes.
  const std::string* body = nullptr;
  BodyStream* stream = nullptr;  // instead of `body`
  bool has_body() const { return body != nullptr || stream != nullptr; }
};

// The request that a redirect to `target` asks for, or why it is not made.
std::expected<Hop, HttpFailure> follow(Hop hop, long status, const std::string& target,
                                       const ParsedUrl& origin) {
  const std::optional<ParsedUrl> next = parse_absolute_url(target);
  if (!next) return redirect_failure(target);
  if (next->scheme != "http" && next->scheme != "https") return redirect_failure(next->text);
  // Leaving https for plain http would send the token and the body in clear.
  if (hop.url.scheme == "https" && next->scheme == "http") return redirect_failure(next->text);
  if ((status == 301 || status == 302 || status == 303) && hop.method == HttpMethod::Post) {
    // The request turns into a GET; what described its body goes with it.
    hop.method = HttpMethod::Get;
    hop.body = nullptr;
    hop.stream = nullptr;
    std::erase_if(hop.headers, [](const auto& header) { return is_header(header, "Content-Type"); });
  }
  if (next->scheme != origin.scheme || next->host != origin.host || next->port != origin.port) {
    // The token is for the configured server only; once dropped it stays dropped.
    std::erase_if(hop.headers,
                  [](const auto& header) { return is_header(header, "Authorization"); });
  }
  hop.url = *next;
  return hop;
}

std::string info_text(CURL* handle, CURLINFO what) {
  char* text = nullptr;
  if (curl_easy_getinfo(handle, what, &text) != CURLE_OK || text == nullptr) return {};
  return text;
}

std::string env_value(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// libcurl takes the proxy of plain-http URLs only from the lower-case
// variable; the upper-case one is honoured here, except in a CGI context
// where HTTP_PROXY may come from a request header.
std::string upper_case_http_proxy() {
  if (!env_value("http_proxy").empty() || std::getenv("REQUEST_METHOD") != nullptr) return {};
  return env_value("HTTP_PROXY");
}

// The libcurl linked in (shared on a desktop build) must know every option the
// handle is given and speak both schemes; its version record says so without
// starting it.
bool offers_what_the_client_needs() {
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  if (info == nullptr || info->version_num < kOldestLibcurl) return false;
  if ((info->features & CURL_VERSION_SSL) == 0) return false;
  bool http = false;
  bool https = false;
  for (const char* const* protocol = info->protocols; protocol != nullptr && *protocol != nullptr;
       ++protocol) {
    const std::string_view name(*protocol);
    http = http || name == "http";
    https = https || name == "https";
  }
  return http && https;
}

}  // namespace

struct HttpClient::Impl {
  HttpClientSettings settings;
  std::mutex mutex;        // one easy handle serves one transfer at a time
  CurlEasy handle;         // made by the first request (prepare)
  std::string http_proxy;  // applied to http:// requests; empty: libcurl's own lookup

  // Makes the handle with every fixed setting; false when libcurl refuses.
  bool prepare();

  // The outcome of one request on the wire, without following a redirect.
  struct Outcome {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string url;                     // the URL requested
    std::optional<std::string> redirect;  // the target, when the answer redirects
    TransferState state;
    UploadState upload;
  };
  std::optional<Outcome> perform(const Hop& hop);
};

std::optional<HttpClient::Impl::Outcome> HttpClient::Impl::perform(const Hop& hop) {
  CurlList headers;
  const auto add_header = [&headers](const std::string& line) {
    curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
    if (grown == nullptr) return false;
    headers.release();
    headers.reset(grown);
    return true;
  };
  bool built = add_header("Accept: */*");
  for (const auto& [name, value] : hop.headers) {
    // "Name;" is libcurl's form of a header whose value is empty.
    built = built && add_header(value.empty() ? name + ";" : name + ": " + value);
  }
  // A large body would otherwise wait for "100 Continue" first.
  if (hop.has_body()) built = built && add_header("Expect:");
  if (!built) return std::nullopt;

  CURL* raw = handle.get();
  Outcome outcome;
  const char* proxy =
      hop.url.scheme == "http" && !http_proxy.empty() ? http_proxy.c_str() : nullptr;
  bool ready = set_option(raw, CURLOPT_URL, hop.url.text.c_str()) &&
               set_option(raw, CURLOPT_HTTPHEADER, headers.get()) &&
               set_option(raw, CURLOPT_PROXY, proxy) &&
               set_option(raw, CURLOPT_WRITEDATA, static_cast<void*>(&outcome.state)) &&
               set_option(raw, CURLOPT_HEADERDATA, static_cast<void*>(&outcome.state));
  if (hop.method == HttpMethod::Post && hop.stream != nullptr) {
    // Every request that carries the body reads it from its first byte.
    outcome.upload.stream = hop.stream;
    if (!hop.stream->rewind()) {
      outcome.upload.failed = true;
      ready = false;
    }
    ready = ready && set_option(raw, CURLOPT_POST, 1L) &&
            set_option(raw, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr)) &&
            set_option(raw, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hop.stream->size())) &&
            set_option(raw, CURLOPT_READFUNCTION, &on_read) &&
            set_option(raw, CURLOPT_READDATA, static_cast<void*>(&outcome.upload)) &&
            set_option(raw, CURLOPT_SEEKFUNCTION, &on_seek) &&
            set_option(raw, CURLOPT_SEEKDATA, static_cast<void*>(&outcome.upload));
  } else if (hop.method == HttpMethod::Post) {
    const char* body = hop.body ? hop.body->c_str() : "";
    const std::size_t size = hop.body ? hop.body->size() : 0;
    ready = ready && set_option(raw, CURLOPT_POST, 1L) &&
            set_option(raw, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size)) &&
            set_option(raw, CURLOPT_POSTFIELDS, body);
  } else {
    ready = ready && set_option(raw, CURLOPT_HTTPGET, 1L);
  }

  outcome.code = ready ? curl_easy_perform(raw) : CURLE_FAILED_INIT;
  curl_easy_getinfo(raw, CURLINFO_RESPONSE_CODE, &outcome.status);
  outcome.url = info_text(raw, CURLINFO_EFFECTIVE_URL);
  // libcurl resolves the target even when it does not follow it itself.
  if (outcome.state.redirects()) {
    if (std::string target = info_text(raw, CURLINFO_REDIRECT_URL); !target.empty()) {
      outcome.redirect = std::move(target);
    }
  }

  // Nothing of this request may outlive it inside the reused handle.
  set_option(raw, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  set_option(raw, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
  set_option(raw, CURLOPT_WRITEDATA, static_cast<void*>(nullptr));
  set_option(raw, CURLOPT_HEADERDATA, static_cast<void*>(nullptr));
  set_option(raw, CURLOPT_READFUNCTION, static_cast<curl_read_callback>(nullptr));
  set_option(raw, CURLOPT_READDATA, static_cast<void*>(nullptr));
  set_option(raw, CURLOPT_SEEKFUNCTION, static_cast<curl_seek_callback>(nullptr));
  set_option(raw, CURLOPT_SEEKDATA, static_cast<void*>(nullptr));
  if (outcome.upload.failed) return outcome;
  if (!ready) return std::nullopt;
  return outcome;
}

std::expected<HttpResponse, HttpFailure> HttpClient::send(const HttpRequest& request) const {
  std::lock_guard lock(impl_->mutex);
  // libcurl is started before any of its functions runs, the URL parser included.
  if (!impl_->handle && !impl_->prepare()) return failure(HttpFailure::Stage::Build, "builder error", Cause::Other);
  // The checks run in the order a request is built: URL, headers, scheme.
  const std::optional<ParsedUrl> url = parse_absolute_url(request.url);
  if (!url) return failure(HttpFailure::Stage::Send, "builder error");
  for (const auto& [name, value] : request.headers) {
    if (!is_header_name_allowed(name) || !is_header_value_allowed(value)) {
      return failure(HttpFailure::Stage::Send, "builder error");
    }
  }
  if (url->scheme != "http" && url->scheme != "https") {
    return failure(HttpFailure::Stage::Send,
                   "builder error for url (" + url_for_message(url->text) + ")");
  }

  // Redirects are followed here rather than inside libcurl, which would keep
  // the POST's Content-Type on the GET it turns into and would follow a
  // redirect from https to plain http.
  Hop hop{request.method, *url, request.headers, request.body ? &*request.body : nullptr, request.body_stream};
  for (int redirects = 0;; ++redirects) {
    std::optional<Impl::Outcome> outcome = impl_->perform(hop);
    if (!outcome) return failure(HttpFailure::Stage::Send, "builder error", Cause::Other);
    TransferState& state = outcome->state;
    if (state.exception) std::rethrow_exception(state.exception);
    if (outcome->upload.exception) std::rethrow_exception(outcome->upload.exception);
    if (outcome->upload.failed) {
      return failure(HttpFailure::Stage::Source, outcome->upload.stream->failure(), Cause::Other);
    }
    if (outcome->code != CURLE_OK || state.body_failure != BodyReader::Outcome::Ok) {
      return std::unexpected(describe_failure(state, outcome->code, outcome->url));
    }
    if (outcome->redirect) {
      if (redirects == kMaxRedirects) return redirect_failure(outcome->url);
      auto next = follow(std::move(hop), outcome->status, *outcome->redirect, *url);
      if (!next) return std::unexpected(std::move(next.error()));
      hop = std::move(*next);
      continue;
    }
    if (state.redirects()) return redirect_failure(outcome->url);
    if (state.body && state.body->finish() != BodyReader::Outcome::Ok) {
      return failure(HttpFailure::Stage::Body, "error decoding response body", Cause::Cut);
    }
    return HttpResponse{static_cast<int>(outcome->status), state.body ? state.body->take_text() : std::string(),
                        std::move(state.retry_after), hop.url.host};
  }
}

bool HttpClient::Impl::prepare() {
  if (!start_http_runtime()) return false;
  handle.reset(curl_easy_init());
  CURL* raw = handle.get();
  if (raw == nullptr) return false;
  http_proxy = upper_case_http_proxy();

  std::string roots(root_certificates_pem());
  if (!settings.extra_root_pem.empty()) {
    roots += '\n';
    roots += settings.extra_root_pem;
  }
  curl_blob blob{roots.data(), roots.size(), CURL_BLOB_COPY};

  const bool configured =
      set_option(raw, CURLOPT_NOSIGNAL, 1L) &&
      set_option(raw, CURLOPT_VERBOSE, 0L) &&
      set_option(raw, CURLOPT_USERAGENT, settings.user_agent.c_str()) &&
      // Only gzip is asked for; the body is decoded by BodyReader, which
      // checks that a gzip stream is whole and bounds what it inflates to.
      set_option(raw, CURLOPT_ACCEPT_ENCODING, "gzip") &&
      set_option(raw, CURLOPT_HTTP_CONTENT_DECODING, 0L) &&
      set_option(raw, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
      set_option(raw, CURLOPT_PROTOCOLS_STR, "http,https") &&
      set_option(raw, CURLOPT_FOLLOWLOCATION, 0L) &&
      set_option(raw, CURLOPT_MAXAGE_CONN, kIdleConnectionSeconds) &&
      // libcurl's default gives up connecting after 300 s; the tool has no
      // timer of its own, so the kernel's connect attempts decide.
      set_option(raw, CURLOPT_CONNECTTIMEOUT_MS, std::numeric_limits<long>::max()) &&
      set_option(raw, CURLOPT_TCP_KEEPALIVE, 1L) &&
      set_option(raw, CURLOPT_TCP_KEEPIDLE, static_cast<long>(kKeepAliveIdleSeconds)) &&
      set_option(raw, CURLOPT_TCP_KEEPINTVL, static_cast<long>(kKeepAliveIntervalSeconds)) &&
      set_option(raw, CURLOPT_SOCKOPTFUNCTION, &on_socket) &&
      set_option(raw, CURLOPT_WRITEFUNCTION, &on_body) &&
      set_option(raw, CURLOPT_HEADERFUNCTION, &on_header) &&
      // A proxy's answer to CONNECT is no answer of the server.
      set_option(raw, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
      // Trust only the compiled-in anchors: no CA file or directory on disk.
      set_option(raw, CURLOPT_CAINFO, static_cast<const char*>(nullptr)) &&
      set_option(raw, CURLOPT_CAPATH, static_cast<const char*>(nullptr)) &&
      set_option(raw, CURLOPT_CAINFO_BLOB, &blob) &&
      set_option(raw, CURLOPT_PROXY_CAINFO, static_cast<const char*>(nullptr)) &&
      set_option(raw, CURLOPT_PROXY_CAPATH, static_cast<const char*>(nullptr)) &&
      set_option(raw, CURLOPT_PROXY_CAINFO_BLOB, &blob) &&
      set_option(raw, CURLOPT_SSL_VERIFYPEER, 1L) &&
      set_option(raw, CURLOPT_SSL_VERIFYHOST, 2L) &&
      set_option(raw, CURLOPT_PROXY_SSL_VERIFYPEER, 1L) &&
      set_option(raw, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  // A half-configured handle is never used: the next request tries afresh.
  if (!configured) handle.reset();
  return configured;
}

std::expected<HttpClient, std::string> HttpClient::create(HttpClientSettings settings) {
  if (!offers_what_the_client_needs()) return std::unexpected(std::string("builder error"));
  auto impl = std::make_shared<Impl>();
  impl->settings = std::move(settings);
  return HttpClient(std::move(impl));
}

}  // namespace lumbra
