/*
 * Gives each test its own temporary directory with a copy of the tool, runs that copy as a child
 * process and deletes the directory afterwards. The constructor fixes the paths that the other
 * methods build on, so config.ini lands beside the copy while runs start in the separate work
 * directory. A run assembles the command line and environment, then hands both to run_process.
 * When the environment asks for it, the run also collects the tool's facts through a file
 * descriptor and checks them before returning the unchanged result.
 */
#include "support/tool_sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "facts/tool_facts.h"

namespace lumbra::testing {
namespace {

namespace fs = std::filesystem;

std::string tool_under_test() {
  // A variable that is set but empty counts as unset, so the built-in path is used.
  if (const char* binary = std::getenv("LUMBRA_E2E_BINARY"); binary && *binary) return binary;
  return LUMBRA_BINARY_PATH;
}

std::vector<std::string> wrapper_prefix() {
  std::vector<std::string> words;
  if (const char* wrapper = std::getenv("LUMBRA_E2E_WRAPPER"); wrapper && *wrapper) {
    std::istringstream in(wrapper);
    // Splits on whitespace only, with no quoting: "qemu-arm-static -r 2.6.35" gives three words,
    // and a path containing a space would be broken apart.
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace

ToolSandbox::ToolSandbox(std::string program_name) {
  std::string pattern = (fs::temp_directory_path() / "lumbra-e2e-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real directory name only after this
  // call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  program_ = dir_ + "/" + program_name;
  fs::copy_file(tool_under_test(), program_);
  fs::permissions(program_, fs::perms::owner_all);
  work_dir_ = dir_ + "/work";
  fs::create_directory(work_dir_);
}

ToolSandbox::~ToolSandbox() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void ToolSandbox::write_config(std::string_view text) const { write_file(path("config.ini"), text); }

namespace {

bool facts_asked_of_every_run() {
  const char* value = std::getenv("LUMBRA_E2E_FACTS");
  return value != nullptr && std::string_view(value) == "1";
}

// The token config.ini sets, to make sure the facts never hold it.
std::string configured_token(const std::string& config_path) {
  std::ifstream in(config_path);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    // The key matches if "authorization" occurs anywhere before the first '='; the first such line
    // wins.
    if (equals == std::string::npos || line.substr(0, equals).find("authorization") == std::string::npos) continue;
    std::string value = line.substr(equals + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    // For an all-blank value the string is already empty here, and npos + 1 wraps to 0, so the
    // erase is still in range.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    return value;
  }
  return {};
}

}  // namespace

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
  // With LUMBRA_E2E_FACTS=1 every run is asked for its facts, so that each
  // case, whose expectations are the run without them, shows that asking
  // changes nothing of the run; the facts must read back and hold no token.
  if (!facts_asked_of_every_run() || options.set_env.contains("LUMBRA_FACTS_FD")) return run_process(argv, options);
  // Every run of this sandbox reuses this file; O_TRUNC keeps an earlier run's facts from being
  // read as this one's.
  const std::string facts_path = dir_ + "/every-run.facts.json";
  const int fd = ::open(facts_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 3) ADD_FAILURE() << "no descriptor for the facts";
  options.set_env["LUMBRA_FACTS_FD"] = std::to_string(fd);
  ProcessResult result = run_process(argv, options);
  ::close(fd);
  std::ifstream in(facts_path, std::ios::binary);
  std::ostringstream read_back;
  if (in) read_back << in.rdbuf();
  const std::string facts_text = read_back.str();
  // A run ended by a signal (a test's own doing) may have written nothing.
  if (result.signal == 0) {
    const auto read = facts::read_tool_facts(facts_text);
    EXPECT_TRUE(read.has_value()) << (read ? "" : read.error()) << "\n" << facts_text;
    const std::string token = configured_token(path("config.ini"));
    // An empty token would be found at position 0 of any text, and a very short one could match by
    // chance.
    if (token.size() >= 8) {
      EXPECT_EQ(facts_text.find(token), std::string::npos) << "the token is in the facts";
    }
  }
  return result;
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lumbra::testing
