// The English sentences about a finished run of the tool.

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_en {

extern const ResultSentences result;
constexpr ResultSentences result{
    .redirect_refused = "Lumbra {1}: server_url leads to another host, {2}, which is not given the token and refused "
                        "the request (401). Write that host's address in server_url in {3} and try again.",
    .token_refused_hinted = "Lumbra {1}: the server refused the token (401).{2} Fix that line in {3} and try again.",
    .token_refused = "Lumbra {1}: the server refused the token (401). Make a new token in the Lumbra app "
                     "(Settings \u2192 Kobo sync) and put it in {2}.",
    .busy_retry_after = "Lumbra {1}: the server is busy ({2}) and asks to try again in {3}. Nothing is lost.",
    .too_many_requests = "Lumbra {1}: the server had too many requests ({2}). Nothing is lost; try again in a few "
                         "minutes.",
    .server_problem = "Lumbra {1}: the server had a problem ({2}). Nothing is lost; try again later.",
    .redirect_turned_down = "Lumbra {1}: server_url leads to another host, {2}, which turned the request down ({3}). "
                            "Write the address of the Lumbra server in server_url in {4}.",
    .turned_down = "Lumbra {1}: the server turned the request down ({2}). Check server_url in {3}.",

    .database_not_found = "Lumbra {1}: the Kobo library database could not be opened. Check sqlite_path in {2} (it "
                          "is usually /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "Lumbra {1}: the Kobo was busy with its library. Try again in a moment.",
    .database_unreadable = "Lumbra {1}: the Kobo library database could not be read: {2}",
    .out_of_memory = "Lumbra {1}: the program ran out of memory. Restart the Kobo and try again.",
    .internal_fault = "Lumbra {1}: the program stopped on an internal fault ({2}).",
    .failed = "Lumbra {1} failed: {2}",
    .bad_server_url = "Lumbra {1}: server_url in {2} is not a usable address (it must start with https://).",
    .not_understood = "Lumbra {1}: the server's answer was not understood (a Wi-Fi sign-in page can cause this). Try "
                      "again later.",
    .row_unreadable = "Lumbra {1}: the program cannot read {2} \u201C{3}\u201D ({4}) in the Kobo library (its text is "
                      "damaged: {5}), so nothing was sent. Remove or repair that book and try again.",
    .row_book = "the book",
    .row_highlight = "a highlight of the book",
    .library_went_away = "Lumbra sync: nothing was sent: the Kobo library went away while the sync started (the "
                         "Kobo was connected to a computer). It syncs at the next Wi-Fi connection.",
    .unmatched_not_updated = " The list of unmatched books was not updated: {1}.",

    .stopped_at_bound = "Lumbra {1}: no result within the run's time limit of {2} (max_run_seconds in config.ini), so "
                        "the run was ended. Nothing is lost; try again later.",
    .cannot_start = "Lumbra {1}: the program lumbra-kobo could not be started ({2}). Copy the package onto the Kobo "
                    "again.",
    .ended_by_signal = "Lumbra {1}: the program stopped unexpectedly (ended by a signal).",
    .ended_with_status = "Lumbra {1}: the program stopped unexpectedly (exit status {2}) without saying how its run "
                         "went.",

    .upload_refused = "Lumbra sync: the server did not accept the upload (it answered ok: false). Nothing is lost; "
                      "try again later.",
    .sync_done = "Lumbra sync done.",
    .sync_done_no_progress = "Lumbra sync done: {1} applied; no book's reading progress needed a change.",
    .sync_done_counts = "Lumbra sync done: {1} and {2} applied.",
    .dry_run_done = "Lumbra dry run: done.",
    .dry_run_would_send = "Lumbra dry run: a sync would upload {1} with reading progress and {2}. Nothing was sent.",
    .ping_ok = "Lumbra ping OK: the token and the server work.",
    .command_done = "Lumbra: \"{1}\" done.",
    .highlights = {.one = "{1} highlight", .other = "{1} highlights"},
    .books = {.one = "{1} book", .other = "{1} books"},
    .page_marks = {.one = "{1} page mark", .other = "{1} page marks"},

    .highlights_sent = "Highlights: {1} sent",
    .highlights_to_send = "Highlights: {1} to send",
    .none_left_out = ", none left out.",
    .left_out = "; {1} left out: ",
    .deleted_on_kobo = "{1} deleted on the Kobo",
    .page_marks_without_text = {.one = "{1} page mark without text", .other = "{1} page marks without text"},
    .dated_before_2000 = "{1} dated before 2000",
    .not_sent_by_setting = "{1} not sent with sync_bookmarks = {2}",
    .cause_separator = ", ",
    .sentence_end = ".",

    .unmatched_head = {.one = "{1} book is not yet matched to a Lumbra book",
                       .other = "{1} books are not yet matched to a Lumbra book"},
    .unmatched_next_step = ". Choose Lumbra add unmatched books to add them.",
    .created_unmatched_head =
        {.one = "{1} book added by Lumbra add unmatched books is still reported as not matched by the server",
         .other = "{1} books added by Lumbra add unmatched books are still reported as not matched by the server"},
    .created_unmatched_next_step = ". They are not added again; if this stays so, match them in the Lumbra app.",
    .naming_none = {.one = "The server's list of unmatched books also has {1} entry that names no book of this "
                           "e-reader (nothing to add for it).",
                    .other = "The server's list of unmatched books also has {1} entries that name no book of this "
                            "e-reader (nothing to add for them)."},
    .titles_follow = ": ",
    .title_separator = "; ",
    .and_more = " and {1} more",

    .short_bound = "ended at the run's time limit",
    .short_not_started = "the program could not be started",
    .short_stopped = "the program was stopped",
    .short_redirect_refused = "server_url leads to {1}, not given the token (401)",
    .short_token_refused = "token refused",
    .short_status = "server answered {1}",
    .short_not_understood = "answer not understood",

    .dry_run_name = "dry run",
    .full_log = "Full log: {1}",
};

}  // namespace lumbra::companion::catalogue_en
