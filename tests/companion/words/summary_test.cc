// The dialog texts: byte limit on whole UTF-8 characters, left-out causes,
// unmatched titles with "and N more", and the failure wording.

#include "companion/words/summary.h"

#include <gtest/gtest.h>

#include <functional>

#include "companion/words/words.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// The mark "…" takes three bytes and counts towards the limit, so 3 is the smallest limit that can
// hold it. The text has 7 characters in 13 bytes.
TEST(CutTo, NeverSplitsACharacter) {
  // The literal is split before "cd" because c and d are hex digits and would be read as part of
  // the \x9A escape.
  const std::string text = "ab\xC3\xA9\xE2\x86\x92\xF0\x9F\x93\x9A" "cd";  // ab é → 📚 cd
  for (std::size_t limit = 3; limit <= text.size(); ++limit) {
    const std::string cut = cut_to_bytes(text, limit);
    EXPECT_LE(cut.size(), limit);
    EXPECT_TRUE(utf8::is_valid(cut)) << limit;
  }
  EXPECT_EQ(cut_to_bytes(text, text.size()), text);
  // Six bytes less three for the mark leave three: "ab" fits, but é would make it four.
  EXPECT_EQ(cut_to_bytes(text, 6), "ab\u2026");
  // In characters: six of them, the mark one of them.
  EXPECT_EQ(cut_to(text, 6), "ab\xC3\xA9\xE2\x86\x92\xF0\x9F\x93\x9A\u2026");
  EXPECT_EQ(cut_to(text, characters_in(text)), text);
}

TEST(CutTo, NeverSplitsASignOfSeveralCharacters) {
  // A family (four emoji joined by zero-width joiners), a thumb with its skin
  // tone, a letter with a combining accent: each shows as one sign.
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
  const std::string accented = "e\xCC\x81";
  for (const std::string& sign : {family, thumb, accented}) {
    const std::string text = "ab" + sign + "cd";
    // Stops short of the full size, where the text would come back whole and unmarked. With the
    // thumb the text has 12 bytes; the largest limit, 11, leaves 8 beside the mark, while "ab" and
    // the thumb need 10, so the sign goes as a whole.
    for (std::size_t limit = 3; limit < text.size(); ++limit) {
      const std::string cut = cut_to_bytes(text, limit);
      EXPECT_LE(cut.size(), limit);
      ASSERT_TRUE(cut.ends_with("\u2026")) << cut;
      // Takes off the mark's three bytes. An "e" without its accent or a thumb without its skin
      // tone matches none of the accepted texts.
      const std::string kept = cut.substr(0, cut.size() - 3);
      EXPECT_TRUE(kept == "" || kept == "a" || kept == "ab" || kept == "ab" + sign || kept == "ab" + sign + "c")
          << limit << ": " << kept;
    }
  }
}

TEST(CutTo, FallsAfterAWordNeverInsideANumberOrTimeAndShowsTheMark) {
  struct Case {
    std::string_view text;
    std::size_t limit;
    std::string_view cut;
  };
  // Limits here are characters, the mark included. The first case leaves 36 for text, which reach
  // just past the date, yet the cut goes back before the whole date and time and drops the colon.
  // In the third, 19 would end inside the alphabet, so only "a long word" stays. In the first
  // Japanese case 8 would end after the digit 1, so all of 12345 goes.
  const Case cases[] = {
      // The notes line once cut as "last sync: 2027-01-03 0...".
      {"sent nothing (last sync: 2027-01-03 05:11).", 37, "sent nothing (last sync\u2026"},
      {"Lumbra refused to create it (it said no) twice", 33, "Lumbra refused to create it (it\u2026"},
      {"a long word: abcdefghijklmnopqrstuvwxyz", 20, "a long word\u2026"},
      // Japanese has no spaces: at a character, not inside the number.
      {"\u540C\u671F\u3057\u307E\u3057\u305F\uFF1A12345\u518A\u306E\u672C", 9,
       "\u540C\u671F\u3057\u307E\u3057\u305F\uFF1A\u2026"},
      {"\u672C\u3092\u8FFD\u52A0\u3057\u307E\u3057\u305F", 5, "\u672C\u3092\u8FFD\u52A0\u2026"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cut_to(c.text, c.limit), c.cut) << c.text;
    EXPECT_LE(characters_in(cut_to(c.text, c.limit)), c.limit) << c.text;
  }
}

TEST(CutBetweenSentences, NeverEndsASentenceInsideATitleAndMarksWhatIsLeftOut) {
  // "Mr. " inside a title was once taken for a sentence end, with no mark.
  const std::string text =
      "Lumbra: 1 book added. Added: Dr. Jekyll and Mr. Hyde; Emma. Choose it again to go on.";
  // Up to "Emma." the text has 59 bytes; a space and the mark make 63. That fits in 80 but not in
  // 60, where the cut goes back to the first sentence, although one after "Mr." would have fitted.
  EXPECT_EQ(cut_between_sentences(text, 80), "Lumbra: 1 book added. Added: Dr. Jekyll and Mr. Hyde; Emma. \u2026");
  EXPECT_EQ(cut_between_sentences(text, 60), "Lumbra: 1 book added. \u2026");
  // The last sentence stays and the cut falls before it: 21 bytes, 4 for space and mark, and 26
  // for the next step with its space make 51 of 55.
  EXPECT_EQ(cut_keeping_next_step(text, 55), "Lumbra: 1 book added. \u2026 Choose it again to go on.");
  // Japanese ends its sentences with "。" and no space.
  const std::string japanese = "\u540C\u671F\u3057\u307E\u3057\u305F\u3002\u672C\u306F12\u518A\u3067\u3059\u3002"
                               "\u3082\u3046\u4E00\u5EA6\u9078\u3093\u3067\u304F\u3060\u3055\u3044\u3002";
  // The limit is in bytes: the sentences take 21, 20 and 36, so the first, the mark's 3 and the
  // last make exactly 60. In characters the whole text has only 27 and would need no cut.
  EXPECT_EQ(cut_keeping_next_step(japanese, 60),
            "\u540C\u671F\u3057\u307E\u3057\u305F\u3002\u2026\u3082\u3046\u4E00\u5EA6\u9078\u3093\u3067\u304F"
            "\u3060\u3055\u3044\u3002");
  EXPECT_EQ(cut_between_sentences(japanese, 30), "\u540C\u671F\u3057\u307E\u3057\u305F\u3002\u2026");
}

TEST(PlainTitle, ShowsControlsAndDirectionMarksAsSpaces) {
  // Runs of spaces fold into one and the ends are trimmed, so "\r\n" shows as one space and a
  // leading mark leaves nothing. An escape sequence goes whole, or its "[31m" would stay behind in
  // the title.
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

TEST(UnmatchedSentence, ShowsTitlesWithoutTheirControlCharacters) {
  const std::string sentence = unmatched_sentence({"Bad\ntitle\x1B[1m", "\xE2\x80\xAEreversed"}, 300);
  EXPECT_EQ(sentence, "2 books are not yet matched to a Lumbra book: Bad title; reversed. Choose \u201CLumbra add "
                      "unmatched books\u201D to add them.");
}

TEST(ComposeDialog, FitsTheLimitWithNoteAndLogLine) {
  // 2000 letters without a space or sentence end force the cut to fall between letters. The note
  // and log line stay whole, and only the head gives way.
  const std::string head(2000, 'x');
  const std::string dialog = compose_dialog("(note)", head, "/mnt/onboard/.adds/LumbraSync/lumbra-sync.log");
  EXPECT_LE(dialog.size(), kDialogLimit);
  EXPECT_TRUE(dialog.starts_with("(note)\nxxx"));
  EXPECT_TRUE(dialog.ends_with("\u2026\nFull log: /mnt/onboard/.adds/LumbraSync/lumbra-sync.log\n"));
}

TEST(ComposeDialog, CutsOnlyBetweenSentences) {
  // The head has 621 bytes. The expected dialog takes 339 and shows none of the b's, not even in
  // part; the empty note adds no line at the top.
  const std::string head = "Lumbra sync done. " + std::string(300, 'a') + ". " + std::string(300, 'b') + ".";
  const std::string dialog = compose_dialog("", head, "/log");
  EXPECT_EQ(dialog, "Lumbra sync done. " + std::string(300, 'a') + ". \u2026\nFull log: /log\n");
}

TEST(UnmatchedSentence, NamesWhatFitsAndCountsTheRest) {
  std::vector<std::string> titles;
  for (int i = 0; i < 40; ++i) titles.push_back("A rather long book title number " + std::to_string(i));
  const std::string sentence = unmatched_sentence(titles, 300);
  EXPECT_LE(sentence.size(), 300u);
  EXPECT_TRUE(sentence.starts_with("40 books are not yet matched to a Lumbra book: A rather long book title number 0; "));
  // The number before "more" is left open, since it depends on how many titles fit in the 300
  // bytes.
  EXPECT_NE(sentence.find(" more. Choose \u201CLumbra add unmatched books\u201D to add them."), std::string::npos) << sentence;
  EXPECT_EQ(unmatched_sentence({"Emma"}, 300),
            "1 book is not yet matched to a Lumbra book: Emma. Choose \u201CLumbra add unmatched books\u201D to add it.");
}

// However little room there is, the count and the next step stay whole, and
// the titles take what is left.
TEST(UnmatchedSentence, KeepsItsCountAndNextStepInAnyRoom) {
  std::vector<std::string> titles;
  for (int i = 0; i < 15; ++i) titles.push_back("Book " + std::to_string(i));
  const std::string bare =
      "15 books are not yet matched to a Lumbra book. Choose \u201CLumbra add unmatched books\u201D to add them.";
  for (std::size_t room = 0; room < 200; ++room) {
    const std::string sentence = unmatched_sentence(titles, room);
    EXPECT_TRUE(sentence.ends_with(". Choose \u201CLumbra add unmatched books\u201D to add them.")) << room << ": " << sentence;
    EXPECT_TRUE(sentence.starts_with("15 books are not yet matched to a Lumbra book")) << sentence;
    // Titles need at least 20 bytes beyond the bare sentence, which has 99, so they can appear
    // from a room of 119 on. In a room below 99 the bare sentence is longer than the room and
    // still comes whole: callers can't take the room as a hard limit there.
    if (room < bare.size() + 20) {
      EXPECT_EQ(sentence, bare);
    } else {
      EXPECT_LE(sentence.size(), room) << sentence;
    }
  }
  // The title list alone does keep to its room, even at 0, where it has to be empty.
  for (std::size_t room = 0; room < 120; ++room) EXPECT_LE(title_list(titles, room).size(), room);
}

TEST(LeftOutSentence, CountsByCause) {
  facts::SelectionFacts selection;
  selection.highlights = 12;
  // One count for each cause, in a fixed order: 3 + 1 + 0 + 5 give the 9 left out. The third is 0
  // and so goes unmentioned. The 12 highlights do not include them.
  selection.left_out = {3, 1, 0, 5};
  EXPECT_EQ(left_out_sentence(selection, "finished", false),
            "Highlights: 12 sent; 9 left out: 3 deleted on the Kobo, 1 page mark without text, 5 not sent with "
            "sync_bookmarks = finished.");
  // The last argument picks the wording: false for highlights already sent, true for those still
  // to send, as in the dry run below.
  EXPECT_EQ(left_out_sentence(facts::SelectionFacts{}, "always", true), "Highlights: 0 to send, none left out.");
}

using facts::Outcome;
using facts::ToolFacts;
using facts::Transport;

// fill_in runs last, so a case can add to these defaults or replace them. Calling an empty
// std::function throws, hence the check.
ToolFacts with(Outcome outcome, const std::function<void(ToolFacts&)>& fill_in = nullptr) {
  ToolFacts tool;
  tool.outcome = outcome;
  tool.config.server_host = "lumbra.example";
  tool.config.sync_bookmarks = "always";
  if (fill_in) fill_in(tool);
  return tool;
}

// status_text repeats the code because the dialog shows the two together, as in "(503 Service
// Unavailable)".
facts::ServerFacts answered(int status, const char* text) {
  facts::ServerFacts server;
  server.exchange = "koboSearchBook";
  server.status = status;
  server.status_text = text;
  return server;
}

facts::ServerFacts unreached(Transport transport) {
  facts::ServerFacts server;
  server.transport = transport;
  return server;
}

struct HeadCase {
  // Becomes part of the test's name, so it has to be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* command;
  ToolFacts tool;
  // False turns the NotReachable cases into a Wi-Fi message, whichever transport fault they carry.
  bool network;
  const char* starts_with;
};

// AnswerFacts takes books before highlights, so {true, 2713, 1} reads "1 highlight and 2713
// books". Without Wi-Fi the transport decides what may be claimed: after a refused connection
// nothing was sent, but Cut and TimedOut can come after the request left, so the text must allow
// that the server received it.
const HeadCase kHeadCases[] = {
    {"sync_counts", "sync",
     with(Outcome::Success, [](ToolFacts& t) { t.answer = facts::AnswerFacts{true, 2713, 1, {}, 0}; }), true,
     "Lumbra sync done: 1 highlight and 2713 books applied."},
    // No book's progress changed: said as such, not as "0 books applied".
    {"sync_no_book_changed", "sync",
     with(Outcome::Success, [](ToolFacts& t) { t.answer = facts::AnswerFacts{true, 0, 196, {}, 0}; }), true,
     "Lumbra sync done: 196 highlights applied; no book's reading progress needed a change."},
    {"sync_not_accepted", "sync",
     with(Outcome::Success, [](ToolFacts& t) { t.answer = facts::AnswerFacts{false, {}, {}, {}, 0}; }), true,
     "Lumbra sync: the server did not accept the upload"},
    {"dry_run", "sync --dry-run",
     with(Outcome::Success, [](ToolFacts& t) { t.selection = facts::SelectionFacts{2, 1, 0, 0, {}, {}, 0}; }), true,
     "Lumbra dry run: a sync would upload 2 books with reading progress and 1 highlight. Nothing was sent. "
     "Highlights: 1 to send, none left out."},
    {"ping", "ping", with(Outcome::Success), true, "Lumbra ping OK"},
    {"name_not_resolved", "ping",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::NameNotResolved); }), true,
     "Lumbra ping: the server name lumbra.example could not be found."},
    {"connection_refused", "ping",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::ConnectionRefused); }), true,
     "Lumbra ping: the server lumbra.example did not take the connection."},
    {"clock_wrong", "sync", with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::Tls); }),
     true, "Lumbra sync: the secure connection to lumbra.example failed. Check that the Kobo's date and time"},
    // Refused: nothing left the e-reader.
    {"no_wifi_nothing_left", "sync",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::ConnectionRefused); }), false,
     "Lumbra: Wi-Fi is not connected, so nothing was sent."},
    // The body may have been read before the connection and Wi-Fi went.
    {"no_wifi_after_the_body_left", "sync",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::Cut); }), false,
     "Lumbra: Wi-Fi is not connected: it went away during the Lumbra sync, and the server may have received the request."},
    {"no_wifi_while_waiting_for_the_answer", "sync",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::TimedOut); }), false,
     "Lumbra: Wi-Fi is not connected: it went away during the Lumbra sync, and the server may have received the request."},
    {"cut_before_the_answer", "sync",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::Cut); }), true,
     "Lumbra sync: the connection broke off after the request left and before the server's whole answer came, so "
     "the server may have received it."},
    {"no_wifi_after_send_failure", "sync",
     with(Outcome::NotReachable, [](ToolFacts& t) { t.server = unreached(Transport::Other); }), false,
     "Lumbra: Wi-Fi is not connected"},
    {"portal_page", "ping", with(Outcome::NotUnderstood), true, "Lumbra ping: the server's answer was not understood"},
    {"busy_with_retry_after", "sync",
     with(Outcome::Status,
          [](ToolFacts& t) {
            t.server = answered(503, "503 Service Unavailable");
            // Set after the assignment above, which replaces server as a whole. 120 seconds show
            // as 2 minutes.
            t.server->retry_after_seconds = 120;
          }),
     true, "Lumbra sync: the server is busy (503 Service Unavailable) and asks to try again in 2 minutes."},
    {"too_many_requests", "sync",
     with(Outcome::Status,
          [](ToolFacts& t) {
            t.server = answered(429, "429 Too Many Requests");
            t.server->retry_after_seconds = 30;
          }),
     true, "Lumbra sync: the server is busy (429 Too Many Requests) and asks to try again in 30 seconds."},
    {"refused_with_quotes", "ping",
     with(Outcome::Status,
          [](ToolFacts& t) {
            t.server = answered(401, "401 Unauthorized");
            // A known fault in the token's line replaces the general advice: the same 401 without
            // it, in the next case, asks for a new token.
            t.config.token_fault = facts::TokenFault::Quoted;
          }),
     true,
     "Lumbra ping: the server refused the token. Your token is in quotes: remove them. Fix that line in "
     ".adds/LumbraSync/config.ini and try again."},
    {"refused_token_that_looks_right", "ping",
     with(Outcome::Status, [](ToolFacts& t) { t.server = answered(401, "401 Unauthorized"); }), true,
     "Lumbra ping: the server refused the token. Make a new token in the Lumbra app (Settings \u2192 Kobo "
     "sync) and put it in .adds/LumbraSync/config.ini."},
    {"refused_after_redirect", "ping",
     with(Outcome::Status,
          [](ToolFacts& t) {
            t.server = answered(401, "401 Unauthorized");
            // This host differs from the configured lumbra.example, so the redirect is named as
            // the cause, though the status is again 401.
            t.server->answered_by = "www.lumbra.example";
          }),
     true, "Lumbra ping: server_url leads to another host, www.lumbra.example, which is not given the token"},
    {"row_unreadable", "sync",
     with(Outcome::RowUnreadable,
          [](ToolFacts& t) {
            // The table name "bookmarks" makes the text say "a highlight", and the line feed in
            // the title has to come out as a space.
            t.row = facts::RowFacts{"bookmarks", "file:///a.epub", "Bad\ntitle", "b1", "Invalid column type Blob"};
          }),
     true,
     "Lumbra sync: the program cannot read a highlight of the book \u201CBad title\u201D (file:///a.epub) in the "
     "Kobo library (its text is damaged: Invalid column type Blob)"},
    {"internal_fault", "sync",
     with(Outcome::InternalFault, [](ToolFacts& t) { t.message = "failed to write to standard output"; }), true,
     "Lumbra sync: the program stopped on an internal fault (failed to write to standard output)."},
    {"unknown_message", "sync", with(Outcome::Failed, [](ToolFacts& t) { t.message = "something\n  new"; }), true,
     "Lumbra sync failed: something new"},
};

class ResultHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ResultHead, SaysWhatHappenedInPlainWords) {
  const HeadCase& c = GetParam();
  RunReport report;
  report.command = c.command;
  report.tool = c.tool;
  report.network_usable = c.network;
  const std::string head = result_head(report, kDialogLimit);
  // Only the start is compared, since more advice may follow it; a mismatch prints the whole head.
  EXPECT_TRUE(head.starts_with(c.starts_with)) << head;
  EXPECT_LE(head.size(), kDialogLimit);
}

INSTANTIATE_TEST_SUITE_P(Runs, ResultHead, ::testing::ValuesIn(kHeadCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ResultHead, StoppedRunSaysSo) {
  RunReport report;
  report.command = "sync";
  // In seconds: 600 shows as 10 minutes. The time limit is named even though the run left no tool
  // facts.
  report.stopped_after = 600;
  EXPECT_EQ(result_head(report, kDialogLimit),
            "Lumbra sync: no result within the run's time limit of 10 minutes (max_run_seconds in config.ini), so the "
            "run was ended. Nothing is lost; try again later.");
}

TEST(ResultHead, ARunWithoutFactsIsNamedAsUnexpected) {
  RunReport report;
  report.command = "sync";
  report.exit_status = 3;
  EXPECT_EQ(result_head(report, kDialogLimit),
            "Lumbra sync: the program stopped unexpectedly (code 3) without saying how its run went.");
  // Without a status the bracket goes too, so that no empty or invented code is shown.
  report.exit_status.reset();
  EXPECT_EQ(result_head(report, kDialogLimit), "Lumbra sync: the program stopped unexpectedly.");
}

}  // namespace
}  // namespace lumbra::companion
