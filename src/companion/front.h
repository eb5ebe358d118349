#pragma once
// The menu side of lumbra-sync: what one tap does before the dialog shows,
// within the dialog's time budget.

#include <string>
#include <vector>

#include "companion/run_files.h"

namespace lumbra::companion {

/// Runs the menu choice `arguments` and returns the dialog text. `dir` is
/// the add-on folder (where lumbra-kobo and config.ini are).
std::string run_menu_choice(const std::string& dir, const std::vector<std::string>& arguments);

/// Marks the log of a run that is gone without recording its result as cut
/// off and returns what to tell the reader (empty when the last run recorded
/// its result). Only while the caller holds the run lock.
std::string note_lost_run(const RunFiles& files);

}  // namespace lumbra::companion
