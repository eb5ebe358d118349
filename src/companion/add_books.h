#pragma once
// Adding the unmatched books to the Lumbra library, so that none is ever
// created twice whatever happens to the answer, the power or the clock.
//
// The first tap lists the books and opens a two-minute window; a second tap
// within it runs add_books: the window is closed first, a sync gives a fresh
// list, and each book confirmed and still unmatched is, in turn, recorded as
// being created (durably) before its create request leaves, then as created
// (with the library book's id) or failed. A book recorded as being created or
// failed is first looked up on the server (a search by ISBN or title): found
// linked, it is recorded as created; found unlinked, it is linked; only when
// the server does not have it is it created. A final sync sends the reading
// of the books now matched.

#include <optional>
#include <string>

#include "companion/run_files.h"
#include "companion/runner.h"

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
