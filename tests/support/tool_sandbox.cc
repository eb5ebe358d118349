/*
 * Sets up a temporary directory with a copy of the tool and runs that copy as a child process with
 * a controlled environment. The constructor must finish before anything is run or written, and the
 * destructor deletes the whole tree.
 */
#include "support/tool_sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumbra::testing {
namespace {

namespace fs = std::filesystem;

std::string tool_under_test() {
  // A variable set to an empty string counts as unset.
  if (const char* binary = std::getenv("LUMBRA_E2E_BINARY"); binary && *binary) return binary;
  return LUMBRA_BINARY_PATH;
}

std::vector<std::string> wrapper_prefix() {
  std::vector<std::string> words;
  if (const char* wrapper = std::getenv("LUMBRA_E2E_WRAPPER"); wrapper && *wrapper) {
    std::istringstream in(wrapper);
    // Splits at whitespace only; quotes have no special meaning, so a word cannot contain a space.
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace

ToolSandbox::ToolSandbox(std::string program_name) {
  std::string pattern = (fs::temp_directory_path() / "lumbra-e2e-XXXXXX").string();
  // mkdtemp replaces the X characters in `pattern` itself, which then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  program_ = dir_ + "/" + program_name;
  fs::copy_file(tool_under_test(), program_);
  fs::permissions(program_, fs::perms::owner_all);
  work_dir_ = dir_ + "/work";
  fs::create_directory(work_dir_);
}

ToolSandbox::~ToolSandbox() {
  std::error_code ignored;
  // The error_code overload does not throw on a failed removal, which matters in a destructor.
  fs::remove_all(dir_, ignored);
}

void ToolSandbox::write_config(std::string_view text) const { write_file(path("config.ini"), text); }

ProcessResult ToolSandbox::run(const std::vector<std::string>& args, ProcessOptions options) const {
  std::vector<std::string> argv = wrapper_prefix();
  argv.push_back(program_);
  argv.insert(argv.end(), args.begin(), args.end());
  if (options.working_directory.empty()) options.working_directory = work_dir_;
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                           "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
    // A proxy variable the test sets itself is kept.
    if (!options.set_env.contains(name)) options.unset_env.emplace_back(name);
  }
  return run_process(argv, options);
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lumbra::testing
