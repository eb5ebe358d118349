#include "cli/program_name.h"

namespace lumbra::cli {

std::string program_name(std::string_view argument_zero) {
  // Walk the components from the end, skipping the empty ones that repeated or
  // trailing separators leave and the "." ones that name the same directory.
  std::string_view rest = argument_zero;
  while (!rest.empty()) {
    const std::size_t slash = rest.rfind('/');
    const std::string_view component =
        slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
    if (component.empty() || component == ".") continue;
    if (component == "..") break;
    return std::string(component);
  }
  return std::string(argument_zero);
}

}  // namespace lumbra::cli
