#pragma once
// The statements the library reader runs against the e-reader database, the
// fixed lower bound on a highlight's modification date, and the failure
// messages of each scan.

#include <algorithm>
#include <array>
#include <cstddef>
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

namespace detail {

template <std::size_t N>
struct JoinedText {
  std::array<char, N> chars{};
  constexpr std::string_view view() const { return {chars.data(), N}; }
};

// The texts one after the other, as one constant.
template <const std::string_view&... parts>
constexpr JoinedText<(parts.size() + ...)> join() {
  JoinedText<(parts.size() + ...)> text;
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), text.chars.begin() + static_cast<std::ptrdiff_t>(at)), at += parts.size()),
   ...);
  return text;
}

template <const std::string_view&... parts>
inline constexpr auto kJoined = join<parts...>();

inline constexpr std::string_view kBookmarkColumns =
    "SELECT\n"
    "        BookmarkID,\n"
    "        VolumeID,\n"
    "        Text,\n"
    "        Annotation,\n"
    "        ChapterProgress,\n"
    "        DateCreated\n"
    "      FROM Bookmark\n"
    "      WHERE ";
inline constexpr std::string_view kAnd = "\n        AND ";
inline constexpr std::string_view kCaseWhen = "CASE WHEN ";
inline constexpr std::string_view kThen = " THEN ";
inline constexpr std::string_view kOrderedColumns =
    "SELECT\n"
    "        BookmarkID,\n"
    "        VolumeID,\n"
    "        Text,\n"
    "        Annotation,\n"
    "        ChapterProgress,\n"
    "        DateCreated,\n"
    "        rowid";
inline constexpr std::string_view kFromWhere = "\n      FROM Bookmark\n      WHERE ";
inline constexpr std::string_view kComma = ",\n        ";
inline constexpr std::string_view kCensusCaseTail = " THEN -1 ELSE 2 END ELSE 1 END ELSE 0 END";
inline constexpr std::string_view kFromBookmark = "\n      FROM Bookmark";
inline constexpr std::string_view kInRun = "\n        AND rowid > ?2 AND rowid <= ?3";
inline constexpr std::string_view kByRowid = "\n      ORDER BY rowid";

}  // namespace detail

/// The conditions a highlight must meet to be read by the bookmark scan;
/// the scan and the form of it that also states each row's cause are both
/// made of them.
inline constexpr std::string_view kBookmarkVisible = "Hidden = 'false'";
/// Modified after ?1, or carrying no modification date at all (most
/// highlights of newer firmware).
inline constexpr std::string_view kBookmarkModifiedInRange = "(DateModified IS NULL OR DateModified > (?1))";
inline constexpr std::string_view kBookmarkHasText =
    "Text IS NOT NULL\n"
    "        AND Text != ''";

/// Visible, non-empty highlights of the `Bookmark` table modified after ?1,
/// or carrying no modification date at all: 282 bytes.
inline constexpr std::string_view kBookmarksQuery =
    detail::kJoined<detail::kBookmarkColumns, kBookmarkVisible, detail::kAnd, kBookmarkModifiedInRange, detail::kAnd,
                    kBookmarkHasText>
        .view();

/// The bookmark scan's rows with their rowid last (column 6), in rowid
/// order: the order of SQLite's plain scan of the table, which no index
/// serves, now stated so that a stretch of it can be read again alone.
inline constexpr std::string_view kBookmarksInOrderQuery =
    detail::kJoined<detail::kOrderedColumns, detail::kFromWhere, kBookmarkVisible, detail::kAnd,
                    kBookmarkModifiedInRange, detail::kAnd, kBookmarkHasText, detail::kByRowid>
        .view();

/// The rows of kBookmarksInOrderQuery with a rowid after ?2 and up to ?3.
inline constexpr std::string_view kBookmarksRunQuery =
    detail::kJoined<detail::kOrderedColumns, detail::kFromWhere, kBookmarkVisible, detail::kAnd,
                    kBookmarkModifiedInRange, detail::kAnd, kBookmarkHasText, detail::kInRun, detail::kByRowid>
        .view();

/// Every row of the table in rowid order: the columns of
/// kBookmarksInOrderQuery, then (column 7) its cause: 0 not visible, 1
/// without text, 2 modified no later than ?1, -1 read by the bookmark scan,
/// checked in that order, each with the scan's own condition; so that one
/// pass both reads the highlights and counts those it passes over.
inline constexpr std::string_view kBookmarksWithCausesQuery =
    detail::kJoined<detail::kOrderedColumns, detail::kComma, detail::kCaseWhen, kBookmarkVisible, detail::kThen,
                    detail::kCaseWhen, kBookmarkHasText, detail::kThen, detail::kCaseWhen, kBookmarkModifiedInRange,
                    detail::kCensusCaseTail, detail::kFromBookmark, detail::kByRowid>
        .view();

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
