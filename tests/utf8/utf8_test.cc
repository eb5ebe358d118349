// Strict UTF-8 checking, its error descriptions, lossy decoding and the code
// point helpers.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "utf8/utf8.h"

namespace lumbra::utf8 {
namespace {

// One row of the table: the input and what validate, describe and decode_lossy must make of it.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::optional<std::string> description;  // empty: valid
  // Length of the valid text before the first error; compared only when a description is given, so
  // valid rows carry 0.
  std::size_t valid_up_to;
  std::string lossy;                       // decode_lossy output
};

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// The invalid rows pin down how many bytes one replacement covers. In "\xE2\x82(" the first two
// bytes are a correct beginning, so they are reported as 2 bytes and become one U+FFFD. In
// "\xF0\x8F\xBF\xBF" the second byte is already impossible after F0, so the lead stands alone as 1
// byte and each byte after it is a stray of its own, which makes four.
const Utf8Case kCases[] = {
    {"Empty", "", std::nullopt, 0, ""},
    {"Ascii", "Kobo", std::nullopt, 0, "Kobo"},
    {"EmbeddedNul", std::string("a\0b", 3), std::nullopt, 0, std::string("a\0b", 3)},
    {"TwoByte", "caf\xC3\xA9", std::nullopt, 0, "caf\xC3\xA9"},
    {"ThreeByte", "\xE2\x82\xAC", std::nullopt, 0, "\xE2\x82\xAC"},
    {"FourByte", "\xF0\x9F\x99\x82", std::nullopt, 0, "\xF0\x9F\x99\x82"},
    {"Boundaries", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80"
                   "\xF4\x8F\xBF\xBF",
     std::nullopt, 0,
     "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},

    {"StrayContinuation", "ab\x80" "cd", "invalid utf-8 sequence of 1 bytes from index 2", 2, "ab" + R + "cd"},
    {"TwoStrayContinuations", "\x80\xBF", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R},
    {"OverlongTwoByteC0", "\xC0\xAF", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R},
    {"OverlongTwoByteC1", "x\xC1\xBF", "invalid utf-8 sequence of 1 bytes from index 1", 1, "x" + R + R},
    {"OverlongThreeByte", "\xE0\x80\xAF", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R + R},
    {"OverlongFourByte", "\xF0\x8F\xBF\xBF", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R + R + R},
    {"SurrogateHigh", "\xED\xA0\x80", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R + R},
    {"SurrogateLow", "ok\xED\xBF\xBF", "invalid utf-8 sequence of 1 bytes from index 2", 2, "ok" + R + R + R},
    {"AboveMax", "\xF4\x90\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R + R + R},
    {"LeadF5", "\xF5\x80\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R + R + R},
    {"LeadFF", "a\xFF", "invalid utf-8 sequence of 1 bytes from index 1", 1, "a" + R},
    {"BadSecondByte", "\xC3(", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + "("},
    {"BadThirdByte", "\xE2\x82(", "invalid utf-8 sequence of 2 bytes from index 0", 0, R + "("},
    {"BadFourthByte", "\xF0\x9F\x99(", "invalid utf-8 sequence of 3 bytes from index 0", 0, R + "("},
    {"BadAfterValidPrefix", "\xC3\xA9\xE2\x82\xC3\xA9", "invalid utf-8 sequence of 2 bytes from index 2", 2,
     "\xC3\xA9" + R + "\xC3\xA9"},

    {"TruncatedTwoByte", "ab\xC3", "incomplete utf-8 byte sequence from index 2", 2, "ab" + R},
    {"TruncatedThreeByte", "\xE2\x82", "incomplete utf-8 byte sequence from index 0", 0, R},
    {"TruncatedFourByte", "x\xF0\x9F\x99", "incomplete utf-8 byte sequence from index 1", 1, "x" + R},
    // An end inside a sequence that was already wrong is invalid, not incomplete.
    {"TruncatedAfterBadSecond", "\xE0\x80", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R},
    {"TruncatedSurrogate", "\xED\xA0", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R},
    // The first error counts, even when an incomplete sequence ends the text.
    {"InvalidBeforeIncomplete", "\xFF\xE2\x82", "invalid utf-8 sequence of 1 bytes from index 0", 0, R + R},
};

// Found by GoogleTest through the argument's type; failures then show the row's name instead of a
// dump of its bytes.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, ValidateDescribeAndDecodeLossy) {
  const Utf8Case& c = GetParam();
  const auto error = validate(c.bytes);
  EXPECT_EQ(is_valid(c.bytes), !c.description.has_value());
  if (c.description) {
    // An assertion that ends the test, because the lines below dereference `error`.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->describe(), *c.description);
    EXPECT_EQ(error->valid_up_to, c.valid_up_to);
    // Checks the offset independently of the table: the text before it must be valid by itself.
    EXPECT_TRUE(is_valid(c.bytes.substr(0, error->valid_up_to)));
  } else {
    // The streamed message is evaluated only when the check fails, which is when `error` holds a
    // value.
    EXPECT_FALSE(error.has_value()) << error->describe();
  }
  const std::string lossy = decode_lossy(c.bytes);
  EXPECT_EQ(lossy, c.lossy);
  // Whatever the input was, the decoded text must itself be valid UTF-8.
  EXPECT_TRUE(is_valid(lossy));
}

INSTANTIATE_TEST_SUITE_P(ByteStrings, Utf8Table, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Utf8Case>& tested) { return tested.param.name; });

// is_valid passes over runs of ASCII eight bytes at a time: every case
// of the table, placed after and before ASCII of every length around that
// step, is judged as validate judges it (a run ending exactly at the end of
// the text was once read one byte past it).
TEST(Utf8IsValid, AgreesWithValidateWhereverTheTextStands) {
  for (const Utf8Case& c : kCases) {
    for (std::size_t before = 0; before <= 33; ++before) {
      for (const std::size_t after : {0u, 1u, 15u, 16u, 17u}) {
        const std::string text = std::string(before, 'a') + c.bytes + std::string(after, 'b');
        EXPECT_EQ(is_valid(text), !validate(text).has_value()) << c.name << " after " << before << ", before " << after;
        // The same bytes inside a larger buffer: nothing past the end counts.
        const std::string padded = text + "\xC3";
        EXPECT_EQ(is_valid(std::string_view(padded).substr(0, text.size())), !validate(text).has_value()) << c.name;
      }
    }
  }
}

// Every lead byte with every second byte, and continuations and their
// neighbours after them, judged as validate judges them: with room for a
// whole sequence after it (where one table judges a sequence) and at the
// very end of the text.
TEST(Utf8IsValid, AgreesWithValidateOnEverySequenceStart) {
  const unsigned char later[] = {0x00, 0x41, 0x7F, 0x80, 0xA5, 0xBF, 0xC0, 0xC3, 0xFF};
  std::size_t disagreements = 0;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned second = 0; second <= 0xFF; ++second) {
      for (const unsigned char third : later) {
        for (const unsigned char fourth : later) {
          const std::string sequence{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                                     static_cast<char>(fourth)};
          for (const std::string& text : {"ab" + sequence + "cdefgh", "ab" + sequence}) {
            if (is_valid(text) != !validate(text).has_value() && ++disagreements <= 5) {
              ADD_FAILURE() << std::hex << lead << " " << second << " " << int{third} << " " << int{fourth};
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(disagreements, 0u);
}

// A page in Latin-1 (an error page, say) decodes to more bytes than it has:
// the text is made in memory of its decoded size, not in memory grown by
// doubling past it.
TEST(Utf8DecodeLossy, LargeTextIsMadeInMemoryOfItsSize) {
  // Each unit decodes the same alone as in a row. In "a\xE2\x82" the cut sequence gives one
  // replacement whether the text ends or another "a" follows, so 3 bytes become 4 each time.
  const struct {
    const char* what;
    std::string unit;
  } cases[] = {
      {"latin-1 letters", "Zo\xEB et No\xEBl, "},
      {"only invalid bytes", "\xFF"},
      {"cut sequences", "a\xE2\x82"},
      {"valid text", "Zo\xC3\xAB "},
  };
  for (const auto& c : cases) {
    std::string bytes;
    while (bytes.size() < 200000) bytes += c.unit;
    const std::string lossy = decode_lossy(bytes);
    std::string expected;
    const std::string unit_lossy = decode_lossy(c.unit);
    while (expected.size() < lossy.size()) expected += unit_lossy;
    // Comparing inside EXPECT_TRUE keeps hundreds of kilobytes of text out of a failure message.
    EXPECT_TRUE(lossy == expected) << c.what;
    // Equal capacity and size show that no spare room was left over. For the 0xFF row, 200000
    // bytes become exactly 600000.
    EXPECT_EQ(lossy.capacity(), lossy.size()) << c.what;
  }
}

TEST(Utf8CodePoints, RoundTripAcrossEveryEncodedLength) {
  // The samples sit on both sides of each change in length (0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
  // and 0x10000) and of the surrogate gap (0xD7FF and 0xE000), and end at the highest code point.
  // The 15 of them encode to 39 bytes, so counting bytes instead of code points would fail.
  const char32_t samples[] = {0x0, 0x41, 0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x20AC, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF,
                              0x10000, 0x1F642, 0x10FFFF};
  std::string text;
  for (char32_t cp : samples) append_code_point(text, cp);
  ASSERT_TRUE(is_valid(text));
  EXPECT_EQ(count_code_points(text), std::size(samples));
  std::size_t pos = 0;
  for (char32_t cp : samples) {
    // Stops the test before a read past the end, should an earlier step have moved `pos` too far.
    // next_code_point advances `pos` itself.
    ASSERT_LT(pos, text.size());
    EXPECT_EQ(static_cast<std::uint32_t>(next_code_point(text, pos)), static_cast<std::uint32_t>(cp));
  }
  // The steps must add up to the whole text, with no bytes left over.
  EXPECT_EQ(pos, text.size());
}

TEST(Utf8CodePoints, EncodedLengths) {
  // One code point for each encoded length from one to four bytes, checked against fixed bytes;
  // the round trip above would not notice an encoder and a decoder sharing the same mistake.
  const std::pair<char32_t, std::string> cases[] = {
      {0x24, "\x24"}, {0xA2, "\xC2\xA2"}, {0x20AC, "\xE2\x82\xAC"}, {0x10348, "\xF0\x90\x8D\x88"}};
  for (const auto& [cp, bytes] : cases) {
    // Starting from a filled string shows that the bytes are added at the end and the existing
    // text is kept.
    std::string out = "prefix";
    append_code_point(out, cp);
    EXPECT_EQ(out, "prefix" + bytes);
  }
}

TEST(Utf8WholeCharacters, ACutEndsBeforeACharacterItWouldSplit) {
  struct Case {
    std::string_view bytes;
    std::size_t limit;
    std::size_t end;
  };
  const Case cases[] = {
      {"ab", 1, 1},
      {"ab", 5, 2},
      {"a\xC3\xA9", 2, 1},          // inside "é"
      {"a\xC3\xA9", 3, 3},
      {"a\xC3", 2, 1},               // "é" cut off by whatever kept these bytes
      {"a\xE2\x82\xAC", 3, 1},      // inside "€"
      {"\xF0\x9F\x98\x80", 3, 0},  // inside an emoji
      {"\xF0\x9F\x98\x80", 4, 4},
      {"a\x80\x80\x80\x80", 4, 4},   // no UTF-8: cut where asked
      {"a\xFF\x80", 2, 2},
      {"", 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(whole_characters_end(c.bytes, c.limit), c.end) << ::testing::PrintToString(std::string(c.bytes)) << " " << c.limit;
  }
}

}  // namespace
}  // namespace lumbra::utf8
