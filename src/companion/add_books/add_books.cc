#include "companion/disk/run_files.h"
#include "companion/add_books/add_books.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string_view>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/add_books/answer_outcome.h"
#include "companion/add_books/library_answer.h"
#include "companion/add_books/library_facts.h"
#include "companion/add_books/same_work.h"
#include "companion/tool/run_record.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/sentences_result.h"
#include "companion/words/summary.h"
#include "companion/words/words.h"
#include "kobo_db/book_rows.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

const AddBooksSentences& say() { return add_books_sentences(); }

constexpr const char* kStateShownPath = ".adds/LumbraSync/lumbra-sync.unmatched.json";

std::string unreadable_state(const std::string& why) {
  // A sync never replaces this file: it also holds the books added before,
  // and without them those could be created a second time.
  return fill(say().state_unreadable, {kStateShownPath, cut_to(squeeze(utf8::decode_lossy(why)), 60)});
}

// A title as the dialog shows it, at most 60 bytes.
std::string shown(const std::string& title) { return cut_to(plain_title(title), 60); }

std::vector<std::string> titles_of(const std::vector<UnmatchedBook>& books) {
  std::vector<std::string> titles;
  for (const auto& book : books) titles.push_back(book.title);
  return titles;
}

// A book asked for and not confirmed, with its cause.
struct Failure {
  std::string content_id;
  std::string text;      ///< "Title (cause)"
  bool refused = false;  ///< the server answered ok: false
  /// Whether a sync that no longer reports it unmatched shows it made: not
  /// when the answer tied it to a library book that is not its own.
  bool sync_confirms = true;
};

// What one confirmed run did, for the dialog and the log. Every book of the
// run is in exactly one of these, as is every book of a run before that a
// sync now shows made (the storage fault aside, which stops the run).
struct Progress {
  std::vector<std::string> added;      ///< confirmed by the server: its answer, a search or a sync
  std::vector<Failure> failed;         ///< asked, not confirmed: looked up again on the next run
  std::vector<std::string> to_match;   ///< the library does not single out one book: the reader matches it
  std::vector<std::string> unchecked;  ///< could not be looked up: nothing asked
  std::vector<std::string> made_twice;  ///< "Title (lb_1, lb_2)": another e-reader made it at the same moment
  std::optional<std::string> in_flight;  ///< asked when the bound ended the run: looked up next time
  std::string other_host;              ///< where server_url led a request that was refused there
  std::size_t left = 0;                ///< not reached within the run-time bound
  std::optional<WriteFailure> storage;
  std::string log;
};

// The server's answer to a look-up of one book (its searches).
struct LookUp {
  enum class Kind { Stopped, Unchecked, Done };
  Kind kind = Kind::Done;
  WorkMatch match;
  std::string cause;  ///< why it could not be looked up
};

class BookAdder {
 public:
  BookAdder(const RunFiles& files, const RunLock* lock, UnmatchedState& state, std::int64_t run,
            SteadyClock::time_point deadline, std::vector<ToolRun>& runs)
      : files_(files), lock_(lock), state_(state), run_(run), deadline_(deadline), runs_(runs), own_from_(runs.size()) {}

  // Adds one book: looked up first, every time (a second e-reader, a retry
  // and a lost answer all take this road); linked to the library book that
  // is the same work, created only when there is none. False when the run
  // must stop (no time, no storage).
  bool add(const UnmatchedBook& book, const BookRow* row, Progress& progress) {
    const bool went_on = add_one(book, row, progress);
    // Judged: its last answer keeps only the log's share too.
    if (runs_.size() > own_from_) keep_for_log(runs_.back());
    return went_on;
  }

 private:
  bool add_one(const UnmatchedBook& book, const BookRow* row, Progress& progress) {
    const std::string title = book.title.empty() ? book.content_id : book.title;
    const ReaderBook reader{book.content_id, book.title, row ? row->author : std::string(),
                            row ? row->isbn : std::string()};
    const LookUp found = look_up(reader, title);
    switch (found.kind) {
      case LookUp::Kind::Stopped: return stop(progress);
      case LookUp::Kind::Unchecked:
        progress.unchecked.push_back(fill(say().title_with_cause, {shown(title), found.cause}));
        return true;
      case LookUp::Kind::Done: break;
    }
    switch (found.match.kind) {
      case WorkMatch::Kind::Linked:
        progress.log += fill(say().log_already_in_library, {title, found.match.id}) + "\n";
        return confirm(book.content_id, title, found.match.id, progress);
      case WorkMatch::Kind::Same: return link(reader, title, found.match.id, progress);
      case WorkMatch::Kind::Several:
        progress.to_match.push_back(fill(say().title_with_cause, {shown(title), say().several_fit}));
        progress.log += fill(say().log_several_fit, {title, book.content_id}) + "\n";
        return true;
      case WorkMatch::Kind::AuthorDiffers:
        progress.to_match.push_back(fill(say().title_with_cause, {shown(title), say().other_author}));
        progress.log += fill(say().log_other_author, {title, book.content_id}) + "\n";
        return true;
      case WorkMatch::Kind::AuthorUnknown:
        progress.to_match.push_back(fill(say().title_with_cause, {shown(title), say().author_unknown}));
        progress.log += fill(say().log_author_unknown, {title, book.content_id}) + "\n";
        return true;
      case WorkMatch::Kind::None: break;
    }
    // A creation the server answered with another library book would be
    // answered so again: one creation, never a loop of them.
    if (const auto before = state_.creations.find(book.content_id);
        before != state_.creations.end() && before->second.state == CreationState::Failed &&
        !before->second.lumbra_book_id.empty()) {
      const std::string& id = before->second.lumbra_book_id;
      progress.to_match.push_back(fill(say().title_with_cause, {shown(title), fill(say().answered_before, {id})}));
      progress.log += fill(say().log_answered_before, {title, id}) + "\n";
      return true;
    }
    return create(reader, title, row, progress);
  }

  // The answers of search and create-book are read here: they are kept
  // whole up to this cap.
  static constexpr std::size_t kAnswerCap = std::size_t{16} << 20;

  // How a start of the tool went: answered, never started (no time left),
  // or ended by the bound while its request may have been with the server.
  enum class Ran { Answered, NotStarted, Stopped };

  Ran tool(std::vector<std::string> arguments) {
    // The answer before was judged: only the log's share of it is kept, so
    // that memory stays flat in the number of books.
    if (runs_.size() > own_from_) keep_for_log(runs_.back());
    auto run = run_tool(files_, lock_, std::move(arguments), deadline_, kAnswerCap);
    if (!run) return Ran::NotStarted;
    runs_.push_back(std::move(*run));
    return runs_.back().outcome.stopped ? Ran::Stopped : Ran::Answered;
  }

  // The ISBN first, then the title in the forms a search may need; the rule
  // sees the books of every answer so far.
  LookUp look_up(const ReaderBook& book, const std::string& title) {
    ReaderBook asked = book;
    asked.title = title;
    std::vector<LibraryBook> seen;
    WorkMatch match;
    for (const std::string& query : search_queries(asked)) {
      auto found = search(query, seen);
      if (found.kind != LookUp::Kind::Done) return found;
      match = match_work(book, seen);
      if (match.kind == WorkMatch::Kind::Linked || match.kind == WorkMatch::Kind::Same ||
          match.kind == WorkMatch::Kind::Several) {
        break;
      }
    }
    return {LookUp::Kind::Done, match, {}};
  }

  // One search; its library books are added to `seen`.
  LookUp search(const std::string& query, std::vector<LibraryBook>& seen) {
    if (tool({"search", "--", query}) != Ran::Answered) return {LookUp::Kind::Stopped, {}, {}};
    const RunReport report = report_of(runs_.back());
    if (!succeeded(report)) return {LookUp::Kind::Unchecked, {}, short_cause(report)};
    auto answer = read_library_answer(runs_.back().outcome.out);
    if (!answer) return {LookUp::Kind::Unchecked, {}, answer.error()};
    seen.insert(seen.end(), answer->books.begin(), answer->books.end());
    return {LookUp::Kind::Done, {}, {}};
  }

  // After a creation: whether another e-reader made the same work at the
  // same moment (no search before could see it). Said, never deleted: the
  // reader merges them in the app.
  void look_again(const ReaderBook& book, const std::string& title, const std::string& made_id, Progress& progress) {
    if (SteadyClock::now() >= deadline_) return;
    ReaderBook asked = book;
    asked.title = title;
    const auto queries = search_queries(asked);
    std::vector<LibraryBook> seen;
    if (queries.empty() || search(queries.front(), seen).kind != LookUp::Kind::Done) return;
    const auto twins = twins_of(book, made_id, seen);
    if (twins.empty()) return;
    std::string ids = made_id;
    for (const LibraryBook& twin : twins) ids += ", " + twin.id;
    progress.made_twice.push_back(fill(say().title_with_cause, {shown(title), ids}));
    progress.log += fill(say().log_made_twice, {title, ids}) + "\n";
  }

  // The facts an answer is judged by (answer_outcome.h).
  AnswerFacts facts_of(AnswerFacts::Asked asked, const ReaderBook& book, const std::string& title,
                       const std::string& link_id) const {
    AnswerFacts facts{asked, book, link_id, std::nullopt, {}, {}};
    facts.book.title = title;
    if (auto answer = read_library_answer(runs_.back().outcome.out)) {
      facts.answer = std::move(*answer);
    } else {
      facts.not_understood = answer.error();
    }
    // Only the ids of the answer's books are looked up in `taken`: the other
    // books' creations are not copied for each answer.
    if (!facts.answer) return facts;
    std::set<std::string_view> answered;
    for (const LibraryBook& named : facts.answer->books) answered.insert(named.id);
    for (const auto& [other, creation] : state_.creations) {
      if (other != book.content_id && creation.state == CreationState::Created && !creation.lumbra_book_id.empty() &&
          answered.contains(creation.lumbra_book_id)) {
        facts.taken.emplace(creation.lumbra_book_id, creation.title);
      }
    }
    return facts;
  }

  // What the decision says, done: recorded, and counted for the dialog.
  bool act_on(const AnswerOutcome& outcome, const ReaderBook& book, const std::string& title, Progress& progress) {
    switch (outcome.kind) {
      case AnswerOutcome::Kind::Confirmed: return confirm(book.content_id, title, outcome.id, progress);
      case AnswerOutcome::Kind::Refused: return fail(book.content_id, title, outcome.cause, true, progress);
      case AnswerOutcome::Kind::Failed: return fail(book.content_id, title, outcome.cause, false, progress);
      case AnswerOutcome::Kind::Wrong:
        return answered_wrongly(book.content_id, title, outcome.cause, outcome.id, progress);
      case AnswerOutcome::Kind::LinkTo: break;
    }
    return link(book, title, outcome.id, progress, false);
  }

  // Without `record_first` the book is recorded as being created already: a
  // creation the server answered with its own library book of the work.
  bool link(const ReaderBook& book, const std::string& title, const std::string& id, Progress& progress,
            bool record_first = true) {
    if (SteadyClock::now() >= deadline_) return stop(progress);
    // Asked from here on: a lost answer leaves a book the next run looks up.
    if (record_first && !record(book.content_id, title, CreationState::BeingCreated, "", "", progress)) return false;
    if (!record_first) progress.log += fill(say().log_kept_by_server, {title, id}) + "\n";
    const Ran ran = tool({"link", "--kobo-content-id", book.content_id, "--lumbra-book-id", id});
    if (ran == Ran::NotStarted) return stop(progress);
    if (ran == Ran::Stopped) return in_flight(title, progress);
    const RunReport linked = report_of(runs_.back());
    if (!succeeded(linked)) {
      note_other_host(linked, progress);
      return fail(book.content_id, title, fill(say().link_failed, {id, short_cause(linked)}), false, progress);
    }
    const AnswerOutcome outcome = judge_answer(facts_of(AnswerFacts::Asked::Link, book, title, id));
    if (outcome.kind == AnswerOutcome::Kind::Confirmed) progress.log += fill(say().log_linked, {title, outcome.id}) + "\n";
    // A link is never followed by another: its outcome is final for this run.
    if (outcome.kind == AnswerOutcome::Kind::LinkTo) {
      return fail(book.content_id, title, fill(say().link_not_shown, {id}), false, progress);
    }
    return act_on(outcome, book, title, progress);
  }

  bool create(const ReaderBook& book, const std::string& title, const BookRow* row, Progress& progress) {
    if (SteadyClock::now() >= deadline_) return stop(progress);
    // Recorded before the request leaves: a lost answer or a power loss from
    // here on leaves a book that the next run looks up first.
    if (!record(book.content_id, title, CreationState::BeingCreated, "", "", progress)) return false;
    std::vector<std::string> arguments{"create-book", "--kobo-content-id", book.content_id, "--title", title};
    if (!book.author.empty()) arguments.insert(arguments.end(), {"--author", book.author});
    // The one form of the ISBN, so that the library holds no second one; a
    // text that is no ISBN is not sent as one.
    if (const auto isbn = normal_isbn(book.isbn)) arguments.insert(arguments.end(), {"--isbn", *isbn});
    if (row && row->pages) arguments.insert(arguments.end(), {"--total-pages", std::to_string(*row->pages)});
    const Ran ran = tool(std::move(arguments));
    if (ran == Ran::NotStarted) return stop(progress);
    if (ran == Ran::Stopped) return in_flight(title, progress);
    const RunReport creation = report_of(runs_.back());
    if (!succeeded(creation)) {
      note_other_host(creation, progress);
      return fail(book.content_id, title, short_cause(creation), false, progress);
    }
    const AnswerOutcome outcome = judge_answer(facts_of(AnswerFacts::Asked::Create, book, title, {}));
    const bool made = outcome.kind == AnswerOutcome::Kind::Confirmed;
    if (!act_on(outcome, book, title, progress)) return false;
    if (made) look_again(book, title, outcome.id, progress);
    return true;
  }

  // A request that redirects led to another host, which is rightly not
  // given the token: server_url is what to fix, not the token.
  static void note_other_host(const RunReport& report, Progress& progress) {
    if (report.tool && report.tool->server && !report.tool->server->answered_by.empty()) {
      progress.other_host = report.tool->server->answered_by;
    }
  }

  bool stop(Progress& progress) {
    ++progress.left;
    return false;
  }

  bool in_flight(const std::string& title, Progress& progress) {
    progress.in_flight = shown(title);
    progress.log += fill(say().log_in_flight, {title}) + "\n";
    return false;
  }

  bool confirm(const std::string& content_id, const std::string& title, const std::string& id, Progress& progress) {
    if (!record(content_id, title, CreationState::Created, id, "", progress)) return false;
    progress.added.push_back(shown(title));
    return true;
  }

  bool fail(const std::string& content_id, const std::string& title, const std::string& cause, bool refused,
            Progress& progress) {
    progress.failed.push_back({content_id, fill(say().title_with_cause, {shown(title), cause}), refused, true});
    return record(content_id, title, CreationState::Failed, "", cause, progress);
  }

  // Answered with a library book that is not this one's: its record keeps
  // that book's id, so that no sync is taken to confirm it.
  bool answered_wrongly(const std::string& content_id, const std::string& title, const std::string& cause,
                        const std::string& wrong_id, Progress& progress) {
    const std::string full = fill(say().check_in_app, {cause});
    progress.failed.push_back({content_id, fill(say().title_with_cause, {shown(title), full}), false, false});
    return record(content_id, title, CreationState::Failed, wrong_id, full, progress);
  }

  bool record(const std::string& content_id, const std::string& title, CreationState to, const std::string& id,
              const std::string& cause, Progress& progress) {
    if (to != CreationState::BeingCreated) {
      progress.log += fill(to == CreationState::Created ? say().log_added : say().log_failed, {title, content_id});
      if (!id.empty()) progress.log += fill(say().log_as_id, {id});
      if (!cause.empty()) progress.log += fill(say().log_cause, {cause});
      progress.log += "\n";
    }
    // One record appended (not the whole file per book), flushed before the
    // request that depends on it leaves.
    if (auto written = record_creation(files_.state(), state_, content_id, Creation{to, title, id, cause, run_});
        !written) {
      progress.storage = written.error();
      return false;
    }
    return true;
  }

  const RunFiles& files_;
  const RunLock* lock_;
  UnmatchedState& state_;
  std::int64_t run_;
  SteadyClock::time_point deadline_;
  std::vector<ToolRun>& runs_;
  std::size_t own_from_;  ///< the runs before are not this adder's
};

bool listed(const std::vector<UnmatchedBook>& books, const std::string& content_id) {
  return std::any_of(books.begin(), books.end(), [&](const UnmatchedBook& book) { return book.content_id == content_id; });
}

// A book asked for and not confirmed (by this run or one before) that the
// server's sync no longer reports unmatched, while this e-reader still has
// it: the server made or linked it. Recorded as created and counted added.
// Only the books of `asked` when it is given; never one whose answer tied it
// to a library book not its own (its failed record keeps that book's id).
void confirm_by_sync(UnmatchedState& state, const std::optional<std::set<std::string>>& asked,
                     const std::map<std::string, BookRow>& rows, std::int64_t run, Progress& progress) {
  for (auto& [content_id, creation] : state.creations) {
    if (creation.state == CreationState::Created || (asked && !asked->contains(content_id))) continue;
    if (creation.state == CreationState::Failed && !creation.lumbra_book_id.empty()) continue;
    if (listed(state.unmatched, content_id) || !rows.contains(content_id)) continue;
    creation = Creation{CreationState::Created, creation.title, creation.lumbra_book_id, "", run};
    progress.added.push_back(shown(creation.title));
    progress.log += fill(say().log_matched_by_sync, {creation.title, content_id}) + "\n";
    std::erase_if(progress.failed, [&](const Failure& failure) { return failure.content_id == content_id; });
  }
}

// The head of the dialog: what happened to the books, then how to go on.
std::string outcome_text(const Progress& progress, std::size_t not_confirmed, std::int64_t bound_seconds) {
  const AddBooksSentences& words = say();
  const auto count = [](std::size_t n) { return static_cast<std::int64_t>(n); };
  std::string text = progress.added.empty() ? std::string(words.none_added)
                                            : counted(words.added, count(progress.added.size()));
  if (!progress.failed.empty()) text += counted(words.failed_count, count(progress.failed.size()));
  if (!progress.to_match.empty()) text += counted(words.to_match_count, count(progress.to_match.size()));
  if (!progress.unchecked.empty()) text += counted(words.unchecked_count, count(progress.unchecked.size()));
  if (progress.left > 0) {
    text += fill(words.left_at_bound.of(count(progress.left)),
                 {std::to_string(progress.left), duration_words(bound_seconds)});
  }
  if (progress.storage) text += fill(words.stopped_by_storage, {storage_cause(progress.storage->error)});
  if (!progress.failed.empty() || !progress.unchecked.empty() || progress.left > 0 || progress.in_flight ||
      not_confirmed > 0) {
    text += words.go_on;
  }
  if (progress.in_flight) text += fill(words.in_flight, {duration_words(bound_seconds), *progress.in_flight});
  if (!progress.other_host.empty()) text += fill(words.other_host, {progress.other_host});
  const auto refused = std::count_if(progress.failed.begin(), progress.failed.end(),
                                     [](const Failure& failure) { return failure.refused; });
  if (refused > 0) text += counted(words.refused, refused);
  // Before the lists, which the dialog's room may cut: it is said only once.
  if (!progress.made_twice.empty()) text += fill(words.made_twice_list, {title_list(progress.made_twice, 160)});
  // Each list within the dialog's room, what needs the reader first; the
  // log's list of the books has them all.
  if (!progress.failed.empty()) {
    std::vector<std::string> failed;
    for (const Failure& failure : progress.failed) failed.push_back(failure.text);
    text += fill(words.failed_list, {title_list(failed, 200)});
  }
  if (!progress.unchecked.empty()) text += fill(words.unchecked_list, {title_list(progress.unchecked, 200)});
  if (!progress.to_match.empty()) text += fill(words.to_match_list, {title_list(progress.to_match, 200)});
  if (!progress.added.empty()) text += fill(words.added_list, {title_list(progress.added, 200)});
  return text;
}

std::string finish(const RunFiles& files, const RunRequest& request, const std::vector<ToolRun>& runs,
                   std::string head, const std::string& lines, bool stopped) {
  return conclude_run(files, request.end(), runs, std::move(head), lines, stopped);
}

}  // namespace

std::optional<std::string> add_books_first_tap(const RunFiles& files, std::int64_t now) {
  auto state = read_state_file(files.state());
  if (!state) return unreadable_state(state.error()) + "\n";
  if (!path_exists(files.state())) return std::string(say().no_sync_yet) + "\n";
  const auto books = books_to_add(*state);
  if (books.empty()) {
    const auto stuck = created_but_unmatched(*state);
    if (!stuck.empty()) {
      return fill(say().nothing_to_add, {created_unmatched_sentence(titles_of(stuck), 380)}) + "\n";
    }
    return std::string(say().no_unmatched_books) + "\n";
  }
  if (state->armed_at && now >= *state->armed_at && now - *state->armed_at <= kConfirmSeconds) return std::nullopt;
  state->armed_at = now;
  if (auto written = write_state_file(files.state(), *state); !written) {
    return fill(say().nothing_added, {storage_cause(written.error().error)}) + "\n";
  }
  const std::string head =
      counted(say().confirm_within, static_cast<std::int64_t>(books.size()));
  std::string list;
  std::size_t shown = 0;
  for (const auto& book : books) {
    const std::string next =
        std::string(shown == 0 ? std::string_view() : std::string_view(result_sentences().title_separator)) +
        cut_to(plain_title(book.title), 80);
    if (head.size() + list.size() + next.size() + 20 > kDialogLimit) break;
    list += next;
    ++shown;
  }
  if (shown < books.size()) list += counted(result_sentences().and_more, static_cast<std::int64_t>(books.size() - shown));
  return head + list + std::string(say().confirm_end) + "\n";
}

std::string add_books(const RunFiles& files, const RunRequest& request, SteadyClock::time_point deadline) {
  std::vector<ToolRun> runs;
  auto state = read_state_file(files.state());
  if (!state) return finish(files, request, runs, unreadable_state(state.error()), "", false);
  std::set<std::string> confirmed;
  for (const auto& book : books_to_add(*state)) confirmed.insert(book.content_id);
  // Closed before anything is created: a run that is lost never leaves a
  // window in which one tap creates books without listing them first.
  state->armed_at.reset();
  if (auto written = write_state_file(files.state(), *state); !written) {
    return finish(files, request, runs,
                  fill(say().nothing_added, {storage_cause(written.error().error)}), "", false);
  }

  // A fresh list: the server may have matched books since the last sync.
  auto first = run_tool(files, request.lock, {"sync"}, deadline);
  if (!first || first->outcome.stopped) {
    if (first) runs.push_back(std::move(*first));
    return finish(files, request, runs,
                  fill(say().sync_before_stopped, {duration_words(request.bound_seconds())}),
                  "", true);
  }
  runs.push_back(std::move(*first));
  RunReport report = report_of(runs.back());
  bool changed = false;
  std::string lines = take_library_facts(report, *state, changed);
  if (!succeeded(report)) {
    return finish(files, request, runs,
                  fill(say().sync_before_failed, {result_head(report, kDialogLimit)}),
                  lines, false);
  }
  auto rows = read_book_rows(request.settings.reading.config.sqlite_path);
  if (!rows) {
    return finish(files, request, runs, std::string(say().library_unreadable), lines, false);
  }

  std::vector<UnmatchedBook> to_add;
  std::size_t not_confirmed = 0;
  for (const auto& book : books_to_add(*state)) {
    if (confirmed.contains(book.content_id)) to_add.push_back(book);
    else ++not_confirmed;
  }
  Progress progress;
  const std::int64_t run = request.header.run.value_or(0);
  // Asked by an earlier run and not confirmed, now matched: made after all.
  confirm_by_sync(*state, std::nullopt, *rows, run, progress);
  if (auto written = write_state_file(files.state(), *state); !written) {
    return finish(files, request, runs,
                  fill(say().nothing_added, {storage_cause(written.error().error)}), lines, false);
  }
  BookAdder adder(files, request.lock, *state, run, deadline, runs);
  for (std::size_t i = 0; i < to_add.size(); ++i) {
    const auto row = rows->find(to_add[i].content_id);
    if (!adder.add(to_add[i], row == rows->end() ? nullptr : &row->second, progress)) {
      if (!progress.storage) progress.left += to_add.size() - i - 1;
      break;
    }
  }
  bool stopped = progress.left > 0 || progress.in_flight.has_value();
  std::string sync_head;
  if (!progress.storage && !stopped) {
    // The reading of the books now matched goes up at once; its list of
    // unmatched books confirms the books whose answers did not.
    if (auto last = run_tool(files, request.lock, {"sync"}, deadline)) {
      runs.push_back(std::move(*last));
      stopped = runs.back().outcome.stopped;
      RunReport final_report = report_of(runs.back());
      if (stopped) {
        final_report.stopped_after = request.bound_seconds();
      } else {
        progress.log += take_library_facts(final_report, *state, changed);
        if (succeeded(final_report) && final_report.tool->answer && final_report.tool->answer->ok) {
          std::set<std::string> asked;
          for (const Failure& failure : progress.failed) {
            if (failure.sync_confirms) asked.insert(failure.content_id);
          }
          confirm_by_sync(*state, asked, *rows, run, progress);
          // The sentence of the sync counts the books it still reports.
          final_report.unmatched_titles.clear();
          for (const UnmatchedBook& book : books_to_add(*state)) final_report.unmatched_titles.push_back(book.title);
        }
      }
      sync_head = std::string(result_sentences().sentence_gap) + result_head(final_report, kDialogLimit);
      if (auto written = write_state_file(files.state(), *state); !written) {
        sync_head += fill(say().list_not_updated, {storage_cause(written.error().error)});
      }
    }
  }
  lines += progress.log;
  const std::string head = outcome_text(progress, not_confirmed, request.bound_seconds()) + sync_head;
  return finish(files, request, runs, head, lines, stopped);
}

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
  if (!added.empty()) text += fill(say().had_added, {title_list(added, 200)});
  if (!adding.empty()) {
    if (!text.empty()) text += result_sentences().sentence_gap;
    text += fill(say().was_adding.of(static_cast<std::int64_t>(adding.size())), {title_list(adding, 200)});
  }
  return text;
}

}  // namespace lumbra::companion
