#pragma once
// The configuration of the tool, read once per process from config.ini: the
// `Config` record, its defaults, the process-wide access, the token check and
// the message shown when no token is configured.

#include <string>
#include <string_view>

#include "common/result.h"
#include "config/ini.h"

namespace lumbra {

/// Base URL of the Lumbra server API used when the file names none.
inline constexpr std::string_view kDefaultServerUrl = "https://api.lumbra.app";
/// Every sync token issued by the service begins with this.
inline constexpr std::string_view kTokenPrefix = "lmb_";
/// Where the e-reader keeps its library database.
inline constexpr std::string_view kDefaultSqlitePath = "/mnt/onboard/.kobo/KoboReader.sqlite";
/// The placeholder written into the shipped config.ini; it is not a token.
inline constexpr std::string_view kTokenPlaceholder = "REPLACE_WITH_YOUR_TOKEN";

enum class ConflictResolution { Kobo, Lumbra, Auto };
enum class SyncBookmarksPolicy { Always, Never, Finished };

struct Config {
  std::string authorization;
  std::string server_url;
  std::string sqlite_path;
  ConflictResolution conflict_resolution = ConflictResolution::Auto;
  SyncBookmarksPolicy sync_bookmarks = SyncBookmarksPolicy::Always;
  bool debug = false;
  /// Also send the reader's star ratings and reviews kept on the e-reader.
  bool sync_ratings = false;

  friend bool operator==(const Config&, const Config&) = default;
};

/// Every field at its default, the token empty.
Config default_config();

/// Reads configuration text in the config.ini dialect. Keys come from the
/// "Config" section when there is one, otherwise from the lines above the first
/// section header; absent keys keep their defaults. The error is the reason the
/// text was refused (a bad escape, an enumeration or boolean value out of
/// range, a section named like a key, text that is not UTF-8).
Result<Config> parse_config(std::string_view text);

/// The mapping half of parse_config, for a text the INI reader has accepted.
Result<Config> config_from_ini(const ini::Document& document);

/// The name of the section config_from_ini takes keys from: "Config" when
/// the document has one, otherwise "" (the lines above the first header).
std::string_view read_section_name(const ini::Document& document);

/// The key whose value config_from_ini refuses (the first one, as it reads
/// them); empty when it refuses none or refuses the document for another
/// reason.
std::string refused_key(const ini::Document& document);

/// Finds and reads config.ini (next to the running program, then
/// /mnt/onboard/.adds/LumbraSync/config.ini, then ./config.ini). Never fails
/// and never prints: any problem yields default_config().
Config load_config();

/// The process-wide configuration. The first call runs load_config exactly
/// once (concurrent first callers wait for it); every call returns the same
/// record, which never changes afterwards.
const Config& config();

/// True when `authorization` is neither empty nor exactly the placeholder
/// "REPLACE_WITH_YOUR_TOKEN".
bool has_sync_token(const Config& config);

/// The message that tells the user how to configure a token (one line).
std::string missing_token_message();

/// "kobo", "lumbra" or "auto".
std::string_view to_string(ConflictResolution value);

/// "always", "never" or "finished".
std::string_view to_string(SyncBookmarksPolicy value);

}  // namespace lumbra
