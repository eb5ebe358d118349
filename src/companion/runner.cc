/*
 * Carries one request from the tool's start to the finished log and the text for the dialog.
 * run_in_background hands add-books over whole; otherwise it runs the tool once, turns the outcome
 * into a RunReport, and lets take_library_facts move the unmatched books into the stored state and
 * write the library lines. A sync also drops the stored fingerprint before the tool starts and
 * records a new one only after an accepted answer. The head and the lines then go to conclude_run,
 * which writes the log.
 */
#include "companion/runner.h"

#include <ctime>

#include "common/fill.h"
#include "companion/add_books.h"
#include "companion/sentences_result.h"
#include "companion/sentences_storage.h"
#include "companion/words.h"

namespace lumbra::companion {
namespace {

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// A sync may reach the server whatever its outcome; the fingerprint of an
// earlier one must not stand for it.
void forget_fingerprint(const RunFiles& files) {
  const Fingerprint stored = read_fingerprint(files);
  // A fingerprint that is already empty is left alone, which spares the storage a write.
  if (!stored.key.empty() || !stored.selection.empty()) (void)write_fingerprint(files, {});
}

// After a sync the server accepted, from the menu or automatic: what the
// tool states it sent is what the server has. The key taken before stands
// for it only when nothing changed while it ran.
std::string record_fingerprint(const RunFiles& files, const Fingerprint& before, const facts::ToolFacts& tool,
                               const ConfigReading& reading) {
  // The configuration is read again, so that the key is taken from the files as they are after the
  // run, not from the reading made before it.
  const std::string after = quick_key(files, read_tool_config(files));
  Fingerprint sent{"", tool.selection_digest ? selection_of(*tool.selection_digest, reading) : "", now_seconds()};
  // With no key from before, or a different one now, the key stays empty and only the selection
  // and the time are recorded.
  if (!before.key.empty() && after == before.key) sent.key = before.key;
  if (auto written = write_fingerprint(files, sent); !written) {
    return fill(storage_sentences().log_fingerprint_not_written, {storage_cause(written.error().error)}) + "\n";
  }
  return {};
}

}  // namespace

std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed) {
  std::string log_lines;
  // Without facts from the tool the state stays as it was and state_changed is not touched.
  if (!report.tool) return log_lines;
  const facts::ToolFacts& tool = *report.tool;
  const StorageSentences& say = storage_sentences();
  if (const auto& selection = tool.selection) {
    log_lines += fill(say.log_highlights,
                      {std::to_string(selection->highlights), std::to_string(selection->left_out_total())}) +
                 "\n";
    // In the order of facts::BookLeftOut::counts.
    const std::string_view causes[facts::kLeftOutCauses] = {say.log_cause_deleted, say.log_cause_page_marks,
                                                            say.log_cause_before_2000, say.log_cause_by_setting};
    for (const facts::BookLeftOut& book : selection->left_out_by_book) {
      // A book without a title goes by its content_id, here and in the unmatched list below.
      const std::string& title = book.title.empty() ? book.content_id : book.title;
      std::string line = fill(say.log_book_left_out, {title, book.content_id});
      for (std::size_t i = 0; i < facts::kLeftOutCauses; ++i) {
        if (book.counts[i] > 0) line += fill(say.log_book_cause, {std::to_string(book.counts[i]), causes[i]});
      }
      log_lines += line + "\n";
    }
    const auto listed = static_cast<std::int64_t>(selection->left_out_by_book.size());
    // The tool may count more books than it lists: 12 counted and 10 listed give a line for the
    // other 2.
    if (selection->books_with_left_out > listed) {
      log_lines += fill(say.log_more_books, {std::to_string(selection->books_with_left_out - listed)}) + "\n";
    }
  }
  if (tool.outcome == facts::Outcome::Success && report.command == "sync" && tool.answer) {
    // The list is replaced, not added to: a book the server has matched since the last sync must
    // drop out of it.
    state.unmatched.clear();
    for (const facts::UnmatchedBook& book : tool.answer->unmatched) {
      state.unmatched.push_back({book.content_id, book.title.empty() ? book.content_id : book.title});
    }
    state.armed_at.reset();
    // Set even when the new list is empty, since an older list on the storage has to be cleared
    // too.
    state_changed = true;
    for (const UnmatchedBook& book : books_to_add(state)) report.unmatched_titles.push_back(book.title);
    for (const UnmatchedBook& book : created_but_unmatched(state)) report.created_unmatched_titles.push_back(book.title);
    for (const UnmatchedBook& book : state.unmatched) {
      log_lines += fill(state.created(book.content_id) ? say.log_added_not_matched : say.log_not_matched,
                        {book.title, book.content_id}) +
                   "\n";
    }
    if (tool.answer->unmatched_unknown > 0) {
      log_lines += fill(say.log_naming_no_book, {std::to_string(tool.answer->unmatched_unknown)}) + "\n";
    }
  }
  // Outside the sync branch, because a row that could not be read comes with a run that failed.
  if (const auto& row = tool.row) {
    const std::string highlight = row->bookmark_id.empty() ? "" : fill(say.log_row_highlight, {row->bookmark_id});
    log_lines += fill(say.log_unreadable_row, {row->title, row->content_id, highlight, row->detail}) + "\n";
  }
  return log_lines;
}



std::string run_in_background(const RunFiles& add_on, const RunRequest& request) {
  // Every tool of the run carries its lock.
  RunFiles files = add_on;
  // Set on a copy, as the caller's RunFiles is const; add_books and run_tool below both get the
  // copy.
  if (request.lock) files.run_lock = request.lock->fd();
  const auto deadline = SteadyClock::now() + std::chrono::seconds(request.bound_seconds);
  if (request.arguments == std::vector<std::string>{"add-books"}) return add_books(files, request, deadline);

  auto state = read_state_file(files.state());
  // A state that could not be read counts as empty for this run, but `state` keeps its error: the
  // file is then not written over further down, and the log says why it was not used.
  UnmatchedState unmatched = state.value_or(UnmatchedState{});
  bool state_changed = false;
  std::vector<ToolRun> runs;
  RunReport report;
  std::string lines;
  const bool sync = request.arguments == std::vector<std::string>{"sync"};
  Fingerprint before;
  ConfigReading reading;
  if (sync) {
    reading = read_tool_config(files);
    before = request.before ? *request.before : Fingerprint{quick_key(files, reading), "", {}};
    // Must come before the tool starts: a run cut off halfway then leaves no earlier fingerprint
    // behind.
    forget_fingerprint(files);
  }
  if (auto run = run_tool(files, request.arguments, deadline)) {
    runs.push_back(std::move(*run));
    report = report_of(runs.back());
  }
  // No run at all is treated like one that reached the bound, and the report is filled from the
  // request instead.
  const bool stopped = runs.empty() || runs.back().outcome.stopped;
  if (stopped) {
    report.command = join(request.arguments);
    report.stopped_after = request.bound_seconds;
  } else {
    lines = take_library_facts(report, unmatched, state_changed);
    // Success alone is not enough: the server can answer ok: false, and then nothing may be
    // recorded as sent.
    if (sync && succeeded(report) && report.tool->answer && report.tool->answer->ok) {
      lines += record_fingerprint(files, before, *report.tool, reading);
    }
  }
  const std::string automatic = request.header.automatic ? automatic_line(request.header) + "\n" : std::string();
  // The automatic line goes in front of the head, so its bytes come off the room first: 500 with a
  // line of 41 leaves 459. The comparison keeps the unsigned subtraction from wrapping.
  std::string head = result_head(report, request.head_room > automatic.size() ? request.head_room - automatic.size() : 0);
  // An automatic run found the library before it started the tool: one that
  // is gone now went with the storage (the Kobo was connected to a computer),
  // not with a wrong sqlite_path.
  if (request.header.automatic && report.tool && report.tool->outcome == facts::Outcome::DatabaseNotFound) {
    head = std::string(result_sentences().library_went_away);
  }
  head = automatic + head;
  // Only a state that was read is written back. A failed write is told in both places, the
  // dialog's head and the log.
  if (state_changed && state) {
    if (auto written = write_state_file(files.state(), unmatched); !written) {
      head += fill(result_sentences().unmatched_not_updated, {storage_cause(written.error().error)});
      lines += fill(storage_sentences().log_state_not_written, {storage_cause(written.error().error)}) + "\n";
    }
  }
  if (!state) lines += fill(storage_sentences().log_state_not_used, {files.state(), state.error()}) + "\n";

  return conclude_run(files, request.end(), runs, head, lines, stopped);
}

}  // namespace lumbra::companion
