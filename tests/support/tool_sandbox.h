#pragma once
// A private directory holding a copy of the built tool, the way a user
// installs it: config.ini beside the program, and a separate, empty working
// directory. The tool is run as a child process.
//
// LUMBRA_E2E_BINARY names another build of the tool to test (default: the
// host build), and LUMBRA_E2E_WRAPPER a command prefix to run it with (for
// example "qemu-arm-static -r 2.6.35"), so the same tests check the device build.

#include <string>
#include <string_view>
#include <vector>

#include "support/process_runner.h"

namespace lumbra::testing {

class ToolSandbox {
 public:
  /// `program_name` is the file name of the copy (what the usage texts show).
  explicit ToolSandbox(std::string program_name = "lumbra-kobo");
  ~ToolSandbox();
  ToolSandbox(const ToolSandbox&) = delete;
  ToolSandbox& operator=(const ToolSandbox&) = delete;

  const std::string& dir() const { return dir_; }
  const std::string& program_path() const { return program_; }
  const std::string& work_dir() const { return work_dir_; }
  std::string path(std::string_view name) const { return dir_ + "/" + std::string(name); }

  /// Writes config.ini beside the program.
  void write_config(std::string_view text) const;

  /// Runs the tool with `args` (without argument zero) from the working
  /// directory, with the proxy variables of the environment removed.
  ProcessResult run(const std::vector<std::string>& args, ProcessOptions options = {}) const;

 private:
  std::string dir_;
  std::string program_;
  std::string work_dir_;
};

/// Writes `bytes` as the whole content of the file at `path`.
void write_file(const std::string& path, std::string_view bytes);

}  // namespace lumbra::testing
