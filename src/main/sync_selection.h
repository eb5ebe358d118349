#pragma once
// Which scanned books and highlights a sync sends, and the document a dry run
// prints instead of sending them.

#include <span>
#include <vector>

#include "config/config.h"
#include "json/json_value.h"
#include "kobo_db/kobo_records.h"

namespace lumbra {

/// The books worth sending, in scan order: reading progress above zero, or a
/// rating or review present.
std::vector<KoboBook> select_books(std::span<const KoboBook> scanned);

/// Under `finished`, the highlights whose book (by exact content id) is among
/// `selected_books` with read status 2; under `always`, all of them. Not
/// called under `never`, which skips the highlight scan altogether.
std::vector<KoboBookmark> select_bookmarks(SyncBookmarksPolicy policy,
                                           std::span<const KoboBook> selected_books,
                                           std::vector<KoboBookmark> scanned);

/// The records as held, under their field names: {"bookmarks": [...], "books": [...]}.
json::Value dry_run_document(std::span<const KoboBook> books,
                             std::span<const KoboBookmark> bookmarks);

}  // namespace lumbra
