#include "companion/run_record.h"

#include <algorithm>
#include <ctime>

#include <unistd.h>

#include "common/fill.h"
#include "companion/durable_file.h"
#include "companion/shell_words.h"
#include "companion/words.h"

namespace lumbra::companion {
namespace {

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// A stream for the log: its first bytes and a line saying what was left out.
// The cut falls before a character, never inside one.
std::string stream_for_log(const CapturedStream& stream, const char* name) {
  std::size_t keep = std::min(stream.kept.size(), kLogStreamLimit);
  if (stream.total > keep) {
    while (keep > 0 && (static_cast<unsigned char>(stream.kept[keep]) & 0xC0) == 0x80) --keep;
  }
  std::string text = stream.kept.substr(0, keep);
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (stream.total > keep) {
    text += fill("[{} more bytes of {} left out; {} in all]\n",
                 {std::to_string(stream.total - keep), name, std::to_string(stream.total)});
  }
  return text;
}

}  // namespace

std::string record_runs(const std::vector<ToolRun>& runs) {
  std::string text;
  for (const ToolRun& run : runs) {
    if (runs.size() > 1) text += "$ lumbra-kobo " + shell_words(run.arguments) + "\n";
    if (!run.outcome.start_failure.empty()) text += "cannot start the program: " + run.outcome.start_failure + "\n";
    if (!run.facts_error.empty()) text += "facts of the run not read: " + run.facts_error + "\n";
    text += stream_for_log(run.outcome.out, "standard output");
    text += stream_for_log(run.outcome.err, "standard error");
    if (runs.size() > 1) {
      text += "exit status: " +
              (run.outcome.exit_status ? std::to_string(*run.outcome.exit_status)
                                       : std::string(run.outcome.stopped ? "none (ended at the run-time bound)" : "signal")) +
              "\n";
    }
  }
  return text;
}

std::string conclude_run(const RunFiles& files, const RunEnd& end, const std::vector<ToolRun>& runs, std::string head,
                         const std::string& body_lines, bool stopped) {
  LogHeader header = end.header;
  header.finished = local_time_text(now_seconds());
  const ChildOutcome* last = runs.empty() ? nullptr : &runs.back().outcome;
  header.exit_status = last && last->exit_status ? std::to_string(*last->exit_status)
                                                 : std::string(last == nullptr || stopped ? "none" : "signal");
  if (stopped) header.stopped_after = end.bound_seconds;
  header.summary = split_lines(head);
  std::string body = record_runs(runs);
  if (!body_lines.empty()) body += std::string(kLogSeparator) + " the library\n" + body_lines;
  if (auto written = finish_log(files, header, body); !written) {
    const std::string cause = storage_cause(written.error().error);
    head += head.find(cause) == std::string::npos ? " The log is incomplete: " + cause + "." : " The log is incomplete too.";
    if (end.lock) {
      // Made from the run's own header, not read back: the storage that
      // refused the log may refuse reads too, and the next run needs the
      // start to know the result is this log's.
      end.lock->write_info({static_cast<long>(::getpid()), header.run, header.started,
                            header.command + (header.automatic ? " (automatic)" : ""), squeeze(head)});
    }
  }
  return head;
}

}  // namespace lumbra::companion
