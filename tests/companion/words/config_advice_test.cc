// What the dialog says about config.ini, decided from the program's facts of
// how it read the text: one case per way a token can be missing or unusable.

#include "companion/words/config_advice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "config/config_reading.h"
#include "facts/config_facts.h"


namespace lumbra::companion {
namespace {

using namespace std::string_view_literals;

struct AdviceCase {
  const char* name;
  std::string_view text;  // written as config.ini, NUL bytes and all
  const char* starts_with;
};

const AdviceCase kMissingTokenCases[] = {
    // [Config] twice: the second replaces the first, and the token is under
    // the first (once called "in [Config], but the program reads only [Config]").
    {"config_section_twice", "[Config]\nauthorization = lmb_abc\n[Other]\nx = 1\n[Config]\ndebug = false\n",
     "Lumbra: .adds/LumbraSync/config.ini has the section [Config] twice, and the program reads only the last one; your "
     "token line is under the first."},
    // An empty line after the token's: the last counts (once advice about a
    // ";authorization" line the file does not have).
    {"empty_authorization_after_the_token", "authorization = lmb_abc\nauthorization =\n",
     "Lumbra: line 2 of .adds/LumbraSync/config.ini sets authorization to nothing, and of several authorization "
     "lines the program uses the last, so your token on line 1 is not used. Delete line 2 and try again."},
    {"token_above_config_section", "authorization = lmb_abc\n[Config]\nserver_url = https://x\n",
     "Lumbra: your token line in .adds/LumbraSync/config.ini is above [Config], but the program reads only the "
     "section [Config]."},
    {"token_in_other_section", "[Config]\ndebug = false\n[Lumbra]\nauthorization = lmb_abc\n",
     "Lumbra: your token line in .adds/LumbraSync/config.ini is in [Lumbra], but the program reads only the section "
     "[Config]."},
    // The escape is the fault the reader stops at; a bad value in a section
    // the program does not read is never looked at.
    {"bad_escape_in_config_not_other_section",
     "[Config]\nauthorization = lmb_abc\nsqlite_path = /mnt/onboard/\\xfiles/KoboReader.sqlite\n[Other]\ndebug = yes\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of line 3 "
     "(sqlite_path): invalid hexadecimal escape `\\xfile`."},
    {"trailing_backslash", "authorization = lmb_abc\nsqlite_path = C:\\\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of line 2 "
     "(sqlite_path): Backslash without escape."},
    {"byte_order_mark", "\xEF\xBB\xBF" "authorization = lmb_abc\n",
     "Lumbra: .adds/LumbraSync/config.ini starts with an invisible byte-order mark"},
    {"debug_misspelled", "authorization = lmb_abc\ndebug = yes\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of debug: invalid "
     "boolean `yes` (only true or false)."},
    // The refused value is named with its own key, whichever boolean it is.
    {"sync_ratings_misspelled", "authorization = lmb_abc\ndebug = false\nsync_ratings = True\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of sync_ratings: "
     "invalid boolean `True` (only true or false)."},
    {"sync_bookmarks_misspelled", "authorization = lmb_abc\nsync_bookmarks = Sometimes\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of invalid "
     "sync_bookmarks `sometimes` (always, never or finished)."},
    {"section_named_like_key", "authorization = lmb_abc\n[debug]\n",
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of `debug` is a "
     "section, not a value."},
    {"not_utf8", "authorization = lmb_\xFF\n",
     "Lumbra: .adds/LumbraSync/config.ini is not saved as UTF-8 text. Open it in a text editor, save it with the "
     "encoding UTF-8, and try again."},
    {"utf16_with_bom", "\xFF\xFE" "a\0u\0t\0h\0\n\0"sv,
     "Lumbra: .adds/LumbraSync/config.ini is saved as UTF-16 (Notepad calls it \u201CUnicode\u201D), which the program cannot "
     "read. Open it, choose Save As, set the encoding to UTF-8, save, and try again."},
    {"utf16_without_bom", "a\0u\0t\0h\0\n\0"sv, "Lumbra: .adds/LumbraSync/config.ini is saved as UTF-16"},
    {"empty", "", "Lumbra: .adds/LumbraSync/config.ini is empty. Copy config.ini.example over it"},
    {"blank_lines_only", "\n  \n\t\n", "Lumbra: .adds/LumbraSync/config.ini is empty."},
    {"colon_instead_of_equals", "server_url = https://x\nauthorization: lmb_abc\n",
     "Lumbra: line 2 of .adds/LumbraSync/config.ini writes authorization with \u201C:\u201D; the program needs \u201C=\u201D there "
     "(authorization = lmb_...). Correct it and try again."},
    {"placeholder", "authorization = REPLACE_WITH_YOUR_TOKEN\n",
     "Lumbra: the token line in .adds/LumbraSync/config.ini still holds REPLACE_WITH_YOUR_TOKEN."},
    {"commented_out", "  ; authorization = lmb_real_token\n",
     "Lumbra: your token line in .adds/LumbraSync/config.ini starts with \u201C;\u201D, which makes it a comment."},
    {"key_in_upper_case", "Authorization = lmb_abc\n",
     "Lumbra: write the key as authorization in lower case in .adds/LumbraSync/config.ini"},
    {"token_alone_on_its_line", "lmb_abc\n",
     "Lumbra: line 1 of .adds/LumbraSync/config.ini holds your token alone; the program needs \u201Cauthorization = \u201D "
     "before it (authorization = lmb_...). Correct that line and try again."},
    // "[ Config ]" is another section than [Config] for the reader.
    {"section_with_spaces", "[ Config ]\nauthorization = lmb_abc\n",
     "Lumbra: the line [ Config ] in .adds/LumbraSync/config.ini has spaces inside its brackets, so it is not the "
     "section [Config] and the program does not read the lines under it. Write it as [Config] and try again."},
    {"template_as_shipped", ";authorization = lmb_...\nserver_url = https://api.lumbra.app\n",
     "Lumbra: no sync token is set yet. Open .adds/LumbraSync/config.ini and on the line \u201C;authorization = "
     "lmb_...\u201D remove the \u201C;\u201D"},
};

class MissingTokenAdvice : public ::testing::TestWithParam<AdviceCase> {};

// config.ini written as a file and read as the program reads it.
facts::ConfigFacts read_as_file(std::string_view text, const std::string& name) {
  const std::string path = ::testing::TempDir() + "/advice-" + name + ".ini";
  std::filesystem::remove_all(path);
  std::ofstream(path, std::ios::binary) << text;
  const std::vector<std::string> candidates{path};
  return facts::config_facts(read_config_reading(candidates));
}

TEST_P(MissingTokenAdvice, NamesTheFaultAsTheReaderSeesIt) {
  const AdviceCase& c = GetParam();
  const std::string advice = missing_token_advice(read_as_file(c.text, c.name));
  EXPECT_TRUE(advice.starts_with(c.starts_with)) << advice;
  EXPECT_EQ(advice.find("lmb_abc"), std::string::npos) << "the token was shown: " << advice;
}

INSTANTIATE_TEST_SUITE_P(ConfigTexts, MissingTokenAdvice, ::testing::ValuesIn(kMissingTokenCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct HintCase {
  const char* name;
  const char* text;
  const char* hint;
};

const HintCase kHintCases[] = {
    {"double_quotes", "authorization = \"lmb_abc\"\n", " Your token is in quotes: remove them."},
    {"single_quote_at_end", "authorization = lmb_abc'\n", " Your token is in quotes: remove them."},
    {"new_token_commented_out", "authorization = lmb_old\n;authorization = lmb_new\n",
     " A token line that starts with \u201C;\u201D is a comment and is not used."},
    {"bearer_prefix", "authorization = Bearer lmb_abc\n",
     " Your token line starts with \u201CBearer \u201D: write only the token itself, which starts with lmb_."},
    {"note_after_the_token", "authorization = lmb_abc ; my token\n",
     " A note after the token on the same line is read as part of the token: put notes on a line of their own."},
    {"space_inside", "authorization = lmb_ab c\n", " Your token has a space in it: copy it again whole."},
    {"two_token_lines", "authorization = lmb_new\nserver_url = https://x\nauthorization = lmb_old\n",
     " .adds/LumbraSync/config.ini has 2 authorization lines and the program uses the last one: keep only the line "
     "with your newest token."},
    // Pasted badly: a new token pasted the same way would be refused again,
    // so each is named with its line.
    {"zero_width_space_before", "\nauthorization = \u200Blmb_abc\n",
     " Your token on line 2 holds an invisible or non-English character that came with the copy: delete the token "
     "from that line and paste or type it again."},
    {"no_break_space_inside", "authorization = lmb_a\u00A0bc\n",
     " Your token on line 1 holds an invisible or non-English character that came with the copy: delete the token "
     "from that line and paste or type it again."},
    {"byte_order_mark_after_equals", "authorization = \uFEFFlmb_abc\n",
     " Your token on line 1 holds an invisible or non-English character that came with the copy: delete the token "
     "from that line and paste or type it again."},
    {"pasted_twice", "authorization = lmb_abclmb_abc\n", " Your token on line 1 is pasted twice in a row: keep it once."},
    {"curly_quotes", "authorization = \u201Clmb_abc\u201D\n",
     " Your token on line 1 is in typographic quotes (\u201C \u201D): remove them."},
    {"template_example_uncommented", "authorization = lmb_...\n",
     " The token on line 1 is still the example lmb_...: put your own token from the Lumbra app (Settings \u2192 "
     "Kobo sync) in its place."},
    {"readme_example", "server_url = https://x\nauthorization = lmb_your_token_here\n",
     " The token on line 2 is still the example lmb_...: put your own token from the Lumbra app (Settings \u2192 "
     "Kobo sync) in its place."},
    {"plain_token", "authorization = lmb_abc\n", ""},
};

class RefusedTokenHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(RefusedTokenHint, SaysWhatIsWrongWithTheTokenLine) {
  const HintCase& c = GetParam();
  EXPECT_EQ(token_hint(facts::config_facts(read_config_reading_from_text("config.ini", c.text))), c.hint);
}

INSTANTIATE_TEST_SUITE_P(ConfigTexts, RefusedTokenHint, ::testing::ValuesIn(kHintCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Notepad's "config.ini.txt" beside the config.ini made from the template:
// the reader's settings are in the file the program does not read.
TEST(MissingTokenAdviceFor, SettingsSavedUnderAnotherName) {
  for (const std::string stray : {"config.ini.txt", "config.ini.ini", "Config.INI"}) {
    const std::string dir = ::testing::TempDir() + "/advice-stray";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/config.ini") << ";authorization = lmb_...\n";
    std::ofstream(dir + "/" + stray) << "authorization = lmb_abc\n";
    const std::vector<std::string> candidates{dir + "/config.ini"};
    EXPECT_EQ(missing_token_advice(facts::config_facts(read_config_reading(candidates))),
              "Lumbra: your settings may be in " + stray +
                  ", beside .adds/LumbraSync/config.ini, but the program reads only the file named exactly config.ini. "
                  "From a computer, delete config.ini and rename " +
                  stray +
                  " to config.ini (on Windows, turn on \u201CFile name extensions\u201D in Explorer's View menu to see the "
                  "whole name), then try again.");
  }
}

TEST(MissingTokenAdviceFor, ANamedPipeNamedConfigIni) {
  const std::string dir = ::testing::TempDir() + "/advice-fifo";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/config.ini";
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const std::vector<std::string> candidates{path};
  // Read without waiting for a writer, and named for what it is.
  EXPECT_EQ(missing_token_advice(facts::config_facts(read_config_reading(candidates))),
            "Lumbra: .adds/LumbraSync/config.ini is not a plain file, so the program does not "
            "read it. Delete it from a computer; the next tap makes the settings file again from "
            "config.ini.example.");
}

TEST(MissingTokenAdviceFor, AFolderNamedConfigIni) {
  const std::string path = ::testing::TempDir() + "/advice-folder/config.ini";
  std::filesystem::create_directories(path);
  const std::vector<std::string> candidates{path};
  EXPECT_EQ(missing_token_advice(facts::config_facts(read_config_reading(candidates))),
            "Lumbra: .adds/LumbraSync/config.ini is a folder, not a file. Delete that folder from a computer; the "
            "next tap makes the settings file again from config.ini.example.");
}

TEST(UrlHost, NamesTheHostOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://user:password@host.example/api", "host.example"},
      {"https://user:p@ss@host.example:8443", "host.example"},
      {"http://127.0.0.1:8080", "127.0.0.1"},
      {"https://[::1]:443/x", "[::1]"},
      {"api.lumbra.app", "api.lumbra.app"},
  };
  for (const auto& [url, host] : cases) EXPECT_EQ(facts::url_host(url), host) << url;
}

TEST(ConfigReading, KeepsTheToolsFallbackToDefaults) {
  const ConfigReading reading = read_config_reading_from_text("config.ini", "authorization = lmb_x\ndebug = yes\n");
  ASSERT_TRUE(reading.error.has_value());
  EXPECT_EQ(*reading.error, "invalid boolean `yes`");
  EXPECT_EQ(reading.config, default_config());
}

}  // namespace
}  // namespace lumbra::companion
