// The English sentences about a finished run of the program.

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_en {

// Holds one constant table of English text about how a run ended: server and database faults, runs
// cut short, the counts of a sync or dry run, and books still unmatched. It is text only; choosing
// an entry and filling its numbered places {1}, {2} and so on is left to the code that reads the
// table. Some entries are whole messages and others are pieces set into them or put after them.
// The Spanish and French tables have the same members and give the place numbers the same meaning,
// so a change to the places here has to be made there too.
extern const ResultSentences result;
// The designators have to follow the order in which ResultSentences declares its members, or the
// table does not compile. A member left out is no error: it takes its default initialiser or an
// empty one, so a forgotten sentence can go unnoticed. The plural entries here use this on purpose
// by giving only .one and .other, the two forms English needs. Pairs with equal text, such as "{1}
// left out: {2}.", still fill both forms, because a count of 3 reads .other even where the words
// do not change.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url leads to another host, {2}, which is not given the token and refused "
                        "the request. Write that host's address in server_url in {3} and try again.",
    .token_refused_hinted = "{1}: the server refused the token.{2} Fix that line in {3} and try again.",
    .token_refused = "{1}: the server refused the token. Make a new token in the Lumbra app "
                     "(Settings \u2192 Kobo sync) and put it in {2}.",
    .busy_retry_after = "{1}: the server is busy ({2}) and asks to try again in {3}. Nothing is lost.",
    .too_many_requests = "{1}: the server had too many requests ({2}). Nothing is lost; try again in a few "
                         "minutes.",
    .server_problem = "{1}: the server had a problem ({2}). Nothing is lost; try again later.",
    .redirect_turned_down = "{1}: server_url leads to another host, {2}, which turned the request down ({3}). "
                            "Write the address of the Lumbra server in server_url in {4}.",
    .turned_down = "{1}: the server turned the request down ({2}). Check server_url in {3}.",

    .database_not_found = "{1}: the Kobo library database could not be opened. Check sqlite_path in {2} (it "
                          "is usually /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: the Kobo was busy with its library. Try again in a moment.",
    .database_unreadable = "{1}: the Kobo library database could not be read: {2}",
    .out_of_memory = "{1}: the program ran out of memory. Restart the Kobo and try again.",
    .internal_fault = "{1}: the program stopped on an internal fault ({2}).",
    .failed = "{1} failed: {2}",
    .bad_server_url = "{1}: server_url in {2} is not a usable address (it must start with https://).",
    .not_understood = "{1}: the server's answer was not understood (a Wi-Fi sign-in page can cause this). Try "
                      "again later.",
    .row_unreadable = "{1}: the program cannot read {2} \u201C{3}\u201D ({4}) in the Kobo library (its text is "
                      "damaged: {5}), so nothing was sent. Remove or repair that book and try again.",
    .row_book = "the book",
    .row_highlight = "a highlight of the book",
    .library_went_away = "Lumbra sync: nothing was sent: the Kobo library went away while the sync started (the "
                         "Kobo was connected to a computer). It syncs at the next Wi-Fi connection.",
    .unmatched_not_updated = " The list of unmatched books was not updated: {1}.",

    .stopped_at_bound = "{1}: no result within the run's time limit of {2} (max_run_seconds in config.ini), so "
                        "the run was ended. Nothing is lost; try again later.",
    .cannot_start = "{1}: the program lumbra-kobo could not be started ({2}). Copy the package onto the Kobo "
                    "again.",
    .ended_by_signal = "{1}: the program stopped unexpectedly.",
    .ended_with_status = "{1}: the program stopped unexpectedly (code {2}) without saying how its run "
                         "went.",

    .upload_refused = "Lumbra sync: the server did not accept the upload. Nothing is lost; try again later.",
    .sync_done = "Lumbra sync done.",
    .sync_done_no_progress = {.one = "Lumbra sync done: {1} highlight applied; no book's reading progress needed a "
                                     "change.",
                              .other = "Lumbra sync done: {1} highlights applied; no book's reading progress needed "
                                       "a change."},
    .sync_done_none_matched = {.one = "Lumbra sync done: {1} highlight applied. Lumbra has not matched the books sent "
                                      "yet, so their reading progress is not applied.",
                               .other = "Lumbra sync done: {1} highlights applied. Lumbra has not matched the books "
                                        "sent yet, so their reading progress is not applied."},
    .sync_done_none_to_send = {.one = "Lumbra sync done: {1} highlight applied; no book had reading progress to send.",
                               .other = "Lumbra sync done: {1} highlights applied; no book had reading progress to "
                                        "send."},
    .sync_done_counts = "Lumbra sync done: {1} and {2} applied.",
    .sync_done_highlights = {.one = "{1} highlight", .other = "{1} highlights"},
    .sync_done_books = {.one = "{1} book", .other = "{1} books"},
    .dry_run_done = "Lumbra dry run: done.",
    .dry_run_would_send = "Lumbra dry run: a sync would upload {1} with reading progress and {2}. Nothing was sent.",
    .dry_run_books = {.one = "{1} book", .other = "{1} books"},
    .dry_run_highlights = {.one = "{1} highlight", .other = "{1} highlights"},
    .ping_ok = "Lumbra ping OK: the token and the server work.",
    .command_done = "Lumbra: \u201C{1}\u201D done.",

    .highlights_sent_none_left_out = {.one = "Highlights: {1} sent, none left out.",
                                      .other = "Highlights: {1} sent, none left out."},
    .highlights_to_send_none_left_out = {.one = "Highlights: {1} to send, none left out.",
                                         .other = "Highlights: {1} to send, none left out."},
    .highlights_sent_left_out = {.one = "Highlights: {1} sent; {2}", .other = "Highlights: {1} sent; {2}"},
    .highlights_to_send_left_out = {.one = "Highlights: {1} to send; {2}", .other = "Highlights: {1} to send; {2}"},
    .left_out = {.one = "{1} left out: {2}.", .other = "{1} left out: {2}."},
    .deleted_on_kobo = {.one = "{1} deleted on the Kobo", .other = "{1} deleted on the Kobo"},
    .page_marks_without_text = {.one = "{1} page mark without text", .other = "{1} page marks without text"},
    .dated_before_2000 = {.one = "{1} dated before 2000", .other = "{1} dated before 2000"},
    .not_sent_by_setting = {.one = "{1} not sent with sync_bookmarks = {2}",
                            .other = "{1} not sent with sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",

    .unmatched = {.one = "{1} book is not yet matched to a Lumbra book: {2}. Choose \u201CLumbra add unmatched books\u201D to add "
                         "it.",
                  .other = "{1} books are not yet matched to a Lumbra book: {2}. Choose \u201CLumbra add unmatched books\u201D to "
                           "add them."},
    .unmatched_untitled = {.one = "{1} book is not yet matched to a Lumbra book. Choose \u201CLumbra add unmatched books\u201D to "
                                  "add it.",
                           .other = "{1} books are not yet matched to a Lumbra book. Choose \u201CLumbra add unmatched books\u201D "
                                    "to add them."},
    .created_unmatched = {.one = "{1} book added by \u201CLumbra add unmatched books\u201D is still reported as not matched by "
                                 "Lumbra: {2}. It is not added again; if this stays so, match it in the Lumbra app.",
                          .other = "{1} books added by \u201CLumbra add unmatched books\u201D are still reported as not matched "
                                   "by Lumbra: {2}. They are not added again; if this stays so, match them in the "
                                   "Lumbra app."},
    .created_unmatched_untitled = {.one = "{1} book added by \u201CLumbra add unmatched books\u201D is still reported as not "
                                          "matched by Lumbra. It is not added again; if this stays so, match it in "
                                          "the Lumbra app.",
                                   .other = "{1} books added by \u201CLumbra add unmatched books\u201D are still reported as not "
                                            "matched by Lumbra. They are not added again; if this stays so, match "
                                            "them in the Lumbra app."},
    .naming_none = {.one = "Lumbra's list of unmatched books also has {1} entry that names no book of this Kobo "
                           "(nothing to add for it).",
                    .other = "Lumbra's list of unmatched books also has {1} entries that name no book of this Kobo "
                             "(nothing to add for them)."},
    .title_separator = "; ",
    .and_more = {.one = " and {1} more", .other = " and {1} more"},

    .short_bound = "ended at the run's time limit",
    .short_not_started = "the program could not be started",
    .short_stopped = "the program was stopped",
    .short_redirect_refused = "server_url leads to {1}, not given the token",
    .short_token_refused = "token refused",
    .short_status = "server answered {1}",
    .short_not_understood = "answer not understood",

    .full_log = "Full log: {1}",
};

}  // namespace lumbra::companion::catalogue_en
