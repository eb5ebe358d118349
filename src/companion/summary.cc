/*
 * Turns a RunReport into the words the reader sees. result_head picks the text by how far the run
 * got: stopped, not started, ended without facts, succeeded or failed; failure_text then goes by
 * the tool's outcome and success_text by the command. Lists of titles are the elastic part: they
 * get the room, in bytes, that the fixed sentences leave. compose_dialog puts the note, the head
 * and the log's path together within kDialogLimit, and head_room tells beforehand how much of that
 * the head may use.
 */
#include "companion/summary.h"

#include <algorithm>

#include "common/fill.h"
#include "companion/config_advice.h"
#include "companion/words.h"

namespace lumbra::companion {
namespace {

using facts::Outcome;
using facts::Transport;

// The fallback is worded to follow "the server", as in "the server in server_url did not answer in
// time".
std::string server_of(const facts::ToolFacts& tool) {
  return tool.config.server_host.empty() ? std::string("in server_url") : tool.config.server_host;
}

// A 401: how the token is written, the host a redirect led to, or a new token.
std::string refused_text(const facts::ToolFacts& tool, const std::string& name, const std::string& file) {
  // Asked first, because the token was not sent to that host: advice about the token would
  // mislead. tool.server must be set here; status_text has already used it.
  if (!tool.server->answered_by.empty()) {
    return fill("Lumbra {}: server_url leads to another host, {}, which is not given the token and refused the "
                "request (401). Write that host's address in server_url in {} and try again.",
                {name, tool.server->answered_by, file});
  }
  // A token written in a way that cannot work is fixed on its line; a new
  // token pasted the same way would be refused again.
  const std::string hint = token_hint(tool.config);
  // The hint is placed directly after the full stop, so it has to bring its own leading space.
  if (!hint.empty()) {
    return fill("Lumbra {}: the server refused the token (401).{} Fix that line in {} and try again.",
                {name, hint, file});
  }
  return fill("Lumbra {}: the server refused the token (401). Make a new token in the Lumbra app "
              "(Settings \u2192 Kobo sync) and put it in {}.",
              {name, file});
}

// The order of the tests decides the advice: 401 first, then a wait the server asked for, then
// trouble on the server's side, and only then a wrong address. Needs tool.server, which
// failure_text checks before the call.
std::string status_text(const facts::ToolFacts& tool, const std::string& name, const std::string& file) {
  const facts::ServerFacts& server = *tool.server;
  if (server.status == 401) return refused_text(tool, name, file);
  // A 503 without a wait goes on to the general text for 500 and above, a 429 without one to the
  // text just below.
  if (server.retry_after_seconds && (server.status == 429 || server.status == 503)) {
    // A wait of 0 or less is shown as one second.
    return fill("Lumbra {}: the server is busy ({}) and asks to try again in {}. Nothing is lost.",
                {name, server.status_text, duration_words(std::max<std::int64_t>(*server.retry_after_seconds, 1))});
  }
  if (server.status == 429) {
    return fill("Lumbra {}: the server had too many requests ({}). Nothing is lost; try again in a few minutes.",
                {name, server.status_text});
  }
  if (server.status >= 500) {
    return fill("Lumbra {}: the server had a problem ({}). Nothing is lost; try again later.", {name, server.status_text});
  }
  // By now the status is below 500 and neither 401 nor 429, for example a 404 from the host a
  // redirect led to.
  if (!server.answered_by.empty()) {
    return fill("Lumbra {}: server_url leads to another host, {}, which turned the request down ({}). Write the "
                "address of the Lumbra server in server_url in {}.",
                {name, server.answered_by, server.status_text, file});
  }
  return fill("Lumbra {}: the server turned the request down ({}). Check server_url in {}.",
              {name, server.status_text, file});
}

// Whether the request can have left the e-reader, by where the transport
// failed: a name not found, a connection refused or a secure connection
// that failed come before a byte of it is sent; a connection cut or a wait
// that ran out may come after the server read all of it.
bool nothing_left(facts::Transport transport) {
  return transport == Transport::NameNotResolved || transport == Transport::ConnectionRefused ||
         transport == Transport::Tls;
}

// Two questions come before the transport's own text: is the network down, and can the server have
// received the request? "Nothing was sent" may be said only when the transport failed before the
// request left; otherwise the reader is told that it may have arrived.
std::string unreachable_text(const RunReport& report, const facts::ToolFacts& tool, const std::string& name) {
  const Transport transport = tool.server ? tool.server->transport : Transport::Other;
  // Both need an answer to have come in, so the advice about server_url holds even if Wi-Fi is off
  // by now.
  const bool answered = transport == Transport::Redirect || transport == Transport::TooLarge;
  if (!report.network_usable && nothing_left(transport)) {
    return "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network and try "
           "again. Nothing is lost: the next sync sends everything.";
  }
  // Reached, for instance, by a wait that ran out or a connection that was cut while Wi-Fi went
  // away.
  if (!report.network_usable && !answered && transport != Transport::Tls) {
    return fill("Lumbra: Wi-Fi is not connected: it went away during the {}, and the server may have received the "
                "request. Nothing is lost: the next sync sends it again.",
                {name});
  }
  const std::string host = server_of(tool);
  // From here on the network is usable, or the server did answer.
  switch (transport) {
    case Transport::NameNotResolved:
      return fill("Lumbra {}: the server name {} could not be found. Check that Wi-Fi reaches the internet and that "
                  "server_url in config.ini is spelled right; then try again. Nothing is lost.",
                  {name, host});
    case Transport::ConnectionRefused:
      return fill("Lumbra {}: the server {} did not take the connection. Check server_url in config.ini (its port), "
                  "or try again later. Nothing is lost.",
                  {name, host});
    case Transport::TimedOut:
      return fill("Lumbra {}: the server {} did not answer in time; it may have received the request all the same. "
                  "Check that Wi-Fi works and try again. Nothing is lost.",
                  {name, host});
    case Transport::Tls:
      return fill("Lumbra {}: the secure connection to {} failed. Check that the Kobo's date and time are right "
                  "(Settings \u2192 Date and time), then try again. Nothing is lost.",
                  {name, host});
    case Transport::Redirect:
      return fill("Lumbra {}: server_url ({}) leads to an address the program does not follow (plain http or too "
                  "many redirects). Write the server's https:// address in server_url in config.ini.",
                  {name, host});
    case Transport::Cut:
      return fill("Lumbra {}: the connection broke off after the request left and before the server's whole answer "
                  "came, so the server may have received it. Check that Wi-Fi works and try again. Nothing is lost.",
                  {name});
    case Transport::TooLarge:
      return fill("Lumbra {}: the server's answer was larger than the program takes. Check server_url in "
                  "config.ini. Nothing is lost.",
                  {name});
    // These two say nothing about the cause and share the general sentence after the switch.
    case Transport::None:
    case Transport::Other: break;
  }
  return fill("Lumbra {}: the server {} could not be reached. Check that Wi-Fi works, the Kobo's date is right "
              "and server_url in config.ini; then try again. Nothing is lost.",
              {name, host});
}

// Outcomes that need details, Status and RowUnreadable, use them only when the tool gave them.
// Without them they leave the switch like Failed does and end in the last sentence, which quotes
// the tool's own message.
std::string failure_text(const RunReport& report, const facts::ToolFacts& tool, const std::string& name) {
  const std::string file(kConfigShownPath);
  switch (tool.outcome) {
    case Outcome::NoToken: return missing_token_advice(tool.config);
    case Outcome::Status:
      if (tool.server) return status_text(tool, name, file);
      break;
    case Outcome::BadServerUrl:
      return fill("Lumbra {}: server_url in {} is not a usable address (it must start with https://).", {name, file});
    case Outcome::NotReachable: return unreachable_text(report, tool, name);
    case Outcome::NotUnderstood:
      return fill("Lumbra {}: the server's answer was not understood (a Wi-Fi sign-in page can cause this). "
                  "Try again later.",
                  {name});
    case Outcome::DatabaseNotFound:
      return fill("Lumbra {}: the Kobo library database could not be opened. Check sqlite_path in {} (it is "
                  "usually /mnt/onboard/.kobo/KoboReader.sqlite).",
                  {name, file});
    case Outcome::DatabaseBusy:
      return fill("Lumbra {}: the Kobo was busy with its library. Try again in a moment.", {name});
    case Outcome::RowUnreadable:
      if (tool.row) {
        const facts::RowFacts& row = *tool.row;
        const std::string what = row.table == "bookmarks" ? "a highlight of the book" : "the book";
        // A row may have lost its title with the rest of its text; the content_id then stands for
        // it, and is also given in brackets.
        const std::string title = row.title.empty() ? row.content_id : plain_title(row.title);
        // Title and id are cut so that a long one does not push out the advice at the end.
        return fill("Lumbra {}: the program cannot read {} \u201C{}\u201D ({}) in the Kobo library (its text is "
                    "damaged: {}), so nothing was sent. Remove or repair that book and try again.",
                    {name, what, cut_to(title, 80), cut_to(row.content_id, 120), row.detail});
      }
      break;
    case Outcome::DatabaseUnreadable:
      return fill("Lumbra {}: the Kobo library database could not be read: {}", {name, cut_to(squeeze(tool.message), 300)});
    case Outcome::OutOfMemory:
      return fill("Lumbra {}: the program ran out of memory. Restart the Kobo and try again.", {name});
    case Outcome::InternalFault:
      return fill("Lumbra {}: the program stopped on an internal fault ({}).", {name, cut_to(squeeze(tool.message), 200)});
    case Outcome::Success:
    case Outcome::CommandLine:
    case Outcome::Failed: break;
  }
  // The message comes from the tool and can have any length, so it is squeezed and cut before it
  // is quoted.
  return fill("Lumbra {} failed: {}", {name, cut_to(squeeze(tool.message), 300)});
}

std::string naming_none_sentence(std::int64_t count) {
  // 1 gives "1 entry that names no book of this e-reader (nothing to add for it)", 3 gives "3
  // entries that name no book of this e-reader (nothing to add for them)".
  return fill("The server's list of unmatched books also has {} that {} no book of this e-reader (nothing to add "
              "for {}).",
              {std::to_string(count) + (count == 1 ? " entry" : " entries"), count == 1 ? "names" : "name", count == 1 ? "it" : "them"});
}

// Builds the text from front to back: the result, the highlights left out, the unmatched books,
// the books added but still unmatched, and the entries that name no book. Only the two sentences
// with titles adapt to `room`; if even the fixed parts exceed it, result_head cuts the text
// afterwards.
std::string sync_text(const RunReport& report, const facts::ToolFacts& tool, std::size_t room) {
  const std::optional<facts::AnswerFacts>& answer = tool.answer;
  // The run itself can succeed while the server declines the upload, so this comes before any word
  // of success.
  if (answer && !answer->ok) {
    return "Lumbra sync: the server did not accept the upload (it answered ok: false). Nothing is lost; try again "
           "later.";
  }
  std::string text = "Lumbra sync done.";
  // Both counts are needed for the longer text; if either is missing, the plain "done" stays.
  if (answer && answer->applied_books && answer->applied_bookmarks) {
    // "0 books applied" would read like a failure: it means the server
    // changed no book's reading progress.
    text = *answer->applied_books == 0
               ? fill("Lumbra sync done: {} applied; no book's reading progress needed a change.",
                      {plural(*answer->applied_bookmarks, "highlight")})
               : fill("Lumbra sync done: {} and {} applied.",
                      {plural(*answer->applied_bookmarks, "highlight"), plural(*answer->applied_books, "book")});
  }
  if (tool.selection) text += " " + left_out_sentence(*tool.selection, tool.config.sync_bookmarks, false);
  const std::vector<std::string>& titles = report.unmatched_titles;
  // Composed from the end: each sentence's count and next step are kept, and
  // the lists of titles share the room that is left. Entries of the server's
  // list that name no book of this e-reader are not books to add: counted,
  // never listed as if they were.
  const std::string created = created_unmatched_sentence(report.created_unmatched_titles, 0);
  const std::string naming_none =
      answer && answer->unmatched_unknown > 0 ? naming_none_sentence(answer->unmatched_unknown) : std::string();
  // One byte more for the space in front of the sentence; an empty sentence takes nothing.
  const auto room_of = [](const std::string& sentence) { return sentence.empty() ? 0 : sentence.size() + 1; };
  const auto left = [&](std::size_t reserved) {
    // The 1 is the space before the sentence about to be added. Room 500, text 200 and 90 reserved
    // leave 209. The test comes first because an unsigned size below zero would wrap to a huge
    // room.
    return room > text.size() + 1 + reserved ? room - text.size() - 1 - reserved : 0;
  };
  // This list has the first claim on the room, with the two later sentences held back at their
  // shortest.
  if (!titles.empty()) text += " " + unmatched_sentence(titles, left(room_of(created) + room_of(naming_none)));
  if (!created.empty()) {
    // Written anew with the room that is really left, so it can name titles if the list before it
    // was short.
    text += " " + created_unmatched_sentence(report.created_unmatched_titles, left(room_of(naming_none)));
  }
  if (!naming_none.empty()) text += " " + naming_none;
  return text;
}

std::string success_text(const RunReport& report, const facts::ToolFacts& tool, std::size_t room) {
  // The command is compared whole, arguments included, so "sync" with any other option ends in the
  // general sentence at the bottom.
  if (report.command == "sync --dry-run") {
    if (!tool.selection) return "Lumbra dry run: done.";
    return fill("Lumbra dry run: a sync would upload {} with reading progress and {}. Nothing was sent.",
                {plural(tool.selection->books, "book"), plural(tool.selection->highlights, "highlight")}) +
           " " + left_out_sentence(*tool.selection, tool.config.sync_bookmarks, true);
  }
  if (report.command == "sync") return sync_text(report, tool, room);
  if (report.command == "ping") return "Lumbra ping OK: the token and the server work.";
  return fill("Lumbra: \"{}\" done.", {report.command});
}

}  // namespace

// A run that reached the bound does not count as a success, even if its facts say so.
bool succeeded(const RunReport& report) {
  return !report.stopped_after && report.tool && report.tool->outcome == Outcome::Success;
}

// Asks in the same order as result_head: bound, start, missing facts, outcome. An outcome without
// words of its own here gives the tool's message, or the outcome's name when the message is empty.
std::string short_cause(const RunReport& report) {
  if (report.stopped_after) return "ended at the run-time bound";
  if (!report.start_failure.empty()) return "the program could not be started";
  if (!report.tool) return "the program was stopped";
  const facts::ToolFacts& tool = *report.tool;
  switch (tool.outcome) {
    case Outcome::Status:
      // A redirect to another host is answered without the token, rightly:
      // the token is not what is wrong, server_url is.
      if (tool.server && tool.server->status == 401 && !tool.server->answered_by.empty()) {
        return "server_url leads to " + tool.server->answered_by + ", not given the token (401)";
      }
      // Reached only when no redirect was involved, so here the token itself was turned down.
      if (tool.server && tool.server->status == 401) return "token refused";
      if (tool.server) return "server answered " + tool.server->status_text;
      break;
    case Outcome::NotReachable: return "server not reachable";
    case Outcome::NotUnderstood: return "answer not understood";
    default: break;
  }
  return cut_to(squeeze(tool.message.empty() ? std::string(facts::name_of(tool.outcome)) : tool.message), 80);
}

std::string title_list(const std::vector<std::string>& titles, std::size_t room) {
  // As many titles as fit with the count of the rest after them; never more
  // than `room` bytes, and empty when not even one title fits.
  std::string list;
  std::size_t shown = 0;
  // Each title is tried together with the " and N more" that would have to follow if it were the
  // last one shown. Titles A, B and C in 12 bytes: A with " and 2 more" takes 1 + 11 = 12 and
  // fits; "; B" with " and 1 more" would make 15, so the result is "A and 2 more".
  for (const std::string& title : titles) {
    const std::string next = (shown == 0 ? "" : "; ") + cut_to(plain_title(title), 80);
    const bool last = shown + 1 == titles.size();
    const std::string more = last ? std::string() : fill(" and {} more", {std::to_string(titles.size() - shown - 1)});
    if (list.size() + next.size() + more.size() > room) break;
    list += next;
    ++shown;
  }
  // This ending was counted when the last title was accepted, so it still fits.
  if (shown > 0 && shown < titles.size()) list += fill(" and {} more", {std::to_string(titles.size() - shown)});
  return list;
}

std::string run_name(const std::string& command) {
  // "sync --dry-run" becomes "dry run"; any other command is cut to its first word, and one
  // without a space is kept whole.
  if (command.find("--dry-run") != std::string::npos) return "dry run";
  return command.substr(0, command.find(' '));
}

std::string left_out_sentence(const facts::SelectionFacts& selection, const std::string& sync_bookmarks,
                              bool dry_run) {
  // With 40 highlights, 2 deleted and 1 dated before 2000, the text is "Highlights: 40 sent; 3
  // left out: 2 deleted on the Kobo, 1 dated before 2000."
  std::string text = fill("Highlights: {} {}", {std::to_string(selection.highlights), dry_run ? "to send" : "sent"});
  if (selection.left_out_total() == 0) return text + ", none left out.";
  text += fill("; {} left out: ", {std::to_string(selection.left_out_total())});
  bool first = true;
  // The position in left_out is the cause, in the same order as the list in take_library_facts. A
  // new cause needs its own branch here, or it would be described as left out by the setting.
  for (std::size_t i = 0; i < facts::kLeftOutCauses; ++i) {
    const std::int64_t count = selection.left_out[i];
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

namespace {

// "HEAD: list. TAIL" with the titles taking the room the count and the next
// step leave; "HEAD. TAIL" when not one title fits.
std::string sentence_with_titles(const std::string& head, const std::vector<std::string>& titles,
                                 const std::string& tail, std::size_t room) {
  // The 2 is for the ": " before the list. A head of 40 and a tail of 50 in a room of 150 leave 58
  // bytes for titles.
  const std::size_t used = head.size() + 2 + tail.size();
  const std::string list = title_list(titles, room > used ? room - used : 0);
  // The tail starts with its own full stop, so it closes the sentence with or without a list.
  return list.empty() ? head + tail : head + ": " + list + tail;
}

}  // namespace

// An empty result means there is no such sentence. With titles, the count and the next step are
// kept whatever the room; only the list gives way.
std::string unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const auto count = static_cast<std::int64_t>(titles.size());
  return sentence_with_titles(fill("{} not yet matched to a Lumbra book", {plural(count, "book") + (count == 1 ? " is" : " are")}),
                              titles, ". Choose Lumbra add unmatched books to add them.", room);
}

// Kept apart from unmatched_sentence because the advice differs: these books were added already,
// so choosing the menu entry again would not help.
std::string created_unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const auto count = static_cast<std::int64_t>(titles.size());
  return sentence_with_titles(fill("{} added by Lumbra add unmatched books {} still reported as not matched by the server",
                                   {plural(count, "book"), count == 1 ? "is" : "are"}),
                              titles, ". They are not added again; if this stays so, match them in the Lumbra app.",
                              room);
}

// The checks go from the least known to the most: each one returns before the next looks at
// something the run may not have produced. Only the texts built from the tool's facts are cut to
// `room` here; the short ones before them are left to compose_dialog.
std::string result_head(const RunReport& report, std::size_t room) {
  const std::string name = run_name(report.command);
  if (report.stopped_after) {
    // The bound is all that is known: the server may have answered every
    // request but the last, or the library may be large.
    return fill("Lumbra {}: no result within the run's time limit of {} (max_run_seconds in config.ini), so the "
                "run was ended. Nothing is lost; try again later.",
                {name, duration_words(*report.stopped_after)});
  }
  if (!report.start_failure.empty()) {
    return fill("Lumbra {}: the program lumbra-kobo could not be started ({}). Copy the package onto the Kobo "
                "again.",
                {name, report.start_failure});
  }
  if (!report.tool) {
    // No exit status at this point means that the program did not exit by itself.
    if (!report.exit_status) return fill("Lumbra {}: the program stopped unexpectedly (ended by a signal).", {name});
    return fill("Lumbra {}: the program stopped unexpectedly (exit status {}) without saying how its run went.",
                {name, std::to_string(*report.exit_status)});
  }
  if (report.tool->outcome == Outcome::Success) {
    return cut_between_sentences(success_text(report, *report.tool, room), room);
  }
  return cut_between_sentences(failure_text(report, *report.tool, name), room);
}

namespace {

std::string log_line(const std::string& log_path) { return "Full log: " + log_path; }

}  // namespace

std::size_t head_room(const std::string& note, const std::string& log_path) {
  // A log line of 60 bytes and a note of 30 use 60 + 2 + 31 = 93 bytes of the limit.
  std::size_t used = log_line(log_path).size() + 2;  // the head's and the tail's line feeds
  if (!note.empty()) used += note.size() + 1;
  // When note and path fill the dialog by themselves the head gets 0, not a wrapped unsigned
  // number.
  return kDialogLimit > used ? kDialogLimit - used : 0;
}

std::string compose_dialog(const std::string& note, const std::string& head, const std::string& log_path) {
  const std::string tail = log_line(log_path);
  // Cut again although result_head did so: run_in_background and conclude_run may have added
  // sentences since. The pieces joined here must match what head_room counts, or the dialog would
  // outgrow its limit.
  std::string text = cut_between_sentences(head, head_room(note, log_path)) + "\n" + tail;
  if (!note.empty()) text = note + "\n" + text;
  return text + "\n";
}

}  // namespace lumbra::companion
