// The public JSON parser conformance files, read the way the tool reads answer
// bodies: bytes decoded as UTF-8 with replacement characters, then parsed.
// y_ files must be accepted, n_ files refused, i_ files may go either way but
// must not crash (the sanitizer build checks that).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json/parse_json.h"
#include "utf8/utf8.h"

namespace lumbra::json {
namespace {

const std::filesystem::path kSuiteDir =
    std::filesystem::path(LUMBRA_TEST_DATA_DIR) / "JSONTestSuite" / "test_parsing";

std::vector<std::string> suite_files() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kSuiteDir, error)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

TEST(JsonTestSuite, HasTheFilesOfAllThreeKinds) {
  const std::vector<std::string> names = suite_files();
  for (const char* prefix : {"y_", "n_", "i_"}) {
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [&](const std::string& n) { return n.starts_with(prefix); }))
        << "no " << prefix << " files in " << kSuiteDir;
  }
}

class JsonTestSuiteFile : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonTestSuiteFile, IsJudgedAsTheSuiteExpects) {
  const std::string& name = GetParam();
  const std::string bytes = read_bytes(kSuiteDir / name);
  const Result<Value> value = parse_json(utf8::decode_lossy(bytes));
  if (name.starts_with("y_")) {
    EXPECT_TRUE(value.has_value()) << name << " refused: " << value.error();
  } else if (name.starts_with("n_")) {
    ASSERT_FALSE(value.has_value()) << name << " accepted";
    EXPECT_NE(value.error().find(" at line "), std::string::npos) << name << ": " << value.error();
    EXPECT_FALSE(value.error().starts_with(" at line ")) << name;
  }
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 5);  // without ".json"
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  // File names that differ only in punctuation would collide; the index keeps
  // every name unique.
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Parsing, JsonTestSuiteFile, ::testing::ValuesIn(suite_files()), test_name);

}  // namespace
}  // namespace lumbra::json
