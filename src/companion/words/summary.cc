#include "companion/words/summary.h"

#include <algorithm>

#include "common/fill.h"
#include "companion/words/config_advice.h"
#include "companion/words/sentences_menu.h"
#include "companion/words/sentences_network.h"
#include "companion/words/sentences_result.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

using facts::Outcome;
using facts::Transport;

std::string server_of(const facts::ToolFacts& tool) {
  return tool.config.server_host.empty() ? std::string(network_sentences().server_unnamed) : tool.config.server_host;
}

// A 401: how the token is written, the host a redirect led to, or a new token.
std::string refused_text(const facts::ToolFacts& tool, const std::string& name, const std::string& file) {
  const ResultSentences& say = result_sentences();
  if (!tool.server->answered_by.empty()) return fill(say.redirect_refused, {name, tool.server->answered_by, file});
  // A token written in a way that cannot work is fixed on its line; a new
  // token pasted the same way would be refused again.
  const std::string hint = token_hint(tool.config);
  if (!hint.empty()) return fill(say.token_refused_hinted, {name, hint, file});
  return fill(say.token_refused, {name, file});
}

std::string status_text(const facts::ToolFacts& tool, const std::string& name, const std::string& file) {
  const ResultSentences& say = result_sentences();
  const facts::ServerFacts& server = *tool.server;
  if (server.status == 401) return refused_text(tool, name, file);
  if (server.retry_after_seconds && (server.status == 429 || server.status == 503)) {
    return fill(say.busy_retry_after,
                {name, server.status_text, duration_words(std::max<std::int64_t>(*server.retry_after_seconds, 1))});
  }
  if (server.status == 429) return fill(say.too_many_requests, {name, server.status_text});
  if (server.status >= 500) return fill(say.server_problem, {name, server.status_text});
  if (!server.answered_by.empty()) {
    return fill(say.redirect_turned_down, {name, server.answered_by, server.status_text, file});
  }
  return fill(say.turned_down, {name, server.status_text, file});
}

// Whether the request can have left the e-reader, by where the transport
// failed: a name not found, a connection refused or a secure connection
// that failed come before a byte of it is sent; a connection cut or a wait
// that ran out may come after the server read all of it.
bool nothing_left(facts::Transport transport) {
  return transport == Transport::NameNotResolved || transport == Transport::ConnectionRefused ||
         transport == Transport::Tls;
}

std::string unreachable_text(const RunReport& report, const facts::ToolFacts& tool, const std::string& name) {
  const Transport transport = tool.server ? tool.server->transport : Transport::Other;
  const bool answered = transport == Transport::Redirect || transport == Transport::TooLarge;
  const NetworkSentences& say = network_sentences();
  if (!report.network_usable && nothing_left(transport)) return std::string(say.wifi_not_connected);
  if (!report.network_usable && !answered && transport != Transport::Tls) return fill(say.wifi_went_away, {name});
  const std::string host = server_of(tool);
  switch (transport) {
    case Transport::NameNotResolved: return fill(say.name_not_found, {name, host});
    case Transport::ConnectionRefused: return fill(say.connection_refused, {name, host});
    case Transport::TimedOut: return fill(say.timed_out, {name, host});
    case Transport::Tls: return fill(say.secure_connection_failed, {name, host});
    case Transport::Redirect: return fill(say.redirect_not_followed, {name, host});
    case Transport::Cut: return fill(say.connection_broke_off, {name});
    case Transport::TooLarge: return fill(say.answer_too_large, {name});
    case Transport::None:
    case Transport::Other: break;
  }
  return fill(say.not_reachable, {name, host});
}

std::string failure_text(const RunReport& report, const facts::ToolFacts& tool, const std::string& name) {
  const ResultSentences& say = result_sentences();
  const std::string file(kConfigShownPath);
  switch (tool.outcome) {
    case Outcome::NoToken: return missing_token_advice(tool.config);
    case Outcome::Status:
      if (tool.server) return status_text(tool, name, file);
      break;
    case Outcome::BadServerUrl:
      return fill(say.bad_server_url, {name, file});
    case Outcome::NotReachable: return unreachable_text(report, tool, name);
    case Outcome::NotUnderstood:
      return fill(say.not_understood, {name});
    case Outcome::DatabaseNotFound:
      return fill(say.database_not_found, {name, file});
    case Outcome::DatabaseBusy: return fill(say.database_busy, {name});
    case Outcome::RowUnreadable:
      if (tool.row) {
        const facts::RowFacts& row = *tool.row;
        const std::string_view what = row.table == "bookmarks" ? say.row_highlight : say.row_book;
        // Every word from the library or the tool as a dialog may show it:
        // no line break, NUL or direction mark of a row reaches the dialog.
        const std::string content_id = plain_title(row.content_id);
        const std::string title = row.title.empty() ? content_id : plain_title(row.title);
        return fill(say.row_unreadable,
                    {name, what, cut_to(title, 80), cut_to(content_id, 120), cut_to(plain_title(row.detail), 120)});
      }
      break;
    case Outcome::DatabaseUnreadable:
      return fill(say.database_unreadable, {name, cut_to(plain_title(tool.message), 300)});
    case Outcome::OutOfMemory: return fill(say.out_of_memory, {name});
    case Outcome::InternalFault: return fill(say.internal_fault, {name, cut_to(plain_title(tool.message), 200)});
    case Outcome::Success:
    case Outcome::CommandLine:
    case Outcome::Failed: break;
  }
  return fill(say.failed, {name, cut_to(plain_title(tool.message), 300)});
}

std::string sync_text(const RunReport& report, const facts::ToolFacts& tool, std::size_t room) {
  const ResultSentences& say = result_sentences();
  const std::optional<facts::AnswerFacts>& answer = tool.answer;
  if (answer && !answer->ok) return std::string(say.upload_refused);
  std::string text(say.sync_done);
  if (answer && answer->applied_books && answer->applied_bookmarks) {
    const std::int64_t highlights = *answer->applied_bookmarks;
    // "0 books applied" would read like a failure. It means that no book had
    // progress to send, that the server could not match the books sent (it
    // applies no progress to a book it does not know), or that none of the
    // books' progress needed a change.
    const std::int64_t sent = tool.selection ? tool.selection->books : 0;
    if (*answer->applied_books != 0) {
      text = fill(say.sync_done_counts,
                  {counted(say.sync_done_highlights, highlights), counted(say.sync_done_books, *answer->applied_books)});
    } else if (tool.selection && sent == 0) {
      text = counted(say.sync_done_none_to_send, highlights);
    } else if (sent > 0 && static_cast<std::int64_t>(answer->unmatched.size()) >= sent) {
      text = counted(say.sync_done_none_matched, highlights);
    } else {
      text = counted(say.sync_done_no_progress, highlights);
    }
  }
  if (tool.selection) text += std::string(say.sentence_gap) + left_out_sentence(*tool.selection, tool.config.sync_bookmarks, false);
  const std::vector<std::string>& titles = report.unmatched_titles;
  // Composed from the end: each sentence's count and next step are kept, and
  // the lists of titles share the room that is left. Entries of the server's
  // list that name no book of this e-reader are not books to add: counted,
  // never listed as if they were.
  const std::string created = created_unmatched_sentence(report.created_unmatched_titles, 0);
  const std::string naming_none =
      answer && answer->unmatched_unknown > 0 ? counted(say.naming_none, answer->unmatched_unknown) : std::string();
  const auto room_of = [](const std::string& sentence) { return sentence.empty() ? 0 : sentence.size() + 1; };
  const auto left = [&](std::size_t reserved) {
    return room > text.size() + 1 + reserved ? room - text.size() - 1 - reserved : 0;
  };
  if (!titles.empty()) text += std::string(say.sentence_gap) + unmatched_sentence(titles, left(room_of(created) + room_of(naming_none)));
  if (!created.empty()) {
    text += std::string(say.sentence_gap) + created_unmatched_sentence(report.created_unmatched_titles, left(room_of(naming_none)));
  }
  if (!naming_none.empty()) text += std::string(say.sentence_gap) + naming_none;
  return text;
}

std::string success_text(const RunReport& report, const facts::ToolFacts& tool, std::size_t room) {
  const ResultSentences& say = result_sentences();
  if (report.command == "sync --dry-run") {
    if (!tool.selection) return std::string(say.dry_run_done);
    return fill(say.dry_run_would_send, {counted(say.dry_run_books, tool.selection->books),
                                         counted(say.dry_run_highlights, tool.selection->highlights)}) +
           std::string(say.sentence_gap) + left_out_sentence(*tool.selection, tool.config.sync_bookmarks, true);
  }
  if (report.command == "sync") return sync_text(report, tool, room);
  if (report.command == "ping") return std::string(say.ping_ok);
  return fill(say.command_done, {report.command});
}

}  // namespace

bool succeeded(const RunReport& report) {
  return !report.stopped_after && report.tool && report.tool->outcome == Outcome::Success;
}

std::string short_cause(const RunReport& report) {
  const ResultSentences& say = result_sentences();
  if (report.stopped_after) return std::string(say.short_bound);
  if (!report.start_failure.empty()) return std::string(say.short_not_started);
  if (!report.tool) return std::string(say.short_stopped);
  const facts::ToolFacts& tool = *report.tool;
  switch (tool.outcome) {
    case Outcome::Status:
      // A redirect to another host is answered without the token, rightly:
      // the token is not what is wrong, server_url is.
      if (tool.server && tool.server->status == 401 && !tool.server->answered_by.empty()) {
        return fill(say.short_redirect_refused, {tool.server->answered_by});
      }
      if (tool.server && tool.server->status == 401) return std::string(say.short_token_refused);
      if (tool.server) return fill(say.short_status, {tool.server->status_text});
      break;
    case Outcome::NotReachable: {
      // Where the connection failed: a request cut off or sent round in
      // redirects may have reached the server, which "not reachable" denies.
      const NetworkSentences& network = network_sentences();
      const Transport transport = tool.server ? tool.server->transport : Transport::Other;
      if (transport == Transport::Cut) return std::string(network.short_connection_broke_off);
      if (transport == Transport::Redirect) return std::string(network.short_redirect_not_followed);
      if (transport == Transport::TimedOut) return std::string(network.short_timed_out);
      return std::string(network.short_not_reachable);
    }
    case Outcome::NotUnderstood: return std::string(say.short_not_understood);
    default: break;
  }
  return cut_to(plain_title(tool.message.empty() ? std::string(facts::name_of(tool.outcome)) : tool.message), 80);
}

std::string title_list(const std::vector<std::string>& titles, std::size_t room) {
  // As many titles as fit with the count of the rest after them; never more
  // than `room` bytes, and empty when not even one title fits.
  const ResultSentences& say = result_sentences();
  std::string list;
  std::size_t shown = 0;
  const auto more = [&](std::size_t rest) { return counted(say.and_more, static_cast<std::int64_t>(rest)); };
  for (const std::string& title : titles) {
    const std::string next = std::string(shown == 0 ? std::string_view() : std::string_view(say.title_separator)) +
                             cut_to(plain_title(title), 80);
    const bool last = shown + 1 == titles.size();
    if (list.size() + next.size() + (last ? 0 : more(titles.size() - shown - 1).size()) > room) break;
    list += next;
    ++shown;
  }
  if (shown > 0 && shown < titles.size()) list += more(titles.size() - shown);
  return list;
}

std::string run_name(const std::string& command) {
  const MenuSentences& menu = menu_sentences();
  struct Name {
    std::string_view command;
    std::string_view label;
  };
  // The commands as lumbra-sync takes them and as the run lock records them.
  const Name names[] = {{"sync", menu.label_sync},
                        {"sync --dry-run", menu.label_dry_run},
                        {"ping", menu.label_ping},
                        {"add-books", menu.label_add_books},
                        {"--last", menu.label_last_result},
                        {"auto-sync on", menu.label_auto_sync_on},
                        {"auto-sync off", menu.label_auto_sync_off},
                        {"sync (automatic)", menu.automatic_sync_name},
                        {"on-wifi", menu.automatic_sync_name},
                        {"on-wifi, waiting for another run", menu.automatic_sync_name}};
  for (const Name& name : names) {
    if (command == name.command) return std::string(name.label);
  }
  return command;
}

std::string left_out_sentence(const facts::SelectionFacts& selection, const std::string& sync_bookmarks,
                              bool dry_run) {
  const ResultSentences& say = result_sentences();
  const std::int64_t total = selection.left_out_total();
  if (total == 0) {
    return counted(dry_run ? say.highlights_to_send_none_left_out : say.highlights_sent_none_left_out,
                   selection.highlights);
  }
  std::string causes;
  for (std::size_t i = 0; i < facts::kLeftOutCauses; ++i) {
    const std::int64_t count = selection.left_out[i];
    if (count == 0) continue;
    const std::string number = std::to_string(count);
    const std::string cause = i == 0   ? counted(say.deleted_on_kobo, count)
                              : i == 1 ? counted(say.page_marks_without_text, count)
                              : i == 2 ? counted(say.dated_before_2000, count)
                                       : fill(say.not_sent_by_setting.of(count), {number, sync_bookmarks});
    if (!causes.empty()) causes += say.cause_separator;
    causes += cause;
  }
  const std::string left_out = fill(say.left_out.of(total), {std::to_string(total), causes});
  const Counted<2>& sentence = dry_run ? say.highlights_to_send_left_out : say.highlights_sent_left_out;
  return fill(sentence.of(selection.highlights), {std::to_string(selection.highlights), left_out});
}

namespace {

// The counted sentence with the titles that fit in `room` beside it, or the
// one without titles when not one fits.
std::string sentence_with_titles(const Counted<2>& with, const Counted<1>& without,
                                 const std::vector<std::string>& titles, std::size_t room) {
  const auto count = static_cast<std::int64_t>(titles.size());
  const std::string number = std::to_string(count);
  const std::size_t used = fill(with.of(count), {number, ""}).size();
  const std::string list = title_list(titles, room > used ? room - used : 0);
  return list.empty() ? fill(without.of(count), {number}) : fill(with.of(count), {number, list});
}

}  // namespace

std::string unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const ResultSentences& say = result_sentences();
  return sentence_with_titles(say.unmatched, say.unmatched_untitled, titles, room);
}

std::string created_unmatched_sentence(const std::vector<std::string>& titles, std::size_t room) {
  if (titles.empty()) return {};
  const ResultSentences& say = result_sentences();
  return sentence_with_titles(say.created_unmatched, say.created_unmatched_untitled, titles, room);
}

std::string result_head(const RunReport& report, std::size_t room) {
  const ResultSentences& say = result_sentences();
  const std::string name = run_name(report.command);
  if (report.stopped_after) {
    // The bound is all that is known: the server may have answered every
    // request but the last, or the library may be large.
    return fill(say.stopped_at_bound, {name, duration_words(*report.stopped_after)});
  }
  if (!report.start_failure.empty()) return fill(say.cannot_start, {name, report.start_failure});
  if (!report.tool) {
    if (!report.exit_status) return fill(say.ended_by_signal, {name});
    return fill(say.ended_with_status, {name, std::to_string(*report.exit_status)});
  }
  if (report.tool->outcome == Outcome::Success) {
    return cut_between_sentences(success_text(report, *report.tool, room), room);
  }
  return cut_keeping_next_step(failure_text(report, *report.tool, name), room);
}

namespace {

std::string log_line(const std::string& log_path) { return fill(result_sentences().full_log, {log_path}); }

}  // namespace

std::size_t head_room(const std::string& note, const std::string& log_path) {
  std::size_t used = log_line(log_path).size() + 2;  // the head's and the tail's line feeds
  if (!note.empty()) used += note.size() + 1;
  return kDialogLimit > used ? kDialogLimit - used : 0;
}

std::string compose_dialog(const std::string& note, const std::string& head, const std::string& log_path) {
  const std::string tail = log_line(log_path);
  std::string text = cut_between_sentences(head, head_room(note, log_path)) + "\n" + tail;
  if (!note.empty()) text = note + "\n" + text;
  return text + "\n";
}

}  // namespace lumbra::companion
