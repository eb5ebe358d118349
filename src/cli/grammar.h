#pragma once
// The tool's command-line grammar: the top level and its five subcommands
// (sync, search, link, create-book, ping) with their options and help
// descriptions.

#include "cli/level_def.h"

namespace lumbra::cli {

/// The top level, whose subcommands are listed in help order.
const LevelDef& top_level();

}  // namespace lumbra::cli
