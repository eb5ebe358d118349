#include "json/parse_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "json/json_parser.h"
#include "json/json_writer.h"
#include "support/case_names.h"

namespace lumbra::json {
namespace {

// Writes open levels times, then inner, then close levels times: nested(2, "[", "", "]") gives
// [[]]. With an empty close the containers stay open, so a caller can append other containers and
// then the closers itself. Zero levels give inner alone.
std::string nested(int levels, std::string_view open, std::string_view inner,
                   std::string_view close) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += inner;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

// ---------------------------------------------------------------------------
// Accepted documents: value and kind.

struct GoodCase {
  std::string text;
  Value expected;
  // gtest finds this through argument-dependent lookup when it reports a parameter. PrintToString
  // quotes and escapes the text, which keeps control bytes and stray bytes readable in the log.
  friend void PrintTo(const GoodCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }
};

class ReaderAccepts : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ReaderAccepts, GivesValueOfTheRightKind) {
  const GoodCase& c = GetParam();
  const Result<Value> value = parse_json(c.text);
  // ASSERT leaves the test on failure, which matters because the lines below dereference the
  // result.
  ASSERT_TRUE(value.has_value()) << c.text << " -> " << value.error();
  // Value equality compares the variant alternative too, so int64 5 differs
  // from uint64 5 and from 5.0.
  EXPECT_EQ(value->kind(), c.expected.kind()) << c.text;
  EXPECT_EQ(*value, c.expected) << c.text;
}

constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
// The limit has to come from numeric_limits: in C++ the minus is applied after the literal is
// read, and 9223372036854775808 does not fit a signed 64-bit literal.
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Scalars, ReaderAccepts,
    ::testing::Values(
        GoodCase{"null", Value()}, GoodCase{"true", Value(true)}, GoodCase{"false", Value(false)},
        GoodCase{"0", Value(std::int64_t{0})}, GoodCase{"42", Value(std::int64_t{42})},
        GoodCase{"-42", Value(std::int64_t{-42})},
        GoodCase{"9223372036854775807", Value(kI64Max)},
        GoodCase{"9223372036854775808", Value(std::uint64_t{9223372036854775808ULL})},
        GoodCase{"18446744073709551615", Value(kU64Max)},
        GoodCase{"18446744073709551616", Value(18446744073709551616.0)},
        GoodCase{"123456789012345678901234567890", Value(123456789012345678901234567890.0)},
        GoodCase{"-9223372036854775808", Value(kI64Min)},
        GoodCase{"-9223372036854775809", Value(-9223372036854775808.0)},
        GoodCase{"1.0", Value(1.0)}, GoodCase{"1e2", Value(100.0)},
        GoodCase{"1E+2", Value(100.0)}, GoodCase{"-2.5e-3", Value(-0.0025)},
        GoodCase{"0.1", Value(0.1)}, GoodCase{"0e0", Value(0.0)},
        // Needs correct rounding: a naive scale-by-powers-of-ten is off by one ulp.
        GoodCase{"2.2250738585072011e-308", Value(2.2250738585072011e-308)},
        GoodCase{"1.7976931348623157e308", Value(std::numeric_limits<double>::max())},
        GoodCase{"5e-324", Value(std::numeric_limits<double>::denorm_min())},
        GoodCase{"1e-400", Value(0.0)}, GoodCase{"123e-10000000", Value(0.0)},
        GoodCase{"0e99999999999999999999", Value(0.0)},
        GoodCase{"\"\"", Value("")}, GoodCase{"\"abc\"", Value("abc")},
        GoodCase{R"("\"\\\/\b\f\n\r\t")", Value("\"\\/\b\f\n\r\t")},
        GoodCase{R"("\u00e9\u00E9")", Value("\xC3\xA9\xC3\xA9")},
        GoodCase{R"("\ud83d\ude00")", Value("\xF0\x9F\x98\x80")},
        GoodCase{R"("\uDBFF\uDFFF")", Value("\xF4\x8F\xBF\xBF")},
        GoodCase{R"("a\u0000b")", Value(std::string("a\0b", 3))},
        GoodCase{"\"\xC3\xA9\xE2\x82\xAC\x7F\"", Value("\xC3\xA9\xE2\x82\xAC\x7F")},
        GoodCase{" \t\r\n 7 \t\r\n ", Value(std::int64_t{7})}),
    test_names::NameByText<&GoodCase::text>{});

// Member order in the text does not affect equality: b before a equals an Object listed with a
// first. The empty name and the name made of one NUL are two different members, and the explicit
// length 1 is what keeps the NUL in the expected name. The last case is the deepest nesting
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Containers, ReaderAccepts,
    ::testing::Values(
        GoodCase{"[]", Value(Array{})}, GoodCase{"{}", Value(Object{})},
        GoodCase{"[ 1 , \"a\" , [ ] , { } , null ]",
                 Value(Array{1, "a", Array{}, Object{}, nullptr})},
        GoodCase{R"({"b":1,"a":{"c":[true]}})",
                 Value(Object{{"a", Object{{"c", Array{true}}}}, {"b", 1}})},
        // The last of several members with the same name wins.
        GoodCase{R"({"a":1,"b":2,"a":3})", Value(Object{{"a", 3}, {"b", 2}})},
        GoodCase{R"({"":0,"\u0000":1})", Value(Object{{"", 0}, {std::string("\0", 1), 1}})},
        GoodCase{nested(127, "[", "", "]"), [] {
                   Value v = Array{};
                   // Starts at 1 because the empty Array above is already a level: 126 wraps bring
                   // it to 127, matching the text.
                   for (int i = 1; i < 127; ++i) v = Array{v};
                   return v;
                 }()}),
    test_names::NameByText<&GoodCase::text>{});

TEST(ReaderNumbers, MinusZeroKeepsItsSign) {
  // An int64 has no negative zero, so "-0" must come back as a double although it is written like
  // an integer. The third text underflows to zero and still keeps its minus.
  for (const char* text : {"-0", "-0.0", "-1e-400"}) {
    const Result<Value> value = parse_json(text);
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_TRUE(value->is<double>()) << text;
    EXPECT_EQ(value->as<double>(), 0.0) << text;
    // The equality above holds for 0.0 and -0.0 alike; signbit is what tells them apart.
    EXPECT_TRUE(std::signbit(value->as<double>())) << text;
  }
}

TEST(ReaderNesting, ObjectsAndArraysShareTheDepthLimit) {
  // 64 objects around 63 arrays: 127 levels.
  std::string text = nested(64, R"({"k":)", "", "") + nested(63, "[", "", "]") +
                     std::string(64, '}');
  ASSERT_TRUE(parse_json(text).has_value());
  // One more array makes 128 levels. The 64 object openers take 5 bytes each, 320 in all, so the
  // 64th bracket, which is the 128th container, stands at column 320 + 64 = 384. The objects are
  // closed by a separate string because their braces must follow the brackets of the arrays inside
  // them.
  text = nested(64, R"({"k":)", "", "") + nested(64, "[", "", "]") + std::string(64, '}');
  EXPECT_EQ(parse_json(text).error(), "recursion limit exceeded at line 1 column 384");
}

// ---------------------------------------------------------------------------
// Refused documents: exact message and position.

struct BadCase {
  // A std::string rather than a C string, so a case built with an explicit length can contain NUL
  // bytes.
  std::string text;
  std::string error;
  friend void PrintTo(const BadCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }
};

class ReaderRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ReaderRefuses, WithMessageAndPosition) {
  const BadCase& c = GetParam();
  const Result<Value> value = parse_json(c.text);
  // Reading error() below needs a failed result, so an accepted document ends the test here.
  ASSERT_FALSE(value.has_value()) << c.text;
  EXPECT_EQ(value.error(), c.error) << c.text;
}

// Columns count bytes from 1 and name the byte that stopped the parser. At the end of the text the
// column is the number of bytes read on that line, so the empty text gives 0 and "[1, 2" gives 5.
// Inside a word, running out differs from a wrong byte: "tru" is an EOF at 3, "[tru]" an "expected
// ident" at 5, the bracket. A trailing comma is reported at the closer, column 5 in "[1, ]".
// Neither a form feed nor a byte order mark counts as whitespace.
INSTANTIATE_TEST_SUITE_P(
    Structure, ReaderRefuses,
    ::testing::Values(
        BadCase{"", "EOF while parsing a value at line 1 column 0"},
        BadCase{"  \n ", "EOF while parsing a value at line 2 column 1"},
        BadCase{"<html>", "expected value at line 1 column 1"},
        BadCase{"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        BadCase{"\f1", "expected value at line 1 column 1"},
        BadCase{"[", "EOF while parsing a list at line 1 column 1"},
        BadCase{"[1, 2", "EOF while parsing a list at line 1 column 5"},
        BadCase{"[1,", "EOF while parsing a value at line 1 column 3"},
        BadCase{"{", "EOF while parsing an object at line 1 column 1"},
        BadCase{R"({"a")", "EOF while parsing an object at line 1 column 4"},
        BadCase{R"({"a":1)", "EOF while parsing an object at line 1 column 6"},
        BadCase{R"({"a":)", "EOF while parsing a value at line 1 column 5"},
        BadCase{R"({"a":1,)", "EOF while parsing a value at line 1 column 7"},
        BadCase{"tru", "EOF while parsing a value at line 1 column 3"},
        BadCase{"[tru]", "expected ident at line 1 column 5"},
        BadCase{"nul x", "expected ident at line 1 column 4"},
        BadCase{"True", "expected value at line 1 column 1"},
        BadCase{R"({"a" 1})", "expected `:` at line 1 column 6"},
        BadCase{"[1 2]", "expected `,` or `]` at line 1 column 4"},
        BadCase{"[1:2]", "expected `,` or `]` at line 1 column 3"},
        BadCase{R"({"a":1 "b":2})", "expected `,` or `}` at line 1 column 8"},
        BadCase{R"({"a":1])", "expected `,` or `}` at line 1 column 7"},
        BadCase{"{1:2}", "key must be a string at line 1 column 2"},
        BadCase{"{,}", "key must be a string at line 1 column 2"},
        BadCase{"{'a':1}", "key must be a string at line 1 column 2"},
        BadCase{"[1,]", "trailing comma at line 1 column 4"},
        BadCase{"[1, ]", "trailing comma at line 1 column 5"},
        BadCase{R"({"a":1,})", "trailing comma at line 1 column 8"},
        BadCase{"[,1]", "expected value at line 1 column 2"},
        BadCase{"[1]]", "trailing characters at line 1 column 4"},
        BadCase{"[1] x", "trailing characters at line 1 column 5"},
        BadCase{"1 2", "trailing characters at line 1 column 3"},
        BadCase{"{}\f", "trailing characters at line 1 column 3"},
        BadCase{std::string("\"a\"\0", 4), "trailing characters at line 1 column 4"}),
    test_names::NameByText<&BadCase::text>{});

INSTANTIATE_TEST_SUITE_P(
    Strings, ReaderRefuses,
    ::testing::Values(
        BadCase{"\"abc", "EOF while parsing a string at line 1 column 4"},
        BadCase{"[\"a\\", "EOF while parsing a string at line 1 column 4"},
        BadCase{"\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        BadCase{std::string("\"\0\"", 3), "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 2"},
        // The raw line feed is consumed as the offending byte: column 0 of line 2.
        BadCase{"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
        BadCase{R"("\x")", "invalid escape at line 1 column 3"},
        BadCase{R"("\U0041")", "invalid escape at line 1 column 3"},
        BadCase{R"("\u12G4")", "invalid escape at line 1 column 6"},
        BadCase{R"(["\u12"])", "invalid escape at line 1 column 7"},
        BadCase{R"("\u12)", "EOF while parsing a string at line 1 column 5"},
        BadCase{R"("\uD800")", "unexpected end of hex escape at line 1 column 8"},
        BadCase{R"("\uD800x\uDC00")", "unexpected end of hex escape at line 1 column 8"},
        BadCase{R"("\uD800\n")", "unexpected end of hex escape at line 1 column 9"},
        BadCase{R"("\uD800)", "EOF while parsing a string at line 1 column 7"},
        BadCase{R"("\uD800\u0041")", "lone leading surrogate in hex escape at line 1 column 13"},
        BadCase{R"("\uD800\uD800")", "lone leading surrogate in hex escape at line 1 column 13"},
        BadCase{R"("\uDC00")", "invalid unicode code point at line 1 column 7"},
        BadCase{R"("\uDE00\uD83D")", "invalid unicode code point at line 1 column 7"},
        // Raw bytes that are not UTF-8: the offending byte's position.
        BadCase{"\"ab\xFF\"", "invalid unicode code point at line 1 column 4"},
        BadCase{"\"\xC3\"", "invalid unicode code point at line 1 column 2"}),
    test_names::NameByText<&BadCase::text>{});

// What follows a number is judged by whether the number is complete. "1.5.2" is complete after
// 1.5, so the second point at 4 counts as trailing characters, and so does the x in "0x1". "1.e3"
// still lacks a fraction digit, so the e at 3 makes it an invalid number. A digit after a leading
// zero is also an invalid number. Overflow is an error even for a long run of plain digits, as the
// 401-digit case shows.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReaderRefuses,
    ::testing::Values(
        BadCase{"-", "EOF while parsing a value at line 1 column 1"},
        BadCase{"[-]", "invalid number at line 1 column 3"},
        BadCase{"-a", "invalid number at line 1 column 2"},
        BadCase{"- 1", "invalid number at line 1 column 2"},
        BadCase{"01", "invalid number at line 1 column 2"},
        BadCase{"-012", "invalid number at line 1 column 3"},
        BadCase{"1.", "EOF while parsing a value at line 1 column 2"},
        BadCase{"[1.]", "invalid number at line 1 column 4"},
        BadCase{"1.e3", "invalid number at line 1 column 3"},
        BadCase{"1e", "EOF while parsing a value at line 1 column 2"},
        BadCase{"1e+", "EOF while parsing a value at line 1 column 3"},
        BadCase{"[1e]", "invalid number at line 1 column 4"},
        BadCase{"[1E-x]", "invalid number at line 1 column 5"},
        BadCase{"+1", "expected value at line 1 column 1"},
        BadCase{".5", "expected value at line 1 column 1"},
        BadCase{"1.5.2", "trailing characters at line 1 column 4"},
        BadCase{"0x1", "trailing characters at line 1 column 2"},
        // Out of range is placed right after the number.
        BadCase{"1e400", "number out of range at line 1 column 5"},
        BadCase{"[-1e400 ]", "number out of range at line 1 column 7"},
        BadCase{"1.7976931348623159e308", "number out of range at line 1 column 22"},
        BadCase{"[1e99999999999999999999]", "number out of range at line 1 column 23"},
        BadCase{"1" + std::string(400, '0'), "number out of range at line 1 column 401"}),
    test_names::NameByText<&BadCase::text>{});

INSTANTIATE_TEST_SUITE_P(
    Lines, ReaderRefuses,
    ::testing::Values(
        BadCase{"[\n  1,\n  2\n  3\n]", "expected `,` or `]` at line 4 column 3"},
        BadCase{"[\n1,\n]", "trailing comma at line 3 column 1"},
        BadCase{"{\r\n\"a\": tru\n}", "expected ident at line 3 column 0"},
        BadCase{"{\n  \"a\": 1\n}\n\n x", "trailing characters at line 5 column 2"},
        BadCase{"[\n\n", "EOF while parsing a list at line 3 column 0"},
        BadCase{"[1,\n\"ab", "EOF while parsing a string at line 2 column 3"}),
    test_names::NameByText<&BadCase::text>{});

INSTANTIATE_TEST_SUITE_P(
    Depth, ReaderRefuses,
    ::testing::Values(
        BadCase{nested(128, "[", "", "]"), "recursion limit exceeded at line 1 column 128"},
        BadCase{std::string(100000, '['), "recursion limit exceeded at line 1 column 128"},
        BadCase{"\n" + nested(128, "{\"a\":", "0", "}"),
                "recursion limit exceeded at line 2 column 636"}),
    test_names::NameByText<&BadCase::text>{});

// ---------------------------------------------------------------------------
// Robustness on arbitrary bytes.

TEST(ReaderRobustness, EveryProperPrefixOfADocumentIsRefused) {
  const std::string text =
      R"({"a":[1,-2.5e-3,true,false,null,"x\u00e9\ud83d\ude00\n"],"b":{"c":{}},"d":[]})";
  ASSERT_TRUE(parse_json(text).has_value());
  for (std::size_t length = 0; length < text.size(); ++length) {
    const Result<Value> value = parse_json(std::string_view(text).substr(0, length));
    ASSERT_FALSE(value.has_value()) << length;
    EXPECT_NE(value.error().find(" at line 1 column "), std::string::npos) << value.error();
  }
}

TEST(ReaderRobustness, RandomBytesGiveAValueOrAPositionedError) {
  // Short random strings over an alphabet rich in JSON syntax; run under the
  // sanitizers this catches any read past the end.
  const std::string alphabet = "[]{}\":,\\u0123456789abcdefnrtlsE.-+ \n\t\x01\xC3\xA9\xFF";
  // The fixed seed makes a failure repeatable with the same standard library. Another library may
  // draw different strings, because the standard does not fix the algorithm of
  // uniform_int_distribution.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    const Result<Value> value = parse_json(text);
    if (value) {
      ++accepted;
      continue;
    }
    ASSERT_NE(value.error().find(" at line "), std::string::npos) << text;
  }
  // Guards against a parser that refuses everything, which would pass the loop above.
  EXPECT_GT(accepted, 0);
}

// ---------------------------------------------------------------------------
// A string's plain runs are passed over eight bytes at a time: every kind of
// byte that stops or must be checked, at every place around that step.

struct StringPiece {
  std::string bytes;     // as they stand between the quotes
  std::string decoded;   // what the string holds, when it is read
  std::string message;   // the fault, when it is refused
  std::size_t at = 0;    // the offset in `bytes` of the byte the fault names
};

constexpr std::string_view kInvalidCodePoint = "invalid unicode code point";
constexpr std::string_view kControl = "control character (\\u0000-\\u001F) found while parsing a string";

TEST(ReaderStrings, EveryPieceIsJudgedAtEveryPlaceAroundAWord) {
  const std::vector<StringPiece> pieces = {
      {"\xC3\xA9", "\xC3\xA9", "", 0},
      {"\xF0\x9F\x93\x9A", "\xF0\x9F\x93\x9A", "", 0},
      {"\\n", "\n", "", 0},
      {"\\\"", "\"", "", 0},
      {"\\u00e9\xC3\xA9", "\xC3\xA9\xC3\xA9", "", 0},
      {"\\n\xC3\xA9", "\n\xC3\xA9", "", 0},
      {"\xFF", "", std::string(kInvalidCodePoint), 0},
      {"\xC3\xA9\xFF", "", std::string(kInvalidCodePoint), 2},
      {"\xE2\x82", "", std::string(kInvalidCodePoint), 0},
      {"\xED\xA0\x80", "", std::string(kInvalidCodePoint), 0},
      {"\\n\xFF", "", std::string(kInvalidCodePoint), 2},
      // Before the byte that stops the run, a sequence is judged first.
      {"\xFF\x01", "", std::string(kInvalidCodePoint), 0},
      {"\xFF\"", "", std::string(kInvalidCodePoint), 0},
      {"\xFF\\n", "", std::string(kInvalidCodePoint), 0},
      {"\x01", "", std::string(kControl), 0},
      {"\xC3\xA9\x01", "", std::string(kControl), 2},
      {"\x1F\xFF", "", std::string(kControl), 0},
      {"\\x", "", "invalid escape", 1},
  };
  for (const StringPiece& piece : pieces) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after = 0; after <= 9; ++after) {
        const std::string text = "\"" + std::string(before, 'a') + piece.bytes + std::string(after, 'b') + "\"";
        SCOPED_TRACE(::testing::PrintToString(text));
        // The byte the fault names is counted in its column.
        const std::string refusal =
            piece.message + " at line 1 column " + std::to_string(1 + before + piece.at + 1);
        const Result<Value> value = parse_json(text);
        Parser parser(text);
        Skipper skipper;
        Status skipped = parser.read(skipper);
        if (skipped) skipped = parser.finish();
        if (piece.message.empty()) {
          ASSERT_TRUE(value.has_value()) << value.error();
          EXPECT_EQ(*value, Value(std::string(before, 'a') + piece.decoded + std::string(after, 'b')));
          EXPECT_TRUE(skipped.has_value()) << skipped.error();
        } else {
          ASSERT_FALSE(value.has_value());
          EXPECT_EQ(value.error(), refusal);
          ASSERT_FALSE(skipped.has_value());
          EXPECT_EQ(skipped.error(), refusal);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Round trip through the writer.

TEST(ReaderRoundTrip, CompactTextHasMembersSortedAtEveryDepth) {
  const Result<Value> value = parse_json(
      R"( { "z" : 1, "a" : [ true, null, { "m" : "x", "b" : 2.50 } ], "m" : -3, "k" : 1e2 } )");
  ASSERT_TRUE(value.has_value()) << value.error();
  // Numbers come out in the writer's form: 2.50 loses its last zero, and 1e2, being a double, is
  // written 100.0 so that it reads back as one.
  EXPECT_EQ(to_text(*value, Style::Compact),
            R"({"a":[true,null,{"b":2.5,"m":"x"}],"k":100.0,"m":-3,"z":1})");
}

TEST(ReaderRoundTrip, StringsComeBackInTheWritersEscapes) {
  const Result<Value> value = parse_json(R"(["\u0041\/\u001f\u00e9\t\"", "\ud834\udd1e"])");
  ASSERT_TRUE(value.has_value()) << value.error();
  EXPECT_EQ(to_text(*value, Style::Compact), "[\"A/\\u001f\xC3\xA9\\t\\\"\",\"\xF0\x9D\x84\x9E\"]");
  // And the written text reads back to the same value.
  EXPECT_EQ(parse_json(to_text(*value, Style::Indented)), value);
}

}  // namespace
}  // namespace lumbra::json
