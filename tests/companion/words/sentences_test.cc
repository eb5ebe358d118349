// The catalogue of the reader's sentences: templates filled word for word in
// order, the count-dependent forms, and dialogs that read as the catalogue
// says (the Wi-Fi sentence said by two parts of the program is one entry).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "companion/words/config_advice.h"
#include "companion/disk/durable_file.h"
#include "companion/words/sentence.h"
#include "companion/words/sentences.h"
#include "companion/words/summary.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

constexpr Sentence<2> kTwo = "a {1} b {2} c";
constexpr Sentence<2> kAtEnds = "{1} and {2}";
// A translation puts the words where its language needs them.
constexpr Sentence<2> kReordered = "am {2} um {1}";
constexpr Sentence<1> kTwice = "{1}, yes, {1}";
constexpr Counted<1> kBooks{.one = "{1} book", .other = "{1} books"};
constexpr Counted<1> kPolishBooks{.one = "{1} książka", .few = "{1} książki", .many = "{1} książek"};

TEST(Sentence, FillsEachNumberedHoleWithItsWordWhereverItStands) {
  struct Case {
    const Sentence<2>& sentence;
    std::string_view first, second, filled;
  };
  const Case cases[] = {
      {kTwo, "x", "y", "a x b y c"},
      {kTwo, "", "", "a  b  c"},
      {kAtEnds, "left", "right", "left and right"},
      {kReordered, "05:08", "2027-01-03", "am 2027-01-03 um 05:08"},
      // A word that holds a hole itself (a title, a server's message) is
      // written as it is, never filled in its turn.
      {kAtEnds, "{2}", "second", "{2} and second"},
      {kTwo, "{1}{2}", "{}", "a {1}{2} b {} c"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.sentence, {c.first, c.second}), c.filled) << c.sentence.text;
  EXPECT_EQ(fill(kTwice, {"Dune"}), "Dune, yes, Dune");
}

TEST(Sentence, TakesOnlyTheHolesOneToItsNumber) {
  // What the catalogue's templates are checked by when they compile.
  static_assert(holes_are_one_to("", 0));
  static_assert(holes_are_one_to("{ } { 1} {x} {", 0));  // braces of the text
  static_assert(holes_are_one_to("{2} {1}", 2));
  static_assert(holes_are_one_to("{1}{1}", 1));
  static_assert(!holes_are_one_to("{}", 1));      // unnumbered
  static_assert(!holes_are_one_to("{1}", 2));     // {2} missing
  static_assert(!holes_are_one_to("{1} {3}", 2)); // {3} beyond the words
  static_assert(!holes_are_one_to("{0}", 1));
  static_assert(!holes_are_one_to("{1}", 0));
  const Sentence<0> plain = "no words to fill";
  EXPECT_EQ(std::string_view(plain), "no words to fill");
}

TEST(Counted, ChoosesTheFormByTheLanguagesRule) {
  EXPECT_EQ(counted(kBooks, 1, plural_english), "1 book");
  for (const std::int64_t count : {0, 2, 11, 21, -2}) {
    EXPECT_EQ(counted(kBooks, count, plural_english), std::to_string(count) + " books");
  }
  // French takes the singular for 0; a form the language lacks is never
  // chosen by its rule, and "other" stands in should the catalogue lack one.
  EXPECT_EQ(counted(kBooks, 0, plural_french), "0 book");
  EXPECT_EQ(counted(kBooks, 1000000, plural_french), "1000000 books");
  struct Case {
    std::int64_t count;
    std::string_view polish;
  };
  for (const Case& c : {Case{1, "1 książka"}, Case{2, "2 książki"}, Case{4, "4 książki"}, Case{5, "5 książek"},
                        Case{12, "12 książek"}, Case{22, "22 książki"}, Case{25, "25 książek"}, Case{0, "0 książek"},
                        Case{112, "112 książek"}, Case{104, "104 książki"}}) {
    EXPECT_EQ(counted(kPolishBooks, c.count, plural_polish), c.polish);
  }
  EXPECT_EQ(duration_words(600), counted(word_sentences().minutes, 10));
  EXPECT_EQ(duration_words(61), counted(word_sentences().seconds, 61));
  EXPECT_EQ(duration_words(60), "1 minute");
}

TEST(Plural, EachLanguagesRuleGivesCldrsForms) {
  // Written from CLDR's plural rules, not from the code: the form of each
  // count by language.
  struct Case {
    PluralRule rule;
    std::string_view name;
    std::string_view forms;  // for 0, 1, 2, 5, 11, 21, 101, 1000000
  };
  const Case cases[] = {
      {plural_english, "en", "other one other other other other other other"},
      {plural_german, "de", "other one other other other other other other"},
      {plural_dutch, "nl", "other one other other other other other other"},
      {plural_french, "fr", "one one other other other other other many"},
      {plural_spanish, "es", "other one other other other other other many"},
      {plural_italian, "it", "other one other other other other other many"},
      {plural_portuguese, "pt", "one one other other other other other many"},
      {plural_portuguese_portugal, "pt_PT", "other one other other other other other many"},
      {plural_japanese, "ja", "other other other other other other other other"},
      {plural_polish, "pl", "many one few many many many many many"},
  };
  for (const Case& c : cases) {
    std::string forms;
    for (const std::int64_t count : {0, 1, 2, 5, 11, 21, 101, 1000000}) {
      if (!forms.empty()) forms += ' ';
      forms += plural_name(c.rule(count));
    }
    EXPECT_EQ(forms, c.forms) << c.name;
  }
}

TEST(Catalogue, TheWifiSentenceIsOneEntryForEveryDialogThatSaysIt) {
  // A run whose request found no network says what the menu says before a
  // run when Wi-Fi is off: the catalogue's one sentence.
  for (const char* command : {"sync", "ping", "add-books"}) {
    RunReport report;
    report.command = command;
    report.network_usable = false;
    report.tool = facts::ToolFacts{};
    report.tool->outcome = facts::Outcome::NotReachable;
    // Nothing left the Kobo: the name could not even be looked up.
    facts::ServerFacts server;
    server.transport = facts::Transport::NameNotResolved;
    report.tool->server = server;
    EXPECT_EQ(result_head(report, kDialogLimit), network_sentences().wifi_not_connected.text) << command;
  }
}

TEST(Catalogue, ARefusedTokenReadsAsTheCatalogueSays) {
  const ResultSentences& say = result_sentences();
  RunReport report;
  report.command = "sync --dry-run";
  report.tool = facts::ToolFacts{};
  report.tool->outcome = facts::Outcome::Status;
  report.tool->server = facts::ServerFacts{};
  report.tool->server->status = 401;
  EXPECT_EQ(result_head(report, kDialogLimit), fill(say.token_refused, {menu_sentences().label_dry_run, kConfigShownPath}));
  EXPECT_EQ(short_cause(report), say.short_token_refused.text);
  report.tool->server->answered_by = "elsewhere.example";
  EXPECT_EQ(result_head(report, kDialogLimit),
            fill(say.redirect_refused, {menu_sentences().label_dry_run, "elsewhere.example", kConfigShownPath}));
  EXPECT_EQ(short_cause(report), fill(say.short_redirect_refused, {"elsewhere.example"}));
}

TEST(Catalogue, UnmatchedSentenceIsItsHeadTitlesAndNextStep) {
  const ResultSentences& say = result_sentences();
  EXPECT_EQ(unmatched_sentence({"Dune"}, kDialogLimit), fill(say.unmatched.of(1), {"1", "Dune"}));
  EXPECT_EQ(created_unmatched_sentence({"A", "B"}, kDialogLimit),
            fill(say.created_unmatched.of(2), {"2", "A" + std::string(say.title_separator) + "B"}));
  // Without room for one title: the sentence without titles, its next step kept.
  EXPECT_EQ(unmatched_sentence({"Dune"}, 10), fill(say.unmatched_untitled.of(1), {"1"}));
  // The byte-exact wording the package's checks expect.
  EXPECT_EQ(unmatched_sentence({"Dune", "Emma"}, kDialogLimit),
            "2 books are not yet matched to a Lumbra book: Dune; Emma. Choose \u201CLumbra add unmatched books\u201D to "
            "add them.");
}

TEST(Catalogue, WholeDialogsFitTheMenuAndLeaveTheirLineFeedToTheCode) {
  // The menu adds the line feed after these; one inside would end the
  // dialog early on the Kobo, one more byte than the limit would be cut.
  const MenuSentences& menu = menu_sentences();
  const AutoSyncSentences& automatic = auto_sync_sentences();
  const std::string_view whole[] = {menu.another_run_going, menu.cannot_start_background, menu.settings_made,
                                    menu.nothing_run_yet,   automatic.no_token_yet,       automatic.off,
                                    automatic.gone,         network_sentences().wifi_not_connected};
  for (const std::string_view text : whole) {
    EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
    EXPECT_LT(text.size(), kDialogLimit) << text;
    EXPECT_TRUE(text.starts_with("Lumbra")) << text;
  }
}

TEST(Catalogue, StorageCausesByError) {
  const StorageSentences& say = storage_sentences();
  struct Case {
    int error;
    std::string_view cause;
  };
  const Case cases[] = {{ENOSPC, say.storage_full},      {EDQUOT, say.storage_full},
                        {EROFS, say.storage_read_only},  {EACCES, say.storage_read_only},
                        {EPERM, say.storage_read_only},  {EIO, say.storage_fault}};
  for (const Case& c : cases) EXPECT_EQ(storage_cause(c.error), c.cause) << c.error;
  EXPECT_EQ(storage_cause(EBADF), fill(say.storage_refused, {std::strerror(EBADF)}));
}

}  // namespace
}  // namespace lumbra::companion
