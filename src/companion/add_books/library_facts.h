#pragma once
// What a finished run of the tool tells about the library, taken into the
// unmatched books' state and the log: the highlights left out by book and
// cause, the books the server did not match, a row the tool could not read.

#include <string>

#include "companion/add_books/unmatched.h"
#include "companion/words/summary.h"

namespace lumbra::companion {

/// After a successful sync: the unmatched books the tool named go into
/// `state` (their titles, as the dialog gives them, into `report`), and
/// `state_changed` is set unless the state's file already holds them as
/// they now stand.
/// Returns the log's lines about the library: the highlights left out by
/// book and cause, the unmatched books, a row the tool could not read.
std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed);

}  // namespace lumbra::companion
