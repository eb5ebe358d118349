/*
 * Creates the HTTP client with the fixed user agent and puts context before any creation error.
 */
#include "api/tool_http_client.h"

namespace lumbra {

Result<HttpClient> build_http_client(std::string extra_root_pem) {
  auto client = HttpClient::create({std::string(kUserAgent), std::move(extra_root_pem)});
  if (!client) return fail("build http client failed: " + client.error());
  return std::move(*client);
}

}  // namespace lumbra
