#include "companion/run/runner.h"

#include "common/fill.h"
#include "companion/add_books/add_books.h"
#include "companion/add_books/library_facts.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "companion/words/sentences_result.h"
#include "companion/words/sentences_storage.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

// After a sync the server accepted, from the menu or automatic: what the
// tool states it sent is what the server has. The key taken before stands
// for it only when nothing changed while it ran (config.ini included: the
// key holds its file's identity beside the bytes read when the run began).
std::string record_fingerprint(const RunFiles& files, const Fingerprint& before, const facts::ToolFacts& tool,
                               const ConfigReading& reading) {
  const std::string after = quick_key(files, reading);
  Fingerprint sent = tool.selection_digest ? sent_fingerprint(*tool.selection_digest, reading) : Fingerprint{};
  sent.synced = now_seconds();
  if (!before.key.empty() && after == before.key) sent.key = before.key;
  if (auto written = write_fingerprint(files, sent); !written) {
    return fill(storage_sentences().log_fingerprint_not_written, {storage_cause(written.error().error)}) + "\n";
  }
  return {};
}

bool is_sync(const RunRequest& request) { return request.arguments == std::vector<std::string>{"sync"}; }
bool is_dry_run(const RunRequest& request) {
  return request.arguments == std::vector<std::string>{"sync", "--dry-run"};
}

// conclude_tool_run, with `before` standing for request.before: the request
// (its settings, the log held back) is not copied to change one member.
std::string conclude_with(const RunFiles& files, const RunRequest& request, const Fingerprint& before,
                          std::optional<ToolRun> run) {
  // What the run's end writes (the fingerprint, the unmatched books, the
  // log) reaches the storage with one sync of their folder, before the
  // result is said.
  const FolderSyncBatch batch;
  auto state = read_state_file(files.state());
  // Taken from the reading (which stays there to say whether it succeeded).
  UnmatchedState unmatched = state ? std::move(*state) : UnmatchedState{};
  bool state_changed = false;
  std::vector<ToolRun> runs;
  RunReport report;
  std::string lines;
  const bool sync = is_sync(request);
  const ConfigReading& reading = request.settings.reading;
  // Every tool of the run carries its lock.
  if (run) {
    runs.push_back(std::move(*run));
    report = take_report(runs.back());
  }
  const bool stopped = runs.empty() || runs.back().outcome.stopped;
  if (stopped) {
    report.command = join(request.arguments);
    report.stopped_after = request.bound_seconds();
  } else {
    lines = take_library_facts(report, unmatched, state_changed);
    if (is_dry_run(request) && succeeded(report)) lines += std::string(storage_sentences().log_dry_run_digest_only) + "\n";
    if (sync && succeeded(report) && report.tool->answer && report.tool->answer->ok) {
      lines += record_fingerprint(files, before, *report.tool, reading);
    }
  }
  const std::string automatic = request.header.automatic ? automatic_line(request.header) + "\n" : std::string();
  std::string head = result_head(report, request.head_room > automatic.size() ? request.head_room - automatic.size() : 0);
  // An automatic run found the library before it started the tool: one that
  // is gone now went with the storage (the Kobo was connected to a computer),
  // not with a wrong sqlite_path.
  if (request.header.automatic && report.tool && report.tool->outcome == facts::Outcome::DatabaseNotFound) {
    head = std::string(result_sentences().library_went_away);
  }
  head = automatic + head;
  if (state_changed && state) {
    if (auto written = write_state_file(files.state(), unmatched); !written) {
      head += fill(result_sentences().unmatched_not_updated, {storage_cause(written.error().error)});
      lines += fill(storage_sentences().log_state_not_written, {storage_cause(written.error().error)}) + "\n";
    }
  }
  if (!state) lines += fill(storage_sentences().log_state_not_used, {files.state(), state.error()}) + "\n";

  return conclude_run(files, request.end(), runs, head, lines, stopped);
}

}  // namespace

std::string run_in_background(const RunFiles& files, const RunRequest& request) {
  const auto deadline = SteadyClock::now() + request.bound;
  if (request.arguments == std::vector<std::string>{"add-books"}) return add_books(files, request, deadline);
  Fingerprint before;
  if (is_sync(request)) {
    // Taken before the tool reads the library (an automatic run has it from
    // its check). The fingerprint of an earlier sync was forgotten by the
    // tap, as the run's log began.
    before = request.before ? *request.before : Fingerprint{quick_key(files, request.settings.reading), "", {}, "", ""};
  }
  // The dialog of a dry run is made from its facts alone: the tool states
  // the digest instead of printing a document nobody keeps.
  const DigestRoad road{is_dry_run(request), std::nullopt};
  return conclude_with(files, request, before,
                       run_tool(files, request.lock, request.arguments, deadline, kLogStreamLimit, road));
}

std::string conclude_tool_run(const RunFiles& files, const RunRequest& request, std::optional<ToolRun> run) {
  return conclude_with(files, request, request.before.value_or(Fingerprint{}), std::move(run));
}

}  // namespace lumbra::companion
