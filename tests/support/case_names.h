#pragma once
// Names for the cases of value-parameterized tests whose tables carry no
// label: the case's position in its table (which keeps names unique) and its
// input text reduced to letters, digits and underscores, so that a failing
// case can be told from the test list and found in the table.
//
//   INSTANTIATE_TEST_SUITE_P(Numbers, ReaderRefuses, ::testing::Values(...),
//                            lumbra::test_names::NameByText<&BadCase::text>{});

#include <cstddef>
#include <string>
#include <string_view>

namespace lumbra::test_names {

inline std::string text_case_name(std::size_t index, std::string_view text) {
  constexpr std::size_t kMaxTextLength = 40;
  std::string name = index < 10 ? "0" + std::to_string(index) : std::to_string(index);
  name += '_';
  for (const char c : text) {
    if (name.size() >= kMaxTextLength) break;
    const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (keep) {
      name += c;
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  while (name.back() == '_') name.pop_back();
  return name;
}

/// A name generator taking the text from the case's member `Text`.
template <auto Text>
struct NameByText {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return text_case_name(info.index, info.param.*Text);
  }
};

}  // namespace lumbra::test_names
