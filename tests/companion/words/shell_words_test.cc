// Commands in the log read back as the arguments they were: checked by a
// real shell, which must give back each argument whole.

#include "companion/words/shell_words.h"

#include <gtest/gtest.h>

#include "support/process_runner.h"

namespace lumbra::companion {
namespace {

TEST(ShellWords, EachArgumentIsOneWordAndNoLineOfItsOwn) {
  const std::vector<std::string> arguments{
      "create-book", "--title", "$(touch x); `id` & \"q\" 'it''s'", "Dune\n$ lumbra-kobo sync", "tab\there",
      "", "caf\xC3\xA9 \x01", "--isbn", "978-0-441-56959-5"};
  const std::string line = shell_words(arguments);
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_TRUE(line.starts_with("create-book --title '$(touch x); `id` & \"q\" '\\''it'\\'''\\''s'\\''' "
                               "$'Dune\\n$ lumbra-kobo sync' $'tab\\there' '' "))
      << line;
  EXPECT_TRUE(line.ends_with(" --isbn 978-0-441-56959-5")) << line;
  // bash reads the line back into the same arguments, one per line of output
  // with its length, and runs nothing of them.
  const auto result = testing::run_process(
      {"env", "LC_ALL=C", "bash", "-c", "for a in " + line + "; do printf '%s\\n' \"${#a}\"; done"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  std::string lengths;
  for (const std::string& argument : arguments) lengths += std::to_string(argument.size()) + "\n";
  EXPECT_EQ(result.out, lengths);
}

}  // namespace
}  // namespace lumbra::companion
