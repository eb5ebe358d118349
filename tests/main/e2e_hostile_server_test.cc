// The built tool against servers that misbehave or echo secrets, and against
// configurations a careless user might write: every run ends with one result
// or one "error: " line, and neither the token nor the server URL's password
// is ever printed.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <regex>

#include "support/process_runner.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

constexpr const char* kToken = "lmb_e2e_hostile_token";
constexpr const char* kPingTarget = "/koboSearchBook?q=__ping__&includeExternal=0";

struct PingCase {
  std::string name;
  Handler handler;
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const PingCase& c, std::ostream* out) { *out << c.name; }

class E2EHostileAnswerTest : public ::testing::TestWithParam<PingCase> {};

TEST_P(E2EHostileAnswerTest, PingEndsWithOneResultOrOneErrorLine) {
  const PingCase& c = GetParam();
  TestHttpServer server(c.handler);
  ToolSandbox tool;
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() + "\n");
  const ProcessResult result = tool.run({"ping"});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, c.status);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.out.find(kToken), std::string::npos);
  EXPECT_EQ(result.err.find(kToken), std::string::npos);
}

Handler always(Reply reply) {
  return [reply = std::move(reply)](const RecordedRequest&) { return reply; };
}

// Echoes the request line and the Authorization header, as some error pages do.
Handler echo_authorization(int status) {
  return [status](const RecordedRequest& request) {
    return Reply::text(status, request.method + " " + request.target + "\nAuthorization: " +
                                   request.header("Authorization").value_or("") + "\n");
  };
}

std::string poorly_compressible_json() {
  std::string text = "[";
  for (int i = 0; i < 600; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  return text + "0]";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, E2EHostileAnswerTest,
    ::testing::Values(
        PingCase{"gzip_without_trailer", always(Reply::truncated_gzip(poorly_compressible_json(), 8)),
                 1, "", "error: read body failed: error decoding response body\n"},
        PingCase{"gzip_cut_in_the_data",
                 always(Reply::truncated_gzip(poorly_compressible_json(), 700)), 1, "",
                 "error: read body failed: error decoding response body\n"},
        PingCase{"endless_answer", always(Reply::endless("[[],")), 1, "",
                 "error: read body failed: request or response body error\n"},
        PingCase{"gzip_bomb", always(Reply::gzip_bomb(std::uint64_t{10} << 30)), 1, "",
                 "error: read body failed: request or response body error\n"},
        PingCase{"upper_case_gzip", always(Reply::encoded("X-GZIP", gzip_bytes(R"({"pong":1})"))), 0,
                 "{\n  \"pong\": 1\n}\n", ""},
        PingCase{"coding_not_asked_for", always(Reply::encoded("br", R"({"pong":2})")), 0,
                 "{\n  \"pong\": 2\n}\n", ""},
        PingCase{"too_early", always(Reply::text(425, "retry later")), 1, "",
                 "error: koboSearchBook returned 425 Too Early: retry later\n"},
        PingCase{"token_echoed_by_401", echo_authorization(401), 1, "",
                 std::string("error: koboSearchBook returned 401 Unauthorized: GET ") + kPingTarget +
                     "\nAuthorization: Bearer [token]\n\n"},
        PingCase{"token_echoed_in_gzip_500", always(Reply::gzip(std::string("dump: ") + kToken, 500)), 1,
                 "", "error: koboSearchBook returned 500 Internal Server Error: dump: [token]\n"},
        PingCase{"token_spelled_with_escapes",
                 always(Reply::json(R"({"echo":"lmb_e2e_hostile_\u0074oken","n":[1]})")), 0,
                 "{\n  \"echo\": \"[token]\",\n  \"n\": [\n    1\n  ]\n}\n", ""}),
    [](const auto& tested) { return tested.param.name; });

TEST(E2ERedirectTest, GetAfterASeeOtherCarriesNoContentType) {
  TestHttpServer server([](const RecordedRequest& request) {
    return request.path() == "/koboLinkBook" ? Reply::redirect("/linked", 303)
                                              : Reply::json(R"({"linked":true})");
  });
  ToolSandbox tool;
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() + "\n");
  const ProcessResult result = tool.run({"link", "--kobo-content-id", "k", "--lumbra-book-id", "b"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "{\n  \"linked\": true\n}\n");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].header_count("Content-Type"), 0u);
  EXPECT_EQ(requests[1].body, "");
}

TEST(E2EServerUrlTest, NulCharacterIsABuilderErrorAndNothingIsSent) {
  TestHttpServer server;
  ToolSandbox tool;
  // "\x0000" is the INI escape of a NUL character.
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + server.url() +
                    "\\x0000/other\n");
  const ProcessResult result = tool.run({"ping"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "error: GET " + server.url() + std::string("\0/other", 7) + kPingTarget +
                            " failed: builder error\n");
  EXPECT_EQ(server.request_count(), 0u);
}

TEST(E2EServerUrlTest, PasswordOfTheServerUrlIsNeverPrinted) {
  int closed_port = 0;
  {
    TestHttpServer gone;
    closed_port = gone.port();
  }
  TestHttpServer server(always(Reply::text(403, "hello ann:hunter2-hunter2")));
  ToolSandbox tool;
  for (const int port : {closed_port, server.port()}) {
    tool.write_config(std::string("authorization = ") + kToken +
                      "\nserver_url = http://ann:hunter2-hunter2@127.0.0.1:" + std::to_string(port) +
                      "/\n");
    const ProcessResult result = tool.run({"ping"});
    EXPECT_EQ(result.exit_status, 1);
    const std::string url =
        "http://ann:[password]@127.0.0.1:" + std::to_string(port) + kPingTarget;
    EXPECT_EQ(result.err, port == closed_port
                              ? "error: GET " + url + " failed: error sending request for url (" +
                                    url + ")\n"
                              : "error: koboSearchBook returned 403 Forbidden: hello ann:[password]\n");
  }
  EXPECT_EQ(server.request_count(), 1u);
}

// Memory that runs out while the answer is read and decoded ends the run with
// one error line. The address space of the tool is limited by the shell that
// starts it; the sanitizers and an emulator need far more than the limit.
// An array of 30 million numbers: 60 MiB of text.
std::string sixty_mib_of_zeros() {
  std::string huge = "[";
  huge.reserve(60u << 20);
  while (huge.size() < (60u << 20)) huge += "0,";
  huge += "0]";
  return huge;
}

// Runs `ping` under a limit of address space; the shell counts its output
// (written as it is, not kept) and adds its exit status to standard error.
ProcessResult ping_within(const std::string& url, const char* kilobytes) {
  ToolSandbox tool;
  tool.write_config(std::string("authorization = ") + kToken + "\nserver_url = " + url + "\n");
  ProcessOptions options;
  options.working_directory = tool.work_dir();
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                           "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
    options.unset_env.emplace_back(name);
  }
  return run_process({"/bin/sh", "-c",
                      std::string("ulimit -v ") + kilobytes +
                          " && ( \"$0\" \"$@\"; echo \"exit $?\" >&2 ) | wc -c",
                      tool.program_path(), "ping"},
                     options);
}

bool address_space_limit_applies() {
#if defined(__SANITIZE_ADDRESS__)
  return false;  // the address sanitizer reserves more address space than any limit here
#endif
  const char* wrapper = std::getenv("LUMBRA_E2E_WRAPPER");
  return !(wrapper && *wrapper);  // neither does an emulator
}

TEST(E2EOutOfMemoryTest, ExhaustedMemoryEndsWithOneErrorLine) {
  if (!address_space_limit_applies()) GTEST_SKIP() << "no limit of address space applies";
  TestHttpServer server(always(Reply::json(sixty_mib_of_zeros())));
  // The tool itself needs about 40 MB; with 80 MB the body does not fit
  // while it arrives.
  const ProcessResult result = ping_within(server.url(), "80000");
  EXPECT_EQ(result.out, "0\n");
  EXPECT_EQ(result.err, "error: out of memory\nexit 1\n");
}

// An error page is quoted whole in the error line, and costs about its size:
// the page of 60 MiB is held once, the message made around it, within 120 MB
// of address space with the tool's own 40 MB.
TEST(E2EOutOfMemoryTest, ErrorPageIsReportedWithinLittleMoreThanItsSize) {
  if (!address_space_limit_applies()) GTEST_SKIP() << "no limit of address space applies";
  const std::string row = "<tr><td>at Sync.Apply() in C:\\api\\Sync.cs</td><td>\\\"Zo\xC3\xAB\\\"</td></tr>\n";
  std::string page = "<html><body><table>\n";
  page.reserve(60u << 20);
  while (page.size() + row.size() < (60u << 20) - 100) page += row;
  page += "</table></body></html>\n";
  const std::string expected =
      "error: koboSearchBook returned 500 Internal Server Error: " + page + "\nexit 1\n";
  TestHttpServer server(always(Reply::text(500, std::move(page))));
  const ProcessResult result = ping_within(server.url(), "120000");
  EXPECT_EQ(result.out, "0\n");
  EXPECT_TRUE(result.err == expected) << result.err.size() << " bytes on standard error, " << expected.size()
                                      << " expected, starting " << result.err.substr(0, 100);
}

// Printed as it is read, an answer of tiny values costs about its text: 60 MiB
// of zeros, 16 bytes each once held as values, pass within 300 MB.
TEST(E2EOutOfMemoryTest, AnswerOfTinyValuesIsPrintedWithinFourTimesItsSize) {
  if (!address_space_limit_applies()) GTEST_SKIP() << "no limit of address space applies";
  std::string answer = sixty_mib_of_zeros();
  const std::size_t zeros = (answer.size() - 1) / 2;
  TestHttpServer server(always(Reply::json(std::move(answer))));
  const ProcessResult result = ping_within(server.url(), "300000");
  EXPECT_EQ(result.err, "exit 0\n");
  // "[", a line "  0," for each zero but the last, "  0", "]", each with its
  // line feed.
  EXPECT_EQ(result.out, std::to_string(2 + (zeros - 1) * 5 + 4 + 2) + "\n");
}

}  // namespace
}  // namespace lumbra::testing
