/*
 * Adds unmatched Kobo books to the library in two taps. The first tap lists the books and stores
 * the time in the state file; a second tap within the confirmation window makes
 * add_books_first_tap return nothing, which means confirmed. add_books then syncs for a fresh
 * list, takes the books that were on the list before, and passes them one by one to BookAdder,
 * with a closing sync if time and storage allow. The state file links these steps: a creation is
 * written there before its request and again after its result, so an interrupted run can be picked
 * up without creating a book twice.
 */
#include "companion/add_books.h"

#include <sys/stat.h>

#include <ctime>
#include <set>

#include "common/fill.h"
#include "companion/library_answer.h"
#include "companion/summary.h"
#include "companion/words.h"
#include "kobo_db/book_rows.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// Only for the text of the dialog; reading and writing use the path from files.state().
constexpr const char* kStateShownPath = ".adds/LumbraSync/lumbra-sync.unmatched.json";

bool exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::string unreadable_state(const std::string& why) {
  // A sync never replaces this file: it also holds the books added before,
  // and without them those could be created a second time.
  return fill("Lumbra add books: nothing was added. {} cannot be read ({}). It also records the books added "
              "before, so a sync does not replace it. Connect the Kobo to a computer and delete that file; then "
              "choose Lumbra sync, check in the Lumbra app that the books it names are not there yet, and add "
              "them.",
              {kStateShownPath, cut_to(squeeze(utf8::decode_lossy(why)), 60)});
}

// A title as the dialog shows it, at most 60 bytes.
std::string shown(const std::string& title) { return cut_to(plain_title(title), 60); }

std::vector<std::string> titles_of(const std::vector<UnmatchedBook>& books) {
  std::vector<std::string> titles;
  for (const auto& book : books) titles.push_back(book.title);
  return titles;
}

// What one confirmed run did, for the dialog and the log.
struct Progress {
  std::vector<std::string> added;      ///< created, linked, or found already there
  std::vector<std::string> failed;     ///< "Title (cause)"
  std::vector<std::string> unchecked;  ///< could not be looked up: not created
  std::size_t left = 0;                ///< not reached within the run-time bound
  // Set when the state file could not be written, which ends the run.
  std::optional<WriteFailure> storage;
  std::string log;
};

// Takes one book at a time through lookup, linking or creation. It holds references to the files,
// the state and the list of runs, which must outlive it, and changes the state in place so that
// the caller sees the result.
class BookAdder {
 public:
  BookAdder(const RunFiles& files, UnmatchedState& state, std::int64_t run, SteadyClock::time_point deadline,
            std::vector<ToolRun>& runs)
      : files_(files), state_(state), run_(run), deadline_(deadline), runs_(runs) {}

  // Adds one book; false when the run must stop (no time, no storage).
  bool add(const UnmatchedBook& book, const BookRow* row, Progress& progress) {
    // A book without a title goes under its content id, both in the search and as the title of the
    // created book.
    const std::string title = book.title.empty() ? book.content_id : book.title;
    const std::string isbn = row ? row->isbn : std::string();
    // Any entry for the book leads to the lookup, whatever state it records, a failed attempt
    // included. In the search below, "--" keeps a title such as "help" or one with a leading dash
    // from being read as an option.
    const auto known = state_.creations.find(book.content_id);
    if (known != state_.creations.end()) {
      // Its request may have reached the server: ask before making it again.
      const auto search = tool({"search", "--", isbn.empty() ? title : isbn});
      if (!search) return stop(progress);
      // Without an answer the book is not created, since it might be there already. Its entry
      // stays as it is, so the next run asks again, and this run goes on with the next book.
      if (!succeeded(report_of(*search))) {
        progress.unchecked.push_back(shown(title) + " (" + short_cause(report_of(*search)) + ")");
        return true;
      }
      const auto found = find_library_book(search->outcome.out.kept, book.content_id, title, isbn);
      if (!found) {
        progress.unchecked.push_back(shown(title) + " (answer not understood)");
        return true;
      }
      // Two layers of optional: an empty outer one is an answer that could not be read, handled
      // above; an empty inner one means no such book, and control falls through to the creation
      // below.
      if (*found && (*found)->linked) {
        progress.log += "already in the library: " + title + " (" + (*found)->id + ")\n";
        return record(book.content_id, title, CreationState::Created, (*found)->id, "", progress, title);
      }
      // The book is there but not linked to this Kobo book, so it is linked instead of being
      // created again.
      if (*found) {
        const std::string id = (*found)->id;
        const auto link = tool({"link", "--kobo-content-id", book.content_id, "--lumbra-book-id", id});
        if (!link) return stop(progress);
        const RunReport linked = report_of(*link);
        if (succeeded(linked)) {
          progress.log += "linked to the library book: " + title + " (" + id + ")\n";
          return record(book.content_id, title, CreationState::Created, id, "", progress, title);
        }
        progress.failed.push_back(shown(title) + " (" + short_cause(linked) + ")");
        return record(book.content_id, title, CreationState::Failed, "", "link: " + short_cause(linked), progress, "");
      }
    }
    // Checked before the entry is written, so a book whose request was never made is not marked as
    // being created.
    if (SteadyClock::now() >= deadline_) return stop(progress);
    // Recorded before the request leaves: a lost answer or a power loss from
    // here on leaves a book that the next run asks the server about.
    if (!record(book.content_id, title, CreationState::BeingCreated, "", "", progress, "")) return false;
    std::vector<std::string> arguments{"create-book", "--kobo-content-id", book.content_id, "--title", title};
    if (row && !row->author.empty()) arguments.insert(arguments.end(), {"--author", row->author});
    if (!isbn.empty()) arguments.insert(arguments.end(), {"--isbn", isbn});
    if (row && row->pages) arguments.insert(arguments.end(), {"--total-pages", std::to_string(*row->pages)});
    const auto created = tool(std::move(arguments));
    // The entry stays at BeingCreated, because the request may have reached the server; the next
    // run then starts with the lookup above.
    if (!created) return stop(progress);
    const RunReport creation = report_of(*created);
    if (succeeded(creation)) {
      const auto found = find_library_book(created->outcome.out.kept, book.content_id, "", "");
      // The id may end up empty when the answer does not show the book. The tool reported success,
      // so the book is recorded as created all the same.
      const std::string id = found && *found ? (*found)->id : std::string();
      return record(book.content_id, title, CreationState::Created, id, "", progress, title);
    }
    progress.failed.push_back(shown(title) + " (" + short_cause(creation) + ")");
    return record(book.content_id, title, CreationState::Failed, "", short_cause(creation), progress, "");
  }

 private:
  // The answers of search and create-book are read here: they are kept
  // whole up to this cap.
  static constexpr std::size_t kAnswerCap = std::size_t{16} << 20;

  // Runs the tool within the deadline. Nothing is returned when it was not run or was stopped, and
  // callers treat both as the end of the time; a stopped run is still kept in `runs_` for the
  // final report.
  std::optional<ToolRun> tool(std::vector<std::string> arguments) {
    auto run = run_tool(files_, std::move(arguments), deadline_, kAnswerCap);
    if (!run) return std::nullopt;
    runs_.push_back(std::move(*run));
    if (runs_.back().outcome.stopped) return std::nullopt;
    // Returns a copy, so a caller's result stays valid when `runs_` grows and moves its elements.
    return runs_.back();
  }

  // Counts the current book as not reached; add_books adds the ones after it.
  bool stop(Progress& progress) {
    ++progress.left;
    return false;
  }

  // Sets the book's entry, notes the outcome for log and dialog, and writes the state file. False
  // means the write failed and the run must stop. `added_title` is empty unless the book counts as
  // added.
  bool record(const std::string& content_id, const std::string& title, CreationState to, const std::string& id,
              const std::string& cause, Progress& progress, const std::string& added_title) {
    // Replaces an earlier entry for the same book, old cause included. The run number is what
    // creations_of_run searches by.
    state_.creations[content_id] = Creation{to, title, id, cause, run_};
    if (to != CreationState::BeingCreated) {
      progress.log += (to == CreationState::Created ? "added: " : "failed: ") + title + " (" + content_id + ")" +
                      (id.empty() ? "" : " as " + id) + (cause.empty() ? "" : ": " + cause) + "\n";
    }
    // Made and linked in one request: the sync's list from before no longer
    // holds for it, and only a later sync may say it is still unmatched.
    if (to == CreationState::Created) {
      std::erase_if(state_.unmatched, [&](const UnmatchedBook& book) { return book.content_id == content_id; });
    }
    // Done before the write, so that a book already in the library is named in the dialog even if
    // the state cannot be saved.
    if (!added_title.empty()) progress.added.push_back(shown(added_title));
    if (auto written = write_state_file(files_.state(), state_); !written) {
      progress.storage = written.error();
      return false;
    }
    return true;
  }

  const RunFiles& files_;
  UnmatchedState& state_;
  std::int64_t run_;
  SteadyClock::time_point deadline_;
  std::vector<ToolRun>& runs_;
};

// The head of the dialog: what happened to the books, then how to go on.
std::string outcome_text(const Progress& progress, std::size_t not_confirmed, std::int64_t bound_seconds) {
  std::string text = "Lumbra add books: ";
  text += progress.added.empty() ? "none added" : fill("added {}", {plural(static_cast<std::int64_t>(progress.added.size()), "book")});
  if (!progress.failed.empty()) text += fill(", {} failed", {std::to_string(progress.failed.size())});
  if (!progress.unchecked.empty()) {
    text += fill(", {} not added because the server could not be asked whether {} there already",
                 {std::to_string(progress.unchecked.size()), progress.unchecked.size() == 1 ? "it is" : "they are"});
  }
  if (progress.left > 0) {
    text += fill(", {} left because the run reached its time limit ({})",
                 {std::to_string(progress.left), duration_words(bound_seconds)});
  }
  text += ".";
  if (progress.storage) {
    text += " Stopped: " + storage_cause(progress.storage->error) + ".";
  }
  // `not_confirmed` counts books that only the new sync brought up; they need a listing and a
  // confirmation of their own.
  if (!progress.failed.empty() || !progress.unchecked.empty() || progress.left > 0 || not_confirmed > 0) {
    text += " Choose Lumbra add unmatched books again to go on.";
  }
  // Each list within the dialog's room; the log's list of the books has them all.
  if (!progress.added.empty()) text += " Added: " + title_list(progress.added, 200) + ".";
  if (!progress.failed.empty()) text += " Failed: " + title_list(progress.failed, 200) + ".";
  if (!progress.unchecked.empty()) text += " Not checked: " + title_list(progress.unchecked, 200) + ".";
  return text;
}

// The common way out of add_books, so that early ends are concluded and reported like a full run.
std::string finish(const RunFiles& files, const RunRequest& request, const std::vector<ToolRun>& runs,
                   std::string head, const std::string& lines, bool stopped) {
  return conclude_run(files, request.end(), runs, std::move(head), lines, stopped);
}

}  // namespace

// Returns the text to show, or nothing when this tap confirms an earlier one and the books may be
// added.
std::optional<std::string> add_books_first_tap(const RunFiles& files, std::int64_t now) {
  auto state = read_state_file(files.state());
  if (!state) return unreadable_state(state.error()) + "\n";
  // The state was read without an error at this point, so this tells a file that does not exist
  // yet from one with nothing to add.
  if (!exists(files.state())) return std::string("Lumbra add books: there was no sync yet. Choose Lumbra sync first.\n");
  const auto books = books_to_add(*state);
  if (books.empty()) {
    const auto stuck = created_but_unmatched(*state);
    if (!stuck.empty()) {
      return "Lumbra add books: nothing to add. " + created_unmatched_sentence(titles_of(stuck), 380) + "\n";
    }
    return std::string("Lumbra add books: the last sync left no unmatched books to add.\n");
  }
  // The first comparison matters when the clock was set back: armed at 1000 and tapped at 900, the
  // difference of -100 would pass the upper bound alone. A tap after the window arms it anew.
  if (state->armed_at && now >= *state->armed_at && now - *state->armed_at <= kConfirmSeconds) return std::nullopt;
  state->armed_at = now;
  // If the time cannot be stored, a second tap could not confirm anything, so the list is not
  // offered.
  if (auto written = write_state_file(files.state(), *state); !written) {
    return fill("Lumbra add books: nothing was added: {}.\n", {storage_cause(written.error().error)});
  }
  const std::string head = fill("Lumbra add books: to add {} to your Lumbra library, choose Lumbra add unmatched "
                                "books again within two minutes: ",
                                {plural(static_cast<std::int64_t>(books.size()), "book")});
  std::string list;
  std::size_t shown = 0;
  for (const auto& book : books) {
    const std::string next = (shown == 0 ? "" : "; ") + cut_to(plain_title(book.title), 80);
    // The 20 bytes are kept free for the ending: " and N more" and ".\n" take 12 bytes plus the
    // digits of N. The list stops at the first title that does not fit, even if a later one would.
    if (head.size() + list.size() + next.size() + 20 > kDialogLimit) break;
    list += next;
    ++shown;
  }
  if (shown < books.size()) list += fill(" and {} more", {std::to_string(books.size() - shown)});
  return head + list + ".\n";
}

// Does the confirmed run. Up to the loop over the books a failure ends it with nothing added; from
// there on the outcome is gathered in `progress` and told in one text.
std::string add_books(const RunFiles& files, const RunRequest& request, SteadyClock::time_point deadline) {
  std::vector<ToolRun> runs;
  auto state = read_state_file(files.state());
  if (!state) return finish(files, request, runs, unreadable_state(state.error()), "", false);
  // Taken before the sync changes the list, so that a book the user has not had a chance to see is
  // not created.
  std::set<std::string> confirmed;
  for (const auto& book : books_to_add(*state)) confirmed.insert(book.content_id);
  // Closed before anything is created: a run that is lost never leaves a
  // window in which one tap creates books without listing them first.
  state->armed_at.reset();
  if (auto written = write_state_file(files.state(), *state); !written) {
    return finish(files, request, runs,
                  "Lumbra add books: nothing was added: " + storage_cause(written.error().error) + ".", "", false);
  }

  // A fresh list: the server may have matched books since the last sync.
  auto first = run_tool(files, {"sync"}, deadline);
  // A sync that started but was stopped is still handed to the report; one that did not run has
  // nothing to hand over.
  if (!first || first->outcome.stopped) {
    if (first) runs.push_back(std::move(*first));
    return finish(files, request, runs,
                  fill("Lumbra add books: nothing was added: the sync before it reached the run's time limit ({}). "
                       "Nothing is lost; try again later.",
                       {duration_words(request.bound_seconds)}),
                  "", true);
  }
  runs.push_back(std::move(*first));
  RunReport report = report_of(runs.back());
  bool changed = false;
  std::string lines = take_library_facts(report, *state, changed);
  if (!succeeded(report)) {
    return finish(files, request, runs,
                  "Lumbra add books: nothing was added, because the sync before it did not work. " +
                      result_head(report, kDialogLimit),
                  lines, false);
  }
  // Supplies author, ISBN and page count for the creations. A book without a row here is still
  // added, with its title alone.
  auto rows = read_book_rows(read_tool_config(files).config.sqlite_path);
  if (!rows) {
    return finish(files, request, runs,
                  "Lumbra add books: nothing was added: the Kobo library could not be read (is the Kobo connected "
                  "to a computer?). The list of unmatched books is kept; try again later.",
                  lines, false);
  }
  // Saved before the first creation, so storage that cannot be written ends the run while the
  // library is still untouched.
  if (auto written = write_state_file(files.state(), *state); !written) {
    return finish(files, request, runs,
                  "Lumbra add books: nothing was added: " + storage_cause(written.error().error) + ".", lines, false);
  }

  std::vector<UnmatchedBook> to_add;
  std::size_t not_confirmed = 0;
  // Keeps what is both confirmed and still unmatched. If A, B and C were listed and the sync
  // matched B and brought D, then A and C are added and D is counted as not confirmed.
  for (const auto& book : books_to_add(*state)) {
    if (confirmed.contains(book.content_id)) to_add.push_back(book);
    else ++not_confirmed;
  }
  Progress progress;
  BookAdder adder(files, *state, request.header.run.value_or(0), deadline, runs);
  for (std::size_t i = 0; i < to_add.size(); ++i) {
    const auto row = rows->find(to_add[i].content_id);
    if (!adder.add(to_add[i], row == rows->end() ? nullptr : &row->second, progress)) {
      // stop() has counted the current book, so only those after it are missing: stopping at index
      // 2 of 5 gives 1 + 2 = 3 left. After a storage failure none are counted, since time was not
      // the cause.
      if (!progress.storage) progress.left += to_add.size() - i - 1;
      break;
    }
  }
  lines += progress.log;
  std::string head = outcome_text(progress, not_confirmed, request.bound_seconds);
  bool stopped = progress.left > 0;
  if (!progress.storage && !stopped) {
    // The reading of the books now matched goes up at once.
    if (auto last = run_tool(files, {"sync"}, deadline)) {
      runs.push_back(std::move(*last));
      stopped = runs.back().outcome.stopped;
      RunReport final_report = report_of(runs.back());
      // A sync that was cut short is marked with the time limit before its result is put into
      // words; facts for the list are taken only from one that ran to its end.
      if (stopped) final_report.stopped_after = request.bound_seconds;
      else lines += take_library_facts(final_report, *state, changed);
      head += " " + result_head(final_report, kDialogLimit);
      if (auto written = write_state_file(files.state(), *state); !written) {
        head += " The list of unmatched books was not updated: " + storage_cause(written.error().error) + ".";
      }
    }
  }
  return finish(files, request, runs, head, lines, stopped);
}

// Tells from the state file alone what the given run did, so it also works for a run that ended
// without a report of its own. The text is empty when the file cannot be read or has no entry of
// that run.
std::string creations_of_run(const RunFiles& files, std::int64_t run) {
  const auto state = read_state_file(files.state());
  if (!state) return {};
  std::vector<std::string> added, adding;
  for (const auto& [id, creation] : state->creations) {
    if (creation.run != run) continue;
    if (creation.state == CreationState::Created) added.push_back(shown(creation.title));
    else adding.push_back(shown(creation.title));
  }
  std::string text;
  if (!added.empty()) text += "It had added " + title_list(added, 200) + ".";
  if (!adding.empty()) {
    text += (text.empty() ? "" : " ") +
            fill("It was adding {}; the next Lumbra add unmatched books asks Lumbra whether {} there before adding "
                 "{} again.",
                 {title_list(adding, 200), adding.size() == 1 ? "it is" : "they are", adding.size() == 1 ? "it" : "them"});
  }
  return text;
}

}  // namespace lumbra::companion
