#include "companion/tool/run_record.h"

#include <algorithm>
#include <ctime>

#include <unistd.h>

#include "common/fill.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "companion/disk/unlogged_result.h"
#include "companion/words/sentences_storage.h"
#include "companion/words/shell_words.h"
#include "companion/words/words.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// A stream for the log: its first bytes and a line saying what was left out.
// The cut falls before a character, never inside one.
std::string stream_for_log(const CapturedStream& stream, std::string_view name) {
  std::size_t keep = std::min(stream.kept.size(), kLogStreamLimit);
  if (stream.total > keep) keep = utf8::whole_characters_end(stream.kept, keep);
  std::string text = stream.kept.substr(0, keep);
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (stream.total > keep) {
    text += fill(storage_sentences().log_stream_cut.of(static_cast<std::int64_t>(stream.total - keep)), {std::to_string(stream.total - keep), name, std::to_string(stream.total)});
    text += "\n";
  }
  return text;
}

}  // namespace

void keep_for_log(ToolRun& run, std::size_t bytes) {
  for (CapturedStream* stream : {&run.outcome.out, &run.outcome.err}) {
    if (stream->kept.size() <= bytes) continue;
    // A copy of the share, so that the rest is given back.
    stream->kept = stream->kept.substr(0, utf8::whole_characters_end(stream->kept, bytes));
  }
}

std::string record_runs(const std::vector<ToolRun>& runs) {
  const StorageSentences& say = storage_sentences();
  std::string text;
  for (const ToolRun& run : runs) {
    if (runs.size() > 1) text += fill(say.log_command, {shell_words(run.arguments)}) + "\n";
    if (!run.outcome.start_failure.empty()) text += fill(say.log_cannot_start, {run.outcome.start_failure}) + "\n";
    if (!run.facts_error.empty()) text += fill(say.log_facts_unread, {run.facts_error}) + "\n";
    text += stream_for_log(run.outcome.out, say.log_standard_output);
    text += stream_for_log(run.outcome.err, say.log_standard_error);
    if (runs.size() > 1) {
      const std::string status = run.outcome.exit_status ? std::to_string(*run.outcome.exit_status)
                                 : run.outcome.stopped   ? std::string(say.log_no_status_bound)
                                                         : std::string(say.log_signal);
      text += fill(say.log_exit_status, {status}) + "\n";
    }
  }
  return text;
}

std::string conclude_run(const RunFiles& files, const RunEnd& end, const std::vector<ToolRun>& runs, std::string head,
                         const std::string& body_lines, bool stopped) {
  LogHeader header = end.header;
  header.finished = local_time_text(now_seconds());
  const ChildOutcome* last = runs.empty() ? nullptr : &runs.back().outcome;
  const StorageSentences& say = storage_sentences();
  header.exit_status = last && last->exit_status ? std::to_string(*last->exit_status)
                       : last == nullptr || stopped ? std::string(say.log_no_status)
                                                    : std::string(say.log_signal);
  if (stopped) header.stopped_after = end.bound_seconds;
  header.summary = split_lines(head);
  std::string body = record_runs(runs);
  if (!body_lines.empty()) body += std::string(kLogSeparator) + std::string(say.log_library_section) + "\n" + body_lines;
  // The log and the previous one are on the storage, their folder synced
  // once, before the result is said.
  const FolderSyncBatch batch;
  auto written = finish_log(files, header, body);
  if (written) finish_rotation(files, end.begun, header);
  if (!written) {
    const std::string cause = storage_cause(written.error().error);
    head += head.find(cause) == std::string::npos ? fill(say.log_incomplete, {cause}) : std::string(say.log_incomplete_too);
    // Named by the run's own header, not read back: the storage that
    // refused the log may refuse reads too, and the next run needs the run
    // to know the result is this log's.
    if (header.run) keep_unlogged_result(files, {*header.run, head});
  }
  return head;
}

}  // namespace lumbra::companion
