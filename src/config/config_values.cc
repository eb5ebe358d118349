/*
 * Converts between the words of config.ini and typed values. One name table per enumeration serves
 * both directions, so parse_enum and name_of cannot disagree about a word.
 */
#include "config/config_values.h"

#include <array>
#include <string>
#include <utility>

#include "common/fill.h"

namespace lumbra {
namespace {

// Only ASCII letters fold: other characters, multi-byte ones included, stay.
std::string fold_ascii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    // Bytes of multi-byte UTF-8 characters lie outside 'A'..'Z', so working byte by byte cannot
    // split or alter them.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// Names here must be lower case: parse_enum folds the input before comparing, so a capital in the
// table could not match.
constexpr std::array<std::pair<std::string_view, ConflictResolution>, 3> kConflictNames{{
    {"kobo", ConflictResolution::Kobo},
    {"lumbra", ConflictResolution::Lumbra},
    {"auto", ConflictResolution::Auto},
}};

constexpr std::array<std::pair<std::string_view, SyncBookmarksPolicy>, 3> kBookmarkNames{{
    {"always", SyncBookmarksPolicy::Always},
    {"never", SyncBookmarksPolicy::Never},
    {"finished", SyncBookmarksPolicy::Finished},
}};

template <typename Enum, std::size_t N>
Result<Enum> parse_enum(std::string_view text,
                        const std::array<std::pair<std::string_view, Enum>, N>& names,
                        std::string_view error_template) {
  // `KoBo` folds to `kobo` and matches; `Kob` matches no row, and its error quotes `kob`.
  const std::string folded = fold_ascii(text);
  for (const auto& [name, value] : names) {
    if (folded == name) return value;
  }
  return fail(fill(error_template, {folded}));
}

template <typename Enum, std::size_t N>
std::string_view name_of(Enum value, const std::array<std::pair<std::string_view, Enum>, N>& names) {
  for (const auto& [name, member] : names) {
    if (member == value) return name;
  }
  // Reached only for a value that has no row in the table, such as an enumerator added without
  // one.
  return {};
}

}  // namespace

Result<ConflictResolution> parse_conflict_resolution(std::string_view text) {
  return parse_enum(text, kConflictNames, "invalid conflict_resolution `{}`");
}

Result<SyncBookmarksPolicy> parse_sync_bookmarks(std::string_view text) {
  return parse_enum(text, kBookmarkNames, "invalid sync_bookmarks `{}`");
}

// Nothing is folded here: `True` is refused, although `AUTO` passes as a conflict_resolution.
Result<bool> parse_boolean(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return fail(fill("invalid boolean `{}`", {text}));
}

std::string_view to_string(ConflictResolution value) { return name_of(value, kConflictNames); }

std::string_view to_string(SyncBookmarksPolicy value) { return name_of(value, kBookmarkNames); }

// These words repeat the tables and parse_boolean by hand, so a new enumerator or typed key must
// be added here too.
std::string_view accepted_values(std::string_view key) {
  if (key == "conflict_resolution") return "kobo, lumbra or auto";
  if (key == "sync_bookmarks") return "always, never or finished";
  if (key == "debug" || key == "sync_ratings") return "true or false";
  return {};
}

}  // namespace lumbra
