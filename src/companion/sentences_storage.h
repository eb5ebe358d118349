#pragma once
// The reader's words for a file the companion could not write (the causes
// quoted inside other sentences) and for the log: its lines about each run of
// the tool, and the note that it is incomplete. One family of the catalogue
// (see sentence.h); storage_sentences() is the catalogue in use. A second
// language is a second StorageSentences instance beside the English one
// (sentences_storage_en.cc).

#include "companion/sentence.h"

namespace lumbra::companion {

struct StorageSentences {
  // --- why a file was not written, quoted after "Stopped: " and the like
  Sentence<0> storage_full;
  Sentence<0> storage_read_only;
  Sentence<0> storage_fault;
  Sentence<1> storage_refused;  ///< {the system's own words}

  // --- the dialog's note when the log could not be written
  Sentence<1> log_incomplete;  ///< {the storage's cause}
  Sentence<0> log_incomplete_too;

  // --- the log's lines about each run of the tool, without their line feed
  Sentence<1> log_command;        ///< {the arguments as a shell would read them}
  Sentence<1> log_cannot_start;   ///< {why}
  Sentence<1> log_facts_unread;   ///< {why}
  Sentence<3> log_stream_cut;     ///< {bytes left out} {the stream} {bytes in all}
  Sentence<0> log_standard_output;
  Sentence<0> log_standard_error;
  Sentence<1> log_exit_status;    ///< {status}
  Sentence<0> log_no_status_bound;
  Sentence<0> log_signal;
  Sentence<0> log_no_status;      ///< the header's exit status of a run never started
  Sentence<0> log_library_section;  ///< after the separator: the lines about the library
};

/// The catalogue in use.
const StorageSentences& storage_sentences();

}  // namespace lumbra::companion
