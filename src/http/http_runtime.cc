#include "http/http_runtime.h"

#include <curl/curl.h>

namespace lumbra {
namespace {

bool started = false;

}  // namespace

Status start_http_runtime() {
  if (started) return {};
  const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) return fail(curl_easy_strerror(code));
  started = true;
  return {};
}

void stop_http_runtime() {
  if (!started) return;
  curl_global_cleanup();
  started = false;
}

}  // namespace lumbra
