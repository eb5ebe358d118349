/*
 * Records each variable's current value just before changing it and restores the records on
 * destruction, so changes last as long as the object.
 */
#include "support/scoped_environment.h"

#include <cstdlib>

namespace lumbra::testing {

ScopedEnvironment::~ScopedEnvironment() {
  // Newest first, so a variable changed twice gets its first saved value.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second) {
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      ::unsetenv(it->first.c_str());
    }
  }
}

// Must run before the change it covers. An unset variable is recorded as absent, not as empty, so
// that it is unset again later. Repeated names simply add further records.
void ScopedEnvironment::remember(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  saved_.emplace_back(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
}

ScopedEnvironment& ScopedEnvironment::set(const std::string& name, const std::string& value) {
  remember(name);
  ::setenv(name.c_str(), value.c_str(), 1);
  // Returning the object lets calls be chained.
  return *this;
}

ScopedEnvironment& ScopedEnvironment::unset(const std::string& name) {
  remember(name);
  ::unsetenv(name.c_str());
  return *this;
}

const std::vector<std::string>& proxy_variable_names() {
  static const std::vector<std::string> names = {
      "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
      "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
  return names;
}

}  // namespace lumbra::testing
