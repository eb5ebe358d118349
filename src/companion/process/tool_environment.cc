#include "companion/process/tool_environment.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "facts/tool_facts.h"

namespace lumbra::companion {
namespace {

// Taken as they are. The proxies in both cases: libcurl reads the lower-case
// ones, and the tool honours HTTP_PROXY itself.
constexpr std::array<std::string_view, 11> kPassed = {
    "PATH",       "HOME",        "TZ",        "http_proxy", "https_proxy", "all_proxy",
    "no_proxy",   "HTTP_PROXY",  "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY",
};

// The C library in the tool sends the IPv4 and IPv6 name queries together
// with sendmmsg(), which kernels before 3.0 (older Kobo models) lack.
constexpr std::string_view kOneQueryAtATime = "single-request";

bool has_word(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t';
    const std::size_t end = at + word.size();
    const bool ends = end == text.size() || text[end] == ' ' || text[end] == '\t';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> tool_environment(const char* const* from, int facts_fd, const DigestRoad& road) {
  std::vector<std::string> environment;
  std::string res_options;
  for (const char* const* entry = from; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = text.substr(0, equals);
    if (name == "RES_OPTIONS") {
      res_options = std::string(text.substr(equals + 1));
    } else if (std::find(kPassed.begin(), kPassed.end(), name) != kPassed.end()) {
      environment.emplace_back(text);
    }
  }
  if (!has_word(res_options, kOneQueryAtATime)) {
    res_options += (res_options.empty() ? "" : " ") + std::string(kOneQueryAtATime);
  }
  environment.push_back("RES_OPTIONS=" + res_options);
  environment.push_back(std::string(facts::kFactsFdVariable) + "=" + std::to_string(facts_fd));
  // Only from the run's own request, never from `from` (not in kPassed).
  if (road.digest_only) environment.push_back(std::string(facts::kDigestOnlyVariable) + "=1");
  if (road.send_unless) {
    environment.push_back(std::string(facts::kSendUnlessDigestVariable) + "=" + *road.send_unless);
  }
  return environment;
}

}  // namespace lumbra::companion
