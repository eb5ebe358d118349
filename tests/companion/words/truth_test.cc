// Sentences that were false or unsafe once, each against the facts that
// showed it: a sync whose only book the server could not match, a library
// row whose content id holds a line feed, a NUL or a direction override, and
// a connection cut or sent round in redirects named "not reachable".

#include <gtest/gtest.h>

#include "companion/words/sentences.h"
#include "companion/words/summary.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

RunReport sync_report(std::int64_t books_sent, std::int64_t unmatched) {
  RunReport report;
  report.command = "sync";
  report.tool = facts::ToolFacts{};
  report.tool->command = "sync";
  report.tool->outcome = facts::Outcome::Success;
  report.tool->selection = facts::SelectionFacts{};
  report.tool->selection->books = books_sent;
  report.tool->answer = facts::AnswerFacts{};
  report.tool->answer->ok = true;
  report.tool->answer->applied_books = 0;
  report.tool->answer->applied_bookmarks = 0;
  for (std::int64_t i = 0; i < unmatched; ++i) {
    report.tool->answer->unmatched.push_back({"book-" + std::to_string(i), "Book " + std::to_string(i)});
    report.unmatched_titles.push_back("Book " + std::to_string(i));
  }
  return report;
}

TEST(Truth, NoBooksApplicationIsSaidByItsCause) {
  const ResultSentences& say = result_sentences();
  // The only book sent is unmatched: the server applied no progress because
  // it does not know the book, not because nothing changed.
  const std::string unmatched = result_head(sync_report(1, 1), kDialogLimit);
  EXPECT_TRUE(unmatched.starts_with(counted(say.sync_done_none_matched, 0))) << unmatched;
  EXPECT_EQ(unmatched.find("needed a change"), std::string::npos) << unmatched;
  EXPECT_NE(unmatched.find("to add it."), std::string::npos) << unmatched;  // one book: "it"
  // Two sent, one matched whose progress was as before.
  EXPECT_TRUE(result_head(sync_report(2, 1), kDialogLimit).starts_with(counted(say.sync_done_no_progress, 0)));
  // No book had progress to send.
  EXPECT_TRUE(result_head(sync_report(0, 0), kDialogLimit).starts_with(counted(say.sync_done_none_to_send, 0)));
}

TEST(Truth, NoControlCharacterOrDirectionMarkOfARowReachesTheDialog) {
  RunReport report;
  report.command = "sync";
  report.tool = facts::ToolFacts{};
  report.tool->outcome = facts::Outcome::RowUnreadable;
  report.tool->row = facts::RowFacts{};
  report.tool->row->table = "books";
  const std::string injected =
      std::string("id\n") + '\0' + "Lumbra sync done: 99 highlights applied." + "\xE2\x80\xAE" + "gpj.exe";
  report.tool->row->content_id = injected;
  report.tool->row->detail = "bad\x1B[31m byte";
  for (const std::string& title : {std::string(), std::string("Emma\n\x07")}) {
    report.tool->row->title = title;
    const std::string head = result_head(report, kDialogLimit);
    EXPECT_EQ(head.find('\n'), std::string::npos) << head;
    EXPECT_EQ(head.find('\0'), std::string::npos) << head;
    EXPECT_EQ(head.find("\xE2\x80\xAE"), std::string::npos) << head;
    EXPECT_EQ(head.find('\x1B'), std::string::npos) << head;
    EXPECT_NE(head.find("id Lumbra sync done: 99 highlights applied. gpj.exe"), std::string::npos) << head;
  }
}

TEST(Truth, AConnectionCutOrSentRoundIsNotCalledUnreachable) {
  const NetworkSentences& say = network_sentences();
  struct Case {
    facts::Transport transport;
    std::string_view cause;
  };
  const Case cases[] = {{facts::Transport::Cut, say.short_connection_broke_off},
                        {facts::Transport::Redirect, say.short_redirect_not_followed},
                        {facts::Transport::TimedOut, say.short_timed_out},
                        {facts::Transport::ConnectionRefused, say.short_not_reachable},
                        {facts::Transport::NameNotResolved, say.short_not_reachable}};
  for (const Case& c : cases) {
    RunReport report;
    report.command = "create-book";
    report.tool = facts::ToolFacts{};
    report.tool->outcome = facts::Outcome::NotReachable;
    report.tool->server = facts::ServerFacts{};
    report.tool->server->transport = c.transport;
    EXPECT_EQ(short_cause(report), c.cause) << static_cast<int>(c.transport);
  }
}

}  // namespace
}  // namespace lumbra::companion
