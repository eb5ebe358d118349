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

constexpr Sentence<2> kTwo = "a {} b {} c";
constexpr Sentence<2> kAtEnds = "{} and {}";
constexpr Counted<1> kBooks{.one = "{} book", .many = "{} books"};

TEST(Sentence, FillsEachPlaceholderWithItsWordInOrder) {
  struct Case {
    const Sentence<2>& sentence;
    std::string_view first, second, filled;
  };
  const Case cases[] = {
      {kTwo, "x", "y", "a x b y c"},
      {kTwo, "", "", "a  b  c"},
      {kAtEnds, "left", "right", "left and right"},
      // A word that holds "{}" itself (a title, a server's message) is
      // written as it is, never filled in its turn.
      {kAtEnds, "{}", "second", "{} and second"},
      {kTwo, "{}{}", "{}", "a {}{} b {} c"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.sentence, {c.first, c.second}), c.filled) << c.sentence.text;
}

TEST(Sentence, CountsPlaceholdersAsTheTypeDoes) {
  static_assert(placeholders_in("") == 0);
  static_assert(placeholders_in("{ } {") == 0);
  static_assert(placeholders_in("{}{}") == 2);
  static_assert(placeholders_in("{{}}") == 1);
  const Sentence<0> plain = "no words to fill";
  EXPECT_EQ(std::string_view(plain), "no words to fill");
}

TEST(Counted, TakesTheSingularOnlyForOne) {
  EXPECT_EQ(counted(kBooks, 1), "1 book");
  for (const std::int64_t count : {0, 2, 11, 21, -1}) {
    EXPECT_EQ(counted(kBooks, count), std::to_string(count) + " books");
  }
  EXPECT_EQ(duration_words(600), counted(word_sentences().minutes, 10));
  EXPECT_EQ(duration_words(61), counted(word_sentences().seconds, 61));
  EXPECT_EQ(duration_words(60), "1 minute");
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
  EXPECT_EQ(result_head(report, kDialogLimit), fill(say.token_refused, {say.dry_run_name, kConfigShownPath}));
  EXPECT_EQ(short_cause(report), say.short_token_refused.text);
  report.tool->server->answered_by = "elsewhere.example";
  EXPECT_EQ(result_head(report, kDialogLimit),
            fill(say.redirect_refused, {say.dry_run_name, "elsewhere.example", kConfigShownPath}));
  EXPECT_EQ(short_cause(report), fill(say.short_redirect_refused, {"elsewhere.example"}));
}

TEST(Catalogue, UnmatchedSentenceIsItsHeadTitlesAndNextStep) {
  const ResultSentences& say = result_sentences();
  EXPECT_EQ(unmatched_sentence({"Dune"}, kDialogLimit),
            counted(say.unmatched_head, 1) + std::string(say.titles_follow) + "Dune" +
                std::string(say.unmatched_next_step));
  EXPECT_EQ(created_unmatched_sentence({"A", "B"}, kDialogLimit),
            counted(say.created_unmatched_head, 2) + std::string(say.titles_follow) + "A" +
                std::string(say.title_separator) + "B" + std::string(say.created_unmatched_next_step));
  // The byte-exact wording the package's checks expect.
  EXPECT_EQ(unmatched_sentence({"Dune", "Emma"}, kDialogLimit),
            "2 books are not yet matched to a Lumbra book: Dune; Emma. Choose Lumbra add unmatched books to add them.");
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
