// What a reader is told for each way config.ini can be written and each way
// the server can answer: taps of the menu against the real lumbra-kobo and a
// loopback server, one row per config file or answer and the dialog it gets.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "companion/menu_tap.h"
#include "support/case_names.h"
#include "support/test_http_server.h"

namespace lumbra::companion {
namespace {

using testing::Reply;
using namespace std::string_view_literals;

// Writes a config.ini, sets what a loopback server will answer, taps a menu command and compares
// the opening of the dialog with the expected words. A row carries those inputs and the
// expectation; the fixture installs the built tool, fills in the row's placeholders and owns the
// server, and one parameterised test runs the rows. The tests after the table build cases a row
// has no place for: a folder in the file's place, a redirect between two servers, and a generated
// library large enough to strain the tool. The reply and the config have to be in place before the
// tap, since the tap runs the tool against both.
struct DialogCase {
  const char* label;
  // A view and not a C string because the UTF-16 row holds zero bytes: its sv literal carries the
  // length, where a const char* would end at the first zero.
  std::string_view config;  // {url} and {db} stand for the server and the library
  const char* command;
  Reply reply;
  // Just the opening is compared, so the advice further down a dialog can change without touching
  // the row.
  const char* starts_with;
  // False leaves the request count unchecked; it does not claim that a request was made. The row
  // for an empty file, for instance, leaves it false.
  bool nothing_sent = false;  // decided before any request
};

// The seconds go out as header text. The rows trace their wording: "120" has to come back as "2
// minutes" and "60" as "1 minute" in the singular.
Reply with_retry_after(int status, const char* seconds) {
  Reply reply = Reply::text(status, "slow down");
  reply.headers.emplace_back("Retry-After", seconds);
  return reply;
}

// The table below copies this reply while it is being initialised. Objects in one file are
// initialised in the order of their definitions, so both shared replies have to stay above the
// table.
const Reply kRefused = Reply::text(401, "{\"error\":\"unauthorized\"}");
// A success, for rows whose dialog comes from the config text or from an address that is not this
// server's; a refusal there could hide which of the two decided the dialog.
const Reply kFine = Reply::json(R"({"results":[]})");

const DialogCase kCases[] = {
    // A refused value names its own key and what it accepts.
    {"a boolean written yes", "authorization = lmb_tab\nserver_url = {url}\nsync_ratings = yes\n", "ping", kFine,
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of sync_ratings: "
     "invalid boolean `yes` (only true or false)."},
    {"a boolean written True", "authorization = lmb_tab\nsync_ratings = True\ndebug = false\n", "ping", kFine,
     "Lumbra: the program ignored all of .adds/LumbraSync/config.ini and so has no token, because of sync_ratings: "
     "invalid boolean `True` (only true or false)."},
    // A 401 for a token written wrong names that, not "make a new token".
    {"two token lines", "authorization = lmb_new\nserver_url = {url}\nauthorization = lmb_old\n", "ping", kRefused,
     "Lumbra ping: the server refused the token. .adds/LumbraSync/config.ini has 2 authorization lines and "
     "the program uses the last one"},
    {"a note after the token", "authorization = lmb_tab ; my token\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: the server refused the token. A note after the token on the same line is read as part of "
     "the token"},
    {"Bearer before the token", "authorization = Bearer lmb_tab\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: the server refused the token. Your token line starts with \u201CBearer \u201D"},
    {"the token in quotes", "authorization = \"lmb_tab\"\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: the server refused the token. Your token is in quotes: remove them."},
    {"a token that looks right", "authorization = lmb_tab\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: the server refused the token. Make a new token in the Lumbra app"},
    // A token pasted badly is named before any request: the server would
    // refuse it, and so it would a new token pasted the same way.
    {"a zero-width space before the token", "authorization = \u200Blmb_tab\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: nothing was sent: the token in .adds/LumbraSync/config.ini cannot work as it is written. Your "
     "token on line 1 holds an invisible or non-English character that came with the copy",
     true},
    {"the token pasted twice", "authorization = lmb_tablmb_tab\nserver_url = {url}\nsqlite_path = {db}\n", "sync",
     kRefused,
     "Lumbra sync: nothing was sent: the token in .adds/LumbraSync/config.ini cannot work as it is written. Your "
     "token on line 1 is pasted twice in a row: keep it once. Fix that line and try again.",
     true},
    {"typographic quotes", "server_url = {url}\nauthorization = \u201Clmb_tab\u201D\n", "ping", kRefused,
     "Lumbra ping: nothing was sent: the token in .adds/LumbraSync/config.ini cannot work as it is written. Your "
     "token on line 2 is in typographic quotes",
     true},
    {"the template's example", "authorization = lmb_...\nserver_url = {url}\nsqlite_path = {db}\n", "sync", kRefused,
     "Lumbra sync: nothing was sent: the token in .adds/LumbraSync/config.ini cannot work as it is written. The "
     "token on line 1 is still the example lmb_...",
     true},
    {"the README's example", "authorization = lmb_your_token_here\nserver_url = {url}\n", "ping", kRefused,
     "Lumbra ping: nothing was sent: the token in .adds/LumbraSync/config.ini cannot work as it is written. The "
     "token on line 1 is still the example lmb_...",
     true},
    // Lines that are not where the tool looks.
    {"the token alone on its line", "lmb_tab\nserver_url = {url}\n", "ping", kFine,
     "Lumbra: line 1 of .adds/LumbraSync/config.ini holds your token alone; the program needs \u201Cauthorization = \u201D "
     "before it",
     true},
    {"a section line with spaces", "[ Config ]\nauthorization = lmb_tab\nserver_url = {url}\n", "ping", kFine,
     "Lumbra: the line [ Config ] in .adds/LumbraSync/config.ini has spaces inside its brackets", true},
    // Answers that ask for patience, or name no server at all.
    {"too many requests", "authorization = lmb_tab\nserver_url = {url}\nsqlite_path = {db}\n", "sync", with_retry_after(429, "120"),
     "Lumbra sync: the server is busy (429 Too Many Requests) and asks to try again in 2 minutes. Nothing is lost."},
    {"unavailable for a while", "authorization = lmb_tab\nserver_url = {url}\n", "ping", with_retry_after(503, "60"),
     "Lumbra ping: the server is busy (503 Service Unavailable) and asks to try again in 1 minute."},
    {"a name that does not resolve", "authorization = lmb_tab\nserver_url = https://lumbra.invalid\n", "ping", kFine,
     "Lumbra ping: the server name lumbra.invalid could not be found."},
    {"a refused connection", "authorization = lmb_tab\nserver_url = http://127.0.0.1:1\n", "ping", kFine,
     "Lumbra ping: the server 127.0.0.1 did not take the connection."},
    // Files nobody could act on before.
    {"saved as UTF-16", "\xFF\xFE" "a\0u\0t\0h\0\n\0"sv, "ping", kFine,
     "Lumbra: .adds/LumbraSync/config.ini is saved as UTF-16 (Notepad calls it \u201CUnicode\u201D)"},
    {"not UTF-8", "authorization = lmb_\xE9t\xE9\n", "ping", kFine,
     "Lumbra: .adds/LumbraSync/config.ini is not saved as UTF-8 text."},
    {"empty", "", "ping", kFine, "Lumbra: .adds/LumbraSync/config.ini is empty."},
    {"a colon for =", "authorization: lmb_tab\nserver_url = {url}\n", "ping", kFine,
     "Lumbra: line 1 of .adds/LumbraSync/config.ini writes authorization with \u201C:\u201D; the program needs \u201C=\u201D there"},
};

class DialogTable : public MenuTap, public ::testing::WithParamInterface<DialogCase> {
 protected:
  // The copy throws if a tool is already at the target, so the base set-up must not leave one
  // there. The mode is set after the copy because the file has to exist first.
  void SetUp() override {
    MenuTap::SetUp();
    std::filesystem::copy_file(testing::ToolSandbox().program_path(), files_.tool());
    ::chmod(files_.tool().c_str(), 0755);
  }

  // Text without placeholders passes through unchanged. The braces are escaped in both patterns
  // because a bare brace is repetition syntax in a regex.
  std::string config_text(std::string_view text) const {
    // Copies by the view's length, which keeps the zero bytes of the UTF-16 row.
    std::string config(text);
    config = std::regex_replace(config, std::regex("\\{url\\}"), server_.url("/"));
    // The sync rows carry {db}, as that command works on a library; the ping rows do without it.
    return std::regex_replace(config, std::regex("\\{db\\}"), library_.path());
  }

  // A member, so that each row gets a server of its own and its request count starts from zero.
  testing::TestHttpServer server_;
};

TEST_P(DialogTable, SaysWhatIsWrongAndWhatToDo) {
  const DialogCase& c = GetParam();
  // Has to precede the tap, as the tool asks the server during it.
  server_.set_reply(c.reply);
  testing::write_file(files_.config(), config_text(c.config));
  const std::string dialog = tap({c.command});
  EXPECT_TRUE(dialog.starts_with(c.starts_with)) << dialog;
  // Guards against a dialog that quotes the token back. It has force for the rows whose token
  // contains lmb_tab, such as the one pasted twice; a row with lmb_new or lmb_... passes it
  // trivially, so new rows do best to use lmb_tab.
  EXPECT_EQ(dialog.find("lmb_tab"), std::string::npos) << "the token was shown: " << dialog;
  // The words "nothing was sent" are the program's own claim; the server's count is the
  // independent proof of it.
  if (c.nothing_sent) {
    EXPECT_EQ(server_.request_count(), 0u);
  }
}

// Each row runs as a separate test, so one wrong dialog does not hide the rows after it.
INSTANTIATE_TEST_SUITE_P(ConfigAndAnswers, DialogTable, ::testing::ValuesIn(kCases),
                         test_names::NameByText<&DialogCase::label>{});

TEST_F(MenuTap, AFolderNamedConfigIniIsNamedSo) {
  std::filesystem::copy_file(testing::ToolSandbox().program_path(), files_.tool());
  // A regular file at this path would make create_directories fail, so it goes first. Removing a
  // path that does not exist is no error.
  std::filesystem::remove(files_.config());
  // Creates both levels at once and leaves config.ini a folder with something in it, which a plain
  // remove could not clear away.
  std::filesystem::create_directories(files_.config() + "/inside");
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra: .adds/LumbraSync/config.ini is a folder, not a file.")) << read(files_.log());
}

TEST_F(MenuTap, ARedirectToAnotherHostNamesThatHost) {
  std::filesystem::copy_file(testing::ToolSandbox().program_path(), files_.tool());
  // Two servers on the same machine: the first is the one config.ini names, the second is where
  // its redirect leads.
  testing::TestHttpServer server, other;
  other.set_reply(Reply::text(401, "who are you"));
  const std::string elsewhere = std::regex_replace(other.url("/koboSearchBook"), std::regex("127\\.0\\.0\\.1"), "localhost");
  // A 308 keeps the method and body of the request, so the second server is asked the same thing
  // as the first.
  server.set_reply(Reply::redirect(elsewhere, 308));
  testing::write_file(files_.config(), "authorization = lmb_tab\nserver_url = " + server.url("/") + "\n");
  const std::string dialog = tap({"ping"});
  // The 401 comes from a host that never got the token, so the dialog must blame the redirect in
  // server_url and not tell the reader that the token was refused.
  EXPECT_TRUE(dialog.starts_with("Lumbra ping: server_url leads to another host, localhost, which is not given the "
                                 "token and refused the request."))
      << dialog;
}

// 20,000 books and 200,000 highlight rows: a dry-run document of some 70 MB,
// which the companion does not read; its counts come from the program's facts.
// Real work for the tool, so a suite of its own.
class LargeLibraryTap : public MenuTap {};

TEST_F(LargeLibraryTap, AnswersWithItsCounts) {
  // The returned description of what was generated is kept, because the expected number of
  // highlights is taken from it.
  const testing::GeneratedLibrary library = library_.add_library({.books = 20000, .bookmarks = 200000});
  std::filesystem::copy_file(testing::ToolSandbox().program_path(), files_.tool());
  environment_.set("LUMBRA_SYNC_WAIT", "300");
  const std::string dialog = tap({"sync", "--dry-run"});
  std::smatch counts;
  // An ASSERT, because without a match the groups are empty and std::stoul below would throw. The
  // matches point into dialog, which therefore has to outlive them.
  ASSERT_TRUE(std::regex_search(dialog, counts,
                                std::regex("^Lumbra dry run: a sync would upload (\\d+) books with reading progress "
                                           "and (\\d+) highlights\\. Nothing was sent\\. Highlights: \\d+ to send; "
                                           "\\d+ left out: ")))
      << dialog;
  // Group 2 is the highlights, and it must equal the number of bookmarks generated, so a count cut
  // short on a large library fails here.
  EXPECT_EQ(std::stoul(counts[2]), library.bookmarks.size());
  // The dialog counts books with reading progress, not the 20,000 generated, so a lower bound is
  // checked and not an exact number.
  EXPECT_GT(std::stoul(counts[1]), 1000u);
}

}  // namespace
}  // namespace lumbra::companion
