// The dialog texts: byte limit on whole UTF-8 characters, left-out causes,
// unmatched titles with "and N more", and the failure wording.

#include "companion/summary.h"

#include <gtest/gtest.h>

#include "companion/words.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// The limit counts bytes and includes the three dots, which is why the loop starts at 3, the
// smallest limit that holds them. Each cut must stay within the limit and still be valid UTF-8.
TEST(CutTo, NeverSplitsACharacter) {
  // The literal is split before "cd" because c and d are hex digits: joined, they would be read as
  // part of the \x9A escape. The text is 13 bytes: 2 for "ab", then 2, 3 and 4 for the three
  // signs, then 2.
  const std::string text = "ab\xC3\xA9\xE2\x86\x92\xF0\x9F\x93\x9A" "cd";  // ab é → 📚 cd
  for (std::size_t limit = 3; limit <= text.size(); ++limit) {
    const std::string cut = cut_to(text, limit);
    EXPECT_LE(cut.size(), limit);
    EXPECT_TRUE(utf8::is_valid(cut)) << limit;
  }
  EXPECT_EQ(cut_to(text, text.size()), text);
  // Six bytes less three for the dots leave room for three. "ab" takes two and the é would end at
  // byte four, so it is dropped whole.
  EXPECT_EQ(cut_to(text, 6), "ab...");
}

// Valid UTF-8 is not enough here: a cut between two code points of one sign would pass the check
// above and yet show a different sign.
TEST(CutTo, NeverSplitsASignOfSeveralCharacters) {
  // A family (four emoji joined by zero-width joiners), a thumb with its skin
  // tone, a letter with a combining accent: each shows as one sign.
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
  const std::string accented = "e\xCC\x81";
  for (const std::string& sign : {family, thumb, accented}) {
    const std::string text = "ab" + sign + "cd";
    // The limit stops short of the full size so that each text really is cut. An uncut text has no
    // dots, and taking three bytes off its end below would remove real characters.
    for (std::size_t limit = 3; limit < text.size(); ++limit) {
      const std::string cut = cut_to(text, limit);
      EXPECT_LE(cut.size(), limit);
      const std::string kept = cut.substr(0, cut.size() - 3);
      // These are the prefixes that end on a sign's edge. With the accented letter and limit 6,
      // three bytes remain for text; the sign fills bytes 3 to 5, so only "ab" may be kept.
      EXPECT_TRUE(kept == "" || kept == "a" || kept == "ab" || kept == "ab" + sign || kept == "ab" + sign + "c")
          << limit << ": " << kept;
    }
  }
}

// A run of controls and spaces becomes one space, and none is left at either end. A terminal
// colour sequence goes as a whole: dropping only its escape byte would leave "[31m" in the title.
// Ordinary accented letters and emoji stay as they are.
TEST(PlainTitle, ShowsControlsAndDirectionMarksAsSpaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"Line\none\r\ntwo\tthree", "Line one two three"},
      {"Bell\x07 and \x1B[31mred\x1B[0m text", "Bell and red text"},
      {"abc\xE2\x80\xAEtxt.exe", "abc txt.exe"},            // right-to-left override
      {"\xE2\x81\xA6isolated\xE2\x81\xA9", "isolated"},  // isolate marks
      {"\xC2\x85next line\xC2\x9B", "next line"},          // C1 controls
      {"Caf\xC3\xA9 \xF0\x9F\x93\x9A", "Caf\xC3\xA9 \xF0\x9F\x93\x9A"},
  };
  for (const auto& [title, shown] : cases) EXPECT_EQ(plain_title(title), shown) << title;
}

// Titles are cleaned before they are joined, so a line break or a direction mark in one title
// cannot disturb the rest of the sentence.
TEST(UnmatchedSentence, ShowsTitlesWithoutTheirControlCharacters) {
  const std::string sentence = unmatched_sentence({"Bad\ntitle\x1B[1m", "\xE2\x80\xAEreversed"}, 300);
  EXPECT_EQ(sentence, "2 books are not yet matched to a Lumbra book: Bad title; reversed. Choose Lumbra add unmatched "
                      "books to add them.");
}

// The head has no sentence end to cut at, so it is cut inside its text and marked with dots. The
// note and the log line stay whole; only the head gives way.
TEST(ComposeDialog, FitsTheLimitWithNoteAndLogLine) {
  const std::string head(2000, 'x');
  const std::string dialog = compose_dialog("(note)", head, "/mnt/onboard/.adds/LumbraSync/lumbra-sync.log");
  EXPECT_LE(dialog.size(), kDialogLimit);
  EXPECT_TRUE(dialog.starts_with("(note)\nxxx"));
  EXPECT_TRUE(dialog.ends_with("...\nFull log: /mnt/onboard/.adds/LumbraSync/lumbra-sync.log\n"));
}

// Forty titles of 33 or 34 bytes far exceed 300, so the list is shortened. The leading count still
// covers all forty, and the closing advice must survive the cut.
TEST(UnmatchedSentence, NamesWhatFitsAndCountsTheRest) {
  std::vector<std::string> titles;
  for (int i = 0; i < 40; ++i) titles.push_back("A rather long book title number " + std::to_string(i));
  const std::string sentence = unmatched_sentence(titles, 300);
  EXPECT_LE(sentence.size(), 300u);
  EXPECT_TRUE(sentence.starts_with("40 books are not yet matched to a Lumbra book: A rather long book title number 0; "));
  EXPECT_NE(sentence.find(" more. Choose Lumbra add unmatched books to add them."), std::string::npos) << sentence;
  EXPECT_EQ(unmatched_sentence({"Emma"}, 300),
            "1 book is not yet matched to a Lumbra book: Emma. Choose Lumbra add unmatched books to add them.");
}

TEST(LeftOutSentence, CountsByCause) {
  BookmarkCensus census;
  census.sent = 12;
  census.left_out[0] = 3;
  census.left_out[1] = 1;
  census.left_out[3] = 5;
  EXPECT_EQ(left_out_sentence(census, "finished", false),
            "Highlights: 12 sent; 9 left out: 3 deleted on the Kobo, 1 page mark without text, 5 not sent with "
            "sync_bookmarks = finished.");
  EXPECT_EQ(left_out_sentence(BookmarkCensus{}, "always", true), "Highlights: 0 to send, none left out.");
}

struct HeadCase {
  const char* name;
  const char* command;
  int status;
  const char* out;
  const char* err;
  const char* config;
  bool network;
  const char* starts_with;
};

const HeadCase kHeadCases[] = {
    {"sync_counts_as_doubles", "sync", 0,
     R"({"ok": true, "logId": "l", "applied": {"books": 2713.0, "bookmarks": 1e0}, "unlinked": [], "perBook": []})",
     "", "", true, "Lumbra sync done: 1 highlight and 2713 books applied."},
    {"sync_not_accepted", "sync", 0, R"({"ok": false, "logId": null, "applied": null, "unlinked": [], "perBook": []})",
     "", "", true, "Lumbra sync: the server did not accept the upload"},
    {"dry_run", "sync --dry-run", 0, R"({"bookmarks": [{}], "books": [{}, {}]})", "", "", true,
     "Lumbra dry run: a sync would upload 2 books with reading progress and 1 highlight. Nothing was sent."},
    {"ping", "ping", 0, "{}", "", "", true, "Lumbra ping OK"},
    {"password_never_named", "ping", 1, "",
     "error: GET https://reader:s3cret@lumbra.example/koboSearchBook?q=__ping__&includeExternal=0 failed: error "
     "sending request for url (https://lumbra.example/)\n",
     "authorization = lmb_x\nserver_url = https://reader:s3cret@lumbra.example\n", true,
     "Lumbra ping: the server lumbra.example could not be reached."},
    {"no_wifi_after_send_failure", "sync", 1, "", "error: POST https://x/koboSyncBatch failed: error sending request\n",
     "", false, "Lumbra: Wi-Fi is not connected"},
    {"portal_page", "ping", 1, "",
     "error: decode search response failed: expected value at line 1 column 1; body=<p>returned 401 </p>\n", "", true,
     "Lumbra ping: the server's answer was not understood"},
    {"refused_with_quotes", "ping", 1, "", "error: koboSearchBook returned 401 Unauthorized: {}\n",
     "authorization = \"lmb_x\"\n", true,
     "Lumbra ping: the server refused the token (401). Your token is in quotes: remove them. Fix that line in "
     ".adds/LumbraSync/config.ini and try again."},
    {"refused_token_that_looks_right", "ping", 1, "", "error: koboSearchBook returned 401 Unauthorized: {}\n",
     "authorization = lmb_x\n", true,
     "Lumbra ping: the server refused the token (401). Make a new token in the Lumbra app (Settings \u2192 Kobo "
     "sync) and put it in .adds/LumbraSync/config.ini."},
    {"internal_fault", "sync", 101, "", "", "", true, "Lumbra sync: the program stopped on an internal fault"},
    {"unknown_message", "sync", 1, "", "error: something\n  new\n", "", true, "Lumbra sync failed: something"},
};

class ResultHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ResultHead, SaysWhatHappenedInPlainWords) {
  const HeadCase& c = GetParam();
  RunFacts facts;
  facts.command = c.command;
  facts.exit_status = c.status;
  facts.out = c.out;
  facts.err = c.err;
  facts.config = read_config_reading_from_text("config.ini", c.config);
  facts.network_usable = c.network;
  const std::string head = result_head(facts, kDialogLimit);
  EXPECT_TRUE(head.starts_with(c.starts_with)) << head;
  EXPECT_LE(head.size(), kDialogLimit);
  EXPECT_EQ(head.find("s3cret"), std::string::npos);
  EXPECT_EQ(head.find("reader"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Runs, ResultHead, ::testing::ValuesIn(kHeadCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ResultHead, StoppedRunSaysSo) {
  RunFacts facts;
  facts.command = "sync";
  facts.stopped_after = 600;
  EXPECT_EQ(result_head(facts, kDialogLimit),
            "Lumbra sync: no result within the run's time limit of 10 minutes (max_run_seconds in config.ini), so the "
            "run was ended. Nothing is lost; try again later.");
}

}  // namespace
}  // namespace lumbra::companion
