#pragma once
// Adding the unmatched books to the Lumbra library without harm to it: no
// book made twice (across e-readers, retries, lost answers, power losses),
// no link to another work, and no book counted as added that the server did
// not confirm.
//
// The first tap lists the books and opens a two-minute window; a second tap
// within it runs add_books: the window is closed first, a sync gives a fresh
// list, and each book confirmed and still unmatched is, in turn, looked up in
// the library (a search by ISBN, then by title, judged by same_work.h):
// linked already, it is recorded as created; the same work not linked yet, it
// is linked; several that fit, or the title by another author, it is left for
// the reader to match in the Lumbra app; only without a match is it created.
// A link or creation is recorded as being created (durably) before its
// request leaves, then as created with the library book's id once the answer
// shows a library book listing it, or as failed with the cause. A book asked
// for and not confirmed is counted added once a sync no longer reports it
// unmatched (the final sync of the run, or the fresh one of a later run). A
// final sync sends the reading of the books now matched.

#include <optional>
#include <string>

#include "companion/disk/run_files.h"
#include "companion/tool/run_request.h"
#include "companion/tool/tool_run.h"

namespace lumbra::companion {

/// How long the first tap's window stays open.
inline constexpr std::int64_t kConfirmSeconds = 120;

/// The first tap: the dialog that lists the books (and opens the window), or
/// nothing when this tap confirms an open window. `now` is the wall clock:
/// a window recorded in the future counts as closed.
std::optional<std::string> add_books_first_tap(const RunFiles& files, std::int64_t now);

/// The confirmed run; returns the dialog's head once the log is written.
std::string add_books(const RunFiles& files, const RunRequest& request, SteadyClock::time_point deadline);

/// What the record knows of the creations of the run that started at `run`,
/// in one line for a dialog ("It had added A; B. It was adding C, ..."), or
/// empty.
std::string creations_of_run(const RunFiles& files, std::int64_t run);

}  // namespace lumbra::companion
