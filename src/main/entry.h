#pragma once
// The program entry: prepares the process, parses the command line, runs one
// subcommand and turns its outcome into the exit status.

namespace lumbra {

/// Exit statuses of the process.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitInternalFault = 101;

/// Runs the whole program; returns the exit status.
int program_entry(int argc, char** argv);

}  // namespace lumbra
