#pragma once
// Readers for the typed values of config.ini: the two enumerations (ASCII
// letters folded to lower case) and the strict boolean.

#include <string_view>

#include "common/result.h"
#include "config/config.h"

namespace lumbra {

/// "kobo", "lumbra" or "auto" in any ASCII case; otherwise the error
/// "invalid conflict_resolution `{}`" with the folded text.
Result<ConflictResolution> parse_conflict_resolution(std::string_view text);

/// "always", "never" or "finished" in any ASCII case; otherwise the error
/// "invalid sync_bookmarks `{}`" with the folded text.
Result<SyncBookmarksPolicy> parse_sync_bookmarks(std::string_view text);

/// Exactly "true" or "false"; otherwise the error "invalid boolean `{}`".
Result<bool> parse_boolean(std::string_view text);

/// The values a typed key accepts, in words ("true or false", "always, never
/// or finished", ...); empty for a key that takes any text.
std::string_view accepted_values(std::string_view key);

}  // namespace lumbra
