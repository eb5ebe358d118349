// The English words for storage faults and the log.

#include "companion/sentences_storage.h"

namespace lumbra::companion {
namespace {

// Each {} is a slot, and a sentence needs as many as its type's number, filled in order:
// log_stream_cut with 500, "standard output" and 1500 gives "[500 more bytes of standard output
// left out; 1500 in all]". The storage causes have no full stop because log_incomplete adds it;
// its leading space lets it follow a finished sentence.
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
    .log_no_status_bound = "none (ended at the run-time bound)",
    .log_signal = "signal",
    .log_no_status = "none",
    .log_library_section = " the library",
};

}  // namespace

// The catalogue is a constant with static lifetime, so callers may keep the reference.
const StorageSentences& storage_sentences() { return kEnglish; }

}  // namespace lumbra::companion
