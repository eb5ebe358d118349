// The sync answer held as its text must print and fail exactly as the record
// decoded from the same text.

#include <gtest/gtest.h>

#include <string>

#include "api/sync_batch_response.h"

namespace lumbra {
namespace {

// Feeds each text to both readers of a sync answer, the one that decodes it into a record and the
// one that holds it as its text. The two must first agree on whether the text is accepted. A
// refused text then needs the same error from both, an accepted one the same ok, log id and
// indented print.
class SyncBatchAnswerText : public ::testing::TestWithParam<std::string> {};

TEST_P(SyncBatchAnswerText, PrintsAndFailsAsTheDecodedRecord) {
  const std::string& text = GetParam();
  const Result<SyncBatchResponse> record = decode_sync_batch_response(text);
  std::string copy = text;
  const Result<SyncBatchAnswer> answer = SyncBatchAnswer::read(std::move(copy));
  ASSERT_EQ(answer.has_value(), record.has_value()) << text;
  if (!record) {
    EXPECT_EQ(answer.error(), record.error()) << text;
    // A failed read leaves the string it was handed as it was, although it was passed with
    // std::move, so the caller can still quote the text.
    EXPECT_EQ(copy, text);
    return;
  }
  EXPECT_EQ(answer->ok(), record->ok);
  EXPECT_EQ(answer->log_id(), record->log_id);
  EXPECT_EQ(to_indented_text(*answer), to_indented_text(*record)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SyncBatchAnswerText,
    ::testing::Values(
        R"({"ok":true,"applied":0})",
        R"({"perBook":[{"n":2.0,"id":"b","id":"c"}],"applied":{"z":1,"a":{"y":true,"b":null}},)"
        R"("logId":"L-1","ok":false,"unlinked":[{},[],"x",{"b":[{"d":0,"c":1}],"a":-0}]})",
        R"({"x":"\ud800","ok":true,"y":[1e400],"applied":"\u00e9","unlinked":[]})",
        R"([true,"id",{"b":1,"a":2}])", R"([false,null,0,[{"b":1,"a":2}],[3]])",
        R"({"ok":true,"ok":false})", R"({"ok":true,"applied":0,"unlinked":null})",
        R"({"ok":true,"applied":{"b":1e400}})", R"([true,null,0,[],[],6])", "[true]", "5", "",
        R"({"ok":true,"applied":0} x)"),
    [](const ::testing::TestParamInfo<std::string>& tested) { return "case" + std::to_string(tested.index); });

}  // namespace
}  // namespace lumbra
