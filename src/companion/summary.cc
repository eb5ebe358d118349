#include "companion/summary.h"

#include "common/fill.h"
#include "companion/config_advice.h"
#include "companion/words.h"

namespace lumbra::companion {
namespace {

std::string failure_text(const RunFacts& facts, const std::string& name) {
  const ToolFailure failure = classify_failure(facts.err);
  const std::string file(kConfigShownPath);
  switch (failure.kind) {
    case Failure::NoToken:
      return missing_token_advice(facts.config);
    case Failure::Refused:
    {
      // A token written in a way that cannot work is fixed on its line; a new
      // token pasted the same way would be refused again.
      const std::string hint = token_hint(facts.config);
      if (!hint.empty()) {
        return fill("Lumbra {}: the server refused the token (401).{} Fix that line in {} and try again.",
                    {name, hint, file});
      }
      return fill("Lumbra {}: the server refused the token (401). Make a new token in the Lumbra app "
                  "(Settings \u2192 Kobo sync) and put it in {}.",
                  {name, file});
    }
    case Failure::ServerProblem:
      return fill("Lumbra {}: the server had a problem ({}). Nothing is lost; try again later.",
                  {name, failure.status_text});
    case Failure::TurnedDown:
      return fill("Lumbra {}: the server turned the request down ({}). Check server_url in {}.",
                  {name, failure.status_text, file});
    case Failure::BadServerUrl:
      return fill("Lumbra {}: server_url in {} is not a usable address (it must start with https://).", {name, file});
    case Failure::Unreachable:
      if (!facts.network_usable) {
        return "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network and try "
               "again. Nothing is lost: the next sync sends everything.";
      }
      return fill("Lumbra {}: the server {} could not be reached. Check that Wi-Fi works, the Kobo's date is right "
                  "and server_url in config.ini; then try again. Nothing is lost.",
                  {name, url_host(facts.config.config.server_url)});
    case Failure::NotUnderstood:
      return fill("Lumbra {}: the server's answer was not understood (a Wi-Fi sign-in page can cause this). "
                  "Try again later.",
                  {name});
    case Failure::DatabaseMissing:
      return fill("Lumbra {}: the Kobo library database could not be opened. Check sqlite_path in {} (it is "
                  "usually /mnt/onboard/.kobo/KoboReader.sqlite).",
                  {name, file});
    case Failure::DatabaseBusy:
      return fill("Lumbra {}: the Kobo was busy with its library. Try again in a moment.", {name});
    case Failure::UnreadableBook:
    case Failure::UnreadableHighlight: {
      const std::string what = failure.kind == Failure::UnreadableBook ? "the book" : "a highlight of the book";
      const std::string which = facts.unreadable_row.empty() ? std::string("one book") : what + " " + facts.unreadable_row;
      return fill("Lumbra {}: the program cannot read {} in the Kobo library (its text is damaged: {}), so nothing "
                  "was sent. Remove or repair that book and try again.",
                  {name, which, failure.detail});
    }
    case Failure::DatabaseOther:
      return fill("Lumbra {}: the Kobo library database could not be read: {}", {name, failure.detail});
    case Failure::None:
    case Failure::Other:
      break;
  }
  const std::string shown = failure.message.empty() ? facts.err : failure.message;
  return fill("Lumbra {} failed: {}", {name, cut_to(squeeze(shown), 300)});
}

std::string success_text(const RunFacts& facts, std::size_t room) {
  if (facts.command == "sync --dry-run") {
    const auto counts = read_dry_run(facts.out);
    if (!counts) return "Lumbra dry run: done, but its output was not understood. See the log.";
    std::string text = fill("Lumbra dry run: a sync would upload {} with reading progress and {}. Nothing was sent.",
                            {plural(static_cast<std::int64_t>(counts->books), "book"),
                             plural(static_cast<std::int64_t>(counts->bookmarks), "highlight")});
    if (facts.census) text += " " + left_out_sentence(*facts.census, facts.sync_bookmarks, true);
    return text;
  }
  if (facts.command == "sync") {
    const auto answer = read_sync_answer(facts.out);
    if (answer && !answer->ok) {
      return "Lumbra sync: the server did not accept the upload (it answered ok: false). Nothing is lost; try again "
             "later.";
    }
    std::string text = "Lumbra sync done.";
    if (answer && answer->applied_books) {
      text = fill("Lumbra sync done: {} and {} applied.",
                  {plural(*answer->applied_bookmarks, "highlight"), plural(*answer->applied_books, "book")});
    }
    if (facts.census) text += " " + left_out_sentence(*facts.census, facts.sync_bookmarks, false);
    if (facts.library_unavailable) {
      return text + " The Kobo library could not be read again after the sync (is the Kobo connected to a "
                    "computer?), so the books not yet matched are not named; the list from before is kept.";
    }
    std::vector<std::string> titles = facts.unmatched_titles;
    // Elements the server reported that name no book of this library.
    const std::size_t named = titles.size() + facts.created_unmatched_titles.size();
    if (answer && named < answer->unlinked) {
      for (std::size_t i = named; i < answer->unlinked; ++i) titles.push_back("(a book the server named)");
    }
    if (!titles.empty() && text.size() + 1 < room) text += " " + unmatched_sentence(titles, room - text.size() - 1);
    if (!facts.created_unmatched_titles.empty() && text.size() + 1 < room) {
      text += " " + created_unmatched_sentence(facts.created_unmatched_titles, room - text.size() - 1);
    }
    return text;
  }
  if (facts.command == "ping") return "Lumbra ping OK: the token and the server work.";
  return fill("Lumbra: \"{}\" done.", {facts.command});
}

}  // namespace

std::string title_list(const std::vector<std::string>& titles, std::size_t room) {
  std::string list;
  std::size_t shown = 0;
  for (const std::string& title : titles) {
    const std::string more = fill(" and {} more", {std::to_string(titles.size() - shown - 1)});
    const std::string next = (shown == 0 ? "" : "; ") + cut_to(plain_title(title), 80);
    const bool last = shown + 1 == titles.size();
    if (list.size() + next.size() + (last ? 0 : more.size()) > room) break;
    list += next;
    ++shown;
  }
  if (shown < titles.size()) {
    list += (shown == 0 ? "" : " and ") + std::to_string(titles.size() - shown) + (shown == 0 ? "" : " more");
  }
  return list;
}


std::string run_name(const std::string& command) {
  if (command.find("--dry-run") != std::string::npos) return "dry run";
  return command.substr(0, command.find(' '));
}

std::string left_out_sentence(const BookmarkCensus& census, const std::string& sync_bookmarks, bool dry_run) {
  std::string text = fill("Highlights: {} {}", {std::to_string(census.sent), dry_run ? "to send" : "sent"});
  if (census.left_out_total() == 0) return text + ", none left out.";
  text += fill("; {} left out: ", {std::to_string(census.left_out_total())});
  bool first = true;
  for (std::size_t i = 0; i < kLeftOutCauses; ++i) {
    const std::int64_t count = census.left_out[i];
    if (count == 0) continue;
    const std::string cause =
        i == 0   ? std::to_string(count) + " deleted on the Kobo"
        : i == 1 ? plural(count, "page mark") + " without text"
        : i == 2 ? std::to_string(count) + " dated before 2000"
                 : fill("{} not sent with sync_bookmarks = {}", {std::to_string(count), sync_bookmarks});
    text += (first ? "" : ", ") + cause;
    first = false;
  }
  return text + ".";
}

std::string unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const auto count = static_cast<std::int64_t>(titles.size());
  const std::string head = fill("{} not yet matched to a Lumbra book: ", {plural(count, "book") + (count == 1 ? " is" : " are")});
  const std::string tail = ". Choose Lumbra add unmatched books to add them.";
  const std::size_t used = head.size() + tail.size();
  return head + title_list(titles, room > used ? room - used : 0) + tail;
}

std::string created_unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const auto count = static_cast<std::int64_t>(titles.size());
  const std::string head =
      fill("{} added by Lumbra add unmatched books {} still reported as not matched by the server: ",
           {plural(count, "book"), count == 1 ? "is" : "are"});
  const std::string tail = ". They are not added again; if this stays so, match them in the Lumbra app.";
  const std::size_t used = head.size() + tail.size();
  return head + title_list(titles, room > used ? room - used : 0) + tail;
}

std::string result_head(const RunFacts& facts, std::size_t room) {
  const std::string name = run_name(facts.command);
  if (facts.stopped_after) {
    // The bound is all that is known: the server may have answered every
    // request but the last, or the library may be large.
    return fill("Lumbra {}: no result within the run's time limit of {} (max_run_seconds in config.ini), so the "
                "run was ended. Nothing is lost; try again later.",
                {name, duration_words(*facts.stopped_after)});
  }
  if (!facts.start_failure.empty()) {
    return fill("Lumbra {}: the program lumbra-kobo could not be started ({}). Copy the package onto the Kobo "
                "again.",
                {name, facts.start_failure});
  }
  if (!facts.exit_status) return fill("Lumbra {}: the program stopped unexpectedly (ended by a signal).", {name});
  switch (*facts.exit_status) {
    case 0: return cut_to(success_text(facts, room), room);
    case 1: return cut_to(failure_text(facts, name), room);
    case 101: return fill("Lumbra {}: the program stopped on an internal fault (exit status 101).", {name});
    default:
      return fill("Lumbra {}: the program stopped unexpectedly (exit status {}).",
                  {name, std::to_string(*facts.exit_status)});
  }
}

std::string compose_dialog(const std::string& note, const std::string& head, const std::string& log_path) {
  const std::string tail = "Full log: " + log_path;
  std::size_t used = tail.size() + 2;  // the head's and the tail's line feeds
  if (!note.empty()) used += note.size() + 1;
  const std::size_t room = kDialogLimit > used ? kDialogLimit - used : 0;
  std::string text = cut_to(head, room) + "\n" + tail;
  if (!note.empty()) text = note + "\n" + text;
  return text + "\n";
}

}  // namespace lumbra::companion
