#include "json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace lumbra::json {
namespace {

struct DoubleCase {
  double value;
  const char* text;
  friend void PrintTo(const DoubleCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.text)); }
};

class DoubleFormTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormTest, SameInBothStyles) {
  const DoubleCase& c = GetParam();
  EXPECT_EQ(format_double(c.value), c.text);
  EXPECT_EQ(to_text(Value(c.value), Style::Compact), c.text);
  EXPECT_EQ(to_text(Value(c.value), Style::Indented), c.text);
  EXPECT_EQ(to_text(Array{Value(c.value)}, Style::Compact), std::string("[") + c.text + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Doubles, DoubleFormTest,
    ::testing::Values(DoubleCase{0.0, "0.0"}, DoubleCase{-0.0, "-0.0"}, DoubleCase{42.0, "42.0"},
                      DoubleCase{-42.0, "-42.0"}, DoubleCase{0.5, "0.5"},
                      DoubleCase{0.00001, "0.00001"}, DoubleCase{0.000012, "0.000012"},
                      DoubleCase{1e-6, "1e-6"}, DoubleCase{1.5e-6, "1.5e-6"},
                      DoubleCase{-1.5e-6, "-1.5e-6"}, DoubleCase{1e15, "1000000000000000.0"},
                      DoubleCase{1e16, "1e+16"}, DoubleCase{1.25e16, "1.25e+16"},
                      DoubleCase{123456789012345.6, "123456789012345.6"},
                      DoubleCase{45.0, "45.0"}, DoubleCase{0.1, "0.1"},
                      DoubleCase{1.0 / 3.0, "0.3333333333333333"},
                      DoubleCase{5e-324, "5e-324"},
                      DoubleCase{1.7976931348623157e308, "1.7976931348623157e+308"},
                      DoubleCase{std::nan(""), "null"},
                      DoubleCase{std::numeric_limits<double>::infinity(), "null"},
                      DoubleCase{-std::numeric_limits<double>::infinity(), "null"}),
    test_names::NameByText<&DoubleCase::text>{});

TEST(JsonWriterTest, StringEscapes) {
  std::string all_controls;
  for (char c = 0; c < 0x20; ++c) all_controls.push_back(c);
  EXPECT_EQ(to_text(Value(all_controls), Style::Compact),
            "\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r"
            "\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018"
            "\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f\"");
  EXPECT_EQ(to_text(Value("say \"hi\" \\ / é → \x7f"), Style::Compact),
            "\"say \\\"hi\\\" \\\\ / é → \x7f\"");
}

TEST(JsonWriterTest, IntegersAndLiterals) {
  const Value value = Array{Value(std::int64_t{-9223372036854775807 - 1}),
                            Value(std::uint64_t{18446744073709551615u}), Value(0), Value(true),
                            Value(false), Value(nullptr)};
  EXPECT_EQ(to_text(value, Style::Compact),
            "[-9223372036854775808,18446744073709551615,0,true,false,null]");
}

TEST(JsonWriterTest, MembersSortedByBytesAtEveryDepth) {
  Object inner;
  inner["z"] = 1;
  inner["a"] = 2;
  inner["m"] = 3;
  Object outer;
  outer["\xC3\xA9"] = 1;  // é sorts after every ASCII name
  outer["b"] = Array{Value(inner)};
  outer["B"] = nullptr;
  EXPECT_EQ(to_text(outer, Style::Compact),
            "{\"B\":null,\"b\":[{\"a\":2,\"m\":3,\"z\":1}],\"\xC3\xA9\":1}");
}

TEST(JsonWriterTest, IndentedForm) {
  Object doc;
  doc["books"] = Array{};
  doc["meta"] = Object{};
  doc["items"] = Array{Value(1), Value(Object{{"k", Value("v")}, {"a", Value(Array{Value(2.5)})}})};
  EXPECT_EQ(to_text(doc, Style::Indented),
            "{\n"
            "  \"books\": [],\n"
            "  \"items\": [\n"
            "    1,\n"
            "    {\n"
            "      \"a\": [\n"
            "        2.5\n"
            "      ],\n"
            "      \"k\": \"v\"\n"
            "    }\n"
            "  ],\n"
            "  \"meta\": {}\n"
            "}");
}

// The quoted form of `text`, made one byte at a time.
std::string quoted_byte_by_byte(std::string_view text) {
  std::string expected = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      expected += std::string("\\") + c;
    } else if (c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
      expected += std::string("\\") + "btnfr"[std::string_view("\b\t\n\f\r").find(c)];
    } else if (byte < 0x20) {
      const char* hex = "0123456789abcdef";
      expected += std::string("\\u00") + hex[byte >> 4] + hex[byte & 0xF];
    } else {
      expected += c;
    }
  }
  return expected + "\"";
}

// Plain stretches are skipped several bytes at a time, so every byte that
// needs escaping must be found at every offset, next to bytes that look alike
// (0x1f/0x20, 0x21/0x23, 0x5b/0x5d, bytes above 0x7f).
TEST(JsonWriterTest, EscapesAreFoundAtEveryOffset) {
  const std::string specials = std::string("\"\\\b\t\n\f\r\x01\x1f", 9) + std::string(1, '\0');
  const std::string neighbours = " !#[]\x7f\xc3\xa9";
  for (const char special : specials) {
    for (std::size_t length = 1; length <= 24; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += neighbours[i % neighbours.size()];
        text[at] = special;
        std::string out;
        append_quoted(out, text);
        ASSERT_EQ(out, quoted_byte_by_byte(text)) << "byte " << int(special) << " at " << at << " of " << length;
      }
    }
  }
}

// Room for the escapes is made a stretch of 4 KiB of text at a time, and
// words are stored whole before they are looked at: texts that escape every
// byte with the longest form, and escapes on each side of a stretch's end,
// appended after what the string held already, come out whole.
TEST(JsonWriterTest, LongTextsEscapeAcrossStretches) {
  struct Case {
    std::string name;
    std::string text;
  };
  std::vector<Case> cases;
  cases.push_back({"every byte \\u00XX", std::string(3 * 4096 + 5, '\x01')});
  cases.push_back({"every byte a quote", std::string(2 * 4096 + 3, '"')});
  for (const std::size_t at : {4088U, 4094U, 4095U, 4096U, 4097U, 4103U, 8191U, 8192U}) {
    std::string text(9000, 'a');
    text[at] = '\x1f';
    text[at + 1] = '\\';
    cases.push_back({"escapes at " + std::to_string(at), text});
  }
  for (const Case& c : cases) {
    std::string out = "held:";
    append_quoted(out, c.text);
    EXPECT_EQ(out, "held:" + quoted_byte_by_byte(c.text)) << c.name;
    EXPECT_EQ(quoted_length(c.text), out.size() - 5) << c.name;
  }
}

TEST(JsonWriterTest, StreamingWriterKeepsDeclarationOrder) {
  Writer writer(Style::Indented);
  writer.begin_object();
  writer.key("ok");
  writer.value(true);
  writer.key("logId");
  writer.value(nullptr);
  writer.key("applied");
  writer.value(Object{{"z", Value(1)}, {"a", Value(2)}});
  writer.key("unlinked");
  writer.begin_array();
  writer.end_array();
  writer.end_object();
  EXPECT_EQ(writer.text(),
            "{\n  \"ok\": true,\n  \"logId\": null,\n  \"applied\": {\n    \"a\": 2,\n    \"z\": 1\n"
            "  },\n  \"unlinked\": []\n}");
}

}  // namespace
}  // namespace lumbra::json

namespace lumbra::json {
namespace {

// A writer that only counts gives the length the writing writer makes, for
// every byte that needs an escape (short form or \u00XX) at every offset
// around the eight-byte step, and for whole documents of every kind of value.
TEST(CountingWriterTest, CountsWhatTheWriterWrites) {
  std::vector<std::string> texts = {"", "plain", std::string(40, 'a'), "quote \" back \\ slash", "caf\xC3\xA9 \xE2\x80\xA8"};
  for (int byte = 0; byte < 256; ++byte) {
    for (const std::size_t at : {0u, 3u, 7u, 8u, 9u, 15u, 16u}) {
      std::string text(20, 'x');
      text.insert(at, 1, static_cast<char>(byte));
      texts.push_back(text);
    }
  }
  for (const std::string& text : texts) {
    std::string quoted;
    append_quoted(quoted, text);
    ASSERT_EQ(quoted_length(text), quoted.size()) << quoted;
  }

  for (const Style style : {Style::Compact, Style::Indented}) {
    Writer writing(style);
    Writer counting(style, Writer::CountOnly{});
    for (Writer* writer : {&writing, &counting}) {
      writer->begin_object();
      writer->key("texts \"all\"");
      writer->begin_array();
      for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) writer->string(text);
      }
      writer->end_array();
      writer->key("values");
      writer->begin_array();
      writer->number(0.1);
      writer->number(-1e300);
      writer->integer(-42);
      writer->boolean(true);
      writer->null();
      writer->begin_object();
      writer->end_object();
      writer->end_array();
      writer->end_object();
      writer->flush();
    }
    EXPECT_GT(writing.text().size(), 64u * 1024u);  // past the counting writer's chunk
    EXPECT_EQ(counting.counted(), writing.text().size());
  }
}

}  // namespace
}  // namespace lumbra::json
