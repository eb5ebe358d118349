#include "http/url_check.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace lumbra {
namespace {

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> get_part(CURLU* url, CURLUPart what, unsigned int flags = 0) {
  char* part = nullptr;
  if (curl_url_get(url, what, &part, flags) != CURLUE_OK || part == nullptr) return std::nullopt;
  std::string text(part);
  curl_free(part);
  return text;
}

}  // namespace

std::optional<ParsedUrl> parse_absolute_url(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return std::nullopt;
  std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curl_url());
  if (!parsed) return std::nullopt;
  const std::string text(url);
  // Any scheme is read here, so that a wrong one can be named in the message.
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = get_part(parsed.get(), CURLUPART_SCHEME);
  auto normalized = get_part(parsed.get(), CURLUPART_URL);
  if (!scheme || !normalized) return std::nullopt;
  // Unknown schemes have no default port; the host alone then tells them apart.
  std::string host = get_part(parsed.get(), CURLUPART_HOST).value_or("");
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string port = get_part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("");
  return ParsedUrl{std::move(*scheme), std::move(host), std::move(port), std::move(*normalized)};
}

std::optional<std::string_view> url_password(std::string_view url) {
  const std::size_t authority = url.find("://");
  if (authority == std::string_view::npos) return std::nullopt;
  const std::size_t start = authority + 3;
  const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
  const std::string_view host_part = url.substr(start, end - start);
  const std::size_t at = host_part.rfind('@');
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t colon = host_part.substr(0, at).find(':');
  if (colon == std::string_view::npos || colon + 1 == at) return std::nullopt;
  return host_part.substr(colon + 1, at - colon - 1);
}

std::string url_for_message(std::string_view url) {
  const std::optional<std::string_view> password = url_password(url);
  if (!password) return std::string(url);
  const std::size_t from = static_cast<std::size_t>(password->data() - url.data());
  std::string masked(url.substr(0, from));
  masked += "[password]";
  masked += url.substr(from + password->size());
  return masked;
}

}  // namespace lumbra
