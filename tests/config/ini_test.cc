/*
 * Checks the INI reader from its smallest step upwards: which code points are trimmed as white
 * space, how backslash escapes are decoded or refused, and how whole texts become a Document. The
 * parse tests build on the earlier ones, because headers, keys and values are trimmed and values
 * are then unescaped. A result holds either a value or an error text, so the tests assert which
 * one it is before reading it.
 */
#include "config/ini.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "utf8/utf8.h"

namespace lumbra::ini {
namespace {

// The tests list code points but trim works on UTF-8 text, so U+00A0, for example, has to become
// the bytes C2 A0 first.
std::string code_point(char32_t cp) {
  std::string out;
  utf8::append_code_point(out, cp);
  return out;
}

TEST(IniTrim, RemovesEveryListedWhiteSpaceCodePointAtBothEnds) {
  std::vector<char32_t> white = {0x09, 0x0A, 0x0B,   0x0C,   0x0D,   0x20,  0x85,
                                 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  for (char32_t cp = 0x2000; cp <= 0x200A; ++cp) white.push_back(cp);
  for (char32_t cp : white) {
    const std::string ws = code_point(cp);
    // The doubled run in front shows that trimming repeats until another character is met, and the
    // one before b shows that inner white space stays. Unary plus turns the char32_t into an
    // integer, so a failure prints its number.
    EXPECT_EQ(trim(ws + ws + "a " + ws + "b" + ws), "a " + ws + "b") << std::hex << "U+" << +cp;
    EXPECT_TRUE(is_white_space(cp));
  }
}

TEST(IniTrim, KeepsCodePointsOutsideTheList) {
  // Zero-width space, byte-order mark, Mongolian vowel separator and the
  // neighbours of the U+2000..U+200A range are not white space here.
  for (char32_t cp : {U'\u200B', U'\uFEFF', U'\u180E', U'\u1FFF', U'\u2027', U'\u2030', U'\u00A1'}) {
    const std::string text = code_point(cp) + "a" + code_point(cp);
    EXPECT_EQ(trim(text), text) << std::hex << "U+" << +cp;
    EXPECT_FALSE(is_white_space(cp));
  }
}

TEST(IniTrim, AllWhiteSpaceBecomesEmpty) {
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim(" \t\r\u3000\u00A0"), "");
}

// raw is the text as it would stand in the INI file, so each backslash is doubled in the C++
// literals. PrintTo is found by GoogleTest and shows raw quoted when a case fails.
struct UnescapeCase {
  std::string raw;
  std::string expected;
  friend void PrintTo(const UnescapeCase& c, std::ostream* out) { *out << testing::PrintToString(c.raw); }
};

class IniUnescape : public testing::TestWithParam<UnescapeCase> {};

TEST_P(IniUnescape, ProducesTheCharacters) {
  const auto result = unescape(GetParam().raw);
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ(*result, GetParam().expected);
}

// A hexadecimal escape takes up to four characters: \x00411 is 0041 and then a plain 1, while
// \x41BC uses all four digits. A leading plus is allowed but counts as one of the four. Fewer are
// enough at the end of the text, as in \x7. A backslash before a character with no special meaning
// yields that character. Expected texts with a NUL need an explicit length, or they would end
// there.
INSTANTIATE_TEST_SUITE_P(
    Table, IniUnescape,
    testing::Values(UnescapeCase{"", ""}, UnescapeCase{"plain text; # = [x]", "plain text; # = [x]"},
                    UnescapeCase{"a\\0b", std::string("a\0b", 3)}, UnescapeCase{"\\a\\b", "\a\b"},
                    UnescapeCase{"\\n\\r\\t", "\n\r\t"}, UnescapeCase{"a\\\\b", "a\\b"},
                    UnescapeCase{"abc\\\\", "abc\\"}, UnescapeCase{"\\;\\#\\=\\\"", ";#=\""},
                    UnescapeCase{"\\q\\N", "qN"}, UnescapeCase{"\\\u00E9t\u00E9", "\u00E9t\u00E9"},
                    UnescapeCase{"\\x0041", "A"}, UnescapeCase{"\\x00411", "A1"},
                    UnescapeCase{"a\\x41", "aA"}, UnescapeCase{"\\x41BC", "\u41BC"},
                    UnescapeCase{"\\x+41", "A"}, UnescapeCase{"\\x+41B", "\u041B"},
                    UnescapeCase{"\\xe9", "\u00E9"}, UnescapeCase{"\\x00E9x", "\u00E9x"},
                    UnescapeCase{"\\xD7FF", "\uD7FF"}, UnescapeCase{"\\xE000", "\uE000"},
                    UnescapeCase{"\\xFFFF", "\uFFFF"}, UnescapeCase{"\\x0000", std::string("\0", 1)},
                    UnescapeCase{"\\x7", "\a"}),
    test_names::NameByText<&UnescapeCase::raw>{});

struct UnescapeErrorCase {
  std::string raw;
  std::string error;
  friend void PrintTo(const UnescapeErrorCase& c, std::ostream* out) { *out << testing::PrintToString(c.raw); }
};

class IniUnescapeError : public testing::TestWithParam<UnescapeErrorCase> {};

TEST_P(IniUnescapeError, IsRefusedWithTheReason) {
  const auto result = unescape(GetParam().raw);
  ASSERT_FALSE(result.has_value()) << "unescaped to " << *result;
  EXPECT_EQ(result.error(), GetParam().error);
}

// Three backslashes fail because the first two form a pair and the third has nothing after it.
// D800 and DFFF bound the surrogates, which are not characters. The message quotes exactly what
// was taken, so in \x41 and more it is the four characters "41 a", space included.
INSTANTIATE_TEST_SUITE_P(
    Table, IniUnescapeError,
    testing::Values(UnescapeErrorCase{"\\", "Backslash without escape"},
                    UnescapeErrorCase{"abc\\", "Backslash without escape"},
                    UnescapeErrorCase{"abc\\\\\\", "Backslash without escape"},
                    UnescapeErrorCase{"\\xD800", "invalid hexadecimal escape `\\xD800`"},
                    UnescapeErrorCase{"\\xdfff", "invalid hexadecimal escape `\\xdfff`"},
                    UnescapeErrorCase{"\\xZZ", "invalid hexadecimal escape `\\xZZ`"},
                    UnescapeErrorCase{"\\x", "invalid hexadecimal escape `\\x`"},
                    UnescapeErrorCase{"\\x+", "invalid hexadecimal escape `\\x+`"},
                    UnescapeErrorCase{"\\x++41", "invalid hexadecimal escape `\\x++41`"},
                    UnescapeErrorCase{"\\x-41", "invalid hexadecimal escape `\\x-41`"},
                    UnescapeErrorCase{"\\x 41", "invalid hexadecimal escape `\\x 41`"},
                    UnescapeErrorCase{"\\x4G", "invalid hexadecimal escape `\\x4G`"},
                    UnescapeErrorCase{"\\x41 and more", "invalid hexadecimal escape `\\x41 a`"},
                    // The four characters are taken before any escape inside them counts.
                    UnescapeErrorCase{"\\x4\\n", "invalid hexadecimal escape `\\x4\\n`"},
                    UnescapeErrorCase{"\\x\u00E941", "invalid hexadecimal escape `\\x\u00E941`"}),
    test_names::NameByText<&UnescapeErrorCase::raw>{});

// Only the first equals sign splits a line, so a keeps "b = c". Spaces inside the brackets belong
// to the section name, and [a=b] is a header despite its equals sign. Escapes are decoded in
// values but left as typed in keys.
TEST(IniParse, SplitsSectionsKeysAndValues) {
  const auto document = parse(
      "top = 1\n"
      "  my key  =  two words  \n"
      "a = b = c\n"
      "[ Config ]\n"
      "k = v\n"
      "[a=b]\n"
      "x\\x41 = \\x41\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {
      {"", {{"top", "1"}, {"my key", "two words"}, {"a", "b = c"}}},
      {" Config ", {{"k", "v"}}},
      {"a=b", {{"x\\x41", "A"}}},
  };
  EXPECT_EQ(*document, expected);
}

// The second [S] discards old as well as the earlier kept. Within one section the last value of a
// repeated key wins, hence 3.
TEST(IniParse, RepeatedHeaderStartsTheSectionAfresh) {
  const auto document = parse(
      "[S]\nold = 1\nkept = 1\n"
      "[T]\nt = 1\n"
      "[S]\nkept = 2\nkept = 3\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {}}, {"S", {{"kept", "3"}}}, {"T", {{"t", "1"}}}};
  EXPECT_EQ(*document, expected);
}

TEST(IniParse, EmptyBracketsNameTheTopSection) {
  const auto document = parse("a = 1\n[S]\ns = 1\n[]\nb = 2\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {{"b", "2"}}}, {"S", {{"s", "1"}}}};
  EXPECT_EQ(*document, expected);
}

// "[Config] ; note" does not end in a bracket, so it is no header, and d lands in the top section.
// A semicolon or hash starts a comment only at the front of a line; after a value it is part of
// that value. An empty key is kept.
TEST(IniParse, IgnoresCommentsBlankLinesAndLinesWithoutEquals) {
  const auto document = parse(
      "; a = 1\n"
      "# b = 2\n"
      "   ;c = 3\n"
      "\t\n"
      "just words\n"
      "[\n"
      "[Config] ; note\n"
      "d = 4 ; not a comment # either\n"
      "= empty key\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {{"d", "4 ; not a comment # either"}, {"", "empty key"}}}};
  EXPECT_EQ(*document, expected);
}

// The carriage return before a line feed disappears because it is trimmed as white space; the lone
// one after 2 is inside the value and stays.
TEST(IniParse, LinesEndAtLineFeedOnly) {
  const auto document = parse("a = 1\r\n[S]\r\nb = 2\rc = 3\r\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {{"a", "1"}}}, {"S", {{"b", "2\rc = 3"}}}};
  EXPECT_EQ(*document, expected);
}

TEST(IniParse, TrimsUnicodeWhiteSpaceAroundHeadersKeysAndValues) {
  const auto document = parse("\u3000[S]\u00A0\n\u00A0key\u2003=\u3000value\u205F\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {}}, {"S", {{"key", "value"}}}};
  EXPECT_EQ(*document, expected);
}

// The mark is not trimmed, so it becomes part of the first key. The second line then does not
// begin with a bracket and has no equals sign, so no section S appears.
TEST(IniParse, ByteOrderMarkStaysPartOfTheFirstLine) {
  const auto document = parse("\uFEFFa = 1\n\uFEFF[S]\n");
  ASSERT_TRUE(document.has_value()) << document.error();
  const Document expected = {{"", {{"\uFEFFa", "1"}}}};
  EXPECT_EQ(*document, expected);
}

// A backslash at the end of a line does not join it to the next one. The error replaces the whole
// document, including the good entry a = 1.
TEST(IniParse, FirstBadEscapeEndsParsingWhereverItIs) {
  const auto document = parse("[Config]\na = 1\n[Other]\nb = tail\\\nc = 2\n");
  ASSERT_FALSE(document.has_value());
  EXPECT_EQ(document.error(), "Backslash without escape");
}

TEST(IniParse, RefusesTextThatIsNotUtf8) {
  // C3 announces a two-byte sequence, but 28 cannot continue it; "a = " fills indexes 0 to 3, so
  // the bad byte is at 4.
  const auto document = parse("a = \xC3\x28\n");
  ASSERT_FALSE(document.has_value());
  EXPECT_EQ(document.error(), "invalid utf-8 sequence of 1 bytes from index 4");
}

}  // namespace
}  // namespace lumbra::ini
