#include "json/json_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra::json {
namespace {

// Names up to seven bytes live inside the member, longer ones in a block of
// their own; both forms must sort, compare, copy and move alike.
TEST(JsonValueTest, MemberNamesOfEveryLengthSortAndSurviveCopies) {
  std::vector<std::string> names;
  for (std::size_t length = 0; length <= 20; ++length) {
    names.push_back(std::string(length, 'k'));
    names.push_back(std::string(length, 'k') + "\xC3\xA9");
    names.push_back(std::string(length, '\0'));
  }
  Object object;
  for (auto it = names.rbegin(); it != names.rend(); ++it) object.emplace(*it, Value(*it));
  ASSERT_EQ(object.size(), names.size() - 1);  // "" and "\0"×0 are the same name

  std::string previous;
  bool first = true;
  for (const auto& [name, value] : object) {
    EXPECT_EQ(value, Value(std::string(name)));
    if (!first) {
      EXPECT_LT(previous, std::string_view(name));
    }
    previous = std::string(name);
    first = false;
  }
  const Value original(object);
  Value copy = original;
  EXPECT_EQ(copy, original);
  Value moved = std::move(copy);
  EXPECT_EQ(moved, original);
  EXPECT_TRUE(copy.is_null());  // NOLINT: a moved-from value is null
  for (const std::string& name : names) {
    const Value* found = moved.as<Object>().find(name);
    ASSERT_NE(found, nullptr) << name.size();
    EXPECT_EQ(*found, Value(name));
    EXPECT_EQ(moved.as<Object>().at(name), Value(name));
  }
}

// A name that is not there is nullptr, whether it would sort before, among or
// after the members, in an object read or built, empty or not.
TEST(JsonValueTest, FindGivesNullForAMissingName) {
  const Result<Value> read = parse_json(R"({"applied": {"books": 1}, "ok": true})");
  ASSERT_TRUE(read) << read.error();
  const Object built{{"b", 1}, {"d", 2}};
  const Object empty;
  for (const Object* object : {&read->as<Object>(), &built, &empty}) {
    for (const char* name : {"", "a", "c", "unlinked", "zzz"}) EXPECT_EQ(object->find(name), nullptr) << name;
  }
  ASSERT_NE(read->as<Object>().find("ok"), nullptr);
  EXPECT_EQ(*read->as<Object>().find("ok"), Value(true));
  Object changed = built;
  Value* d = changed.find("d");
  ASSERT_NE(d, nullptr);
  *d = Value("two");
  EXPECT_EQ(changed.at("d"), Value("two"));
}

TEST(JsonValueTest, ReaderKeepsTheLastOfRepeatedNamesAmongMany) {
  std::string text = "{";
  for (int i = 0; i < 300; ++i) text += "\"name" + std::to_string(i % 100) + "\":" + std::to_string(i) + ",";
  text += "\"a\":true}";
  const Result<Value> value = parse_json(text);
  ASSERT_TRUE(value) << value.error();
  const Object& object = value->as<Object>();
  EXPECT_EQ(object.size(), 101u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(object.at("name" + std::to_string(i)), Value(200 + i));
  EXPECT_EQ(to_text(*value, Style::Compact).substr(0, 24), R"({"a":true,"name0":200,"n)");
}

TEST(JsonValueTest, ValuesReplacedInsideThemselvesStayWhole) {
  Value value = Array{Object{{"long member name", Array{1, "two"}}}, "x"};
  const Value expected = Array{1, "two"};
  value = value.as<Array>()[0].as<Object>().at("long member name");
  EXPECT_EQ(value, expected);
  Value nested = Object{{"k", Object{{"k", 1}}}};
  nested = nested.as<Object>().at("k");
  EXPECT_EQ(nested, Value(Object{{"k", 1}}));
}

}  // namespace
}  // namespace lumbra::json
