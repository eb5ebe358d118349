#pragma once
// The menu side of lumbra-sync: what one tap does before the dialog shows,
// within the dialog's time budget.

#include <string>
#include <vector>


namespace lumbra::companion {

/// Runs the menu choice `arguments` and returns the dialog text. `dir` is
/// the add-on folder (where lumbra-kobo and config.ini are).
std::string run_menu_choice(const std::string& dir, const std::vector<std::string>& arguments);

}  // namespace lumbra::companion
