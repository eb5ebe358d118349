// The token stays inside the tool's process: no TLS key log whatever the
// environment asks, no core file while it holds the token, and no spelling of
// it in a message that quotes where the server's redirect led.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/process_runner.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToken = "lmb_S3cret_e2e_token";

// The whole file, NUL bytes included (a command line is its words with a NUL
// after each); empty when it cannot be read, as when the process is gone.
std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(E2ESecretsOutTest, KeyLogFileOfTheEnvironmentIsNeverWritten) {
  TestHttpServer server(nullptr, TestHttpServer::Transport::Tls);
  ToolSandbox tool;
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() + "\n");
  const std::string key_log = tool.path("keys.log");
  ProcessOptions options;
  options.set_env["SSLKEYLOGFILE"] = key_log;
  const ProcessResult result = tool.run({"ping"}, options);
  // The test CA is not among the roots: the handshake got as far as the
  // server's certificate, where the secrets of the handshake exist.
  EXPECT_EQ(result.exit_status, 1) << result.err;
  EXPECT_FALSE(fs::exists(key_log)) << read_text(key_log);
}

TEST(E2ESecretsOutTest, NoCoreFileWhileTheTokenIsHeld) {
  ToolSandbox tool;
  const std::string program = tool.program_path();
  std::string limits;
  // Read while the request that carries the token is in the server's hands.
  TestHttpServer server([&limits, program](const RecordedRequest&) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string cmdline = read_text(entry.path() / "cmdline");
      if (cmdline.find(program) != std::string::npos) limits = read_text(entry.path() / "limits");
    }
    return Reply::json("{}");
  });
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() + "\n");
  const ProcessResult result = tool.run({"ping"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  const std::size_t line = limits.find("Max core file size");
  ASSERT_NE(line, std::string::npos) << "the tool's process was not found: " << limits;
  std::istringstream core(limits.substr(line + std::string_view("Max core file size").size()));
  std::string soft, hard;
  core >> soft >> hard;
  EXPECT_EQ(soft, "0");
  EXPECT_EQ(hard, "0");
}

TEST(E2ESecretsOutTest, RedirectTargetCarryingTheTokenIsMaskedInTheMessage) {
  int closed_port = 0;
  {
    TestHttpServer gone;
    closed_port = gone.port();
  }
  const std::string closed = "http://127.0.0.1:" + std::to_string(closed_port);
  for (const std::string& target : {closed + "/?t=" + kToken, closed + "/?t=LMB%5fs3cret%5Fe2e_TOKEN"}) {
    TestHttpServer server([&target](const RecordedRequest&) { return Reply::redirect(target); });
    ToolSandbox tool;
    tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() + "\n");
    const ProcessResult result = tool.run({"ping"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "error: GET " + server.url("/koboSearchBook?q=__ping__&includeExternal=0") +
                              " failed: error sending request for url (" + closed + "/?t=[token])\n");
    EXPECT_EQ(lower(result.err).find("s3cret"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace lumbra::testing
