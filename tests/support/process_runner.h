#pragma once
// Runs a program as a child process and captures what it writes, for tests
// that drive the built tool as a user would.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbra::testing {

struct ProcessResult {
  int exit_status = -1;  ///< valid when the child exited normally
  int signal = 0;        ///< the signal that ended the child, 0 if none
  std::string out;
  std::string err;
};

struct ProcessOptions {
  std::string working_directory;                  ///< empty: inherit
  std::map<std::string, std::string> set_env;     ///< added or replaced
  std::vector<std::string> unset_env;             ///< removed
  bool close_stdout_early = false;  ///< stdout is a pipe whose reader closed before the start
  bool start_with_stdout_closed = false;  ///< descriptor 1 is not open at all in the child
};

/// Runs `argv` (argv[0] is the program path, searched in PATH when it has no
/// "/") with the given options. Standard input is /dev/null.
ProcessResult run_process(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace lumbra::testing
