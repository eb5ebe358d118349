#pragma once
// Message templates: each "{}" in the template takes the next argument.

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumbra {

/// fill("POST {} failed: {}", {url, why}) == "POST " + url + " failed: " + why.
/// Placeholders beyond the arguments stay as written.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 64);
  auto next = args.begin();
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t hole = pattern.find("{}", pos);
    if (hole == std::string_view::npos || next == args.end()) {
      out.append(pattern.substr(pos));
      break;
    }
    out.append(pattern.substr(pos, hole - pos));
    out.append(*next++);
    pos = hole + 2;
  }
  return out;
}

}  // namespace lumbra
