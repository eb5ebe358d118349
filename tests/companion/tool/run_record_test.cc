// The log's copy of the tool's streams: whole characters up to the log's
// share, and a line saying how much was left out.

#include "companion/tool/run_record.h"

#include <gtest/gtest.h>

#include <string>

#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

ToolRun run_that_wrote(std::string kept, std::uint64_t total) {
  ToolRun run;
  run.arguments = {"search", "--", "x"};
  run.outcome.out = CapturedStream{std::move(kept), total};
  return run;
}

TEST(RecordRuns, CutsAStreamBeforeACharacterNeverInsideOne) {
  const std::string a(kLogStreamLimit - 1, 'a');
  struct Case {
    const char* label;
    std::string kept;
    std::uint64_t total;
    std::size_t copied;  ///< bytes of `kept` in the log
  };
  const Case cases[] = {
      // The cap fell after the first byte of "é": the process kept it.
      {"cut by the cap inside a character", a + "\xC3", kLogStreamLimit + 1, kLogStreamLimit - 1},
      // Kept beyond the log's share (an answer read for add-books).
      {"cut by the log inside a character", a + "\xC3\xA9" + "bcd", kLogStreamLimit + 4, kLogStreamLimit - 1},
      {"cut inside a four-byte character", std::string(kLogStreamLimit - 2, 'a') + "\xF0\x9F\x98\x80",
       kLogStreamLimit + 2, kLogStreamLimit - 2},
      {"cut after a whole character", a + "b" + "\xC3\xA9", kLogStreamLimit + 2, kLogStreamLimit},
  };
  for (const Case& c : cases) {
    const std::string log = record_runs({run_that_wrote(c.kept, c.total)});
    EXPECT_TRUE(utf8::is_valid(log)) << c.label;
    EXPECT_EQ(log.substr(0, c.copied + 1), c.kept.substr(0, c.copied) + "\n") << c.label;
    EXPECT_NE(log.find("[" + std::to_string(c.total - c.copied) + " more bytes of standard output left out; " +
                       std::to_string(c.total) + " in all]"),
              std::string::npos)
        << c.label;
  }
}

TEST(RecordRuns, KeepsAStreamThatWasNotCutAsTheToolWroteIt) {
  // The tool's own bytes, an incomplete character at its end included.
  const std::string log = record_runs({run_that_wrote("done \xC3", 6)});
  EXPECT_EQ(log, "done \xC3\n");
}

}  // namespace
}  // namespace lumbra::companion
