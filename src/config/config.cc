#include "config/config.h"

#include <algorithm>
#include <array>

#include "common/fill.h"
#include "config/config_values.h"
#include "config/ini.h"

namespace lumbra {
namespace {

constexpr std::array<std::string_view, 7> kKeyNames{"authorization",  "server_url", "sqlite_path",
                                                   "conflict_resolution", "sync_bookmarks", "debug",
                                                   "sync_ratings"};

bool is_key_name(std::string_view name) {
  return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

// Keys are matched exactly; any other key (other case, other spelling) is
// not an error and changes nothing.
Status apply_key(Config& config, std::string_view key, const std::string& value) {
  if (key == "authorization") {
    config.authorization = value;
  } else if (key == "server_url") {
    config.server_url = value;
  } else if (key == "sqlite_path") {
    config.sqlite_path = value;
  } else if (key == "conflict_resolution") {
    auto parsed = parse_conflict_resolution(value);
    if (!parsed) return fail(parsed.error());
    config.conflict_resolution = *parsed;
  } else if (key == "sync_bookmarks") {
    auto parsed = parse_sync_bookmarks(value);
    if (!parsed) return fail(parsed.error());
    config.sync_bookmarks = *parsed;
  } else if (key == "debug") {
    auto parsed = parse_boolean(value);
    if (!parsed) return fail(parsed.error());
    config.debug = *parsed;
  } else if (key == "sync_ratings") {
    auto parsed = parse_boolean(value);
    if (!parsed) return fail(parsed.error());
    config.sync_ratings = *parsed;
  }
  return {};
}

}  // namespace

Config default_config() {
  Config config;
  config.server_url = std::string(kDefaultServerUrl);
  config.sqlite_path = std::string(kDefaultSqlitePath);
  return config;
}

Result<Config> parse_config(std::string_view text) {
  auto document = ini::parse(text);
  if (!document) return fail(document.error());
  return config_from_ini(*document);
}

namespace {

// The section keys are read from. A "Config" section, when present, is the
// only place; without one, the keys are those above the first header, and a
// section there named like a key would shadow that key's value and is refused.
Result<const ini::Section*> key_section(const ini::Document& document) {
  if (!read_section_name(document).empty()) return &document.at("Config");
  for (const auto& [name, section] : document) {
    if (is_key_name(name)) return fail(fill("`{}` is a section, not a value", {name}));
  }
  return &document.at("");
}

}  // namespace

Result<Config> config_from_ini(const ini::Document& document) {
  auto keys = key_section(document);
  if (!keys) return fail(keys.error());
  Config config = default_config();
  for (const auto& [key, value] : **keys) {
    if (auto applied = apply_key(config, key, value); !applied) return fail(applied.error());
  }
  return config;
}

std::string_view read_section_name(const ini::Document& document) {
  return document.contains("Config") ? "Config" : "";
}

std::string refused_key(const ini::Document& document) {
  auto keys = key_section(document);
  if (!keys) return {};
  Config config = default_config();
  for (const auto& [key, value] : **keys) {
    if (!apply_key(config, key, value)) return key;
  }
  return {};
}

const Config& config() {
  // A function-local static is initialised exactly once, and concurrent first
  // callers wait for that initialisation to finish.
  static const Config loaded = load_config();
  return loaded;
}

bool has_sync_token(const Config& config) {
  return !config.authorization.empty() && config.authorization != kTokenPlaceholder;
}

std::string missing_token_message() {
  return fill(
      "No Lumbra sync token configured. Open the Lumbra app, go to Settings \u2192 Kobo sync, "
      "generate a token, then in .adds/LumbraSync/config.ini set `authorization = {}...` "
      "(no leading `;`, no surrounding quotes).",
      {kTokenPrefix});
}

}  // namespace lumbra
