/*
 * Checks how a config file is chosen from an ordered list of paths and turned into settings.
 * config_candidates builds the list; read_config_file, read_config_text and load_config_from then
 * walk it and settle on the first path that exists. A missing path is passed over, but a file that
 * exists and can't be used ends the search: the text is empty and the settings are the defaults,
 * even if a later file is good. The fixture gives each of its tests a fresh folder for real files,
 * links and pipes.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config_printer.h"

namespace lumbra {
namespace {

namespace fs = std::filesystem;

// No program_path means the program's location is unknown; no own_candidate means the list has no
// entry beside the program.
struct CandidateCase {
  std::optional<std::string> program_path;
  std::optional<std::string> own_candidate;
};

TEST(ConfigCandidates, ProgramDirectoryThenAddOnFolderThenWorkingDirectory) {
  const std::vector<CandidateCase> cases = {
      {"/usr/bin/lumbra-kobo", "/usr/bin/config.ini"},
      {"/mnt/onboard/.adds/LumbraSync/lumbra-kobo", "/mnt/onboard/.adds/LumbraSync/config.ini"},
      {"/lumbra-kobo", "/config.ini"},
      {"/opt/tools//lumbra-kobo", "/opt/tools/config.ini"},
      {"/", std::nullopt},
      {"lumbra-kobo", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  // The two fixed paths come last in each case. A program in the add-on folder therefore gets that
  // folder's path twice, as duplicates are kept. A bare name or "/" gives no folder to look in,
  // and the doubled slash in "/opt/tools//lumbra-kobo" is dropped.
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    if (c.own_candidate) expected.push_back(*c.own_candidate);
    expected.push_back("/mnt/onboard/.adds/LumbraSync/config.ini");
    expected.push_back("./config.ini");
    EXPECT_EQ(config_candidates(c.program_path), expected) << c.program_path.value_or("(none)");
  }
}

TEST(RunningProgramPath, NamesThisTestProgram) {
  const auto path = running_program_path();
  ASSERT_TRUE(path.has_value());
  // On Linux /proc/self/exe links to the running binary, which gives a second source to compare
  // with.
  EXPECT_EQ(fs::path(*path), fs::canonical("/proc/self/exe"));
  EXPECT_EQ(fs::path(*path).filename(), "config_tests");
}

class ConfigFileChoice : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "config_file_test.XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so it needs the string's own buffer. If
    // it fails, dir_ stays empty and TearDown removes nothing.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) {
      // Removing entries needs write and search rights on the folder, so they are given back
      // first.
      fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
      fs::remove_all(dir_);
    }
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    out << bytes;
    return path(name);
  }

  fs::path dir_;
};

TEST_F(ConfigFileChoice, NoCandidateExists) {
  const std::vector<std::string> candidates = {path("a.ini"), path("b.ini")};
  EXPECT_EQ(read_config_text(candidates), "");
  EXPECT_EQ(load_config_from(candidates), default_config());
  EXPECT_EQ(read_config_text({}), "");
}

TEST_F(ConfigFileChoice, FirstExistingCandidateWins) {
  const std::string second = write("second.ini", "authorization = second");
  const std::string third = write("third.ini", "authorization = third");
  const std::vector<std::string> candidates = {path("missing.ini"), second, third};
  EXPECT_EQ(read_config_text(candidates), "authorization = second");
  EXPECT_EQ(load_config_from(candidates).authorization, "second");
}

TEST_F(ConfigFileChoice, ReadsTheWholeFile) {
  // The setting stands at the very end, so a reader that stops after its first block would lose
  // it.
  std::string big = "authorization = lmb_tail\n";
  while (big.size() < 100000) big.insert(0, "; padding line of a long comment block\n");
  const std::string file = write("big.ini", big);
  EXPECT_EQ(read_config_text(std::vector<std::string>{file}), big);
  EXPECT_EQ(load_config_from(std::vector<std::string>{file}).authorization, "lmb_tail");
}

TEST_F(ConfigFileChoice, FileOfOneMebibyteIsReadOneByteMoreIsNot) {
  const std::string tail = "\nauthorization = lmb_tail\n";
  // The semicolons form one comment line, ended by the line feed that tail starts with, and the
  // total is exactly kMaxConfigBytes. One more ";" goes over the limit, and later.ini is still not
  // tried.
  const std::string exact = std::string(kMaxConfigBytes - tail.size(), ';') + tail;
  const std::string file = write("exact.ini", exact);
  EXPECT_EQ(load_config_from(std::vector<std::string>{file}).authorization, "lmb_tail");

  const std::string larger = write("larger.ini", ";" + exact);
  const std::string later = write("later.ini", "authorization = later");
  const std::vector<std::string> candidates = {larger, later};
  EXPECT_EQ(read_config_text(candidates), "");
  EXPECT_EQ(load_config_from(candidates), default_config());
  const ConfigFileText chosen = read_config_file(candidates);
  EXPECT_EQ(chosen.path, larger);
  EXPECT_EQ(chosen.unread, "it is larger than 1 MiB");
}

TEST_F(ConfigFileChoice, DeviceOrNamedPipeIsNotReadAtAll) {
  // Were the first read whole, it would never end; the second would wait
  // for a writer for ever.
  fs::create_symlink("/dev/zero", path("zero.ini"));
  ASSERT_EQ(::mkfifo(path("fifo.ini").c_str(), 0644), 0);
  // The kind of file has to be checked before any read, and through the link, as zero.ini is
  // itself a symbolic link.
  for (const char* name : {"zero.ini", "fifo.ini"}) {
    EXPECT_EQ(read_config_text(std::vector<std::string>{path(name)}), "");
    const ConfigFileText chosen = read_config_file(std::vector<std::string>{path(name)});
    EXPECT_EQ(chosen.unread, "it is not a regular file");
    EXPECT_EQ(chosen.unread_kind, UnreadKind::NotAFile);
  }
}

TEST_F(ConfigFileChoice, DirectoryIsChosenAndYieldsDefaults) {
  fs::create_directory(path("config.ini"));
  const std::string later = write("later.ini", "authorization = later");
  const std::vector<std::string> candidates = {path("config.ini"), later};
  EXPECT_EQ(read_config_text(candidates), "");
  EXPECT_EQ(load_config_from(candidates), default_config());
  EXPECT_EQ(read_config_file(candidates).unread, "it is a folder, not a file");
}

TEST_F(ConfigFileChoice, InvalidUtf8YieldsDefaultsWithoutTryingLaterFiles) {
  // A lone E9 byte before a line feed is not valid UTF-8. The sound line above it is lost as well:
  // the file counts whole or not at all.
  const std::string bad = write("bad.ini", "authorization = abc\nserver_url = caf\xE9\n");
  const std::string later = write("later.ini", "authorization = later");
  const std::vector<std::string> candidates = {bad, later};
  EXPECT_EQ(read_config_text(candidates), "");
  EXPECT_EQ(load_config_from(candidates), default_config());
}

TEST_F(ConfigFileChoice, FollowsSymbolicLinksAndSkipsDanglingOnes) {
  const std::string target = write("target.ini", "authorization = linked");
  // The link exists but its target does not, which counts as missing, so the search goes on.
  fs::create_symlink(path("nowhere.ini"), path("dangling.ini"));
  fs::create_symlink(target, path("link.ini"));
  const std::vector<std::string> candidates = {path("dangling.ini"), path("link.ini")};
  EXPECT_EQ(load_config_from(candidates).authorization, "linked");
}

TEST_F(ConfigFileChoice, UnreadableFileYieldsDefaultsWithoutTryingLaterFiles) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files regardless of permissions";
  const std::string locked = write("locked.ini", "authorization = locked");
  fs::permissions(locked, fs::perms::none);
  const std::string later = write("later.ini", "authorization = later");
  const std::vector<std::string> candidates = {locked, later};
  EXPECT_EQ(read_config_text(candidates), "");
}

TEST_F(ConfigFileChoice, CandidateInsideAFileIsSkipped) {
  const std::string file = write("plain", "x");
  const std::string later = write("later.ini", "authorization = later");
  // A path that runs through a regular file can't exist, so it is passed over like a missing one.
  const std::vector<std::string> candidates = {file + "/config.ini", later};
  EXPECT_EQ(load_config_from(candidates).authorization, "later");
}

TEST_F(ConfigFileChoice, KeepsTheByteOrderMark) {
  // The literal is split because the "a" would extend the \xBF escape. The mark stays glued to the
  // first key, so that line sets nothing and authorization keeps its default, while sqlite_path on
  // the next line is read.
  const std::string file = write("bom.ini", "\xEF\xBB\xBF" "authorization = abc\nsqlite_path = /db\n");
  const std::vector<std::string> candidates = {file};
  EXPECT_TRUE(read_config_text(candidates).starts_with("\xEF\xBB\xBF"));
  Config expected = default_config();
  expected.sqlite_path = "/db";
  EXPECT_EQ(load_config_from(candidates), expected);
}

TEST_F(ConfigFileChoice, MalformedFileYieldsDefaults) {
  // One bad value discards the good authorization line too.
  const std::string file = write("bad.ini", "authorization = lmb_abc\nsync_bookmarks = sometimes\n");
  EXPECT_EQ(load_config_from(std::vector<std::string>{file}), default_config());
}

TEST_F(ConfigFileChoice, WorkingDirectoryCandidateIsRelative) {
  write("config.ini", "authorization = from_cwd\n");
  const fs::path previous = fs::current_path();
  // The working directory belongs to the whole process, so loading happens between this change and
  // the change back, which comes before any skip or check can leave the test.
  fs::current_path(dir_);
  // No program directory, and the add-on folder does not exist on a build machine.
  const auto candidates = config_candidates(std::nullopt);
  const bool add_on_exists = fs::exists("/mnt/onboard/.adds/LumbraSync/config.ini");
  const Config loaded = load_config_from(candidates);
  fs::current_path(previous);
  if (add_on_exists) GTEST_SKIP() << "the add-on folder's config.ini exists on this machine";
  EXPECT_EQ(loaded.authorization, "from_cwd");
}

}  // namespace
}  // namespace lumbra
