/*
 * Checks the record decoder with tables of texts: one of answers with the record each must give,
 * several of refused texts with the exact message and position. Each row goes through
 * `decode_sync_batch_response` and is compared as a whole, so a changed field, wording or column
 * shows up. The last tests print records and compare the complete indented text, once from decoded
 * input and once from a record built by hand.
 */
#include "api/sync_batch_response.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "json/json_writer.h"
#include "support/case_names.h"

namespace lumbra {

// Readable failure output for the record.
void PrintTo(const SyncBatchResponse& r, std::ostream* os) {
  *os << to_indented_text(r);
}

namespace {

using json::Array;
using json::Object;
using json::Value;

// `levels` must not be negative, as the cast would turn it into a huge count. 2 gives [[]]: the
// innermost array is empty.
std::string nested_arrays(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']');
}

// ---------------------------------------------------------------------------
// Answers that decode.

struct GoodAnswer {
  // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and free of
  // spaces and punctuation.
  std::string label;
  std::string body;
  // Compared as a whole record, so fields that a row leaves at their defaults are checked too.
  SyncBatchResponse expected;
  // GoogleTest finds this through the argument's type and shows a row as its quoted, escaped body
  // instead of the bytes of the struct.
  friend void PrintTo(const GoodAnswer& c, std::ostream* out) { *out << ::testing::PrintToString(c.body); }
};

class DecodesAnswer : public ::testing::TestWithParam<GoodAnswer> {};

TEST_P(DecodesAnswer, IntoTheRecord) {
  const GoodAnswer& c = GetParam();
  const Result<SyncBatchResponse> decoded = decode_sync_batch_response(c.body);
  // Stops the test on a refusal, since the next check dereferences the result.
  ASSERT_TRUE(decoded.has_value()) << c.body << " -> " << decoded.error();
  EXPECT_EQ(*decoded, c.expected) << c.body;
}

// Lists left out are empty, which is also what a missing list decodes to, so a row names just what
// its text holds.
SyncBatchResponse record(bool ok, std::optional<std::string> log_id, Value applied,
                         std::vector<Value> unlinked = {}, std::vector<Value> per_book = {}) {
  // Filled by position, so the order must follow the declaration of SyncBatchResponse. The two
  // lists share a type: swapping them would still compile.
  return SyncBatchResponse{ok, std::move(log_id), std::move(applied), std::move(unlinked),
                           std::move(per_book)};
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DecodesAnswer,
    ::testing::Values(
        GoodAnswer{"OnlyOkAndApplied", R"({"ok":true,"applied":0})",
                   record(true, std::nullopt, 0)},
        GoodAnswer{"AllFieldsInAnyOrder",
                   R"({"perBook":[1,2.5],"unlinked":["x",{"k":null}],)"
                   R"("applied":{"b":1,"a":[2]},"logId":"L1","ok":false})",
                   record(false, "L1", Object{{"a", Array{2}}, {"b", 1}},
                          {"x", Object{{"k", nullptr}}}, {1, 2.5})},
        GoodAnswer{"NullLogIdAndApplied", R"({"ok":true,"logId":null,"applied":null})",
                   record(true, std::nullopt, nullptr)},
        GoodAnswer{"ExplicitEmptyLists",
                   R"({"ok":true,"applied":"a","unlinked":[],"perBook":[]})",
                   record(true, std::nullopt, "a")},
        GoodAnswer{"UnknownMembersOfEveryKindAreSkipped",
                   R"({"extra":{"deep":[1,{"x":null}]},"ok":true,"n":-1.5e3,"s":"\u00e9",)"
                   R"("b":false,"z":null,"applied":"yes","arr":[[]],"OK":1,"log_id":2,)"
                   R"("big":18446744073709551616})",
                   record(true, std::nullopt, "yes")},
        // Skipped members are held to the grammar only, which admits any
        // \u escape and any magnitude of number.
        GoodAnswer{"LoneSurrogatesAndHugeNumbersInSkippedMembers",
                   R"({"x":"\ud800","ok":true,"y":["a\ud83d\u0041",{"\udbff":"\uDFFF"}],)"
                   R"("big":1e400,"tiny":-1e-400,"applied":1})",
                   record(true, std::nullopt, 1)},
        GoodAnswer{"WhitespaceAroundEverything",
                   " \r\n\t{ \"ok\" : true ,\n \"applied\" : [ ] } \n",
                   record(true, std::nullopt, Array{})},
        GoodAnswer{"EscapedNamesMatchAfterDecoding", R"({"o\u006b":true,"appl\u0069ed":1})",
                   record(true, std::nullopt, 1)},
        GoodAnswer{"ArrayWithThreeElements", R"([true,"id",{"a":1}])",
                   record(true, "id", Object{{"a", 1}})},
        GoodAnswer{"ArrayWithFourElements", R"([false,null,0,[1]])",
                   record(false, std::nullopt, 0, {1})},
        GoodAnswer{"ArrayWithFiveElements", R"([true,"x",null,[1],[{"b":2,"a":1}]])",
                   record(true, "x", nullptr, {1}, {Object{{"a", 1}, {"b", 2}}})},
        // The record's own object is the first of the 127 allowed levels.
        GoodAnswer{"AppliedNestedToTheLimit",
                   R"({"ok":true,"applied":)" + nested_arrays(126) + "}",
                   record(true, std::nullopt, [] {
                     // Starts with one empty array and wraps it 125 times, which makes the 126
                     // levels of the text.
                     Value v = Array{};
                     for (int i = 1; i < 126; ++i) v = Array{v};
                     return v;
                   }())}),
    [](const ::testing::TestParamInfo<GoodAnswer>& tested) { return tested.param.label; });

// ---------------------------------------------------------------------------
// Answers that do not: exact message and position.

struct BadAnswer {
  std::string body;
  // The whole message with its position. Lines count from 1 and a line feed restarts the column;
  // an empty text fails at column 0, before any character.
  std::string error;
  friend void PrintTo(const BadAnswer& c, std::ostream* out) { *out << ::testing::PrintToString(c.body); }
};

class RefusesAnswer : public ::testing::TestWithParam<BadAnswer> {};

TEST_P(RefusesAnswer, WithMessageAndPosition) {
  const BadAnswer& c = GetParam();
  const Result<SyncBatchResponse> decoded = decode_sync_batch_response(c.body);
  // The error can be read from a refused result only, so an accepted text has to end the test
  // here.
  ASSERT_FALSE(decoded.has_value()) << c.body;
  EXPECT_EQ(decoded.error(), c.error) << c.body;
}

// A missing field can be reported only at the end, as it might still come: the brace of
// {"applied":0} is character 13, hence column 13. A repeat is noticed once the name is read,
// before its value: in {"ok":true,"ok":false} the second name ends at column 15. A null counts as
// given, so a logId after a null logId is still a duplicate.
INSTANTIATE_TEST_SUITE_P(
    MissingAndDuplicate, RefusesAnswer,
    ::testing::Values(
        // Missing fields are placed after the closing brace, ok before applied.
        BadAnswer{R"({"applied":0})", "missing field `ok` at line 1 column 13"},
        BadAnswer{"{}", "missing field `ok` at line 1 column 2"},
        BadAnswer{R"({"ok":true})", "missing field `applied` at line 1 column 11"},
        BadAnswer{R"({"ok":false,"logId":"x"} )", "missing field `applied` at line 1 column 24"},
        // A repeated field is placed after the repeated name.
        BadAnswer{R"({"ok":true,"ok":false})", "duplicate field `ok` at line 1 column 15"},
        BadAnswer{R"({"ok":true,"applied":0,"applied":1})",
                  "duplicate field `applied` at line 1 column 32"},
        BadAnswer{R"({"logId":null,"logId":"a"})", "duplicate field `logId` at line 1 column 21"},
        BadAnswer{R"({"unlinked":[],"unlinked":[]})",
                  "duplicate field `unlinked` at line 1 column 25"},
        BadAnswer{"{\n  \"ok\": true,\n  \"ok\" : false\n}",
                  "duplicate field `ok` at line 3 column 7"}),
    test_names::NameByText<&BadAnswer::body>{});

// A scalar is read before its kind is refused, so the column is that of its last character: the
// null in {"ok":null} covers 7 to 10. The bracket in {"ok":[]} is at 7 and reported at 6. The
// message shows the decoded value, not its spelling: 1e2 appears as 100.0, and control characters
// in a string appear as escapes. The lists refuse null, although they may be missing.
INSTANTIATE_TEST_SUITE_P(
    WrongKinds, RefusesAnswer,
    ::testing::Values(
        BadAnswer{R"({"ok":null})", "invalid type: null, expected a boolean at line 1 column 10"},
        BadAnswer{R"({"ok":"yes"})",
                  "invalid type: string \"yes\", expected a boolean at line 1 column 11"},
        BadAnswer{R"({"ok":"\u0001\t"})",
                  "invalid type: string \"\\u{1}\\t\", expected a boolean at line 1 column 16"},
        BadAnswer{R"({"ok":1})", "invalid type: integer `1`, expected a boolean at line 1 column 7"},
        BadAnswer{R"({"ok":-5})",
                  "invalid type: integer `-5`, expected a boolean at line 1 column 8"},
        BadAnswer{R"({"ok":18446744073709551615})",
                  "invalid type: integer `18446744073709551615`, expected a boolean at line 1 column 26"},
        BadAnswer{R"({"ok":1.5})",
                  "invalid type: floating point `1.5`, expected a boolean at line 1 column 9"},
        BadAnswer{R"({"ok":1e2})",
                  "invalid type: floating point `100.0`, expected a boolean at line 1 column 9"},
        BadAnswer{R"({"ok":1e16})",
                  "invalid type: floating point `1e16`, expected a boolean at line 1 column 10"},
        // Arrays and objects are reported before their opening bracket.
        BadAnswer{R"({"ok":[]})", "invalid type: sequence, expected a boolean at line 1 column 6"},
        BadAnswer{R"({"ok":{"a":1}})", "invalid type: map, expected a boolean at line 1 column 6"},
        BadAnswer{R"({"ok":true,"logId":5,"applied":0})",
                  "invalid type: integer `5`, expected a string at line 1 column 20"},
        BadAnswer{R"({"ok":true,"logId":false})",
                  "invalid type: boolean `false`, expected a string at line 1 column 24"},
        BadAnswer{R"({"ok":true,"logId":{},"applied":0})",
                  "invalid type: map, expected a string at line 1 column 19"},
        BadAnswer{R"({"ok":true,"applied":0,"unlinked":null})",
                  "invalid type: null, expected a sequence at line 1 column 38"},
        BadAnswer{R"({"ok":true,"applied":0,"perBook":{"a":1}})",
                  "invalid type: map, expected a sequence at line 1 column 33"},
        BadAnswer{R"({"ok":true,"applied":0,"unlinked":"a\"b\\c"})",
                  "invalid type: string \"a\\\"b\\\\c\", expected a sequence at line 1 column 43"}),
    test_names::NameByText<&BadAnswer::body>{});

// A top-level scalar is read in full before it is refused: the 12 on the second line ends at
// column 3. After a complete record only whitespace may follow. {"ok":true,"applied":0} ends at
// column 23, so an x after one space is reported at 25 and a brace directly after it at 24.
INSTANTIATE_TEST_SUITE_P(
    TopLevel, RefusesAnswer,
    ::testing::Values(
        BadAnswer{"", "EOF while parsing a value at line 1 column 0"},
        BadAnswer{"<html>", "expected value at line 1 column 1"},
        BadAnswer{R"("abc")",
                  "invalid type: string \"abc\", expected struct SyncBatchResponse at line 1 column 5"},
        BadAnswer{"5", "invalid type: integer `5`, expected struct SyncBatchResponse at line 1 column 1"},
        BadAnswer{" \n 12 ",
                  "invalid type: integer `12`, expected struct SyncBatchResponse at line 2 column 3"},
        BadAnswer{"-0.5",
                  "invalid type: floating point `-0.5`, expected struct SyncBatchResponse at line 1 column 4"},
        BadAnswer{"null", "invalid type: null, expected struct SyncBatchResponse at line 1 column 4"},
        BadAnswer{"true",
                  "invalid type: boolean `true`, expected struct SyncBatchResponse at line 1 column 4"},
        BadAnswer{R"({"ok":true,"applied":0} x)", "trailing characters at line 1 column 25"},
        BadAnswer{R"({"ok":true,"applied":0}{})", "trailing characters at line 1 column 24"}),
    test_names::NameByText<&BadAnswer::body>{});

// The array form needs its first three elements, with null standing for an absent log id; the
// message still names the full count of 5. A sixth element is reported as trailing characters, not
// as a wrong length, at its first character: the 6 in [true,null,0,[],[],6] is at column 20.
INSTANTIATE_TEST_SUITE_P(
    ArrayForm, RefusesAnswer,
    ::testing::Values(
        BadAnswer{"[]",
                  "invalid length 0, expected struct SyncBatchResponse with 5 elements at line 1 column 2"},
        BadAnswer{"[ true ]",
                  "invalid length 1, expected struct SyncBatchResponse with 5 elements at line 1 column 8"},
        BadAnswer{"[true,null]",
                  "invalid length 2, expected struct SyncBatchResponse with 5 elements at line 1 column 11"},
        BadAnswer{"[true,null,0,[],[],6]", "trailing characters at line 1 column 20"},
        BadAnswer{"[true,null,0,[],[],]", "trailing comma at line 1 column 20"},
        BadAnswer{"[true,null,0,[],[]", "EOF while parsing a list at line 1 column 18"},
        BadAnswer{"[null,null,0]", "invalid type: null, expected a boolean at line 1 column 5"},
        BadAnswer{"[true,null,0,{}]", "invalid type: map, expected a sequence at line 1 column 13"}),
    test_names::NameByText<&BadAnswer::body>{});

INSTANTIATE_TEST_SUITE_P(
    Syntax, RefusesAnswer,
    ::testing::Values(
        BadAnswer{R"({"ok":tru})", "expected ident at line 1 column 10"},
        // Where the text is kept, a lone surrogate or a number beyond a
        // double is refused; where it is skipped, malformed text still is.
        BadAnswer{R"({"ok":true,"applied":"\ud800"})",
                  "unexpected end of hex escape at line 1 column 29"},
        BadAnswer{R"({"ok":true,"logId":"\udc00","applied":0})",
                  "invalid unicode code point at line 1 column 26"},
        BadAnswer{R"({"ok":true,"applied":0,"perBook":["\ud800x"]})",
                  "unexpected end of hex escape at line 1 column 42"},
        BadAnswer{R"({"ok":true,"applied":1e400})", "number out of range at line 1 column 26"},
        BadAnswer{R"({"x":"\u12G4","ok":true,"applied":0})", "invalid escape at line 1 column 11"},
        BadAnswer{"{\"x\":\"a\x01\",\"ok\":true,\"applied\":0}",
                  "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 8"},
        BadAnswer{"{\"x\":\"\xff\",\"ok\":true,\"applied\":0}",
                  "invalid unicode code point at line 1 column 7"},
        BadAnswer{R"({"x":[1e],"ok":true,"applied":0})", "invalid number at line 1 column 9"},
        BadAnswer{R"({"x":{"a" 1},"ok":true,"applied":0})", "expected `:` at line 1 column 11"},
        // Skipped members must still be JSON.
        BadAnswer{R"({"x":tru,"ok":true,"applied":0})", "expected ident at line 1 column 9"},
        BadAnswer{R"({"ok":true,"applied":0)", "EOF while parsing an object at line 1 column 22"},
        BadAnswer{R"({"ok":true "applied":0})", "expected `,` or `}` at line 1 column 12"},
        BadAnswer{R"({"ok":true,"applied":0,"extra":1,})", "trailing comma at line 1 column 34"},
        BadAnswer{R"({"ok":true,"applied":1e400})", "number out of range at line 1 column 26"},
        BadAnswer{R"({"ok":true,"applied":)" + nested_arrays(127) + "}",
                  "recursion limit exceeded at line 1 column 148"}),
    test_names::NameByText<&BadAnswer::body>{});

// ---------------------------------------------------------------------------
// Console text.

TEST(SyncBatchResponseText, FullRecordInDeclarationOrderWithGenericValuesSorted) {
  // The members arrive out of order both in the record and inside its values. The record's own
  // fields must come out in declaration order, the objects inside the values sorted by name. 2.0
  // keeps its fraction, so it is still told apart from the integer 2.
  const Result<SyncBatchResponse> decoded = decode_sync_batch_response(
      R"({"perBook":[{"n":2.0,"id":"b"}],"applied":{"z":1,"a":{"y":true,"b":null}},)"
      R"("logId":"L-1","ok":true,"unlinked":[]})");
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  EXPECT_EQ(to_indented_text(*decoded),
            "{\n"
            "  \"ok\": true,\n"
            "  \"logId\": \"L-1\",\n"
            "  \"applied\": {\n"
            "    \"a\": {\n"
            "      \"b\": null,\n"
            "      \"y\": true\n"
            "    },\n"
            "    \"z\": 1\n"
            "  },\n"
            "  \"unlinked\": [],\n"
            "  \"perBook\": [\n"
            "    {\n"
            "      \"id\": \"b\",\n"
            "      \"n\": 2.0\n"
            "    }\n"
            "  ]\n"
            "}");
}

TEST(SyncBatchResponseText, AbsentLogIdIsWrittenAsNull) {
  // Built by hand, so the printing is checked without the decoder. It also covers a list with an
  // element next to an empty one, which stays on one line as [].
  const SyncBatchResponse response = record(false, std::nullopt, Array{}, {Value(-1)});
  EXPECT_EQ(to_indented_text(response),
            "{\n"
            "  \"ok\": false,\n"
            "  \"logId\": null,\n"
            "  \"applied\": [],\n"
            "  \"unlinked\": [\n"
            "    -1\n"
            "  ],\n"
            "  \"perBook\": []\n"
            "}");
}

}  // namespace
}  // namespace lumbra
