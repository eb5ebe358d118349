// The level parser on a level that the tool's own grammar does not have: two
// required positionals next to required options, so that every block of the
// missing-requirements message appears together.

#include "cli/level_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cli/level_values.h"

namespace lumbra::cli {
namespace {

constexpr std::array kPositionals{
    PositionalDef{"source", "where from"},
    PositionalDef{"target", "where to"},
};

constexpr std::array kOptions{
    OptionDef{"--mode", OptionKind::Text, true, "how"},
    OptionDef{"--fast", OptionKind::Switch, false, "quickly"},
    OptionDef{"--level", OptionKind::Integer, true, "how much"},
};

// Records what the parser collected in a search record, the only one with a
// text and a switch, so the test can see the values.
Command build(const LevelValues& values) {
  return SearchArgs{.query = values.positional(0) + ">" + values.positional(1) + " " +
                             values.text("--mode").value() + " " +
                             std::to_string(values.integer("--level").value()),
                    .include_external = values.flag("--fast")};
}

const LevelDef kLevel{.description = "Copies.",
                       .positionals = kPositionals,
                       .options = kOptions,
                       .build = build};

LevelOutcome parse(std::vector<std::string> args) { return parse_level(kLevel, "tool copy", args); }

std::string error_of(const LevelOutcome& outcome) {
  const auto* error = std::get_if<ParseError>(&outcome);
  return error ? error->message : "<not an error>";
}

TEST(LevelParserTest, ListsMissingPositionalsBeforeOptions) {
  EXPECT_EQ(error_of(parse({})),
            "Required positional arguments not provided:\n    source\n    target\n"
            "Required options not provided:\n    --mode\n    --level\n");
  EXPECT_EQ(error_of(parse({"a", "--level", "1"})),
            "Required positional arguments not provided:\n    target\n"
            "Required options not provided:\n    --mode\n");
  EXPECT_EQ(error_of(parse({"a", "b", "--level", "1"})),
            "Required options not provided:\n    --mode\n");
  EXPECT_EQ(error_of(parse({"--mode", "m", "--level", "1"})),
            "Required positional arguments not provided:\n    source\n    target\n");
}

TEST(LevelParserTest, FillsPositionalsInOrderAroundOptions) {
  const LevelOutcome outcome = parse({"--fast", "a", "--level", "-7", "--", "--mode", "--mode",
                                      "x"});
  // After "--" the words are positional, so "--mode" fills `target` and the
  // next "--mode" has no slot left.
  EXPECT_EQ(error_of(outcome), "Unrecognized argument: --mode\n");

  const LevelOutcome parsed = parse({"--fast", "a", "--level", "-7", "--mode", "--", "b"});
  ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << error_of(parsed);
  const auto& record = std::get<SearchArgs>(std::get<Command>(parsed));
  EXPECT_EQ(record.query, "a>b -- -7");
  EXPECT_TRUE(record.include_external);
}

TEST(LevelParserTest, HelpWinsOverEverythingMissing) {
  const LevelOutcome outcome = parse({"help"});
  const auto* help = std::get_if<HelpRequest>(&outcome);
  ASSERT_NE(help, nullptr) << error_of(outcome);
  EXPECT_TRUE(help->text.starts_with(
      "Usage: tool copy --mode <mode> [--fast] --level <level> [--] <source> <target>\n"))
      << help->text;
}

}  // namespace
}  // namespace lumbra::cli
