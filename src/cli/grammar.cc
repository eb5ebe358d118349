/*
 * Describes the whole command line as constant tables: options, positionals and a build function
 * for the subcommands, tied together by LevelDef records, with the subcommand table and the top
 * level above them. The parser walks these tables to fill a LevelValues and then calls the build
 * function of the level it ended on, which turns the values into an argument record. The records
 * point at one another through spans and pointers, so each table is defined before its user and
 * has static storage. Build functions look options up by name, so a name must be spelled there
 * exactly as in the table.
 */
#include "cli/grammar.h"

#include <array>

#include "cli/level_values.h"

namespace lumbra::cli {
namespace {

constexpr std::array kSyncOptions{
    OptionDef{"--dry-run", OptionKind::Switch, false,
               "only print what would be uploaded; don't send anything."},
};

Command build_sync(const LevelValues& values) {
  return SyncArgs{.dry_run = values.flag("--dry-run")};
}

constexpr std::array kSearchPositionals{
    PositionalDef{"query", "query string — title, author, or ISBN."},
};

constexpr std::array kSearchOptions{
    OptionDef{"--include-external", OptionKind::Switch, false,
               "also query ISBNdb for books not yet in the library."},
};

// Index 0 is the query's place in kSearchPositionals. The parser checks for missing requirements
// before it builds, so the slot is filled here.
Command build_search(const LevelValues& values) {
  return SearchArgs{.query = values.positional(0),
                    .include_external = values.flag("--include-external")};
}

constexpr std::array kLinkOptions{
    OptionDef{"--kobo-content-id", OptionKind::Text, true,
               "kobo content id (e.g. `file:///mnt/onboard/My Book.epub`)"},
    OptionDef{"--lumbra-book-id", OptionKind::Text, true,
               "lumbra book id to link this Kobo book to"},
};

// Both options are marked required in the table, so value() finds something. Clearing that mark
// would let a command line without the option get here, and value() would throw.
Command build_link(const LevelValues& values) {
  return LinkArgs{.kobo_content_id = values.text("--kobo-content-id").value(),
                  .lumbra_book_id = values.text("--lumbra-book-id").value()};
}

constexpr std::array kCreateBookOptions{
    OptionDef{"--kobo-content-id", OptionKind::Text, true, "kobo content id of the unlinked book"},
    OptionDef{"--title", OptionKind::Text, true, "book title"},
    OptionDef{"--author", OptionKind::Text, false, "book author"},
    OptionDef{"--isbn", OptionKind::Text, false, "isbn (10 or 13 digit), if known"},
    OptionDef{"--total-pages", OptionKind::Integer, false, "total pages, if known"},
    OptionDef{"--cover-url", OptionKind::Text, false, "cover image url, if known"},
};

// An absent author becomes an empty string, while the ISBN, page count and cover URL are passed on
// as optionals.
Command build_create_book(const LevelValues& values) {
  return CreateBookArgs{.kobo_content_id = values.text("--kobo-content-id").value(),
                        .title = values.text("--title").value(),
                        .author = values.text("--author").value_or(""),
                        .isbn = values.text("--isbn"),
                        .total_pages = values.integer("--total-pages"),
                        .cover_url = values.text("--cover-url")};
}

Command build_ping(const LevelValues&) { return PingArgs{}; }

const LevelDef kSync{
    .description = "Read KoboReader.sqlite and POST a full batch to Lumbra.",
    .options = kSyncOptions,
    .build = build_sync,
};

const LevelDef kSearch{
    .description = "Search the Lumbra library (and optionally ISBNdb) for a book.",
    .positionals = kSearchPositionals,
    .options = kSearchOptions,
    .build = build_search,
};

const LevelDef kLink{
    .description = "Persist a manual Kobo→Lumbra book mapping.",
    .options = kLinkOptions,
    .build = build_link,
};

const LevelDef kCreateBook{
    .description = "Create a new book in the Lumbra library from a Kobo book.",
    .options = kCreateBookOptions,
    .build = build_create_book,
};

const LevelDef kPing{
    .description = "Smoke-test that the configured token + server URL work.",
    .build = build_ping,
};

// The order here is the order in the help text and in the message for a missing subcommand.
const std::array kSubcommands{
    SubcommandDef{"sync", &kSync},
    SubcommandDef{"search", &kSearch},
    SubcommandDef{"link", &kLink},
    SubcommandDef{"create-book", &kCreateBook},
    SubcommandDef{"ping", &kPing},
};

// No build function is needed: a level with subcommands is rejected as incomplete before the
// parser would call it.
const LevelDef kTopLevel{
    .description =
        "Lumbra sync for Kobo. Reads `KoboReader.sqlite` and pushes progress, highlights, "
        "ratings and reviews to your Lumbra library.",
    .subcommands = kSubcommands,
};

}  // namespace

const LevelDef& top_level() { return kTopLevel; }

}  // namespace lumbra::cli
