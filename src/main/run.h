#pragma once
// The run flow of one parsed command line: configuration, token check, HTTP
// client, and the one subcommand.

#include "cli/command.h"
#include "common/result.h"

namespace lumbra {

/// Loads the configuration, refuses to go on without a sync token, builds the
/// HTTP client and runs the command. Returns the command's result unchanged.
Status run(const Command& command);

}  // namespace lumbra
