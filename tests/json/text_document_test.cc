#include "json/text_document.h"

#include <gtest/gtest.h>

#include <string>

#include "json/json_writer.h"
#include "json/parse_json.h"
#include "support/case_names.h"

namespace lumbra::json {
namespace {

std::string written(const TextDocument& document, Style style) {
  Writer writer(style);
  document.write(writer);
  return writer.take();
}

// Written straight from the text, a document must read exactly as the same
// document built as a Value and written: members sorted, the last of equal
// names kept, numbers and strings in the writer's own forms.
class TextDocumentWrites : public ::testing::TestWithParam<std::string> {};

TEST_P(TextDocumentWrites, AsTheBuiltValueIsWritten) {
  const std::string& text = GetParam();
  const Result<Value> value = parse_json(text);
  ASSERT_TRUE(value) << value.error();
  // The parameter is const, and read is handed a string it may take over, so it gets its own copy.
  std::string copy = text;
  const Result<TextDocument> document = TextDocument::read(std::move(copy));
  ASSERT_TRUE(document) << document.error();
  for (const Style style : {Style::Compact, Style::Indented}) {
    EXPECT_EQ(written(*document, style), to_text(*value, style)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TextDocumentWrites,
    ::testing::Values(
        "0", " \n\"a\\u00e9\\/\" ", "-0", "1e2", "18446744073709551615", "[]", "{}",
        R"({"b":1,"a":2})", R"({"a":1,"b":2,"a":3})", R"({"z":{"y":[{"b":0,"a":1}],"x":null},"a":[]})",
        R"({"\u0062":1,"a":2,"b\u0000":3,"":4})", R"([{"b":{"d":1,"c":2},"a":{"f":3,"e":4}},{"k":"v"}])",
        R"({"a":{"b":1,"a":2},"a":{"d":3,"c":4}})", R"({"same":1,"same":2,"same":3})",
        R"({"é":1,"e":2,"\u00e9":3})",
        // Objects out of order inside objects out of order, at every depth,
        // inside arrays, and inside a member that a later one of its name
        // replaces (followed by another such object).
        R"({"b":{"b":{"b":{"z":1,"a":2},"a":3},"a":4},"a":5})",
        R"({"z":[{"y":1,"x":{"q":1,"p":2}},{"d":1,"c":2}],"a":{"z":0,"a":[{"n":1,"m":2}]}})",
        R"([{"b":{"d":{"z":1,"y":2},"c":0},"b":1,"a":0},{"n":{"q":1,"p":{"s":1,"r":2}},"m":0}])",
        R"({"b":{"\u0079":1,"x":{"\u0062":1,"a":2}},"a":{"y":{"d":1,"c":2},"x":0}})"),
    [](const ::testing::TestParamInfo<std::string>& tested) {
      return test_names::text_case_name(tested.index, tested.param);
    });

TEST(TextDocument, RefusesWhatTheReaderRefusesWithItsMessage) {
  for (const std::string text : {"", "[1,]", R"({"a":1e400})", R"(["\ud800"])", "{} x"}) {
    // std::move is just a cast, so the comparison of copy with text below shows whether read took
    // the string before it failed.
    std::string copy = text;
    const Result<TextDocument> document = TextDocument::read(std::move(copy));
    ASSERT_FALSE(document) << text;
    EXPECT_EQ(document.error(), parse_json(text).error()) << text;
    EXPECT_EQ(copy, text) << "a refused text stays with the caller";
  }
}

}  // namespace
}  // namespace lumbra::json
