// The English sentences about a finished run of the tool.

#include "companion/words/sentences_result.h"

namespace lumbra::companion {
namespace {

constexpr ResultSentences kEnglish{
    .redirect_refused = "Lumbra {}: server_url leads to another host, {}, which is not given the token and refused "
                        "the request (401). Write that host's address in server_url in {} and try again.",
    .token_refused_hinted = "Lumbra {}: the server refused the token (401).{} Fix that line in {} and try again.",
    .token_refused = "Lumbra {}: the server refused the token (401). Make a new token in the Lumbra app "
                     "(Settings \u2192 Kobo sync) and put it in {}.",
    .busy_retry_after = "Lumbra {}: the server is busy ({}) and asks to try again in {}. Nothing is lost.",
    .too_many_requests = "Lumbra {}: the server had too many requests ({}). Nothing is lost; try again in a few "
                         "minutes.",
    .server_problem = "Lumbra {}: the server had a problem ({}). Nothing is lost; try again later.",
    .redirect_turned_down = "Lumbra {}: server_url leads to another host, {}, which turned the request down ({}). "
                            "Write the address of the Lumbra server in server_url in {}.",
    .turned_down = "Lumbra {}: the server turned the request down ({}). Check server_url in {}.",

    .database_not_found = "Lumbra {}: the Kobo library database could not be opened. Check sqlite_path in {} (it "
                          "is usually /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "Lumbra {}: the Kobo was busy with its library. Try again in a moment.",
    .database_unreadable = "Lumbra {}: the Kobo library database could not be read: {}",
    .out_of_memory = "Lumbra {}: the program ran out of memory. Restart the Kobo and try again.",
    .internal_fault = "Lumbra {}: the program stopped on an internal fault ({}).",
    .failed = "Lumbra {} failed: {}",
    .bad_server_url = "Lumbra {}: server_url in {} is not a usable address (it must start with https://).",
    .not_understood = "Lumbra {}: the server's answer was not understood (a Wi-Fi sign-in page can cause this). Try "
                      "again later.",
    .row_unreadable = "Lumbra {}: the program cannot read {} \u201C{}\u201D ({}) in the Kobo library (its text is "
                      "damaged: {}), so nothing was sent. Remove or repair that book and try again.",
    .row_book = "the book",
    .row_highlight = "a highlight of the book",
    .library_went_away = "Lumbra sync: nothing was sent: the Kobo library went away while the sync started (the "
                         "Kobo was connected to a computer). It syncs at the next Wi-Fi connection.",
    .unmatched_not_updated = " The list of unmatched books was not updated: {}.",

    .stopped_at_bound = "Lumbra {}: no result within the run's time limit of {} (max_run_seconds in config.ini), so "
                        "the run was ended. Nothing is lost; try again later.",
    .cannot_start = "Lumbra {}: the program lumbra-kobo could not be started ({}). Copy the package onto the Kobo "
                    "again.",
    .ended_by_signal = "Lumbra {}: the program stopped unexpectedly (ended by a signal).",
    .ended_with_status = "Lumbra {}: the program stopped unexpectedly (exit status {}) without saying how its run "
                         "went.",

    .upload_refused = "Lumbra sync: the server did not accept the upload (it answered ok: false). Nothing is lost; "
                      "try again later.",
    .sync_done = "Lumbra sync done.",
    .sync_done_no_progress = "Lumbra sync done: {} applied; no book's reading progress needed a change.",
    .sync_done_counts = "Lumbra sync done: {} and {} applied.",
    .dry_run_done = "Lumbra dry run: done.",
    .dry_run_would_send = "Lumbra dry run: a sync would upload {} with reading progress and {}. Nothing was sent.",
    .ping_ok = "Lumbra ping OK: the token and the server work.",
    .command_done = "Lumbra: \"{}\" done.",
    .highlights = {.one = "{} highlight", .many = "{} highlights"},
    .books = {.one = "{} book", .many = "{} books"},
    .page_marks = {.one = "{} page mark", .many = "{} page marks"},

    .highlights_sent = "Highlights: {} sent",
    .highlights_to_send = "Highlights: {} to send",
    .none_left_out = ", none left out.",
    .left_out = "; {} left out: ",
    .deleted_on_kobo = "{} deleted on the Kobo",
    .page_marks_without_text = {.one = "{} page mark without text", .many = "{} page marks without text"},
    .dated_before_2000 = "{} dated before 2000",
    .not_sent_by_setting = "{} not sent with sync_bookmarks = {}",
    .cause_separator = ", ",
    .sentence_end = ".",

    .unmatched_head = {.one = "{} book is not yet matched to a Lumbra book",
                       .many = "{} books are not yet matched to a Lumbra book"},
    .unmatched_next_step = ". Choose Lumbra add unmatched books to add them.",
    .created_unmatched_head =
        {.one = "{} book added by Lumbra add unmatched books is still reported as not matched by the server",
         .many = "{} books added by Lumbra add unmatched books are still reported as not matched by the server"},
    .created_unmatched_next_step = ". They are not added again; if this stays so, match them in the Lumbra app.",
    .naming_none = {.one = "The server's list of unmatched books also has {} entry that names no book of this "
                           "e-reader (nothing to add for it).",
                    .many = "The server's list of unmatched books also has {} entries that name no book of this "
                            "e-reader (nothing to add for them)."},
    .titles_follow = ": ",
    .title_separator = "; ",
    .and_more = " and {} more",

    .short_bound = "ended at the run's time limit",
    .short_not_started = "the program could not be started",
    .short_stopped = "the program was stopped",
    .short_redirect_refused = "server_url leads to {}, not given the token (401)",
    .short_token_refused = "token refused",
    .short_status = "server answered {}",
    .short_not_understood = "answer not understood",

    .dry_run_name = "dry run",
    .full_log = "Full log: {}",
};

}  // namespace

const ResultSentences& result_sentences() { return kEnglish; }

}  // namespace lumbra::companion
