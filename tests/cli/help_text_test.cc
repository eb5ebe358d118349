// The list layout of the usage texts. The complete texts of the tool are
// compared in the command-line tests; these cases reach the corners that those
// texts do not, above all widths of names and descriptions with characters
// that take more than one byte.

#include "cli/help_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace lumbra::cli {
namespace {

std::string repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string kIndent(20, ' ');

struct LayoutCase {
  std::string label;
  std::string name;
  std::string description;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.label; }

class LayoutEntryTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutEntryTest, Lays) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(layout_entry(c.name, c.description), c.expected);
}

// Four 11-character words (13 bytes each) and a 12-character word: the line
// is exactly 80 characters but 114 bytes long.
const std::string kWords = "Kobo→Lumbra Kobo→Lumbra Kobo→Lumbra Kobo→Lumbra";
const std::string kTwelveArrows = repeat("→", 12);
const std::string kThirteenArrows = repeat("→", 13);

INSTANTIATE_TEST_SUITE_P(
    Entries, LayoutEntryTest,
    ::testing::Values(
        LayoutCase{"ShortName", "ping", "Smoke-test.", "\n  ping              Smoke-test."},
        LayoutCase{"NameOfSeventeen", "--kobo-content-id", "id",
                   "\n  --kobo-content-id id"},
        LayoutCase{"NameOfEighteenStartsBelow", "--include-external", "also",
                   "\n  --include-external\n" + kIndent + "also"},
        LayoutCase{"NonAsciiNamePaddedByCharacters", "→→→", "x",
                   "\n  →→→" + std::string(15, ' ') + "x"},
        LayoutCase{"NonAsciiNameOfEighteenCharacters", repeat("é", 18), "x",
                   "\n  " + repeat("é", 18) + "\n" + kIndent + "x"},
        LayoutCase{"EightyCharactersStayOnOneLine", "x", kWords + " " + kTwelveArrows,
                   "\n  x" + std::string(17, ' ') + kWords + " " + kTwelveArrows},
        LayoutCase{"EightyOneCharactersWrap", "x", kWords + " " + kThirteenArrows,
                   "\n  x" + std::string(17, ' ') + kWords + "\n" + kIndent + kThirteenArrows},
        LayoutCase{"WrapsRepeatedly", "x", repeat("abcdefghi ", 13) + "end",
                   "\n  x" + std::string(17, ' ') + repeat("abcdefghi ", 5) + "abcdefghi\n" +
                       kIndent + repeat("abcdefghi ", 5) + "abcdefghi\n" + kIndent +
                       "abcdefghi end"},
        LayoutCase{"OverlongWordPlacedAlone", "x", "a " + repeat("w", 70) + " b",
                   "\n  x" + std::string(17, ' ') + "a\n" + kIndent + repeat("w", 70) + "\n" +
                       kIndent + "b"},
        LayoutCase{"EmptyDescription", "--flag", "", "\n  --flag"}),
    [](const auto& tested) { return tested.param.label; });

// A level with every kind of entry, laid out as a whole.
TEST(HelpTextTest, AllSectionsInOrder) {
  static constexpr std::array positionals{
      PositionalDef{"first", "the first — one"},
      PositionalDef{"second", "the second"},
  };
  static constexpr std::array options{
      OptionDef{"--on", OptionKind::Switch, false, "a switch"},
      OptionDef{"--need", OptionKind::Text, true, "needed"},
      OptionDef{"--count", OptionKind::Integer, false, "a count"},
  };
  const LevelDef level{.description = "Does → things.",
                        .positionals = positionals,
                        .options = options};
  EXPECT_EQ(help_text(level, "tool sub"),
            "Usage: tool sub [--on] --need <need> [--count <count>] [--] <first> <second>\n"
            "\n"
            "Does → things.\n"
            "\n"
            "Positional Arguments:\n"
            "  first             the first — one\n"
            "  second            the second\n"
            "\n"
            "Options:\n"
            "  --on              a switch\n"
            "  --need            needed\n"
            "  --count           a count\n"
            "  --help, help      display usage information\n");
}

}  // namespace
}  // namespace lumbra::cli
