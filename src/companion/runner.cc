#include "companion/runner.h"

#include <cstdlib>
#include <ctime>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/add_books.h"
#include "companion/config_advice.h"
#include "companion/tool_output.h"
#include "companion/wifi.h"
#include "companion/words.h"
#include "config/config_file.h"
#include "kobo_db/book_rows.h"
#include "kobo_db/book_rows.h"
#include "kobo_db/bookmark_census.h"
#include "kobo_db/unreadable_row.h"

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

BookmarkSending sending_of(SyncBookmarksPolicy policy) {
  switch (policy) {
    case SyncBookmarksPolicy::Never: return BookmarkSending::None;
    case SyncBookmarksPolicy::Finished: return BookmarkSending::FinishedBooksOnly;
    case SyncBookmarksPolicy::Always: break;
  }
  return BookmarkSending::All;
}

std::string title_of(const std::map<std::string, BookRow>& books, const std::string& id) {
  const auto found = books.find(id);
  if (found == books.end() || found->second.title.empty()) return id;
  return found->second.title;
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
  const std::string section = reading.document->contains("Config") ? "Config" : "";
  const auto& keys = reading.document->at(section);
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
                                SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  if (left <= std::chrono::milliseconds(0)) return std::nullopt;
  ChildLimits limits;
  limits.bound = left;
  ToolRun run{std::move(arguments), {}};
  run.outcome = run_child(files.tool(), run.arguments, limits);
  return run;
}

RunFacts facts_of(const RunFiles& files, const ToolRun& run) {
  RunFacts facts;
  facts.command = join(run.arguments);
  facts.exit_status = run.outcome.exit_status;
  if (!run.outcome.start_failure.empty()) {
    facts.exit_status = 127;
    facts.start_failure = run.outcome.start_failure;
  }
  facts.out = run.outcome.out.kept;
  facts.err = run.outcome.err.kept;
  facts.config = read_tool_config(files);
  facts.network_usable = network_usable(network_places_from_environment());
  return facts;
}

std::string add_library_facts(RunFacts& facts, UnmatchedState& state, bool& state_changed) {
  std::string log_lines;
  const Config& config = facts.config.config;
  const bool is_sync = facts.command == "sync" || facts.command == "sync --dry-run";
  const ToolFailure failure = classify_failure(facts.err);
  auto books = read_book_rows(config.sqlite_path);
  if (facts.exit_status == 0 && is_sync) {
    auto census = count_bookmarks(config.sqlite_path, sending_of(config.sync_bookmarks));
    if (census) {
      facts.census = *census;
      facts.sync_bookmarks = std::string(to_string(config.sync_bookmarks));
      log_lines += fill("highlights sent: {}, left out: {}\n",
                        {std::to_string(census->sent), std::to_string(census->left_out_total())});
      const char* causes[kLeftOutCauses] = {"deleted", "page marks", "dated before 2000", "not sent by sync_bookmarks"};
      for (const auto& [id, counts] : census->left_out_by_book) {
        std::string line = "  " + (books ? title_of(*books, id) : id) + " (" + id + "):";
        for (std::size_t i = 0; i < kLeftOutCauses; ++i) {
          if (counts[i] > 0) line += fill(" {} {}", {std::to_string(counts[i]), causes[i]});
        }
        log_lines += line + "\n";
      }
    } else {
      log_lines += "highlights left out: not counted: " + census.error() + "\n";
    }
  }
  if (facts.exit_status == 0 && facts.command == "sync") {
    if (!books) {
      // Gone since the tool read it (the Kobo connected to a computer): the
      // books cannot be named, and the list from before stays as it was.
      facts.library_unavailable = true;
      log_lines += "unmatched books not named: the library could not be read again: " + books.error() + "\n";
    } else {
      std::set<std::string> known;
      for (const auto& [id, book] : *books) known.insert(id);
      const auto ids = unlinked_content_ids(facts.out, known);
      if (ids) {
        state.unmatched.clear();
        for (const std::string& id : *ids) state.unmatched.push_back({id, title_of(*books, id)});
        state.armed_at.reset();
        state_changed = true;
        for (const UnmatchedBook& book : books_to_add(state)) facts.unmatched_titles.push_back(book.title);
        for (const UnmatchedBook& book : created_but_unmatched(state)) facts.created_unmatched_titles.push_back(book.title);
        for (const UnmatchedBook& book : state.unmatched) {
          log_lines += (state.created(book.content_id) ? "added before, still not matched: " : "not matched: ") +
                       book.title + " (" + book.content_id + ")\n";
        }
      }
    }
  }
  if (failure.kind == Failure::UnreadableBook || failure.kind == Failure::UnreadableHighlight) {
    auto row = find_unreadable_row(config.sqlite_path, failure.kind == Failure::UnreadableHighlight);
    if (row && *row) {
      const std::string title = books ? title_of(*books, (*row)->content_id) : (*row)->content_id;
      facts.unreadable_row = "\u201C" + title + "\u201D (" + (*row)->content_id + ")";
      log_lines += "unreadable row: " + facts.unreadable_row +
                   ((*row)->bookmark_id.empty() ? "" : ", highlight " + (*row)->bookmark_id) + "\n";
    }
  }
  return log_lines;
}

std::string record_runs(const std::vector<ToolRun>& runs) {
  std::string text;
  for (const ToolRun& run : runs) {
    if (runs.size() > 1) text += "$ lumbra-kobo " + join(run.arguments) + "\n";
    if (!run.outcome.start_failure.empty()) text += "cannot start the program: " + run.outcome.start_failure + "\n";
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

std::string short_cause(const ChildOutcome& outcome) {
  if (outcome.stopped) return "ended at the run-time bound";
  if (!outcome.exit_status) return "the program was stopped";
  const ToolFailure failure = classify_failure(outcome.err.kept);
  switch (failure.kind) {
    case Failure::Refused: return "token refused";
    case Failure::ServerProblem:
    case Failure::TurnedDown: return "server answered " + failure.status_text;
    case Failure::Unreachable: return "server not reachable";
    case Failure::NotUnderstood: return "answer not understood";
    default:
      return cut_to(squeeze(failure.message.empty() ? "exit status " + std::to_string(*outcome.exit_status)
                                                    : failure.message),
                    80);
  }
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
  RunFacts facts;
  std::string lines;
  const bool sync = request.arguments == std::vector<std::string>{"sync"};
  Fingerprint before;
  if (sync) {
    before = request.before ? *request.before : Fingerprint{quick_key(files, read_tool_config(files)), "", {}};
    forget_fingerprint(files);
  }
  if (auto run = run_tool(files, request.arguments, deadline)) {
    runs.push_back(std::move(*run));
    facts = facts_of(files, runs.back());
  }
  const bool stopped = runs.empty() || runs.back().outcome.stopped;
  if (stopped) {
    facts.command = join(request.arguments);
    facts.stopped_after = request.bound_seconds;
  } else {
    lines = add_library_facts(facts, unmatched, state_changed);
    const auto answer = sync && facts.exit_status == 0 ? read_sync_answer(facts.out) : std::nullopt;
    if (answer && answer->ok) lines += record_fingerprint(files, before);
  }
  std::string head = result_head(facts, kDialogLimit);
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
