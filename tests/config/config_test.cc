/*
 * Checks how the text of a config file becomes a Config, or one message saying why it was refused.
 * Two tables drive parse_config, one with texts it accepts and the record each gives, one with
 * texts it refuses and the exact reason. Expected records start from default_config(), so a field
 * that a row does not mention must have kept its default. Further tests call the readers of single
 * values directly, look for the key to blame, decide whether a token is usable, and share the
 * process-wide config() between threads.
 */
#include "config/config.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/config_values.h"
#include "config_printer.h"

namespace lumbra {
namespace {

// Lets a row state just what differs from the defaults, so it stays right when a default changes.
Config defaults_with(const std::function<void(Config&)>& change) {
  Config config = default_config();
  change(config);
  return config;
}

Config with_token(std::string token) {
  return defaults_with([&](Config& c) { c.authorization = std::move(token); });
}

// The values are written out here because other tests compare with default_config() itself and
// would not notice a changed default.
TEST(DefaultConfig, HoldsTheBuiltInValues) {
  const Config config = default_config();
  EXPECT_EQ(config.authorization, "");
  EXPECT_EQ(config.server_url, "https://api.lumbra.app");
  EXPECT_EQ(config.sqlite_path, "/mnt/onboard/.kobo/KoboReader.sqlite");
  EXPECT_EQ(config.conflict_resolution, ConflictResolution::Auto);
  EXPECT_EQ(config.sync_bookmarks, SyncBookmarksPolicy::Always);
  EXPECT_FALSE(config.debug);
  EXPECT_FALSE(config.sync_ratings);
  // The default base URL is an origin: no path and no trailing slash.
  EXPECT_TRUE(config.server_url.starts_with("https://"));
  EXPECT_EQ(config.server_url.find('/', std::string_view("https://").size()), std::string::npos);
}

// One text that must parse. Its rows also settle what is trimmed: U+00A0, U+3000 and U+2009 are
// white space and go, around keys as well as values, while the zero width space U+200B is not and
// stays in the token.
struct AcceptedCase {
  std::string name;
  // A doubled backslash in the literal is a single one in the config text. There \x takes up to
  // four characters: \x0041bc is U+0041 and then "bc", giving "Abc"; \x41BC is the one character
  // U+41BC; in ab\x41 the text ends after two digits, giving "abA". A plus sign is let through, so
  // \x+41 is "A".
  std::string text;
  Config expected;
  // Makes gtest show the row's name in its output in place of the whole record.
  friend void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }
};

class ParseConfigAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseConfigAccepted, GivesTheExpectedRecord) {
  const auto config = parse_config(GetParam().text);
  // Shows the parser's reason when a row is refused, and stops before the result is dereferenced.
  ASSERT_TRUE(config.has_value()) << config.error();
  EXPECT_EQ(*config, GetParam().expected);
}

// Sections decide which keys count. Without a [Config] header the keys before the first header are
// used; with one, just its own, so the token "top" is lost in ConfigSectionHidesTopKeys. A
// repeated header starts its section afresh, and [] does the same for the top part. The name must
// match exactly: [config] and [ Config ] are other sections. Bad values in ignored sections do no
// harm, as "debug = maybe" under [Other] shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseConfigAccepted,
    testing::Values(
        AcceptedCase{"EmptyText", "", default_config()},
        AcceptedCase{"OnlyToken", "authorization = abc", with_token("abc")},
        AcceptedCase{"EveryKey",
                     "authorization = lmb_123\n"
                     "server_url = http://127.0.0.1:8080/\n"
                     "sqlite_path = /tmp/Kobo Reader.sqlite\n"
                     "conflict_resolution = lumbra\n"
                     "sync_bookmarks = finished\n"
                     "debug = true\n",
                     Config{"lmb_123", "http://127.0.0.1:8080/", "/tmp/Kobo Reader.sqlite",
                            ConflictResolution::Lumbra, SyncBookmarksPolicy::Finished, true}},
        AcceptedCase{"SemicolonInValueIsText", "authorization = abc ; my token",
                     with_token("abc ; my token")},
        AcceptedCase{"HashInValueIsText", "authorization = abc # my token", with_token("abc # my token")},
        AcceptedCase{"DoubleQuotesKept", "authorization = \"abc\"", with_token("\"abc\"")},
        AcceptedCase{"SingleQuotesKept", "authorization = 'abc'", with_token("'abc'")},
        AcceptedCase{"SemicolonComment", ";authorization = abc", default_config()},
        AcceptedCase{"HashComment", "# authorization = abc", default_config()},
        AcceptedCase{"IndentedComment", "  \t; authorization = abc", default_config()},
        AcceptedCase{"CrLfLineEnds", "authorization = abc\r\nserver_url = https://x.example\r\n",
                     defaults_with([](Config& c) {
                       // Neither value may keep the \r before its line end. A \r alone ends no
                       // line: in the next row "debug = maybe" is part of the token, and would be
                       // refused if it were read as a line.
                       c.authorization = "abc";
                       c.server_url = "https://x.example";
                     })},
        AcceptedCase{"CarriageReturnAloneDoesNotEndALine", "authorization = abc\rdebug = maybe",
                     with_token("abc\rdebug = maybe")},
        AcceptedCase{"ByteOrderMarkHidesFirstKey",
                     "\xEF\xBB\xBF" "authorization = abc\nserver_url = https://x.example",
                     defaults_with([](Config& c) { c.server_url = "https://x.example"; })},
        AcceptedCase{"FirstEqualsSplits", "authorization = b = c", with_token("b = c")},
        AcceptedCase{"LastAssignmentWins", "authorization = first\nauthorization = second",
                     with_token("second")},
        AcceptedCase{"EmptyValue", "authorization = abc\nauthorization =", default_config()},
        AcceptedCase{"ConfigSectionHidesTopKeys",
                     "authorization = top\ndebug = true\n[Other]\n[Config]\nserver_url = https://s",
                     defaults_with([](Config& c) { c.server_url = "https://s"; })},
        AcceptedCase{"ConfigSectionIgnoresOtherSections",
                     "[Config]\nauthorization = abc\n[debug]\n[Other]\ndebug = maybe", with_token("abc")},
        AcceptedCase{"LowerCaseConfigIsAnotherSection", "authorization = top\n[config]\nauthorization = low",
                     with_token("top")},
        AcceptedCase{"PaddedConfigIsAnotherSection", "authorization = top\n[ Config ]\nauthorization = pad",
                     with_token("top")},
        AcceptedCase{"OnlyOtherSections", "[Other]\nauthorization = other", default_config()},
        AcceptedCase{"SecondConfigHeaderDropsFirst",
                     "[Config]\nauthorization = first\ndebug = true\n[Config]\nserver_url = https://s",
                     defaults_with([](Config& c) { c.server_url = "https://s"; })},
        AcceptedCase{"HeaderWithCommentIsNoHeader",
                     "authorization = top\n[Config] ; note\nserver_url = https://s",
                     defaults_with([](Config& c) {
                       // Text after the bracket makes "[Config] ; note" an ordinary line without
                       // "=", which is ignored. No section starts there, so both keys belong to
                       // the top part and both count.
                       c.authorization = "top";
                       c.server_url = "https://s";
                     })},
        AcceptedCase{"EmptyBracketsRestartTopSection", "authorization = gone\n[Other]\n[]\ndebug = true",
                     defaults_with([](Config& c) { c.debug = true; })},
        AcceptedCase{"EnumsFoldAsciiCase", "conflict_resolution = AUTO\nsync_bookmarks = Never",
                     defaults_with([](Config& c) { c.sync_bookmarks = SyncBookmarksPolicy::Never; })},
        AcceptedCase{"EnumsMixedCase", "conflict_resolution = kObO\nsync_bookmarks = FINISHED",
                     defaults_with([](Config& c) {
                       // Letter case is ignored for the values of these two keys but not for key
                       // names: in KeysAreCaseSensitive "DEBUG = maybe" is an unknown key, so its
                       // value is not even checked.
                       c.conflict_resolution = ConflictResolution::Kobo;
                       c.sync_bookmarks = SyncBookmarksPolicy::Finished;
                     })},
        AcceptedCase{"DebugFalse", "debug = false", default_config()},
        AcceptedCase{"SyncRatingsTrue", "sync_ratings = true",
                     defaults_with([](Config& c) { c.sync_ratings = true; })},
        AcceptedCase{"SyncRatingsFalse", "sync_ratings = false", default_config()},
        AcceptedCase{"KeysAreCaseSensitive", "Authorization = abc\nDEBUG = maybe\nserver-url = x",
                     default_config()},
        AcceptedCase{"TextValuesKeepCase", "sqlite_path = /Mnt/KoboReader.SQLITE",
                     defaults_with([](Config& c) { c.sqlite_path = "/Mnt/KoboReader.SQLITE"; })},
        AcceptedCase{"DoubleBackslashAtEnd", "authorization = abc\\\\", with_token("abc\\")},
        AcceptedCase{"EscapedSemicolon", "authorization = \\;abc", with_token(";abc")},
        AcceptedCase{"HexFourDigits", "authorization = \\x0041bc", with_token("Abc")},
        AcceptedCase{"HexShortAtEnd", "authorization = ab\\x41", with_token("abA")},
        AcceptedCase{"HexTakesFourCharacters", "authorization = \\x41BC", with_token("\u41BC")},
        AcceptedCase{"HexWithPlus", "authorization = \\x+41", with_token("A")},
        AcceptedCase{"UnicodeWhiteSpaceTrimmed", "\u00A0authorization\u3000=\u00A0abc\u3000\u2009",
                     with_token("abc")},
        AcceptedCase{"ZeroWidthSpaceIsNotTrimmed", "authorization = abc\u200B", with_token("abc\u200B")},
        AcceptedCase{"EmptyKeyAllowed", "= ignored\nauthorization = abc", with_token("abc")},
        AcceptedCase{"LineWithoutEqualsIgnored", "this is no assignment\nauthorization = abc",
                     with_token("abc")},
        AcceptedCase{"UnknownKeysIgnored", "token = x\nauthorization = abc\nverbose = yes", with_token("abc")}),
    [](const testing::TestParamInfo<AcceptedCase>& tested) { return tested.param.name; });

struct RefusedCase {
  std::string name;
  std::string text;
  // The whole message, compared character for character.
  std::string reason;
  friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class ParseConfigRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ParseConfigRefused, NamesTheReason) {
  const auto config = parse_config(GetParam().text);
  // The streamed part is evaluated just when the assertion fails, that is when a config exists, so
  // dereferencing it there is valid.
  ASSERT_FALSE(config.has_value()) << "accepted as " << testing::PrintToString(*config);
  EXPECT_EQ(config.error(), GetParam().reason);
}

// The two enum keys quote the refused value in lower case ("SomeTimes" is reported as
// `sometimes`), booleans quote it as written (`True`). Escapes are checked in the whole text, even
// under unknown keys and in ignored sections, where a bad value would pass. A section named like a
// known key is refused even when empty. In NotUtf8 the text before the bad byte is 13 + 3 + 3 = 19
// bytes long, hence index 19. \xD800 has valid digits but is a surrogate, which is no character.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseConfigRefused,
    testing::Values(
        RefusedCase{"BadBookmarkPolicy", "authorization = abc\nsync_bookmarks = sometimes",
                    "invalid sync_bookmarks `sometimes`"},
        RefusedCase{"BadBookmarkPolicyFolded", "authorization = abc\nsync_bookmarks = SomeTimes",
                    "invalid sync_bookmarks `sometimes`"},
        RefusedCase{"BadConflictResolution", "authorization = abc\nconflict_resolution = Server",
                    "invalid conflict_resolution `server`"},
        RefusedCase{"DebugCapitalised", "authorization = abc\ndebug = True", "invalid boolean `True`"},
        RefusedCase{"DebugNumber", "authorization = abc\ndebug = 1", "invalid boolean `1`"},
        RefusedCase{"DebugEmpty", "authorization = abc\ndebug =", "invalid boolean ``"},
        RefusedCase{"SyncRatingsYes", "authorization = abc\nsync_ratings = yes", "invalid boolean `yes`"},
        RefusedCase{"TrailingBackslash", "authorization = abc\\", "Backslash without escape"},
        RefusedCase{"BadEscapeInIgnoredSection", "[Config]\nauthorization = abc\n[Other]\nnote = x\\",
                    "Backslash without escape"},
        RefusedCase{"BadEscapeInUnknownKey", "authorization = abc\nnote = \\xZZ",
                    "invalid hexadecimal escape `\\xZZ`"},
        RefusedCase{"Surrogate", "authorization = \\xD800", "invalid hexadecimal escape `\\xD800`"},
        RefusedCase{"NonHex", "authorization = \\xZZ", "invalid hexadecimal escape `\\xZZ`"},
        RefusedCase{"HexWithoutDigits", "authorization = abc\\x", "invalid hexadecimal escape `\\x`"},
        RefusedCase{"SectionNamedLikeKey", "authorization = abc\n[debug]\nx = 1",
                    "`debug` is a section, not a value"},
        RefusedCase{"SectionNamedLikeRatingsKey", "authorization = abc\n[sync_ratings]",
                    "`sync_ratings` is a section, not a value"},
        RefusedCase{"EmptySectionNamedLikeKey", "authorization = abc\n[server_url]",
                    "`server_url` is a section, not a value"},
        RefusedCase{"NotUtf8", "authorization = abc\xFF", "invalid utf-8 sequence of 1 bytes from index 19"}),
    [](const testing::TestParamInfo<RefusedCase>& tested) { return tested.param.name; });

// refused_key works on the parsed document and gives the key, where parse_config gives a message.
// With two bad values, debug is named before sync_ratings. In the third row the top part does not
// count because [Config] exists, so its sync_ratings is passed over and conflict_resolution is
// named.
TEST(RefusedKey, NamesTheKeyWhoseValueIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"authorization = abc\ndebug = false\nsync_ratings = yes\n", "sync_ratings"},
      {"debug = on\nsync_ratings = yes\n", "debug"},
      {"sync_ratings = yes\n[Config]\nconflict_resolution = newest\n", "conflict_resolution"},
      {"authorization = abc\ndebug = true\n", ""},
      {"[debug]\nx = 1\n", ""},  // refused, but for a section, not a value
  };
  for (const auto& [text, key] : cases) {
    // Each of these texts is well-formed as ini; what is refused is decided later, from the
    // values.
    auto document = ini::parse(text);
    ASSERT_TRUE(document) << text;
    EXPECT_EQ(refused_key(*document), key) << text;
    // Ties the two functions together: no key is named exactly when the config is accepted. The
    // row that starts with "[" is the exception, refused with no key to name.
    EXPECT_EQ(std::string(key).empty(), config_from_ini(*document).has_value() || std::string(text).starts_with("["))
        << text;
  }
  // Both keys are booleans, so they must offer the same values; server_url takes free text and has
  // none to list.
  EXPECT_EQ(accepted_values("sync_ratings"), accepted_values("debug"));
  EXPECT_EQ(accepted_values("server_url"), "");
}

TEST(ValueReaders, FoldOnlyAsciiLetters) {
  EXPECT_EQ(parse_sync_bookmarks("ALWAYS"), SyncBookmarksPolicy::Always);
  EXPECT_EQ(parse_conflict_resolution("LUMBRA"), ConflictResolution::Lumbra);
  // U+0130 (capital I with dot) is not folded, so this is no "finished".
  const auto policy = parse_sync_bookmarks("F\u0130NISHED");
  ASSERT_FALSE(policy.has_value());
  // The bytes of U+0130 pass unchanged while the letters around them are folded, so the message
  // shows a lower-case word with that one character as it was.
  EXPECT_EQ(policy.error(), "invalid sync_bookmarks `f\u0130nished`");
}

// Trimming is the work of the ini reading, before these readers see a value, so "auto " with its
// space is refused here. Booleans are stricter than the enums: "TRUE" is refused although "ALWAYS"
// is accepted.
TEST(ValueReaders, DoNotTrimOrAcceptPrefixes) {
  EXPECT_FALSE(parse_conflict_resolution("auto ").has_value());
  EXPECT_FALSE(parse_conflict_resolution("autom").has_value());
  EXPECT_FALSE(parse_sync_bookmarks("").has_value());
  EXPECT_FALSE(parse_boolean("TRUE").has_value());
  EXPECT_FALSE(parse_boolean("yes").has_value());
  EXPECT_EQ(parse_boolean("true"), true);
  // Compares the value held and not whether there is one: a result that holds false equals false,
  // a refusal does not.
  EXPECT_EQ(parse_boolean("false"), false);
}

TEST(EnumNames, RoundTripThroughTheReaders) {
  // The enumerators are listed by hand, so a new one has to be added here to be covered.
  for (auto value : {ConflictResolution::Kobo, ConflictResolution::Lumbra, ConflictResolution::Auto}) {
    EXPECT_EQ(parse_conflict_resolution(to_string(value)), value);
  }
  for (auto value : {SyncBookmarksPolicy::Always, SyncBookmarksPolicy::Never, SyncBookmarksPolicy::Finished}) {
    EXPECT_EQ(parse_sync_bookmarks(to_string(value)), value);
  }
  // The round trip would also pass if a name changed in the writer and the reader alike; the fixed
  // words catch that, since users' files contain them.
  EXPECT_EQ(to_string(ConflictResolution::Kobo), "kobo");
  EXPECT_EQ(to_string(ConflictResolution::Lumbra), "lumbra");
  EXPECT_EQ(to_string(ConflictResolution::Auto), "auto");
}

// Two tokens are refused, the empty one and the placeholder in its exact spelling. Nothing else
// about the form is checked: the placeholder in lower case, the same with a "2" added and even ";"
// count as usable.
TEST(HasSyncToken, RefusesEmptyAndTheExactPlaceholder) {
  struct Case {
    std::string token;
    bool usable;
  };
  const std::vector<Case> cases = {
      {"", false},
      {"REPLACE_WITH_YOUR_TOKEN", false},
      {"replace_with_your_token", true},
      {"REPLACE_WITH_YOUR_TOKEN2", true},
      {"lmb_abc", true},
      {";", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has_sync_token(with_token(c.token)), c.usable) << '"' << c.token << '"';
  }
}

TEST(HasSyncToken, FollowsWhatTheFileSays) {
  const auto placeholder = parse_config("authorization = REPLACE_WITH_YOUR_TOKEN");
  ASSERT_TRUE(placeholder.has_value());
  EXPECT_FALSE(has_sync_token(*placeholder));
  // An ideographic space, a space and a tab are trimmed away, which leaves an empty token.
  const auto blank = parse_config("authorization = \u3000 \t");
  ASSERT_TRUE(blank.has_value());
  EXPECT_FALSE(has_sync_token(*blank));
  // Any load error drops the token with everything else.
  const auto refused = parse_config("authorization = lmb_abc\ndebug = yes");
  // The token line itself is good, but "debug = yes" refuses the whole text, and the defaults used
  // in its place have no token.
  EXPECT_FALSE(has_sync_token(refused.value_or(default_config())));
}

TEST(MissingTokenMessage, IsTheExactOneLineText) {
  // The three escaped bytes are the UTF-8 form of the arrow between "Settings" and "Kobo sync".
  EXPECT_EQ(missing_token_message(),
            "No Lumbra sync token configured. Open the Lumbra app, go to Settings \xE2\x86\x92 Kobo sync, "
            "generate a token, then in .adds/LumbraSync/config.ini set `authorization = lmb_...` "
            "(no leading `;`, no surrounding quotes).");
  // Ties the example in the message to kTokenPrefix, so that changing the prefix alone is noticed.
  EXPECT_NE(missing_token_message().find(std::string(kTokenPrefix) + "..."), std::string::npos);
}

TEST(ProcessConfig, IsLoadedOnceAndSharedByAllThreads) {
  // Sized before the threads start and not resized later, so each thread can write its own element
  // without a lock.
  std::vector<const Config*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = &config(); });
  }
  // The addresses may be read only after the join, which makes the threads' writes visible here.
  for (auto& thread : threads) thread.join();
  // Equal addresses show that the threads were given one shared object and not equal copies.
  for (const Config* each : seen) EXPECT_EQ(each, &config());
  // Compared with a fresh load, so the config files must not change between the first call of
  // config() and this line.
  EXPECT_EQ(config(), load_config());
}

}  // namespace
}  // namespace lumbra
