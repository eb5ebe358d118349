/*
 * Builds the HTTP client from the fixed user agent plus the caller's extra root certificates, and
 * prefixes any creation error.
 */
#include "api/api_client.h"

namespace lumbra {

Result<ApiClient> build_http_client() { return build_http_client(HttpClientOptions{}); }

Result<ApiClient> build_http_client(const HttpClientOptions& options) {
  auto client = HttpClient::create({std::string(kUserAgent), options.extra_root_pem});
  if (!client) return fail("build http client failed: " + client.error());
  return std::move(*client);
}

}  // namespace lumbra
