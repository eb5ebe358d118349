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
/// A dry run asks the tool for the digest alone (its dialog is made from the
/// facts, and the log says the document was not printed).
std::string run_in_background(const RunFiles& files, const RunRequest& request);

/// The rest of a sync or dry run whose tool already ran (`run`; nothing when
/// no time was left for it), whose log is begun (`request.begun`): the
/// unmatched books, the fingerprint of a sync the server accepted (the key
/// in `request.before` stands for it when nothing changed meanwhile), the
/// log, and the dialog's head. The caller forgot the fingerprint before
/// the tool ran.
std::string conclude_tool_run(const RunFiles& files, const RunRequest& request, std::optional<ToolRun> run);


}  // namespace lumbra::companion
