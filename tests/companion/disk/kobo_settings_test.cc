// The Kobo's language read from the firmware's settings on the storage, once,
// bounded, never written; the menu file kept in that language, and a menu
// file the reader edited left alone.

#include "companion/disk/kobo_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "companion/words/kobo_language.h"
#include "companion/words/menu_file.h"
#include "support/kobo_fixture.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// Each row pairs a whole settings text with the locale expected from it. The second has a byte
// order mark, CRLF line ends and a key before the wanted one, and must still give "ja_JP" without
// a trailing "\r"; the third loses the spaces around "=" and the quotes. A key under another
// section, or before any section, gives the empty string, the same as an empty value.
TEST(KoboLanguage, ReadsCurrentLocaleOfTheApplicationPreferences) {
  struct Case {
    std::string_view settings, locale;
  };
  const Case cases[] = {
      {"[ApplicationPreferences]\nCurrentLocale=fr_FR\n", "fr_FR"},
      {"\xEF\xBB\xBF[General]\nx=1\r\n[ApplicationPreferences]\r\nShowFooter=true\r\nCurrentLocale=ja_JP\r\n", "ja_JP"},
      {"[ApplicationPreferences]\nCurrentLocale = \"de_DE\"\n", "de_DE"},
      // Another section's key of the same name is not the firmware's language.
      {"[Other]\nCurrentLocale=fr_FR\n[ApplicationPreferences]\nx=1\n", ""},
      {"[ApplicationPreferences]\nCurrentLocale=\n", ""},
      {"", ""},
      {"CurrentLocale=it_IT\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(current_locale_in(c.settings), c.locale) << c.settings;
}

// Lays out a storage like the reader's, with the folders but neither the settings nor the menu
// file, so each test starts with both missing and writes the ones it needs.
class KoboSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name keeps the folders of different tests apart; the removal that follows
    // clears what an interrupted run may have left under the same name.
    storage_ = ::testing::TempDir() + "/onboard-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(storage_);
    fs::create_directories(storage_ + "/.adds/LumbraSync");
    fs::create_directories(storage_ + "/.adds/nm");
    fs::create_directories(storage_ + "/.kobo/Kobo");
    files_.dir = storage_ + "/.adds/LumbraSync";
    // Either variable, if set where the tests are started, could point the code away from this
    // storage; the override at the end of the path test shows that for the settings.
    environment_.unset("LUMBRA_KOBO_SETTINGS").unset("LUMBRA_MENU_FILE");
  }
  void TearDown() override {
    // The language in use outlives the fixture, so it is put back to English for whichever test
    // comes next in this process.
    use_language(english());
    fs::remove_all(storage_);
  }
  void set_kobo(const std::string& text) { testing::write_file(settings(), text); }
  std::string settings() const { return storage_ + "/.kobo/Kobo/Kobo eReader.conf"; }
  std::string menu() const { return storage_ + "/.adds/nm/lumbra_sync"; }

  std::string storage_;
  RunFiles files_;
  testing::ScopedEnvironment environment_;
};

TEST_F(KoboSettings, FindsTheFilesOnTheStorageOfTheAddOn) {
  EXPECT_EQ(kobo_settings_path(files_), settings());
  EXPECT_EQ(menu_file_path(files_), menu());
  // Outside a storage's .adds there is neither.
  EXPECT_EQ(kobo_settings_path(RunFiles{"/tmp/somewhere"}), "");
  EXPECT_EQ(menu_file_path(RunFiles{"/tmp/somewhere"}), "");
  // The variable wins over the path worked out from the add-on's folder, and its value comes back
  // unchanged.
  environment_.set("LUMBRA_KOBO_SETTINGS", "/x/Kobo eReader.conf");
  EXPECT_EQ(kobo_settings_path(files_), "/x/Kobo eReader.conf");
}

TEST_F(KoboSettings, EnglishWhenTheSettingsSayNothingUsable) {
  // Addresses are compared, not words: the fallback has to be the very object english() returns.
  EXPECT_EQ(&kobo_language(files_), &english());  // missing
  // Every text has the right section and key, so only the value can be the reason for falling
  // back.
  for (const std::string text : {"[ApplicationPreferences]\nCurrentLocale=C\n",
                                 "[ApplicationPreferences]\nCurrentLocale=POSIX\n",
                                 "[ApplicationPreferences]\nCurrentLocale=\n",
                                 "[ApplicationPreferences]\nCurrentLocale=xx_YY\n"}) {
    set_kobo(text);
    EXPECT_EQ(&kobo_language(files_), &english()) << text;
  }
  // Larger than the bound, or a folder in the file's place: unreadable.
  set_kobo("[ApplicationPreferences]\nCurrentLocale=fr_FR\n" + std::string(kKoboSettingsBound, '#'));
  // The padding alone is as long as the bound, so the two lines before it push the file over,
  // although a well-formed locale stands at its very start.
  EXPECT_EQ(&kobo_language(files_), &english());
  // The file has to go first, since a folder cannot be created under a name already taken.
  fs::remove(settings());
  fs::create_directory(settings());
  EXPECT_EQ(&kobo_language(files_), &english());
}

TEST_F(KoboSettings, ThePackagesMenuFileIsTheEnglishText) {
  // Byte for byte: a change to the English menu text has to be made in the packaged file too, and
  // the other way round.
  EXPECT_EQ(testing::read_file_bytes(LUMBRA_TEST_DATA_DIR "/../../packaging/nm/lumbra_sync"), menu_file_text(english()));
  EXPECT_EQ(menu_file_language(menu_file_text(english())), &english());
}

TEST_F(KoboSettings, LeavesAMenuFileTheReaderEditedAndNeverWritesTheSettings) {
  const std::string settings_text = "[ApplicationPreferences]\nCurrentLocale=xx_YY\n";
  set_kobo(settings_text);
  // The untouched English text with one line added, the smallest kind of edit a reader would make.
  const std::string edited = menu_file_text(english()) + "menu_item:main:My own:cmd_output:500:/bin/true\n";
  testing::write_file(menu(), edited);
  // Both files are in place before the call, so the comparisons below notice a rewrite of either.
  speak_kobo_language(files_);
  EXPECT_EQ(testing::read_file_bytes(menu()), edited);
  EXPECT_EQ(testing::read_file_bytes(settings()), settings_text);
}

}  // namespace
}  // namespace lumbra::companion
