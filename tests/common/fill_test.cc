// Message templates filled in: each "{}" takes the next argument; the last
// argument may be made into the message in its own storage.

#include "common/fill.h"

#include <gtest/gtest.h>

#include <string>

namespace lumbra {
namespace {

TEST(FillTest, PlaceholdersTakeTheArgumentsInOrder) {
  EXPECT_EQ(fill("POST {} failed: {}", {"http://h/p", "refused"}), "POST http://h/p failed: refused");
  // Placeholders beyond the arguments stay as written; arguments beyond the
  // placeholders are left out.
  EXPECT_EQ(fill("{} and {}", {"one"}), "one and {}");
  EXPECT_EQ(fill("only {}", {"a", "b"}), "only a");
  EXPECT_EQ(fill("none", {"a"}), "none");
}

// fill_around(pattern, args, last) is fill(pattern, {args..., last}) in every
// case, large texts included.
TEST(FillAroundTest, GivesWhatFillGives) {
  const std::string page = "<html>" + std::string(3 << 20, 'p') + "{}</html>";
  const struct {
    std::string pattern;
    std::string first;
    std::string last;
  } cases[] = {
      {"koboLinkBook returned {}: {}", "500 Internal Server Error", "no such book"},
      {"koboSyncBatch returned {}: {}", "503 Service Unavailable", page},
      {"decode search response failed: {}; body={}", "expected value at line 1 column 1", page},
      {"{}{}", "a", "b"},
      {"{}: {}", "a", ""},
      {"{}: {}", "", "{}"},
      {"{} then {}, and {} stays", "one", "two"},
      // `last` has no placeholder of its own.
      {"only {}", "this", "unused"},
      {"no placeholder", "unused", "unused"},
  };
  for (const auto& c : cases) {
    const std::string expected = fill(c.pattern, {c.first, c.last});
    const std::string around = fill_around(c.pattern, {c.first}, c.last);
    EXPECT_TRUE(around == expected) << c.pattern << " with a last argument of " << c.last.size()
                                    << " bytes gave " << around.size() << " bytes, not " << expected.size();
  }
  for (const std::string_view pattern : {"{}", "<{}>", "{}{}", "none"}) {
    EXPECT_EQ(fill_around(pattern, {}, "text"), fill(pattern, {"text"})) << pattern;
  }
}

TEST(FillAroundTest, MessageIsMadeInTheStorageOfTheLastArgumentWhenItHasRoom) {
  std::string page(5 << 20, 'x');
  page.reserve(page.size() + 100);
  const char* const storage = page.data();
  const std::string message = fill_around("koboSyncBatch returned {}: {}.", {"500 Internal Server Error"},
                                          std::move(page));
  EXPECT_EQ(message.data(), storage);
  EXPECT_EQ(message.size(), std::string_view("koboSyncBatch returned 500 Internal Server Error: .").size() +
                                (5 << 20));
  EXPECT_TRUE(message.starts_with("koboSyncBatch returned 500 Internal Server Error: xxx"));
  EXPECT_TRUE(message.ends_with("xxx."));
}

}  // namespace
}  // namespace lumbra
