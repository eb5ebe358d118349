#include "companion/runner.h"

#include <cstdlib>
#include <ctime>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/add_books.h"
#include "companion/config_advice.h"
#include "companion/wifi.h"
#include "companion/words.h"
#include "config/config_file.h"

namespace lumbra::companion {
namespace {

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::optional<std::int64_t> positive_number(std::string_view text) {
  const auto value = decimal_value(text, 9);
  return value && *value > 0 ? value : std::nullopt;
}

std::string join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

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

// A sync may reach the server whatever its outcome; the fingerprint of an
// earlier one must not stand for it.
void forget_fingerprint(const RunFiles& files) {
  const Fingerprint stored = read_fingerprint(files);
  if (!stored.key.empty() || !stored.selection.empty()) (void)write_fingerprint(files, {});
}

// After a sync the server accepted: its selection is the one taken before
// only when nothing changed while it ran.
std::string record_fingerprint(const RunFiles& files, const Fingerprint& before) {
  const std::string after = quick_key(files, read_tool_config(files));
  Fingerprint sent{"", "", now_seconds()};
  if (!before.key.empty() && after == before.key) sent = Fingerprint{before.key, before.selection, now_seconds()};
  if (auto written = write_fingerprint(files, sent); !written) {
    return "fingerprint not written: " + storage_cause(written.error().error) + "\n";
  }
  return {};
}

}  // namespace

ConfigReading read_tool_config(const RunFiles& files) {
  return read_config_reading(config_candidates(files.tool()));
}

namespace {

// The text of max_run_seconds in the section the tool reads, if there is one.
std::optional<std::string> bound_setting(const RunFiles& files) {
  const ConfigReading reading = read_tool_config(files);
  if (!reading.document) return std::nullopt;
  const auto& keys = reading.document->at(std::string(read_section_name(*reading.document)));
  const auto found = keys.find("max_run_seconds");
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::int64_t max_run_seconds(const RunFiles& files) {
  if (const char* value = std::getenv("LUMBRA_SYNC_MAX_RUN")) {
    if (auto seconds = positive_number(value)) return *seconds;
  }
  if (const auto setting = bound_setting(files)) {
    if (auto seconds = positive_number(*setting)) return *seconds;
  }
  return 600;
}

std::string bound_setting_note(const RunFiles& files) {
  const auto setting = bound_setting(files);
  if (!setting || positive_number(*setting)) return {};
  return fill("(max_run_seconds = {} in config.ini is not a whole number of seconds, so {} are used; write the "
              "number alone, for example max_run_seconds = 600.)",
              {cut_to(squeeze(*setting), 40), duration_words(600)});
}

std::optional<ToolRun> run_tool(const RunFiles& files, std::vector<std::string> arguments,
                                SteadyClock::time_point deadline, std::size_t out_cap,
                                std::function<void(std::string_view)> on_out) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  if (left <= std::chrono::milliseconds(0)) return std::nullopt;
  ChildLimits limits;
  limits.bound = left;
  limits.out_cap = out_cap;
  limits.on_out = std::move(on_out);
  ToolRun run{std::move(arguments), {}, {}, {}};
  run.outcome = run_child(files.tool(), run.arguments, limits);
  if (!run.outcome.facts.kept.empty()) {
    auto read = facts::read_tool_facts(run.outcome.facts.kept);
    if (read) run.facts = std::move(*read);
    else run.facts_error = read.error();
  }
  // Only the run's own words: a document cut at its cap is no fact.
  if (run.outcome.facts.total > run.outcome.facts.kept.size()) {
    run.facts.reset();
    run.facts_error = "the facts were larger than the companion reads";
  }
  return run;
}

RunReport report_of(const ToolRun& run) {
  RunReport report;
  report.command = join(run.arguments);
  report.tool = run.facts;
  report.exit_status = run.outcome.exit_status;
  report.start_failure = run.outcome.start_failure;
  if (run.outcome.stopped) report.tool.reset();
  report.network_usable = network_usable(network_places_from_environment());
  return report;
}

std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed) {
  std::string log_lines;
  if (!report.tool) return log_lines;
  const facts::ToolFacts& tool = *report.tool;
  if (const auto& selection = tool.selection) {
    log_lines += fill("highlights sent: {}, left out: {}\n",
                      {std::to_string(selection->highlights), std::to_string(selection->left_out_total())});
    const char* causes[facts::kLeftOutCauses] = {"deleted", "page marks", "dated before 2000",
                                                 "not sent by sync_bookmarks"};
    for (const facts::BookLeftOut& book : selection->left_out_by_book) {
      std::string line = "  " + (book.title.empty() ? book.content_id : book.title) + " (" + book.content_id + "):";
      for (std::size_t i = 0; i < facts::kLeftOutCauses; ++i) {
        if (book.counts[i] > 0) line += fill(" {} {}", {std::to_string(book.counts[i]), causes[i]});
      }
      log_lines += line + "\n";
    }
  }
  if (tool.outcome == facts::Outcome::Success && report.command == "sync" && tool.answer) {
    state.unmatched.clear();
    for (const facts::UnmatchedBook& book : tool.answer->unmatched) {
      state.unmatched.push_back({book.content_id, book.title.empty() ? book.content_id : book.title});
    }
    state.armed_at.reset();
    state_changed = true;
    for (const UnmatchedBook& book : books_to_add(state)) report.unmatched_titles.push_back(book.title);
    for (const UnmatchedBook& book : created_but_unmatched(state)) report.created_unmatched_titles.push_back(book.title);
    for (const UnmatchedBook& book : state.unmatched) {
      log_lines += (state.created(book.content_id) ? "added before, still not matched: " : "not matched: ") +
                   book.title + " (" + book.content_id + ")\n";
    }
    if (tool.answer->unmatched_unknown > 0) {
      log_lines += fill("not matched, naming no book of this library: {}\n",
                        {std::to_string(tool.answer->unmatched_unknown)});
    }
  }
  if (const auto& row = tool.row) {
    log_lines += "unreadable row: \u201C" + row->title + "\u201D (" + row->content_id + ")" +
                 (row->bookmark_id.empty() ? "" : ", highlight " + row->bookmark_id) + ": " + row->detail + "\n";
  }
  return log_lines;
}

std::string record_runs(const std::vector<ToolRun>& runs) {
  std::string text;
  for (const ToolRun& run : runs) {
    if (runs.size() > 1) text += "$ lumbra-kobo " + join(run.arguments) + "\n";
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

std::string conclude_run(const RunFiles& files, const RunRequest& request, const std::vector<ToolRun>& runs,
                         std::string head, const std::string& body_lines, bool stopped) {
  LogHeader header = request.header;
  header.finished = local_time_text(now_seconds());
  const ChildOutcome* last = runs.empty() ? nullptr : &runs.back().outcome;
  header.exit_status = last && last->exit_status ? std::to_string(*last->exit_status)
                                                 : std::string(last == nullptr || stopped ? "none" : "signal");
  if (stopped) header.stopped_after = request.bound_seconds;
  header.summary = split_lines(head);
  std::string body = record_runs(runs);
  if (!body_lines.empty()) body += std::string(kLogSeparator) + " the library\n" + body_lines;
  if (auto written = finish_log(files, header, body); !written) {
    const std::string cause = storage_cause(written.error().error);
    head += head.find(cause) == std::string::npos ? " The log is incomplete: " + cause + "." : " The log is incomplete too.";
    if (request.lock) {
      LockInfo info = read_lock_info(files.lock());
      info.result = squeeze(head);
      request.lock->write_info(info);
    }
  }
  return head;
}

std::string run_in_background(const RunFiles& files, const RunRequest& request) {
  const auto deadline = SteadyClock::now() + std::chrono::seconds(request.bound_seconds);
  if (request.arguments == std::vector<std::string>{"add-books"}) return add_books(files, request, deadline);

  auto state = read_state_file(files.state());
  UnmatchedState unmatched = state.value_or(UnmatchedState{});
  bool state_changed = false;
  std::vector<ToolRun> runs;
  RunReport report;
  std::string lines;
  const bool sync = request.arguments == std::vector<std::string>{"sync"};
  Fingerprint before;
  if (sync) {
    before = request.before ? *request.before : Fingerprint{quick_key(files, read_tool_config(files)), "", {}};
    forget_fingerprint(files);
  }
  if (auto run = run_tool(files, request.arguments, deadline)) {
    runs.push_back(std::move(*run));
    report = report_of(runs.back());
  }
  const bool stopped = runs.empty() || runs.back().outcome.stopped;
  if (stopped) {
    report.command = join(request.arguments);
    report.stopped_after = request.bound_seconds;
  } else {
    lines = take_library_facts(report, unmatched, state_changed);
    if (sync && succeeded(report) && report.tool->answer && report.tool->answer->ok) {
      lines += record_fingerprint(files, before);
    }
  }
  std::string head = result_head(report, kDialogLimit);
  if (request.header.automatic) head = automatic_line(request.header) + "\n" + head;
  if (state_changed && state) {
    if (auto written = write_state_file(files.state(), unmatched); !written) {
      head += " The list of unmatched books was not updated: " + storage_cause(written.error().error) + ".";
      lines += "unmatched books state not written: " + storage_cause(written.error().error) + "\n";
    }
  }
  if (!state) lines += "unmatched books state " + files.state() + " not used: " + state.error() + "\n";

  return conclude_run(files, request, runs, head, lines, stopped);
}

}  // namespace lumbra::companion
