// The whole command line as the entry sees it: process arguments in, either
// a parsed command or the exact text to print (help on standard output,
// diagnostics on standard error).

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/fill.h"

namespace lumbra {
namespace {

// The help texts as users see them; {} is the command path of the level.
constexpr std::string_view kTopLevelHelp = R"txt(Usage: {} <command> [<args>]

Lumbra sync for Kobo. Reads `KoboReader.sqlite` and pushes progress, highlights, ratings and reviews to your Lumbra library.

Options:
  --help, help      display usage information

Commands:
  sync              Read KoboReader.sqlite and POST a full batch to Lumbra.
  search            Search the Lumbra library (and optionally ISBNdb) for a
                    book.
  link              Persist a manual Kobo→Lumbra book mapping.
  create-book       Create a new book in the Lumbra library from a Kobo book.
  ping              Smoke-test that the configured token + server URL work.
)txt";

// The comparison is exact, so the column at which the descriptions begin and the final line break
// are part of what is tested. A switch that may be left out stands in brackets in the usage line.
constexpr std::string_view kSyncHelp = R"txt(Usage: {} [--dry-run]

Read KoboReader.sqlite and POST a full batch to Lumbra.

Options:
  --dry-run         only print what would be uploaded; don't send anything.
  --help, help      display usage information
)txt";

// Descriptions start after 20 characters. "--include-external" with its indent of two fills those
// 20 and leaves no space, so its description moves to the next line. The usage line also shows the
// optional "--" that lets a query begin with dashes.
constexpr std::string_view kSearchHelp = R"txt(Usage: {} [--include-external] [--] <query>

Search the Lumbra library (and optionally ISBNdb) for a book.

Positional Arguments:
  query             query string — title, author, or ISBN.

Options:
  --include-external
                    also query ISBNdb for books not yet in the library.
  --help, help      display usage information
)txt";

// Both options are required and therefore stand without brackets. "--kobo-content-id" takes 17
// characters plus the indent of two, which leaves exactly one space before its description, so it
// still fits on one line.
constexpr std::string_view kLinkHelp = R"txt(Usage: {} --kobo-content-id <kobo-content-id> --lumbra-book-id <lumbra-book-id>

Persist a manual Kobo→Lumbra book mapping.

Options:
  --kobo-content-id kobo content id (e.g. `file:///mnt/onboard/My Book.epub`)
  --lumbra-book-id  lumbra book id to link this Kobo book to
  --help, help      display usage information
)txt";

// The two required options come first without brackets and the four optional ones follow in
// brackets. The list below the usage line keeps the same order.
constexpr std::string_view kCreateBookHelp = R"txt(Usage: {} --kobo-content-id <kobo-content-id> --title <title> [--author <author>] [--isbn <isbn>] [--total-pages <total-pages>] [--cover-url <cover-url>]

Create a new book in the Lumbra library from a Kobo book.

Options:
  --kobo-content-id kobo content id of the unlinked book
  --title           book title
  --author          book author
  --isbn            isbn (10 or 13 digit), if known
  --total-pages     total pages, if known
  --cover-url       cover image url, if known
  --help, help      display usage information
)txt";

// With no arguments of its own, the usage line is just the command path, and the help entry is the
// one option listed.
constexpr std::string_view kPingHelp = R"txt(Usage: {}

Smoke-test that the configured token + server URL work.

Options:
  --help, help      display usage information
)txt";

// A full path, so that the texts can show that the directory part is dropped and kProgram alone is
// printed.
constexpr std::string_view kArgumentZero = "/mnt/onboard/.adds/tools/sync-tool";
constexpr std::string_view kProgram = "sync-tool";

// What lands on standard output for a help request at command path `path`.
std::string help(std::string_view text, std::string_view path) { return fill(text, {path}) + "\n"; }

// At the top level the command path is the program name by itself.
std::string top_help() { return help(kTopLevelHelp, kProgram); }
// Joins program and subcommand with a space, so "ping" gives the usage line "Usage: sync-tool
// ping".
std::string sub_help(std::string_view text, std::string_view subcommand) {
  return help(text, std::string(kProgram) + " " + std::string(subcommand));
}

// What lands on standard error for a rejected command line.
std::string error(std::string_view message, std::string_view program = kProgram) {
  // Adds one line break after the message. A message that already ends in one therefore gets an
  // empty line before the "Run" line, while one without it, such as kTrailing, is followed by the
  // "Run" line directly. The hint names just the program, even when the error arose inside a
  // subcommand.
  return fill("{}\nRun {} --help for more information.\n", {message, program});
}

// Gives braced lists a definite type, so tests can write parse({...}) with strings and literals
// mixed.
std::variant<Command, CliExit> parse(const std::vector<std::string>& args) {
  return parse_command_line(args);
}

// Takes the list by value because it is changed here; the caller's arguments, often part of a test
// parameter, stay as they were.
std::vector<std::string> with_argument_zero(std::vector<std::string> rest) {
  rest.insert(rest.begin(), std::string(kArgumentZero));
  return rest;
}

// One command line that must end in printed text instead of a command.
struct ExitCase {
  // Becomes part of the test's name, so it must be unique within its suite and made of letters,
  // digits or underscores.
  std::string label;
  std::vector<std::string> args;  // argument zero included
  // Compared in addition to the text, since it decides whether the text counts as help or as a
  // diagnostic.
  CliExit::Kind kind;
  // The complete output, including its final line breaks.
  std::string text;
};

// GoogleTest prints a parameter through this operator when a test fails; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ExitCase& c) { return out << c.label; }

// Holds no state. Three suites below use it with their own tables: help requests, parse errors,
// and failures found before parsing starts.
class CliExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CliExitTest, WritesExactText) {
  const ExitCase& c = GetParam();
  const std::variant<Command, CliExit> outcome = parse(c.args);
  // Gives null when the arguments were accepted as a command, so the assertion has to come before
  // the pointer is used.
  const CliExit* exit = std::get_if<CliExit>(&outcome);
  ASSERT_NE(exit, nullptr) << "parsed as a command";
  EXPECT_EQ(exit->kind, c.kind);
  EXPECT_EQ(exit->text, c.text);
}

// Expects the finished help text, while error_case below takes the bare message and adds the hint
// itself. Both put kArgumentZero in front, so a case with another program name has to spell out
// its ExitCase.
ExitCase help_case(std::string label, std::vector<std::string> rest, std::string text) {
  return {std::move(label), with_argument_zero(std::move(rest)), CliExit::Kind::Help,
          std::move(text)};
}

// Uses the default program name of error(), which matches the argument zero inserted here.
ExitCase error_case(std::string label, std::vector<std::string> rest, std::string_view message) {
  return {std::move(label), with_argument_zero(std::move(rest)), CliExit::Kind::Error,
          error(message)};
}

// Lists "help" ahead of the real subcommands and ends in a line break, so an empty line separates
// it from the hint.
const std::string kSubcommandMissing =
    "One of the following subcommands must be present:\n    help\n    sync\n    search\n"
    "    link\n    create-book\n    ping\n";
// Has no line break at the end, unlike the other messages, so the hint follows on the very next
// line.
const std::string kTrailing = "Trailing arguments are not allowed after `help`.";

// Help is asked for with "--help" or the bare word, before or after the subcommand, and asking
// twice changes nothing. A request made before the subcommand is carried into it: "--help -- sync"
// prints the help of sync, not the top-level text. Switches, values or a query given earlier do
// not prevent it, and it wins over missing required options, so "link --help" prints help instead
// of an error. The last case uses a plain program name to show that the path in the usage line
// comes from argument zero.
INSTANTIATE_TEST_SUITE_P(
    HelpTexts, CliExitTest,
    ::testing::Values(
        help_case("DashDashHelp", {"--help"}, top_help()),
        help_case("HelpWord", {"help"}, top_help()),
        help_case("HelpTwice", {"help", "--help"}, top_help()),
        help_case("HelpThenDashDash", {"--help", "--"}, top_help()),
        help_case("SyncDashDashHelp", {"sync", "--help"}, sub_help(kSyncHelp, "sync")),
        help_case("SyncHelp", {"sync", "help"}, sub_help(kSyncHelp, "sync")),
        help_case("HelpSync", {"help", "sync"}, sub_help(kSyncHelp, "sync")),
        help_case("HelpDashDashSync", {"--help", "--", "sync"}, sub_help(kSyncHelp, "sync")),
        help_case("SyncDryRunHelp", {"sync", "--dry-run", "help"}, sub_help(kSyncHelp, "sync")),
        help_case("SearchHelp", {"search", "help"}, sub_help(kSearchHelp, "search")),
        help_case("SearchQueryThenHelp", {"search", "foo", "--help"},
                  sub_help(kSearchHelp, "search")),
        help_case("LinkHelpDespiteMissingOptions", {"link", "--help"},
                  sub_help(kLinkHelp, "link")),
        help_case("CreateBookHelp", {"create-book", "help"},
                  sub_help(kCreateBookHelp, "create-book")),
        help_case("CreateBookHelpAfterValues", {"create-book", "--title", "t", "--help"},
                  sub_help(kCreateBookHelp, "create-book")),
        help_case("PingHelp", {"ping", "--help"}, sub_help(kPingHelp, "ping")),
        ExitCase{"PlainProgramName", {"lumbra-kobo", "sync", "--help"}, CliExit::Kind::Help,
                 help(kSyncHelp, "lumbra-kobo sync")}),
    [](const auto& tested) { return tested.param.label; });

// Arguments are read from left to right and the first error is reported, so "--total-pages x
// --bogus" complains about x. Names must match exactly: neither "syn" nor "--title=Dune" is
// understood. After a help request any option is a trailing argument, even one that also lacks its
// value. A repeated value option is refused before its new value is read, hence "duplicate" for x.
// The page count is a signed 64-bit number, and 9223372036854775808 is one above its maximum.
// Missing options are checked last and listed in the order of the help text.
INSTANTIATE_TEST_SUITE_P(
    ParseErrors, CliExitTest,
    ::testing::Values(
        error_case("NoArguments", {}, kSubcommandMissing),
        error_case("OnlyDashDash", {"--"}, kSubcommandMissing),
        error_case("UnknownSubcommand", {"frobnicate"}, "Unrecognized argument: frobnicate\n"),
        error_case("SubcommandNameIsCaseSensitive", {"Sync"}, "Unrecognized argument: Sync\n"),
        error_case("NoAbbreviation", {"syn"}, "Unrecognized argument: syn\n"),
        error_case("TopLevelHasNoOptions", {"--dry-run", "sync"},
                   "Unrecognized argument: --dry-run\n"),
        error_case("SingleDash", {"-"}, "Unrecognized argument: -\n"),
        error_case("SyncHelpThenOption", {"sync", "help", "--dry-run"}, kTrailing),
        error_case("HelpCarriedIntoSubcommand", {"--help", "sync", "--dry-run"}, kTrailing),
        error_case("HelpThenUnknownOption", {"help", "--verbose"}, kTrailing),
        error_case("TrailingBeforeValueCheck", {"create-book", "help", "--title"}, kTrailing),
        error_case("UnknownSyncOption", {"sync", "--dry"}, "Unrecognized argument: --dry\n"),
        error_case("SyncTakesNoPositional", {"sync", "now"}, "Unrecognized argument: now\n"),
        error_case("SubcommandNameOnlyAtTopLevel", {"sync", "ping"},
                   "Unrecognized argument: ping\n"),
        error_case("EqualsFormIsNotAnOption", {"create-book", "--title=Dune"},
                   "Unrecognized argument: --title=Dune\n"),
        error_case("ShortOptionUnknown", {"sync", "-n"}, "Unrecognized argument: -n\n"),
        error_case("MissingValue", {"create-book", "--kobo-content-id", "a", "--title"},
                   "No value provided for option '--title'.\n"),
        error_case("TotalPagesTrailingLetter",
                   {"create-book", "--kobo-content-id", "a", "--title", "t", "--total-pages",
                    "12x"},
                   "Error parsing option '--total-pages' with value '12x': invalid digit found "
                   "in string\n"),
        error_case("TotalPagesEmpty", {"create-book", "--total-pages", ""},
                   "Error parsing option '--total-pages' with value '': cannot parse integer "
                   "from empty string\n"),
        error_case("TotalPagesPlusAlone", {"create-book", "--total-pages", "+"},
                   "Error parsing option '--total-pages' with value '+': invalid digit found in "
                   "string\n"),
        error_case("TotalPagesMinusAlone", {"create-book", "--total-pages", "-"},
                   "Error parsing option '--total-pages' with value '-': invalid digit found in "
                   "string\n"),
        error_case("TotalPagesTooLarge", {"create-book", "--total-pages", "9223372036854775808"},
                   "Error parsing option '--total-pages' with value '9223372036854775808': "
                   "number too large to fit in target type\n"),
        error_case("TotalPagesTooSmall",
                   {"create-book", "--total-pages", "-9223372036854775809"},
                   "Error parsing option '--total-pages' with value '-9223372036854775809': "
                   "number too small to fit in target type\n"),
        error_case("DuplicateValueOption",
                   {"link", "--kobo-content-id", "a", "--kobo-content-id", "b",
                    "--lumbra-book-id", "c"},
                   "Error parsing option '--kobo-content-id' with value 'b': duplicate values "
                   "provided\n"),
        error_case("DuplicateCheckedBeforeValue",
                   {"create-book", "--total-pages", "3", "--total-pages", "x"},
                   "Error parsing option '--total-pages' with value 'x': duplicate values "
                   "provided\n"),
        error_case("FirstErrorWins", {"create-book", "--total-pages", "x", "--bogus"},
                   "Error parsing option '--total-pages' with value 'x': invalid digit found in "
                   "string\n"),
        error_case("LinkAlone", {"link"},
                   "Required options not provided:\n    --kobo-content-id\n    --lumbra-book-id\n"),
        error_case("LinkMissingSecond", {"link", "--kobo-content-id", "a"},
                   "Required options not provided:\n    --lumbra-book-id\n"),
        error_case("CreateBookTitleOnly", {"create-book", "--title", "t"},
                   "Required options not provided:\n    --kobo-content-id\n"),
        error_case("CreateBookAlone", {"create-book", "--author", "x"},
                   "Required options not provided:\n    --kobo-content-id\n    --title\n"),
        error_case("SearchAlone", {"search"},
                   "Required positional arguments not provided:\n    query\n"),
        error_case("SearchOnlySwitch", {"search", "--include-external", "--"},
                   "Required positional arguments not provided:\n    query\n"),
        error_case("SearchTwoQueries", {"search", "a", "b"}, "Unrecognized argument: b\n"),
        error_case("SearchUnknownOption", {"search", "a", "--external"},
                   "Unrecognized argument: --external\n"),
        error_case("PingExtra", {"ping", "extra"}, "Unrecognized argument: extra\n"),
        error_case("DashDashOnlyOnItsLevel", {"--", "--help"},
                   "Unrecognized argument: --help\n"),
        ExitCase{"RunLineNamesPlainProgram", {"lumbra-kobo", "frobnicate"}, CliExit::Kind::Error,
                 "Unrecognized argument: frobnicate\n\nRun lumbra-kobo --help for more "
                 "information.\n"},
        ExitCase{"RunLineWithoutPathInSubcommand", {"./bin/lumbra-kobo", "ping", "x"},
                 CliExit::Kind::Error,
                 "Unrecognized argument: x\n\nRun lumbra-kobo --help for more information.\n"}),
    [](const auto& tested) { return tested.param.label; });

// The two failures before parsing carry no "Run ... --help" line.
INSTANTIATE_TEST_SUITE_P(
    Preparation, CliExitTest,
    ::testing::Values(
        ExitCase{"EmptyArgv", {}, CliExit::Kind::Error, "No program name, argv is empty\n"},
        ExitCase{"InvalidArgument", {"lumbra-kobo", "search", "a\xff" "b"},
                 CliExit::Kind::Error, "Invalid utf8: a\xEF\xBF\xBD" "b\n"},
        ExitCase{"InvalidArgumentZero", {"/bin/t\xC3", "--help"}, CliExit::Kind::Error,
                 "Invalid utf8: /bin/t\xEF\xBF\xBD\n"},
        ExitCase{"FirstInvalidIsShown", {"lumbra-kobo", "x\xC0\xAF", "y\xED\xA0\x80"},
                 CliExit::Kind::Error, "Invalid utf8: x\xEF\xBF\xBD\xEF\xBF\xBD\n"},
        ExitCase{"CheckedBeforeHelp", {"lumbra-kobo", "--help", "\xfe"}, CliExit::Kind::Error,
                 "Invalid utf8: \xEF\xBF\xBD\n"},
        ExitCase{"CheckedBeforeParseErrors", {"lumbra-kobo", "frobnicate", "\x80"},
                 CliExit::Kind::Error, "Invalid utf8: \xEF\xBF\xBD\n"},
        ExitCase{"ValueOfOptionChecked",
                 {"lumbra-kobo", "create-book", "--kobo-content-id", "a", "--title", "D\xFFne"},
                 CliExit::Kind::Error, "Invalid utf8: D\xEF\xBF\xBDne\n"}),
    [](const auto& tested) { return tested.param.label; });

std::string shown(const std::optional<std::string>& value) {
  return value ? "'" + *value + "'" : "<none>";
}
// Numbers go without quotes, so a page count of 3 reads total_pages=3 and cannot be confused with
// text.
std::string shown(const std::optional<std::int64_t>& value) {
  return value ? std::to_string(*value) : "<none>";
}
// Pass real bool values here. A plain character pointer would also choose this overload, because
// the built-in conversion to bool is preferred over building an optional string.
std::string shown(bool value) { return value ? "true" : "false"; }

// A readable form of a parsed command, so that expected records compare (and
// print) as a whole.
struct Describe {
  // The switch is the one thing this command carries, and repeating it on the command line still
  // gives true.
  std::string operator()(const SyncArgs& a) const {
    return fill("sync dry_run={}", {shown(a.dry_run)});
  }
  // Quotes around the query make leading and trailing spaces visible, which matters for the case
  // that keeps the text as typed.
  std::string operator()(const SearchArgs& a) const {
    return fill("search query='{}' include_external={}", {a.query, shown(a.include_external)});
  }
  // Both ids are text, so "42" is compared as it was typed and not as a number.
  std::string operator()(const LinkArgs& a) const {
    return fill("link kobo_content_id='{}' lumbra_book_id='{}'",
                {a.kobo_content_id, a.lumbra_book_id});
  }
  std::string operator()(const CreateBookArgs& a) const {
    return fill("create-book kobo_content_id='{}' title='{}' author='{}' isbn={} "
                "total_pages={} cover_url={}",
                {a.kobo_content_id, a.title, a.author, shown(a.isbn), shown(a.total_pages),
                 shown(a.cover_url)});
  }
  // There is nothing to show but the name; the overload is still needed for the visit below.
  std::string operator()(const PingArgs&) const { return "ping"; }
};

// std::visit requires an overload for each alternative of Command, so a new command does not
// compile here until Describe can print it.
std::string describe(const Command& command) { return std::visit(Describe{}, command); }

// One command line that must be accepted. In contrast to ExitCase, the program name is not part of
// the arguments; the test inserts it.
struct CommandCase {
  std::string label;
  std::vector<std::string> args;  // after argument zero
  std::string expected;           // describe() of the expected command
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c) { return out << c.label; }

// Kept apart from CliExitTest because its cases expect a record and carry their arguments in
// another form.
class ParsedCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ParsedCommandTest, YieldsRecord) {
  const CommandCase& c = GetParam();
  const std::variant<Command, CliExit> outcome = parse(with_argument_zero(c.args));
  // FAIL leaves the test at once and shows the diagnostic that was printed, so the std::get below
  // is reached only with a command in the variant.
  if (const CliExit* exit = std::get_if<CliExit>(&outcome)) FAIL() << exit->text;
  EXPECT_EQ(describe(std::get<Command>(outcome)), c.expected);
}

// A switch may be repeated, unlike an option with a value. Such an option takes the next argument
// whatever it looks like, so "--title --author" gives the title '--author', and "help" or "--" are
// values there too. After "--" a dashed word or "help" is an ordinary query; ahead of the
// subcommand, "--" leaves that subcommand's own options working. Empty strings count as given,
// which satisfies the required options. Page counts accept a sign, so "+3" gives 3 and "-3" stays
// negative, and both ends of the signed 64-bit range are allowed.
INSTANTIATE_TEST_SUITE_P(
    Commands, ParsedCommandTest,
    ::testing::Values(
        CommandCase{"Sync", {"sync"}, "sync dry_run=false"},
        CommandCase{"SyncDryRun", {"sync", "--dry-run"}, "sync dry_run=true"},
        CommandCase{"SyncDryRunTwice", {"sync", "--dry-run", "--dry-run"}, "sync dry_run=true"},
        CommandCase{"SubcommandAfterDashDash", {"--", "sync", "--dry-run"}, "sync dry_run=true"},
        CommandCase{"SyncDashDashEndsOptions", {"sync", "--dry-run", "--"}, "sync dry_run=true"},
        CommandCase{"SearchQueryFirst", {"search", "foo", "--include-external"},
                    "search query='foo' include_external=true"},
        CommandCase{"SearchSwitchFirst", {"search", "--include-external", "foo"},
                    "search query='foo' include_external=true"},
        CommandCase{"SearchWithoutSwitch", {"search", "Dune"},
                    "search query='Dune' include_external=false"},
        CommandCase{"SearchForTheWordHelp", {"search", "--", "help"},
                    "search query='help' include_external=false"},
        CommandCase{"SearchForDashedWord", {"search", "--", "--include-external"},
                    "search query='--include-external' include_external=false"},
        CommandCase{"SearchTextKeptAsTyped", {"search", "  Übersetzung — ✓ "},
                    "search query='  Übersetzung — ✓ ' include_external=false"},
        CommandCase{"SearchEmptyQuery", {"search", ""}, "search query='' include_external=false"},
        CommandCase{"SearchSubcommandNameAsQuery", {"search", "ping"},
                    "search query='ping' include_external=false"},
        CommandCase{"Link", {"link", "--kobo-content-id", "file:///mnt/onboard/My Book.epub",
                             "--lumbra-book-id", "42"},
                    "link kobo_content_id='file:///mnt/onboard/My Book.epub' lumbra_book_id='42'"},
        CommandCase{"LinkOptionsInAnyOrder", {"link", "--lumbra-book-id", "b", "--kobo-content-id",
                                              "a"},
                    "link kobo_content_id='a' lumbra_book_id='b'"},
        CommandCase{"CreateBookMinimal", {"create-book", "--kobo-content-id", "a", "--title", "t"},
                    "create-book kobo_content_id='a' title='t' author='' isbn=<none> "
                    "total_pages=<none> cover_url=<none>"},
        CommandCase{"CreateBookValueLooksLikeOption",
                    {"create-book", "--kobo-content-id", "a", "--title", "--author"},
                    "create-book kobo_content_id='a' title='--author' author='' isbn=<none> "
                    "total_pages=<none> cover_url=<none>"},
        CommandCase{"CreateBookValueIsHelpWord",
                    {"create-book", "--kobo-content-id", "help", "--title", "--"},
                    "create-book kobo_content_id='help' title='--' author='' isbn=<none> "
                    "total_pages=<none> cover_url=<none>"},
        CommandCase{"CreateBookEverything",
                    {"create-book", "--cover-url", "https://x/c.jpg", "--total-pages", "+3",
                     "--isbn", "978-0441013593", "--author", "Frank Herbert", "--title", "Dune",
                     "--kobo-content-id", "id"},
                    "create-book kobo_content_id='id' title='Dune' author='Frank Herbert' "
                    "isbn='978-0441013593' total_pages=3 cover_url='https://x/c.jpg'"},
        CommandCase{"CreateBookEmptyTexts",
                    {"create-book", "--kobo-content-id", "", "--title", "", "--author", "",
                     "--isbn", ""},
                    "create-book kobo_content_id='' title='' author='' isbn='' "
                    "total_pages=<none> cover_url=<none>"},
        CommandCase{"TotalPagesNegative",
                    {"create-book", "--kobo-content-id", "a", "--title", "t", "--total-pages",
                     "-3"},
                    "create-book kobo_content_id='a' title='t' author='' isbn=<none> "
                    "total_pages=-3 cover_url=<none>"},
        CommandCase{"TotalPagesMaximum",
                    {"create-book", "--kobo-content-id", "a", "--title", "t", "--total-pages",
                     "9223372036854775807"},
                    "create-book kobo_content_id='a' title='t' author='' isbn=<none> "
                    "total_pages=9223372036854775807 cover_url=<none>"},
        CommandCase{"TotalPagesMinimum",
                    {"create-book", "--kobo-content-id", "a", "--title", "t", "--total-pages",
                     "-9223372036854775808"},
                    "create-book kobo_content_id='a' title='t' author='' isbn=<none> "
                    "total_pages=-9223372036854775808 cover_url=<none>"},
        CommandCase{"Ping", {"ping"}, "ping"},
        CommandCase{"PingAfterDashDash", {"ping", "--"}, "ping"}),
    [](const auto& tested) { return tested.param.label; });

// The program name appears in usage texts and in the hint after an error.
struct ProgramNameCase {
  std::string label;
  // Passed to the parser as it stands; it may be empty or consist of separators alone.
  std::string argument_zero;
  // The name expected in the usage line and in the hint after an error.
  std::string program;
};

std::ostream& operator<<(std::ostream& out, const ProgramNameCase& c) { return out << c.label; }

// The two outputs are checked in one test per name, because both must shorten argument zero in the
// same way.
class ProgramNameTest : public ::testing::TestWithParam<ProgramNameCase> {};

TEST_P(ProgramNameTest, NamesTheProgram) {
  const ProgramNameCase& c = GetParam();
  // Help is requested inside a subcommand so that the name is seen as the first part of a longer
  // path. With an empty name that path is " ping", which leaves two spaces after "Usage:".
  const auto help_outcome = parse({c.argument_zero, "ping", "help"});
  // std::get throws if the variant holds a command, so the test stops here with a clear failure
  // instead.
  ASSERT_TRUE(std::holds_alternative<CliExit>(help_outcome));
  EXPECT_EQ(std::get<CliExit>(help_outcome).text, help(kPingHelp, c.program + " ping"));

  // An unknown subcommand brings up the hint line, the other place where the name is printed.
  const auto error_outcome = parse({c.argument_zero, "nope"});
  ASSERT_TRUE(std::holds_alternative<CliExit>(error_outcome));
  EXPECT_EQ(std::get<CliExit>(error_outcome).text,
            error("Unrecognized argument: nope\n", c.program));
}

// The name is the last path component once trailing separators and "." components are dropped, so
// "/opt/tool/./." gives "tool". If nothing is left, as with "/" or "./", or if the path ends in
// "..", there is no such name and the argument is shown unchanged: "tool/../." stays whole. A ".."
// further inside does no harm, and "/opt/../tool" still gives "tool".
INSTANTIATE_TEST_SUITE_P(
    Names, ProgramNameTest,
    ::testing::Values(ProgramNameCase{"AbsolutePath", std::string(kArgumentZero), "sync-tool"},
                      ProgramNameCase{"BareName", "lumbra-kobo", "lumbra-kobo"},
                      ProgramNameCase{"RelativePath", "./lumbra-kobo", "lumbra-kobo"},
                      ProgramNameCase{"TrailingSeparators", "/opt/tool//", "tool"},
                      ProgramNameCase{"TrailingDotComponents", "/opt/tool/./.", "tool"},
                      ProgramNameCase{"InnerParent", "/opt/../tool", "tool"},
                      ProgramNameCase{"NonAscii", "/opt/Kobo→Lumbra", "Kobo→Lumbra"},
                      ProgramNameCase{"Empty", "", ""},
                      ProgramNameCase{"Root", "/", "/"},
                      ProgramNameCase{"Slashes", "//", "//"},
                      ProgramNameCase{"Dot", ".", "."},
                      ProgramNameCase{"DotSlash", "./", "./"},
                      ProgramNameCase{"Parent", "..", ".."},
                      ProgramNameCase{"EndsInParent", "/opt/tool/..", "/opt/tool/.."},
                      ProgramNameCase{"EndsInParentAndDot", "tool/../.", "tool/../."}),
    [](const auto& tested) { return tested.param.label; });

}  // namespace
}  // namespace lumbra
