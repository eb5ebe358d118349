#include "http/http_runtime.h"

#include <curl/curl.h>

#include <mutex>

namespace lumbra {
namespace {

// Two clients may make their first request from two threads at once (tests
// do); curl_global_init must still run only once.
std::mutex runtime_mutex;
bool started = false;

}  // namespace

Status start_http_runtime() {
  std::lock_guard lock(runtime_mutex);
  if (started) return {};
  const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) return fail(curl_easy_strerror(code));
  started = true;
  return {};
}

void stop_http_runtime() {
  std::lock_guard lock(runtime_mutex);
  if (!started) return;
  curl_global_cleanup();
  started = false;
}

}  // namespace lumbra
