#include "api/api_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdlib>
#include <limits>
#include <mutex>
#include <string_view>

#include "api/root_certificates.h"
#include "api/socket_options.h"
#include "api/url_check.h"

namespace lumbra {
namespace {

constexpr const char* kUserAgent = "lumbra-kobo-cli/0.1.0";
constexpr long kMaxRedirects = 10;
constexpr long kIdleConnectionSeconds = 90;

struct CurlEasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

struct CurlListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

template <typename T>
bool set_option(CURL* handle, CURLoption option, T value) {
  return curl_easy_setopt(handle, option, value) == CURLE_OK;
}

// What the callbacks learn about the transfer in progress; it tells a failure
// while the body arrives from one before the answer's head was complete.
struct TransferState {
  std::string body;
  int head_status = 0;
  bool head_redirects = false;  // a 3xx head with a target: not the final answer
  bool head_complete = false;
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
  static_cast<TransferState*>(user)->body.append(data, size * count);
  return size * count;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    state->head_complete = false;
    state->head_redirects = false;
    const std::size_t space = line.find(' ');
    state->head_status = space == std::string_view::npos ? 0 : std::atoi(line.data() + space + 1);
  } else if (state->head_status >= 300 && state->head_status < 400 && line.size() > 9 &&
             strncasecmp(line.data(), "location:", 9) == 0) {
    state->head_redirects = true;
  } else if (line == "\r\n" || line == "\n") {
    // An interim answer such as "100 Continue" is followed by the real head.
    state->head_complete = state->head_status < 100 || state->head_status >= 200;
  }
  return size * count;
}

// Called once per request on the wire (every redirect hop), after connecting.
int on_request_start(void* user, char*, char*, int, int) {
  static_cast<TransferState*>(user)->head_complete = false;
  return CURL_PREREQFUNC_OK;
}

int on_socket(void*, curl_socket_t fd, curlsocktype purpose) {
  // A system that refuses the settings still gets its connection; the
  // keep-alive probes that libcurl set remain in force.
  if (purpose == CURLSOCKTYPE_IPCXN) apply_tcp_dead_peer_options(fd);
  return CURL_SOCKOPT_OK;
}

bool is_header_value_allowed(std::string_view value) {
  for (const unsigned char c : value) {
    if ((c < 32 && c != '\t') || c == 127) return false;
  }
  return true;
}

bool is_header_name_allowed(std::string_view name) {
  if (name.empty()) return false;
  for (const unsigned char c : name) {
    const bool token = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) !=
                           std::string_view::npos;
    if (!token) return false;
  }
  return true;
}

std::string effective_url(CURL* handle) {
  char* url = nullptr;
  if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || url == nullptr) {
    return {};
  }
  return url;
}

std::unexpected<HttpFailure> failure(HttpFailure::Stage stage, std::string description) {
  return std::unexpected(HttpFailure{stage, std::move(description)});
}

// Maps libcurl's outcome onto the client's failure descriptions. Only a
// failure after the final answer's head arrived concerns the body; a failure
// on the way to a redirect's target is one of sending.
HttpFailure describe_failure(CURLcode code, const TransferState& state, CURL* handle) {
  if (code == CURLE_BAD_CONTENT_ENCODING) {
    return {HttpFailure::Stage::Body, "error decoding response body"};
  }
  const bool redirecting = state.head_complete && state.head_redirects;
  if (code == CURLE_TOO_MANY_REDIRECTS ||
      (redirecting && (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT))) {
    return {HttpFailure::Stage::Send, "error following redirect for url (" + effective_url(handle) + ")"};
  }
  if (state.head_complete && !redirecting) {
    return {HttpFailure::Stage::Body, "request or response body error"};
  }
  return {HttpFailure::Stage::Send, "error sending request for url (" + effective_url(handle) + ")"};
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

}  // namespace

struct ApiClient::Impl {
  CurlEasy handle;
  std::string http_proxy;  // applied to http:// requests; empty: libcurl's own lookup
  std::mutex mutex;        // one easy handle serves one transfer at a time
};

std::expected<HttpResponse, HttpFailure> ApiClient::send(const HttpRequest& request) const {
  // The checks run in the order a request is built: URL, headers, scheme.
  const std::optional<ParsedUrl> url = parse_absolute_url(request.url);
  if (!url) return failure(HttpFailure::Stage::Send, "builder error");

  CurlList headers;
  const auto add_header = [&headers](const std::string& line) {
    curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
    if (grown == nullptr) return false;
    headers.release();
    headers.reset(grown);
    return true;
  };
  bool built = add_header("Accept: */*");
  for (const auto& [name, value] : request.headers) {
    if (!is_header_name_allowed(name) || !is_header_value_allowed(value)) {
      return failure(HttpFailure::Stage::Send, "builder error");
    }
    // "Name;" is libcurl's form of a header whose value is empty.
    built = built && add_header(value.empty() ? name + ";" : name + ": " + value);
  }
  // A large body would otherwise wait for "100 Continue" first.
  if (request.body) built = built && add_header("Expect:");
  if (!built) return failure(HttpFailure::Stage::Send, "builder error");
  if (url->scheme != "http" && url->scheme != "https") {
    return failure(HttpFailure::Stage::Send, "builder error for url (" + url->text + ")");
  }

  std::lock_guard lock(impl_->mutex);
  CURL* handle = impl_->handle.get();
  TransferState state;
  const bool plain_http = url->scheme == "http";
  const char* proxy =
      plain_http && !impl_->http_proxy.empty() ? impl_->http_proxy.c_str() : nullptr;

  bool ready = set_option(handle, CURLOPT_URL, request.url.c_str()) &&
               set_option(handle, CURLOPT_HTTPHEADER, headers.get()) &&
               set_option(handle, CURLOPT_PROXY, proxy) &&
               set_option(handle, CURLOPT_WRITEDATA, static_cast<void*>(&state)) &&
               set_option(handle, CURLOPT_HEADERDATA, static_cast<void*>(&state)) &&
               set_option(handle, CURLOPT_PREREQDATA, static_cast<void*>(&state));
  if (request.method == HttpMethod::Post) {
    const char* body = request.body ? request.body->c_str() : "";
    const std::size_t size = request.body ? request.body->size() : 0;
    ready = ready && set_option(handle, CURLOPT_POST, 1L) &&
            set_option(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size)) &&
            set_option(handle, CURLOPT_POSTFIELDS, body);
  } else {
    ready = ready && set_option(handle, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode code = ready ? curl_easy_perform(handle) : CURLE_FAILED_INIT;
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

  // Nothing of this request may outlive it inside the reused handle.
  set_option(handle, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  set_option(handle, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
  set_option(handle, CURLOPT_WRITEDATA, static_cast<void*>(nullptr));
  set_option(handle, CURLOPT_HEADERDATA, static_cast<void*>(nullptr));
  set_option(handle, CURLOPT_PREREQDATA, static_cast<void*>(nullptr));

  if (!ready) return failure(HttpFailure::Stage::Send, "builder error");
  if (code != CURLE_OK) return std::unexpected(describe_failure(code, state, handle));
  return HttpResponse{static_cast<int>(status), std::move(state.body)};
}

Result<ApiClient> build_http_client() { return build_http_client(HttpClientOptions{}); }

Result<ApiClient> build_http_client(const HttpClientOptions& options) {
  auto impl = std::make_shared<ApiClient::Impl>();
  impl->handle.reset(curl_easy_init());
  CURL* handle = impl->handle.get();
  if (handle == nullptr) return fail("build http client failed: builder error");
  impl->http_proxy = upper_case_http_proxy();

  std::string roots(root_certificates_pem());
  if (!options.extra_root_pem.empty()) {
    roots += '\n';
    roots += options.extra_root_pem;
  }
  curl_blob blob{roots.data(), roots.size(), CURL_BLOB_COPY};

  const bool configured =
      set_option(handle, CURLOPT_NOSIGNAL, 1L) &&
      set_option(handle, CURLOPT_VERBOSE, 0L) &&
      set_option(handle, CURLOPT_USERAGENT, kUserAgent) &&
      set_option(handle, CURLOPT_ACCEPT_ENCODING, "gzip") &&
      set_option(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
      set_option(handle, CURLOPT_PROTOCOLS_STR, "http,https") &&
      set_option(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") &&
      set_option(handle, CURLOPT_FOLLOWLOCATION, 1L) &&
      set_option(handle, CURLOPT_MAXREDIRS, kMaxRedirects) &&
      set_option(handle, CURLOPT_MAXAGE_CONN, kIdleConnectionSeconds) &&
      // libcurl's default gives up connecting after 300 s; the tool has no
      // timer of its own, so the kernel's connect attempts decide.
      set_option(handle, CURLOPT_CONNECTTIMEOUT_MS, std::numeric_limits<long>::max()) &&
      set_option(handle, CURLOPT_TCP_KEEPALIVE, 1L) &&
      set_option(handle, CURLOPT_TCP_KEEPIDLE, static_cast<long>(kKeepAliveIdleSeconds)) &&
      set_option(handle, CURLOPT_TCP_KEEPINTVL, static_cast<long>(kKeepAliveIntervalSeconds)) &&
      set_option(handle, CURLOPT_SOCKOPTFUNCTION, &on_socket) &&
      set_option(handle, CURLOPT_WRITEFUNCTION, &on_body) &&
      set_option(handle, CURLOPT_HEADERFUNCTION, &on_header) &&
      set_option(handle, CURLOPT_PREREQFUNCTION, &on_request_start) &&
      // A proxy's answer to CONNECT is no answer of the server.
      set_option(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
      // Trust only the compiled-in anchors: no CA file or directory on disk.
      set_option(handle, CURLOPT_CAINFO, static_cast<const char*>(nullptr)) &&
      set_option(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr)) &&
      set_option(handle, CURLOPT_CAINFO_BLOB, &blob) &&
      set_option(handle, CURLOPT_PROXY_CAINFO, static_cast<const char*>(nullptr)) &&
      set_option(handle, CURLOPT_PROXY_CAPATH, static_cast<const char*>(nullptr)) &&
      set_option(handle, CURLOPT_PROXY_CAINFO_BLOB, &blob) &&
      set_option(handle, CURLOPT_SSL_VERIFYPEER, 1L) &&
      set_option(handle, CURLOPT_SSL_VERIFYHOST, 2L) &&
      set_option(handle, CURLOPT_PROXY_SSL_VERIFYPEER, 1L) &&
      set_option(handle, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  if (!configured) return fail("build http client failed: builder error");
  return ApiClient(std::move(impl));
}

}  // namespace lumbra
