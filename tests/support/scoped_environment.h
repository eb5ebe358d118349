#pragma once
// Environment variables changed for the length of a test and put back as they
// were afterwards.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumbra::testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  ScopedEnvironment& set(const std::string& name, const std::string& value);
  ScopedEnvironment& unset(const std::string& name);

 private:
  void remember(const std::string& name);
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

/// The proxy variables a client reads, upper and lower case.
const std::vector<std::string>& proxy_variable_names();

}  // namespace lumbra::testing
