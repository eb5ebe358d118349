#pragma once
// The statements the library reader runs against the e-reader database, the
// fixed lower bound on a highlight's modification date, and the failure
// messages of each scan.

#include <string_view>

namespace lumbra::kobo_db {

/// Every book row (ContentType 6) of the `content` table: 234 bytes.
inline constexpr std::string_view kBooksQuery =
    "SELECT\n"
    "        ContentID,\n"
    "        Title,\n"
    "        Attribution,\n"
    "        ISBN,\n"
    "        ___PercentRead,\n"
    "        ReadStatus,\n"
    "        TimeSpentReading,\n"
    "        DateLastRead,\n"
    "        DateCreated\n"
    "      FROM content\n"
    "      WHERE ContentType = 6";

/// Visible, non-empty highlights of the `Bookmark` table modified after ?1,
/// or carrying no modification date at all (most highlights of newer
/// firmware): 282 bytes.
inline constexpr std::string_view kBookmarksQuery =
    "SELECT\n"
    "        BookmarkID,\n"
    "        VolumeID,\n"
    "        Text,\n"
    "        Annotation,\n"
    "        ChapterProgress,\n"
    "        DateCreated\n"
    "      FROM Bookmark\n"
    "      WHERE Hidden = 'false'\n"
    "        AND (DateModified IS NULL OR DateModified > (?1))\n"
    "        AND Text IS NOT NULL\n"
    "        AND Text != ''";

/// The value bound to ?1 on every run: earlier than any real highlight, so
/// every run reads all of them. A DateModified that is present and not later
/// than this (a clock that was never set) still leaves its highlight out.
inline constexpr std::string_view kBookmarksModifiedAfter = "2000-01-01T00:00:00.000";

/// Whether the database has the `ratings` table (older libraries lack it).
inline constexpr std::string_view kRatingsTableQuery =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ratings' COLLATE NOCASE";

/// The reader's star rating and review of each book in the `ratings` table.
inline constexpr std::string_view kRatingsQuery =
    "SELECT\n"
    "        ContentID,\n"
    "        Rating,\n"
    "        Review\n"
    "      FROM ratings";

/// The three failure messages of one scan; "{}" takes SQLite's or the column
/// rule's text.
struct ScanMessages {
  std::string_view prepare_failed;
  std::string_view execute_failed;
  std::string_view row_failed;
};

inline constexpr ScanMessages kBookScanMessages{"prepare books query failed: {}", "execute books query failed: {}",
                                                "books row decode failed: {}"};
inline constexpr ScanMessages kBookmarkScanMessages{"prepare bookmarks query failed: {}",
                                                    "execute bookmarks query failed: {}",
                                                    "bookmarks row decode failed: {}"};
inline constexpr ScanMessages kRatingScanMessages{"prepare ratings query failed: {}",
                                                  "execute ratings query failed: {}",
                                                  "ratings row decode failed: {}"};

static_assert(kBooksQuery.size() == 234);
static_assert(kBookmarksQuery.size() == 282);
static_assert(kBookmarksModifiedAfter.size() == 23);

}  // namespace lumbra::kobo_db
