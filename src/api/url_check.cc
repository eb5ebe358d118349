#include "api/url_check.h"

#include <curl/curl.h>

#include <memory>

namespace lumbra {
namespace {

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> get_part(CURLU* url, CURLUPart what) {
  char* part = nullptr;
  if (curl_url_get(url, what, &part, 0) != CURLUE_OK || part == nullptr) return std::nullopt;
  std::string text(part);
  curl_free(part);
  return text;
}

}  // namespace

std::optional<ParsedUrl> parse_absolute_url(const std::string& url) {
  std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curl_url());
  if (!parsed) return std::nullopt;
  // Any scheme is read here, so that a wrong one can be named in the message.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = get_part(parsed.get(), CURLUPART_SCHEME);
  auto text = get_part(parsed.get(), CURLUPART_URL);
  if (!scheme || !text) return std::nullopt;
  return ParsedUrl{std::move(*scheme), std::move(*text)};
}

}  // namespace lumbra
