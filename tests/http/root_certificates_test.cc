// The roots compiled into the program are Mozilla's set and nothing else, also
// on a build machine with CAs of its own installed (update-ca-certificates puts
// those into /etc/ssl/certs/ca-certificates.crt), and the build refuses a
// bundle that holds a certificate outside the set.

#include "http/root_certificates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include "support/kobo_fixture.h"
#include "support/process_runner.h"
#include "support/test_certificates.h"
#include "support/tool_sandbox.h"

namespace lumbra {
namespace {

namespace fs = std::filesystem;
using testing::run_process;

// A missing file reads as empty text, so a bundle this machine lacks gives no certificates, and a
// record that was not written compares as empty.
std::string read_file(const fs::path& path) {
  return fs::exists(path) ? testing::read_file_bytes(path) : std::string();
}

// Each certificate of a PEM text as its base64 body without line breaks.
std::multiset<std::string> certificates_of(const std::string& pem) {
  // Only the text between the two markers is taken, so comments or names around a certificate do
  // not count. The result is a multiset: a certificate present twice is held twice, which a
  // comparison of two results then shows.
  constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
  constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
  std::multiset<std::string> bodies;
  for (std::size_t at = pem.find(kBegin); at != std::string::npos; at = pem.find(kBegin, at)) {
    const std::size_t end = pem.find(kEnd, at);
    // A begin marker with no end marker after it ends the scan; the certificates found before it
    // are kept.
    if (end == std::string::npos) break;
    std::string body;
    for (std::size_t i = at + kBegin.size(); i < end; ++i) {
      // Dropping line breaks and blanks makes the same certificate compare equal whether its lines
      // end in LF or CRLF and wherever they are wrapped.
      if (pem[i] != '\n' && pem[i] != '\r' && pem[i] != ' ' && pem[i] != '\t') body.push_back(pem[i]);
    }
    bodies.insert(body);
    at = end + kEnd.size();
  }
  return bodies;
}

std::multiset<std::string> certificates_in_dir(const fs::path& dir) {
  std::multiset<std::string> all;
  // A directory that does not exist gives an empty set instead of an exception from the iterator.
  // Subdirectories are not entered.
  if (!fs::is_directory(dir)) return all;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".crt") continue;
    all.merge(certificates_of(read_file(entry.path())));
  }
  return all;
}

TEST(RootCertificatesTest, CompiledInRootsAreMozillasSetExactly) {
  const std::multiset<std::string> compiled = certificates_of(std::string(root_certificates_pem()));
  const std::multiset<std::string> mozilla = certificates_in_dir(LUMBRA_ROOT_SET_DIR);
  // An empty or misplaced directory would leave nothing to compare against, so the test stops here
  // unless the set holds more than 100 roots.
  ASSERT_GT(mozilla.size(), 100u) << LUMBRA_ROOT_SET_DIR;
  EXPECT_EQ(compiled.size(), mozilla.size());
  EXPECT_TRUE(compiled == mozilla) << "the compiled-in roots differ from " << LUMBRA_ROOT_SET_DIR;
}

TEST(RootCertificatesTest, NoCaOfTheBuildMachineIsCompiledIn) {
  const std::multiset<std::string> compiled = certificates_of(std::string(root_certificates_pem()));
  // The machine's own CAs, as update-ca-certificates takes them in.
  std::multiset<std::string> local = certificates_in_dir("/usr/local/share/ca-certificates");
  const std::multiset<std::string> system_bundle =
      certificates_of(read_file("/etc/ssl/certs/ca-certificates.crt"));
  const std::multiset<std::string> mozilla = certificates_in_dir(LUMBRA_ROOT_SET_DIR);
  // set_difference needs both ranges sorted, which the iteration order of a multiset provides.
  // What the system bundle holds beyond Mozilla's set joins the CAs already in `local`.
  std::set_difference(system_bundle.begin(), system_bundle.end(), mozilla.begin(), mozilla.end(),
                      std::inserter(local, local.end()));
  if (local.empty()) GTEST_SKIP() << "this machine has no CA of its own";
  for (const std::string& own : local) {
    EXPECT_EQ(compiled.count(own), 0u) << "a CA of the build machine is trusted: " << own.substr(0, 60);
  }
}

class EmbedRootsTest : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string record;
  };

  Outcome embed(const std::string& bundle_pem) {
    const fs::path bundle = dir_ / "bundle.pem";
    testing::write_file(bundle.string(), bundle_pem);
    const fs::path record = dir_ / "record.txt";
    // A record left by an earlier call must not be read as the result of this one.
    fs::remove(record);
    // CMake takes the -D definitions into account only when they stand before -P.
    const auto result = run_process({LUMBRA_CMAKE_COMMAND, "-DSET_DIR=" LUMBRA_ROOT_SET_DIR,
                                     "-DBUNDLE=" + bundle.string(), "-DOUTPUT=" + (dir_ / "roots.cc").string(),
                                     "-DRECORD=" + record.string(), "-P", LUMBRA_EMBED_ROOTS_SCRIPT});
    // CMake wraps its messages: spaces and line breaks as one space.
    std::string output;
    for (const char c : result.out + result.err) {
      const bool blank = c == ' ' || c == '\n';
      // A blank is added only after a non-blank, so "not  among\n  the" becomes "not among the"
      // and leading blanks vanish. Tests can then search for a phrase wherever CMake broke the
      // line.
      if (!blank || (!output.empty() && output.back() != ' ')) output.push_back(blank ? ' ' : c);
    }
    return {result.exit_status, output, read_file(record)};
  }

  std::string mozilla_root(std::size_t index) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(LUMBRA_ROOT_SET_DIR)) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes an index name the same file on every
    // call, so indexes 0 and 1 are two different files.
    std::sort(files.begin(), files.end());
    return read_file(files.at(index));
  }

  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("embed-roots-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(EmbedRootsTest, BundleWithALocalCaFailsTheBuild) {
  // Mozilla's roots and a CA made here, as a machine's bundle holds them.
  const Outcome outcome = embed(mozilla_root(0) + mozilla_root(1) + testing::test_certificates().root_pem);
  EXPECT_NE(outcome.status, 0);
  // Two roots come from the set and one is made by the test, hence 1 of 3.
  EXPECT_NE(outcome.output.find("holds 1 of 3 certificates that are not among"), std::string::npos)
      << outcome.output;
  EXPECT_TRUE(outcome.record.empty());
}

TEST_F(EmbedRootsTest, BundleMadeFromTheSetIsTakenAndRecorded) {
  // The extra CRLF puts a blank line with another line ending between the roots; both must still
  // be counted.
  const Outcome outcome = embed(mozilla_root(0) + "\r\n" + mozilla_root(1));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.record.find(": 2 roots, SHA-256 "), std::string::npos) << outcome.record;
}

TEST_F(EmbedRootsTest, MachineBundleWithLocalCasFailsTheBuild) {
  const std::string machine = read_file("/etc/ssl/certs/ca-certificates.crt");
  // A bundle with no more certificates than the set does not show by its size that it holds a
  // foreign one. A missing bundle counts 0 and is skipped here too.
  if (certificates_of(machine).size() <= certificates_in_dir(LUMBRA_ROOT_SET_DIR).size()) {
    GTEST_SKIP() << "this machine's bundle holds no CA of its own";
  }
  EXPECT_NE(embed(machine).status, 0);
}

}  // namespace
}  // namespace lumbra
