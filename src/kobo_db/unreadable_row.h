#pragma once
// Which row of the library stopped the tool's scan, found again on a
// read-only connection after the tool has finished; never writes.

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra {

/// The row a scan stops at: the content identifier (VolumeID for a highlight)
/// and, for a highlight, its BookmarkID, both made valid UTF-8.
struct UnreadableRow {
  std::string content_id;
  std::string bookmark_id;
};

/// Runs the tool's book scan (`bookmarks` false) or highlight scan again and
/// returns the first row whose columns the tool refuses, or nothing when
/// every row reads.
Result<std::optional<UnreadableRow>> find_unreadable_row(std::string_view path, bool bookmarks);

}  // namespace lumbra
