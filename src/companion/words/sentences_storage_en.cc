// The English words for storage faults and the log.

#include "companion/words/sentences_storage.h"

namespace lumbra::companion {
namespace {

constexpr StorageSentences kEnglish{
    .storage_full = "the Kobo's storage is full: delete a book or two and try again",
    .storage_read_only = "the Kobo's storage cannot be written now: if it is connected to a computer, eject it and "
                         "unplug it, then try again",
    .storage_fault = "the Kobo's storage reported a fault: restart the Kobo and try again",
    .storage_refused = "the Kobo's storage refused the file ({})",

    .log_incomplete = " The log is incomplete: {}.",
    .log_incomplete_too = " The log is incomplete too.",

    .log_command = "$ lumbra-kobo {}",
    .log_cannot_start = "cannot start the program: {}",
    .log_facts_unread = "facts of the run not read: {}",
    .log_stream_cut = "[{} more bytes of {} left out; {} in all]",
    .log_standard_output = "standard output",
    .log_standard_error = "standard error",
    .log_exit_status = "exit status: {}",
    .log_no_status_bound = "none (ended at the run's time limit)",
    .log_signal = "signal",
    .log_no_status = "none",
    .log_library_section = " the library",

    .log_highlights = "highlights sent: {}, left out: {}",
    .log_book_left_out = "  {} ({}):",
    .log_book_cause = " {} {}",
    .log_cause_deleted = "deleted",
    .log_cause_page_marks = "page marks",
    .log_cause_before_2000 = "dated before 2000",
    .log_cause_by_setting = "not sent by sync_bookmarks",
    .log_more_books = "  and {} more books",
    .log_not_matched = "not matched: {} ({})",
    .log_added_not_matched = "added before, still not matched: {} ({})",
    .log_naming_no_book = "not matched, naming no book of this library: {}",
    .log_unreadable_row = "unreadable row: \u201C{}\u201D ({}){}: {}",
    .log_row_highlight = ", highlight {}",
    .log_fingerprint_not_written = "fingerprint not written: {}",
    .log_state_not_written = "unmatched books state not written: {}",
    .log_state_not_used = "unmatched books state {} not used: {}",

    .log_incomplete_summary = "the log is incomplete: {}.",
    .log_status_not_recorded = "not recorded (the storage could not be written when the run ended)",
};

}  // namespace

const StorageSentences& storage_sentences() { return kEnglish; }

}  // namespace lumbra::companion
