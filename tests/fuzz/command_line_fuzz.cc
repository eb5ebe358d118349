// The command-line parser on arbitrary argument vectors: the input split at
// NUL bytes, argument zero first. Properties: the outcome is either a command
// whose texts were typed as they are, or a complete text to print that ends
// its line, is valid UTF-8 and, for a refused command line, says how to get
// help.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "fuzz_check.h"
#include "utf8/utf8.h"

namespace {

std::vector<std::string> split_at_nul(std::string_view input) {
  std::vector<std::string> args;
  if (input.empty()) return args;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = input.find('\0', start);
    args.emplace_back(input.substr(start, end - start));
    if (end == std::string_view::npos) return args;
    start = end + 1;
  }
}

bool all_valid(const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (!lumbra::utf8::is_valid(arg)) return false;
  }
  return true;
}

// A parsed text is one whole argument after argument zero.
bool typed(const std::vector<std::string>& args, std::string_view text) {
  return std::find(args.begin() + 1, args.end(), text) != args.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lumbra::CliExit;
  const auto args = split_at_nul(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto outcome = lumbra::parse_command_line(args);

  if (const auto* exit = std::get_if<CliExit>(&outcome)) {
    FUZZ_CHECK(exit->text.ends_with("\n"));
    FUZZ_CHECK(lumbra::utf8::is_valid(exit->text));
    if (!all_valid(args)) {
      FUZZ_CHECK(exit->kind == CliExit::Kind::Error && exit->text.starts_with("Invalid utf8: "));
    } else if (args.empty()) {
      FUZZ_CHECK(exit->kind == CliExit::Kind::Error && exit->text == "No program name, argv is empty\n");
    } else if (exit->kind == CliExit::Kind::Error) {
      FUZZ_CHECK(exit->text.ends_with(" --help for more information.\n"));
    } else {
      FUZZ_CHECK(exit->text.starts_with("Usage: "));
    }
    return 0;
  }

  FUZZ_CHECK(all_valid(args) && !args.empty());
  const auto& command = std::get<lumbra::Command>(outcome);
  if (const auto* search = std::get_if<lumbra::SearchArgs>(&command)) {
    FUZZ_CHECK(typed(args, search->query));
  } else if (const auto* link = std::get_if<lumbra::LinkArgs>(&command)) {
    FUZZ_CHECK(typed(args, link->kobo_content_id) && typed(args, link->lumbra_book_id));
  } else if (const auto* create = std::get_if<lumbra::CreateBookArgs>(&command)) {
    FUZZ_CHECK(typed(args, create->kobo_content_id) && typed(args, create->title));
    FUZZ_CHECK(create->author.empty() || typed(args, create->author));
    FUZZ_CHECK(!create->isbn || typed(args, *create->isbn));
    FUZZ_CHECK(!create->cover_url || typed(args, *create->cover_url));
  }
  return 0;
}
