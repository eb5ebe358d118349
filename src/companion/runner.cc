#include "companion/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/child_run.h"
#include "companion/config_advice.h"
#include "companion/summary.h"
#include "companion/tool_output.h"
#include "companion/unmatched.h"
#include "companion/wifi.h"
#include "companion/words.h"
#include "config/config_file.h"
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

ConfigReading read_tool_config(const RunFiles& files) {
  return read_config_reading(config_candidates(files.tool()));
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

// When the log cannot be replaced through a new file (no room for a second
// copy, a name in the way), the old one is overwritten in place rather than
// left saying the run is still going.
void write_log(const std::string& path, const std::string& text) {
  if (replace_file(path, text)) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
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

// Everything the summary needs besides the tool's own output, and the
// log's list of the books concerned.
struct Findings {
  std::string log_lines;
};

Findings add_library_facts(RunFacts& facts, UnmatchedState& state, bool& state_changed) {
  Findings findings;
  const Config& config = facts.config.config;
  const bool is_sync = facts.command == "sync" || facts.command == "sync --dry-run";
  const ToolFailure failure = classify_failure(facts.err);
  auto books = read_book_rows(config.sqlite_path);
  if (facts.exit_status == 0 && is_sync) {
    auto census = count_bookmarks(config.sqlite_path, sending_of(config.sync_bookmarks));
    if (census) {
      facts.census = *census;
      facts.sync_bookmarks = std::string(to_string(config.sync_bookmarks));
      findings.log_lines += fill("highlights sent: {}, left out: {}\n",
                                 {std::to_string(census->sent), std::to_string(census->left_out_total())});
      const char* causes[kLeftOutCauses] = {"deleted", "page marks", "dated before 2000", "not sent by sync_bookmarks"};
      for (const auto& [id, counts] : census->left_out_by_book) {
        std::string line = "  " + (books ? title_of(*books, id) : id) + " (" + id + "):";
        for (std::size_t i = 0; i < kLeftOutCauses; ++i) {
          if (counts[i] > 0) line += fill(" {} {}", {std::to_string(counts[i]), causes[i]});
        }
        findings.log_lines += line + "\n";
      }
    } else {
      findings.log_lines += "highlights left out: not counted: " + census.error() + "\n";
    }
  }
  if (facts.exit_status == 0 && facts.command == "sync" && books) {
    std::set<std::string> known;
    for (const auto& [id, book] : *books) known.insert(id);
    state.unmatched.clear();
    for (const std::string& id : unlinked_content_ids(facts.out, known)) {
      state.unmatched.push_back({id, title_of(*books, id)});
      facts.unmatched_titles.push_back(title_of(*books, id));
      findings.log_lines += "not matched: " + title_of(*books, id) + " (" + id + ")\n";
    }
    state.armed_at.reset();
    state_changed = true;
  }
  if (failure.kind == Failure::UnreadableBook || failure.kind == Failure::UnreadableHighlight) {
    auto row = find_unreadable_row(config.sqlite_path, failure.kind == Failure::UnreadableHighlight);
    if (row && *row) {
      const std::string title = books ? title_of(*books, (*row)->content_id) : (*row)->content_id;
      facts.unreadable_row = "\u201C" + title + "\u201D (" + (*row)->content_id + ")";
      findings.log_lines += "unreadable row: " + facts.unreadable_row +
                            ((*row)->bookmark_id.empty() ? "" : ", highlight " + (*row)->bookmark_id) + "\n";
    }
  }
  return findings;
}

struct ToolRun {
  std::vector<std::string> arguments;
  ChildOutcome outcome;
};

std::string record_runs(const std::vector<ToolRun>& runs) {
  std::string text;
  for (const ToolRun& run : runs) {
    if (runs.size() > 1) text += "$ lumbra-kobo " + join(run.arguments) + "\n";
    if (!run.outcome.start_failure.empty()) text += "cannot start the program: " + run.outcome.start_failure + "\n";
    text += stream_for_log(run.outcome.out, "standard output");
    text += stream_for_log(run.outcome.err, "standard error");
    if (runs.size() > 1) {
      text += "exit status: " + (run.outcome.exit_status ? std::to_string(*run.outcome.exit_status) : "signal") + "\n";
    }
  }
  return text;
}

std::string short_cause(const ChildOutcome& outcome) {
  if (outcome.stopped) return "no answer in time";
  const ToolFailure failure = classify_failure(outcome.err.kept);
  switch (failure.kind) {
    case Failure::Refused: return "token refused";
    case Failure::ServerProblem:
    case Failure::TurnedDown: return "server answered " + failure.status_text;
    case Failure::Unreachable: return "server not reachable";
    case Failure::NotUnderstood: return "answer not understood";
    default: return cut_to(squeeze(failure.message.empty() ? "exit status " + std::to_string(outcome.exit_status.value_or(-1))
                                                           : failure.message), 80);
  }
}

}  // namespace

std::int64_t max_run_seconds(const RunFiles& files) {
  if (const char* value = std::getenv("LUMBRA_SYNC_MAX_RUN")) {
    if (auto seconds = positive_number(value)) return *seconds;
  }
  const ConfigReading reading = read_tool_config(files);
  if (reading.document) {
    const std::string section = reading.document->contains("Config") ? "Config" : "";
    const auto& keys = reading.document->at(section);
    if (const auto found = keys.find("max_run_seconds"); found != keys.end()) {
      if (auto seconds = positive_number(found->second)) return *seconds;
    }
  }
  return 600;
}

void run_in_background(const RunFiles& files, const RunRequest& request) {
  const std::int64_t started = now_seconds();
  const bool add_books = request.arguments == std::vector<std::string>{"add-books"};
  ChildLimits limits;
  limits.bound = std::chrono::seconds(request.bound_seconds);
  auto state = read_state_file(files.state());
  UnmatchedState unmatched = state.value_or(UnmatchedState{});
  bool state_changed = false;

  std::vector<ToolRun> runs;
  std::string add_summary;
  bool stopped = false;
  if (add_books) {
    const ConfigReading reading = read_tool_config(files);
    auto books = read_book_rows(reading.config.sqlite_path);
    std::vector<std::string> added, failed;
    for (const UnmatchedBook& book : books_to_add(unmatched)) {
      const std::int64_t left = request.bound_seconds - (now_seconds() - started);
      if (left <= 0) {
        stopped = true;
        break;
      }
      std::vector<std::string> arguments{"create-book", "--kobo-content-id", book.content_id, "--title",
                                         book.title.empty() ? book.content_id : book.title};
      if (books) {
        if (const auto row = books->find(book.content_id); row != books->end()) {
          if (!row->second.author.empty()) arguments.insert(arguments.end(), {"--author", row->second.author});
          if (!row->second.isbn.empty()) arguments.insert(arguments.end(), {"--isbn", row->second.isbn});
          if (row->second.pages) arguments.insert(arguments.end(), {"--total-pages", std::to_string(*row->second.pages)});
        }
      }
      ChildLimits each = limits;
      each.bound = std::chrono::seconds(left);
      ToolRun run{arguments, run_child(files.tool(), arguments, each)};
      if (run.outcome.exit_status == 0) {
        // Recorded at once: a later failure must never make it be created twice.
        unmatched.created.insert(book.content_id);
        (void)write_state_file(files.state(), unmatched);
        added.push_back(cut_to(book.title, 60));
      } else {
        failed.push_back(cut_to(book.title, 60) + " (" + short_cause(run.outcome) + ")");
      }
      stopped = stopped || run.outcome.stopped;
      runs.push_back(std::move(run));
    }
    unmatched.armed_at.reset();
    state_changed = true;
    const auto list = [](const std::vector<std::string>& titles) {
      std::string text;
      for (const auto& title : titles) text += (text.empty() ? "" : "; ") + title;
      return text;
    };
    add_summary = "Lumbra add books: ";
    add_summary += added.empty() ? "none added." : fill("added {}: {}.", {plural(static_cast<std::int64_t>(added.size()), "book"), list(added)});
    if (!failed.empty()) add_summary += fill(" Failed: {}.", {list(failed)});
  }

  const std::vector<std::string> tool_arguments = add_books ? std::vector<std::string>{"sync"} : request.arguments;
  RunFacts facts;
  facts.command = join(tool_arguments);
  const std::int64_t left = request.bound_seconds - (now_seconds() - started);
  if (!stopped && left > 0) {
    ChildLimits last = limits;
    last.bound = std::chrono::seconds(left);
    runs.push_back({tool_arguments, run_child(files.tool(), tool_arguments, last)});
    const ChildOutcome& outcome = runs.back().outcome;
    facts.exit_status = outcome.exit_status;
    if (!outcome.start_failure.empty()) {
      facts.exit_status = 127;
      facts.start_failure = outcome.start_failure;
    }
    facts.out = outcome.out.kept;
    facts.err = outcome.err.kept;
    stopped = outcome.stopped;
  }
  facts.config = read_tool_config(files);
  facts.network_usable = network_usable(network_places_from_environment());
  if (stopped) facts.stopped_after = request.bound_seconds;
  const Findings findings = stopped ? Findings{} : add_library_facts(facts, unmatched, state_changed);
  if (state_changed && state) (void)write_state_file(files.state(), unmatched);

  std::string head = result_head(facts, kDialogLimit);
  if (add_books) head = add_summary + " " + head;

  const ChildOutcome* last = runs.empty() ? nullptr : &runs.back().outcome;
  std::string log = "$ lumbra-kobo " + join(request.arguments) + "\n";
  log += "started: " + request.started_text + "\n";
  log += "finished: " + local_time_text(now_seconds()) + "\n";
  log += "exit status: " +
         (last && last->exit_status ? std::to_string(*last->exit_status) : std::string(stopped ? "none" : "signal")) + "\n";
  if (stopped) {
    log += fill("stopped: no result after {} seconds, so the launcher ended the run\n",
                {std::to_string(request.bound_seconds)});
  }
  std::size_t start = 0;
  while (start < head.size()) {
    const std::size_t end = std::min(head.find('\n', start), head.size());
    log += "summary: " + head.substr(start, end - start) + "\n";
    start = end + 1;
  }
  if (!state) log += "unmatched books state " + files.state() + " not used: " + state.error() + "\n";
  log += std::string(kLogSeparator) + "\n";
  log += record_runs(runs);
  if (!findings.log_lines.empty()) log += std::string(kLogSeparator) + " what the sync left out\n" + findings.log_lines;
  write_log(files.log(), log);
  release_lock(files);
}

std::string last_result_dialog(const RunFiles& files, const std::string& note, std::int64_t now) {
  const auto header = read_log_header(files.log());
  if (!header) return fill("Lumbra: no run recorded yet ({} does not exist).\n", {files.log()});
  if (!header->exit_status) {
    if (lock_holder_alive(files, max_run_seconds(files), now)) {
      const LockInfo info = read_lock_info(files);
      const std::string since = info.started_text.substr(info.started_text.rfind(' ') + 1);
      return fill("Lumbra: the run \"{}\" started at {} is still going. It is ended after {} at the latest. Choose "
                  "Lumbra last result later to see how it went.\n",
                  {info.command, since, duration_words(max_run_seconds(files))});
    }
    return fill("Lumbra: \"{}\" ended without recording its result. See {}.\n", {header->command, files.log()});
  }
  std::string head;
  for (const auto& line : header->summary) head += (head.empty() ? "" : "\n") + line;
  return compose_dialog(note, head, files.log());
}

}  // namespace lumbra::companion
