#pragma once
// The background side of one menu choice: runs the tool within the run-time
// bound (add-books: add_books/add_books.h), takes the unmatched books it
// reports into their state, writes the log and returns the dialog's head.
// The run lock is held by the caller for as long as this runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "companion/disk/run_files.h"
#include "companion/tool/run_request.h"


namespace lumbra::companion {


/// Does the whole run and returns the dialog's head once the log is written.
std::string run_in_background(const RunFiles& files, const RunRequest& request);


}  // namespace lumbra::companion
