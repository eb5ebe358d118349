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

/// fill(pattern, {args..., last}), made in the storage of `last`, which may
/// be large (a server's whole answer quoted in a message): the text before its
/// placeholder is inserted in front of it and the rest appended, so that it is
/// not copied when it has room for them.
inline std::string fill_around(std::string_view pattern, std::initializer_list<std::string_view> args,
                               std::string last) {
  std::size_t hole = std::string_view::npos;
  for (std::size_t holes = 0, from = 0; holes <= args.size(); ++holes, from = hole + 2) {
    hole = pattern.find("{}", from);
    if (hole == std::string_view::npos) return fill(pattern, args);  // `last` has no place
  }
  const std::string before = fill(pattern.substr(0, hole), args);
  const std::string_view after = pattern.substr(hole + 2);
  last.reserve(before.size() + last.size() + after.size());
  last.insert(0, before);
  last.append(after);
  return last;
}

}  // namespace lumbra
