#pragma once
// What a successful parse of the command line yields: one subcommand with its
// arguments, exactly as typed (no trimming, no case change).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace lumbra {

struct SyncArgs {
  bool dry_run = false;
};

struct SearchArgs {
  std::string query;
  bool include_external = false;
};

struct LinkArgs {
  std::string kobo_content_id;
  std::string lumbra_book_id;
};

struct CreateBookArgs {
  std::string kobo_content_id;
  std::string title;
  std::string author;  ///< empty when --author is not given
  std::optional<std::string> isbn;
  std::optional<std::int64_t> total_pages;
  std::optional<std::string> cover_url;
};

struct PingArgs {};

using Command = std::variant<SyncArgs, SearchArgs, LinkArgs, CreateBookArgs, PingArgs>;

}  // namespace lumbra
