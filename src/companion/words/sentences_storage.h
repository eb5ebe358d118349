#pragma once
// The reader's words for a file the companion could not write (the causes
// quoted inside other sentences) and for the log: its lines about each run of
// the tool, and the note that it is incomplete. One family of the catalogue
// (see sentence.h); storage_sentences() is the catalogue in use. A second
// language is a second StorageSentences instance beside the English one
// (sentences_storage_en.cc).

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct StorageSentences {
  // --- why a file was not written, quoted after "Stopped: " and the like
  Sentence<0> storage_full;
  Sentence<0> storage_read_only;
  Sentence<0> storage_fault;
  Sentence<1> storage_refused;  ///< {the system's own words}

  // --- why a file could not be read (small_file.h), quoted after the file
  Sentence<2> file_unread;       ///< {the file} {one of the five below}
  Sentence<0> file_missing;
  Sentence<0> file_not_regular;
  Sentence<1> file_too_large;    ///< {the bound in bytes}
  Sentence<0> file_cannot_open;
  Sentence<0> file_cannot_read;

  // --- the dialog's note when the log could not be written
  Sentence<1> log_incomplete;  ///< {the storage's cause}
  Sentence<0> log_incomplete_too;

  // --- the log's lines about each run of the tool, without their line feed
  Sentence<1> log_command;        ///< {the arguments as a shell would read them}
  Sentence<1> log_cannot_start;   ///< {why}
  Sentence<1> log_facts_unread;   ///< {why}
  Counted<3> log_stream_cut;      ///< {bytes left out} {the stream} {bytes in all}: counted by the first
  Sentence<0> log_standard_output;
  Sentence<0> log_standard_error;
  Sentence<1> log_exit_status;    ///< {status}
  Sentence<0> log_no_status_bound;
  Sentence<0> log_signal;
  Sentence<0> log_no_status;      ///< the header's exit status of a run never started
  Sentence<0> log_library_section;  ///< after the separator: the lines about the library

  // --- the lines about the library, under log_library_section
  Sentence<2> log_highlights;          ///< {sent} {left out}
  Sentence<2> log_book_left_out;       ///< {title} {content id}, followed by its causes
  Sentence<2> log_book_cause;          ///< {count} {one of the four below}
  Sentence<0> log_cause_deleted;
  Sentence<0> log_cause_page_marks;
  Sentence<0> log_cause_before_2000;
  Sentence<0> log_cause_by_setting;
  Counted<1> log_more_books;           ///< {count of the books not listed}
  Sentence<2> log_not_matched;         ///< {title} {content id}
  Sentence<2> log_added_not_matched;   ///< {title} {content id}
  Sentence<1> log_naming_no_book;      ///< {count}
  Sentence<2> log_not_listed;          ///< {the most listed} {count of the rest}
  Sentence<4> log_unreadable_row;      ///< {title} {content id} {log_row_highlight or nothing} {the damage}
  Sentence<1> log_row_highlight;       ///< {bookmark id}
  Sentence<1> log_fingerprint_not_written;  ///< {the storage's cause}
  Sentence<1> log_state_not_written;   ///< {the storage's cause}
  Sentence<2> log_state_not_used;      ///< {the state file} {why}
  Sentence<0> log_dry_run_digest_only; ///< a dry run's output is its digest, not the records

  // --- the header's human parts (its keys are a file format, run_log.cc)
  Sentence<1> log_incomplete_summary;  ///< {the storage's cause}: a summary line
  Sentence<0> log_status_not_recorded; ///< the exit status of a run whose end found no storage
};

/// The catalogue in use.
const StorageSentences& storage_sentences();

}  // namespace lumbra::companion
