#pragma once
// The configuration of the tool, read once per process from config.ini.

#include <string>
#include <string_view>

namespace lumbra {

enum class ConflictResolution { Kobo, Lumbra, Auto };
enum class SyncBookmarksPolicy { Always, Never, Finished };

struct Config {
  std::string authorization;
  std::string server_url;
  std::string sqlite_path;
  ConflictResolution conflict_resolution = ConflictResolution::Auto;
  SyncBookmarksPolicy sync_bookmarks = SyncBookmarksPolicy::Always;
  bool debug = false;
};

/// Every field at its default, the token empty.
Config default_config();

/// The process-wide configuration; the first call loads it (see load_config).
const Config& config();

/// True when a usable sync token is configured.
bool has_sync_token(const Config& config);

/// The message that tells the user how to configure a token.
std::string missing_token_message();

/// "kobo", "lumbra" or "auto".
std::string_view to_string(ConflictResolution value);

}  // namespace lumbra
