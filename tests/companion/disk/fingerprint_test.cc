// What the fingerprint hands back to the tool: the digest the last accepted
// sync stated, only while config.ini is the one it went with and the file
// holds it as that sync wrote it; and the file read back as written.

#include "companion/disk/fingerprint.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/case_names.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// Sixty-four lower-case hex digits, the one form the rows below see passed on: cut to 63
// characters, or written in upper case, it is refused.
const std::string kDigest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Builds a fresh reading on each call, so a row that edits its `now` alters neither the stored
// side nor the value another test compares with.
ConfigReading config_then() {
  ConfigReading reading;
  reading.path = "/mnt/onboard/.adds/LumbraSync/config.ini";
  reading.text = "authorization = lmb_a\nserver_url = https://one.example\n";
  return reading;
}

// `change` receives both sides after they were made to agree, and may spoil either one; `passed`
// says whether the digest must still come out.
struct PassCase {
  const char* label;
  std::function<void(Fingerprint& stored, ConfigReading& now)> change;
  bool passed;
};

class DigestToPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(DigestToPass, OnlyTheDigestOfASyncWithThisConfigIni) {
  // Both sides start from the same reading, so whatever a row changes is the only cause of a
  // refusal. The first row changes nothing and proves that this start does pass.
  Fingerprint stored = sent_fingerprint(kDigest, config_then());
  ConfigReading now = config_then();
  GetParam().change(stored, now);
  const std::optional<std::string> passed = digest_to_pass(stored, now);
  if (GetParam().passed) {
    ASSERT_TRUE(passed.has_value());
    EXPECT_EQ(*passed, kDigest);
  } else {
    // The streamed `*passed` is evaluated only when the expectation fails, which is when there is
    // a value to print.
    EXPECT_FALSE(passed.has_value()) << *passed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DigestToPass,
    ::testing::Values(
        PassCase{"as the sync left it", [](Fingerprint&, ConfigReading&) {}, true},
        PassCase{"another server", [](Fingerprint&, ConfigReading& now) { now.text += "server_url = https://two\n"; },
                 false},
        PassCase{"the same bytes in another file",
                 [](Fingerprint&, ConfigReading& now) { now.path = "/mnt/onboard/config.ini"; }, false},
        PassCase{"config.ini gone", [](Fingerprint&, ConfigReading& now) { now = ConfigReading{}; }, false},
        PassCase{"nothing stored", [](Fingerprint& stored, ConfigReading&) { stored = Fingerprint{}; }, false},
        PassCase{"a fingerprint from before the digest was kept",
                 [](Fingerprint& stored, ConfigReading&) {
                   // Only these two fields are emptied; the rest of the fingerprint stays as the
                   // sync left it, so a missing digest alone has to be enough for a refusal.
                   stored.digest.clear();
                   stored.config.clear();
                 },
                 false},
        PassCase{"a digest cut short",
                 [](Fingerprint& stored, ConfigReading& now) {
                   // Made anew through sent_fingerprint rather than by cutting the stored field,
                   // so whatever is derived from the digest goes with the short one and the length
                   // is left as the reason to refuse.
                   stored = sent_fingerprint(kDigest.substr(0, 63), now);
                 },
                 false},
        PassCase{"a digest in upper case",
                 [](Fingerprint& stored, ConfigReading& now) {
                   // The same digits at full length, so case is the only difference from kDigest.
                   stored = sent_fingerprint("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF", now);
                 },
                 false},
        PassCase{"a digest of another sync beside this selection",
                 [](Fingerprint& stored, ConfigReading&) { stored.digest.replace(0, 1, "f"); }, false},
        PassCase{"the config part of another config.ini",
                 [](Fingerprint& stored, ConfigReading& now) {
                   // The copy keeps the path and changes the text, and only the stored config part
                   // is taken from it: digest and reading still belong together.
                   ConfigReading other = now;
                   other.text = "authorization = lmb_b\n";
                   stored.config = config_part_of(other);
                 },
                 false}),
    test_names::NameByText<&PassCase::label>{});

TEST(FingerprintFile, ReadsBackWhatWasWritten) {
  const std::string dir = ::testing::TempDir() + "/fingerprint-" + std::to_string(::getpid());
  fs::create_directories(dir);
  const RunFiles files{dir};
  Fingerprint written = sent_fingerprint(kDigest, config_then());
  // sent_fingerprint is given neither a key nor a time, so both are set here to values that a
  // field lost in the file could not show by chance.
  written.key = "a key";
  written.synced = 1767225600;
  ASSERT_TRUE(write_fingerprint(files, written));
  const Fingerprint read = read_fingerprint(files);
  EXPECT_EQ(read.key, written.key);
  EXPECT_EQ(read.selection, written.selection);
  EXPECT_EQ(read.digest, kDigest);
  EXPECT_EQ(read.config, config_part_of(config_then()));
  EXPECT_EQ(read.synced, written.synced);
  // Compares the optional itself with the string: an empty one counts as unequal and fails the
  // test instead of being dereferenced.
  EXPECT_EQ(digest_to_pass(read, config_then()), kDigest);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lumbra::companion
