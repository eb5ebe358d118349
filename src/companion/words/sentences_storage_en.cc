// The English words for storage faults and the log.

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_en {

// Supplies the English wording for storage faults, unreadable files and the log's lines about a
// run and the library. A cause such as storage_full is a fragment: placed in log_incomplete, it
// becomes the end of a sentence whose full stop log_incomplete adds. The object is constant and
// built at compile time, so it can be read at any point of the program's life. The extern
// declaration ahead of it keeps the constexpr object from being local to this source file.
extern const StorageSentences storage;
constexpr StorageSentences storage{
    .storage_full = "the Kobo's storage is full: delete a book or two and try again",
    .storage_read_only = "the Kobo's storage cannot be written now: if it is connected to a computer, eject it and "
                         "unplug it, then try again",
    .storage_fault = "the Kobo's storage reported a fault: restart the Kobo and try again",
    .storage_refused = "the Kobo's storage refused the file ({1})",

    .file_unread = "{1}: {2}",
    .file_missing = "it is not there",
    .file_not_regular = "it is not a regular file",
    .file_too_large = "it is larger than {1} bytes",
    .file_cannot_open = "cannot open it",
    .file_cannot_read = "cannot read it",

    .log_incomplete = " The log is incomplete: {1}.",
    .log_incomplete_too = " The log is incomplete too.",

    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "cannot start the program: {1}",
    .log_facts_unread = "facts of the run not read: {1}",
    .log_stream_cut = {.one = "[{1} more byte of {2} left out; {3} in all]",
                       .other = "[{1} more bytes of {2} left out; {3} in all]"},
    .log_standard_output = "standard output",
    .log_standard_error = "standard error",
    .log_exit_status = "exit status: {1}",
    .log_no_status_bound = "none (ended at the run's time limit)",
    .log_signal = "signal",
    .log_no_status = "none",
    .log_library_section = " the library",

    .log_highlights = "highlights sent: {1}, left out: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "deleted",
    .log_cause_page_marks = "page marks",
    .log_cause_before_2000 = "dated before 2000",
    .log_cause_by_setting = "not sent by sync_bookmarks",
    .log_more_books = {.one = "  and {1} more book", .other = "  and {1} more books"},
    .log_not_matched = "not matched: {1} ({2})",
    .log_added_not_matched = "added before, still not matched: {1} ({2})",
    .log_naming_no_book = "not matched, naming no book of this library: {1}",
    .log_not_listed = "not matched, beyond the first {1} the list keeps: {2} (listed once those are matched)",
    .log_unreadable_row = "unreadable row: \u201C{1}\u201D ({2}){3}: {4}",
    .log_row_highlight = ", highlight {1}",
    .log_fingerprint_not_written = "fingerprint not written: {1}",
    .log_state_not_written = "unmatched books state not written: {1}",
    .log_state_not_used = "unmatched books state {1} not used: {2}",
    .log_dry_run_digest_only = "dry run: the records a sync would send were not printed; the program stated only their digest (selectionDigest); the counts above are from what it reported",

    .log_incomplete_summary = "the log is incomplete: {1}.",
    .log_status_not_recorded = "not recorded (the storage could not be written when the run ended)",
};

}  // namespace lumbra::companion::catalogue_en
