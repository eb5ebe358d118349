// A Kobo set to French or Japanese: the dialogs and the menu's entries in
// that language, read once per run from the firmware's settings; a Kobo set
// to a language without a catalogue, or whose settings are missing: English.

#include <gtest/gtest.h>

#include "companion/disk/kobo_settings.h"
#include "companion/words/catalogue.h"
#include "companion/words/menu_file.h"
#include "companion/words/sentences.h"
#include "companion/words/words.h"
#include "companion/menu_tap.h"

namespace lumbra::companion {
namespace {

class KoboLanguageTap : public MenuTap {
 protected:
  void SetUp() override {
    MenuTap::SetUp();
    write_tool(working_tool());
    environment_.set("LUMBRA_KOBO_SETTINGS", dir_ + "/Kobo eReader.conf").set("LUMBRA_MENU_FILE", menu_file());
    testing::write_file(menu_file(), menu_file_text(english()));
  }
  void TearDown() override {
    use_language(english());
    MenuTap::TearDown();
  }
  std::string menu_file() const { return dir_ + "/lumbra_sync"; }
  void set_kobo(const std::string& locale) {
    testing::write_file(dir_ + "/Kobo eReader.conf",
                        "[General]\nx=1\n\n[ApplicationPreferences]\nCurrentLocale=" + locale + "\n");
  }
};

TEST_F(KoboLanguageTap, SpeaksTheKobosLanguageAndKeepsTheMenuInIt) {
  struct Case {
    std::string locale, code;
  };
  for (const Case& c : {Case{"fr_FR", "fr"}, Case{"ja_JP", "ja"}, Case{"pl_PL", "en"}, Case{"C", "en"}}) {
    set_kobo(c.locale);
    const Language& language = language_for_locale(c.locale);
    ASSERT_EQ(language.locale, c.code);
    const MenuSentences& menu = language.catalogue.menu;
    const ResultSentences& result = language.catalogue.result;
    const std::string dialog = tap({"ping"});
    EXPECT_TRUE(dialog.starts_with(std::string(result.ping_ok.text) + "\n")) << c.locale << ": " << dialog;
    EXPECT_TRUE(std::string_view(result.ping_ok.text).starts_with(menu.label_ping.text)) << c.locale;
    EXPECT_NE(dialog.find(fill(result.full_log, {files_.log()})), std::string::npos) << dialog;
    // The menu shows the labels the dialogs quote.
    EXPECT_EQ(read(menu_file()), menu_file_text(language)) << c.locale;
  }
  // Without the settings file: English, and the menu back in English.
  fs::remove(dir_ + "/Kobo eReader.conf");
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra ping OK"));
  EXPECT_EQ(read(menu_file()), menu_file_text(english()));
}

TEST_F(KoboLanguageTap, ASyncsDialogIsWholeInFrenchAndJapaneseWithTheirPluralForms) {
  for (const char* locale : {"fr_FR", "ja_JP"}) {
    set_kobo(locale);
    const Language& language = language_for_locale(locale);
    const ResultSentences& say = language.catalogue.result;
    const std::string dialog = tap({"sync"});
    // French counts 0 in the singular, Japanese has one form for all.
    const std::string head = fill(say.sync_done_counts, {counted(say.sync_done_highlights, 0, language.plural),
                                                         counted(say.sync_done_books, 1, language.plural)});
    EXPECT_TRUE(dialog.starts_with(head)) << dialog;
    EXPECT_NE(dialog.find(fill(say.unmatched.of(1, language.plural), {"1", "Book A"})), std::string::npos) << dialog;
    EXPECT_LE(dialog.size(), kDialogLimit);
  }
}

}  // namespace
}  // namespace lumbra::companion
