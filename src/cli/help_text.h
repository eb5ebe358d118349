#pragma once
// Usage texts of the command-line levels.
//
// Lists (commands, options, positional arguments) share one layout: an entry
// starts on a new line with two spaces and its name; the description begins at
// column 20 (on the next line when the name reaches that column) and is
// wrapped at spaces so that no line exceeds 80 characters. Lengths count code
// points, not bytes.

#include <string>
#include <string_view>

#include "cli/level_def.h"

namespace lumbra::cli {

inline constexpr std::size_t kDescriptionColumn = 20;
inline constexpr std::size_t kWrapWidth = 80;

/// One list entry, starting with its own line break and without a trailing
/// one. `name` and `description` must be valid UTF-8.
std::string layout_entry(std::string_view name, std::string_view description);

/// The help text of `level`, whose command path (program name, plus " " and
/// the subcommand name below the top level) is `path`. Ends with one line
/// break after its last line.
std::string help_text(const LevelDef& level, std::string_view path);

}  // namespace lumbra::cli
