// What add-books and the other runs must never do, whatever happens to the
// answer, the power, the clock or the storage: create a library book twice,
// leave a state file half written, or say "done" over a fault. The stand-in
// tool here also plays the server, with its library in files ("server/"):
// each create request adds a line to server/created, so duplicates show.
// Power loss is played by the tool killing the run that started it and
// itself (as `kill -9` of every program of the add-on would). The settings
// of a case are files in the add-on folder (the tool gets no variable of
// the test's environment).

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <future>
#include <map>
#include <regex>
#include <sstream>

#include "common/fill.h"
#include "companion/disk/durable_file.h"
#include "companion/menu_tap.h"
#include "companion/tool_gate.h"
#include "companion/add_books/unmatched.h"
#include "companion/words/words.h"
#include "support/case_names.h"

namespace lumbra::companion {
namespace {

// Answers sync with the books of server/books not linked in server/linked;
// create-book, search and link as the server does. KILL_AT names the point
// where the process group dies: before-create, after-received (the server
// made the book), after-answer (the answer was printed), final-sync (the
// sync once every book is made), or lost-answer (the server made the book and
// the answer never comes).
constexpr const char* kServerToolText = R"sh(
server="$PWD/server"
mkdir -p "$server"; touch "$server/books" "$server/linked" "$server/created"
KILL_AT="$(cat KILL_AT 2>/dev/null)"
FAIL_EVERY_SECOND="$(cat FAIL_EVERY_SECOND 2>/dev/null)"
die() { kill -9 "$PPID"; kill -9 0; }
value() { # value OPTION ARGS...: the argument after OPTION
  want="$1"; shift
  while [ $# -gt 0 ]; do [ "$1" = "$want" ] && { echo "$2"; return; }; shift; done
}
case "$1" in
  sync)
    if [ "$KILL_AT" = final-sync ] && [ "$(wc -l < "$server/created")" -ge 3 ]; then die; fi
    list=""; named=""
    while IFS='	' read -r id title; do
      grep -q "^$id	" "$server/linked" && continue
      list="$list${list:+, }\"$id\""
      named="$named${named:+,}{\"contentId\":\"$id\",\"title\":\"$title\"}"
    done < "$server/books"
    printf '{"ok": true, "logId": null, "applied": {"books": 1, "bookmarks": 0}, "unlinked": [%s]}\n' "$list"
    facts "$(printf '%s' @SYNC@ | sed "s/\"unmatched\":\[\]/\"unmatched\":[$named]/")" ;;
  create-book)
    id="$(value --kobo-content-id "$@")"; title="$(value --title "$@")"
    if [ "$KILL_AT" = before-create ]; then die; fi
@BEFORE_CREATE@
    echo "$id" >> "$server/attempts"
    if [ -n "$FAIL_EVERY_SECOND" ] && [ $(($(wc -l < "$server/attempts") % 2)) -eq 0 ]; then
      echo 'error: koboCreateBook returned 500 Internal Server Error: boom' >&2
      facts @CREATE_FAILED@
      exit 1
    fi
    echo "$id" >> "$server/created"
    book="lb_$(wc -l < "$server/created")"
    printf '%s\t%s\t%s\n' "$id" "$book" "$title" >> "$server/linked"
    if [ "$KILL_AT" = after-received ]; then die; fi
    # The answer never comes: the run's bound ends this, and what it started.
    if [ "$KILL_AT" = lost-answer ]; then sleep 600; fi
    printf '{"ok": true, "book": {"id": "%s", "title": "%s", "koboContentIds": ["%s"]}}\n' "$book" "$title" "$id"
    facts @CREATED@
    if [ "$KILL_AT" = after-answer ]; then die; fi ;;
  search)
    results=""
    while IFS='	' read -r id book title; do
      results="$results${results:+, }{\"id\": \"$book\", \"title\": \"$title\", \"koboContentIds\": [\"$id\"]}"
    done < "$server/linked"
    printf '{"query": "q", "results": [%s], "external": []}\n' "$results"
    facts @SEARCHED@ ;;
  link)
    id="$(value --kobo-content-id "$@")"; book="$(value --lumbra-book-id "$@")"
    printf '%s\t%s\tlinked\n' "$id" "$book" >> "$server/linked"
    printf '{"ok": true}\n'
    facts @LINKED@ ;;
  ping) printf '{"ok": true}\n'
    facts @PINGED@ ;;
esac
)sh";

// The server tool with the facts of each answer filled in, and
// `before_create` as the shell lines a creation runs before the server has it.
std::string server_tool(const std::string& before_create = "") {
  std::string text = kServerToolText;
  text.replace(text.find("@BEFORE_CREATE@\n"), std::string_view("@BEFORE_CREATE@\n").size(), before_create);
  const std::pair<const char*, facts::ToolFacts> parts[] = {
      {"@SYNC@", sync_facts({})},
      {"@CREATED@", run_facts("create-book", facts::Outcome::Success)},
      {"@CREATE_FAILED@", [] {
         auto tool = run_facts("create-book", facts::Outcome::Status, "koboCreateBook returned 500 Internal Server Error: boom");
         tool.server = facts::ServerFacts{"koboCreateBook", facts::Transport::None, 500, "500 Internal Server Error", {}, ""};
         return tool;
       }()},
      {"@SEARCHED@", run_facts("search", facts::Outcome::Success)},
      {"@LINKED@", run_facts("link", facts::Outcome::Success)},
      {"@PINGED@", run_facts("ping", facts::Outcome::Success)},
  };
  for (const auto& [mark, tool] : parts) text.replace(text.find(mark), std::string_view(mark).size(), shell_quoted(facts::to_json(tool)));
  return text;
}

class NoHarm : public MenuTap {
 protected:
  void SetUp() override {
    MenuTap::SetUp();
    for (const char* id : {"book-b", "book-c"}) {
      library_.add_book({{"ContentID", std::string("'") + id + "'"},
                         {"Title", std::string("'Title ") + id + "'"},
                         {"___PercentRead", "10"}});
    }
    fs::create_directories(dir_ + "/server");
    testing::write_file(dir_ + "/server/books", "book-a\tBook A\nbook-b\tTitle book-b\nbook-c\tTitle book-c\n");
    write_tool(server_tool());
  }
  // A setting of the stand-in tool for the next taps; empty: none.
  void tool_setting(const std::string& name, const std::string& value) const {
    if (value.empty()) fs::remove(dir_ + "/" + name);
    else testing::write_file(dir_ + "/" + name, value);
  }
  void TearDown() override {
    inject_write_fault(0, 0);
    MenuTap::TearDown();
  }

  // Creation requests the server received, by content id.
  std::map<std::string, int> creations() const {
    std::map<std::string, int> counts;
    std::istringstream lines(read(dir_ + "/server/created"));
    for (std::string id; std::getline(lines, id);) ++counts[id];
    return counts;
  }
  std::string server_linked() const { return read(dir_ + "/server/linked"); }
  bool all_linked() const {
    const std::string linked = server_linked();
    for (const char* id : {"book-a", "book-b", "book-c"}) {
      if (linked.find(std::string(id) + "\t") == std::string::npos) return false;
    }
    return true;
  }
};

const std::map<std::string, int> kOneEach{{"book-a", 1}, {"book-b", 1}, {"book-c", 1}};

// --- a lost answer or a power loss in add-books ------------------------------------

class LostAddBooks : public NoHarm, public ::testing::WithParamInterface<const char*> {};

TEST_P(LostAddBooks, NeverCreatesABookTwice) {
  tap({"sync"});
  ASSERT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 3 books")) << read(files_.log());
  tool_setting("KILL_AT", GetParam());
  // Below a second: the lost answer is ended by the bound without a real wait.
  environment_.set("LUMBRA_SYNC_MAX_RUN", "0.5");
  // The dialog still waits when the run is lost: it names the loss at once.
  const std::string lost = tap({"add-books"});
  tool_setting("KILL_AT", "");
  environment_.unset("LUMBRA_SYNC_MAX_RUN");
  const auto after_loss = creations();
  if (std::string(GetParam()) != "lost-answer") {
    EXPECT_TRUE(lost.starts_with("Lumbra: the run \u201CLumbra add unmatched books\u201D started at ")) << lost;
    EXPECT_NE(lost.find(" was cut off (power loss, restart or crash) before it finished."), std::string::npos);
  }

  // One tap never creates: the window was closed before the first creation.
  std::string dialog = tap({"add-books"});
  EXPECT_EQ(creations(), after_loss) << dialog;
  EXPECT_EQ(dialog.find("still reported as not matched"), std::string::npos) << dialog;
  // Going on as the dialogs say adds each book once.
  for (int tap_count = 0; tap_count < 4 && !all_linked(); ++tap_count) dialog = tap({"add-books"});
  EXPECT_TRUE(all_linked()) << dialog << "\n" << server_linked() << read(files_.log());
  EXPECT_EQ(creations(), kOneEach) << read(files_.log());
  // And more taps add nothing.
  tap({"sync"});
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: the last sync left no unmatched books to add."));
  EXPECT_EQ(creations(), kOneEach);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, LostAddBooks,
                         ::testing::Values("before-create", "after-received", "after-answer", "final-sync",
                                           "lost-answer"),
                         [](const auto& param_info) {
                           std::string name = param_info.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

TEST_F(NoHarm, ARunLostWhileTheDialogWaitsIsNamedAtOnce) {
  write_tool("kill -9 \"$PPID\"; kill -9 0\n");
  const std::string dialog = tap({"sync"});
  EXPECT_TRUE(dialog.starts_with("Lumbra: the run \u201CLumbra sync\u201D started at ")) << dialog;
  EXPECT_NE(dialog.find(" was cut off (power loss, restart or crash) before it finished. Nothing is lost: choose "
                        "\u201CLumbra sync\u201D again."),
            std::string::npos)
      << dialog;
}

TEST_F(NoHarm, ALostRunSaysWhichBooksItHadAdded) {
  tap({"sync"});
  tap({"add-books"});
  tool_setting("KILL_AT", "after-received");
  tap({"add-books"});
  tool_setting("KILL_AT", "");
  const std::string dialog = tap({"--last"});
  EXPECT_NE(dialog.find("It was adding Book A; the next \u201CLumbra add unmatched books\u201D asks Lumbra whether it is "
                        "there before adding it again."),
            std::string::npos)
      << dialog;
  EXPECT_NE(read(files_.log()).find("summary: Lumbra: the run \u201CLumbra add unmatched books\u201D"), std::string::npos) << read(files_.log());
}

TEST_F(NoHarm, ABookTheServerHasButDoesNotLinkIsLinkedNotCreated) {
  tap({"sync"});
  tap({"add-books"});
  tool_setting("KILL_AT", "before-create");
  tap({"add-books"});
  tool_setting("KILL_AT", "");
  // Meanwhile the library got the book without the link (made in the app).
  testing::write_file(dir_ + "/server/linked", "other-device-id\tlb_77\tBook A\n");
  tap({"add-books"});
  tap({"add-books"});
  EXPECT_NE(server_linked().find("book-a\tlb_77\tlinked\n"), std::string::npos) << server_linked();
  EXPECT_EQ(creations().count("book-a"), 0u);
  EXPECT_EQ(creations().at("book-b"), 1);
}

TEST_F(NoHarm, ABookCreatedButStillReportedUnmatchedIsNamedSoBySyncAndAddBooks) {
  tap({"sync"});
  tap({"add-books"});
  tap({"add-books"});
  ASSERT_EQ(creations(), kOneEach);
  // The server forgets the link of one book.
  testing::write_file(dir_ + "/server/linked", "book-a\tlb_1\tbook-a\nbook-c\tlb_3\tTitle book-c\n");
  const std::string sync = tap({"sync"});
  const std::string sentence = "1 book added by \u201CLumbra add unmatched books\u201D is still reported as not matched by "
                               "Lumbra: Title book-b. It is not added again";
  EXPECT_NE(sync.find(sentence), std::string::npos) << sync;
  EXPECT_EQ(sync.find("Choose \u201CLumbra add unmatched books\u201D to add them"), std::string::npos) << sync;
  const std::string add = tap({"add-books"});
  EXPECT_NE(add.find(sentence), std::string::npos) << add;
  EXPECT_EQ(creations(), kOneEach);
}

TEST_F(NoHarm, AConfirmationWindowRecordedInTheFutureIsClosed) {
  // The clock was set back (by Wi-Fi) after the first tap.
  tap({"sync"});
  auto state = read_state_file(files_.state());
  ASSERT_TRUE(state);
  state->armed_at = std::time(nullptr) + 3600;
  ASSERT_TRUE(write_state_file(files_.state(), *state));
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 3 books"));
  EXPECT_TRUE(creations().empty());
}

TEST_F(NoHarm, AddBooksStartsFromAFreshListNotTheLastSyncs) {
  tap({"sync"});
  tap({"add-books"});
  // Linked elsewhere since the last sync (by hand, or on another device).
  testing::write_file(dir_ + "/server/linked", "book-b\tlb_9\tTitle book-b\n");
  const std::string dialog = tap({"add-books"});
  EXPECT_EQ(creations(), (std::map<std::string, int>{{"book-a", 1}, {"book-c", 1}})) << dialog;
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 2 books added.")) << dialog;
}

// --- storage that fails ----------------------------------------------------------------

struct StorageCase {
  const char* label;
  int error;
  const char* cause;
};

const StorageCase kStorageCases[] = {
    {"full", ENOSPC, "the Kobo's storage is full: delete a book or two and try again"},
    {"read-only", EROFS, "the Kobo's storage cannot be written now: if it is connected to a computer, eject it and "
                         "unplug it, then try again"},
};

class FailingStorage : public NoHarm, public ::testing::WithParamInterface<StorageCase> {
 protected:
  // Every file of the folder but the lock, the stand-in server's and the tool.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename();
      if (entry.is_regular_file() && name != ".lumbra-sync.lock" && name != "ran" && name != "lumbra-kobo") {
        found[name] = read(entry.path());
      }
    }
    return found;
  }
};

TEST_P(FailingStorage, TheSettingsFileIsMadeWholeOrNotAtAll) {
  fs::remove(files_.config());
  testing::write_file(files_.config_template(), ";authorization = lmb_...\n" + std::string(10000, ';') + "\n");
  inject_write_fault(1, GetParam().error);
  const std::string dialog = tap({"ping"});
  EXPECT_EQ(dialog, "Lumbra: your settings file .adds/LumbraSync/config.ini could not be made, so nothing was run: " +
                        std::string(GetParam().cause) + ".\n");
  EXPECT_FALSE(fs::exists(files_.config()));
  EXPECT_FALSE(fs::exists(files_.config() + ".new"));
  inject_write_fault(0, 0);
  EXPECT_TRUE(tap({"ping"}).starts_with("Lumbra: created your settings file"));
  EXPECT_EQ(read(files_.config()), read(files_.config_template()));
}

TEST_P(FailingStorage, NothingRunsWithoutALogAndEveryFileStaysAsItWas) {
  tap({"sync"});
  tap({"ping"});
  const auto before = files();
  inject_write_fault(1, GetParam().error);
  const std::string dialog = tap({"sync"});
  EXPECT_EQ(dialog, "Lumbra: nothing was run: " + std::string(GetParam().cause) + ".\n");
  EXPECT_EQ(files(), before);
  EXPECT_EQ(runs(), "sync\nping\n");
}

TEST_P(FailingStorage, ARunWhoseLogCannotBeWrittenSaysSoNowAndLater) {
  tap({"sync"});
  const auto state_before = read(files_.state());
  // The log's first lines are written (the last log kept as the previous one
  // by its name, which writes nothing); then the storage fills.
  inject_write_fault(2, GetParam().error);
  environment_.set("LUMBRA_SYNC_WAIT", "30");
  testing::write_file(dir_ + "/server/books", "book-a\tBook A\n");
  const std::string dialog = tap({"sync"});
  const std::string incomplete = "The log is incomplete too.";
  EXPECT_TRUE(dialog.starts_with("Lumbra sync done: ")) << dialog;
  EXPECT_NE(dialog.find("The list of unmatched books was not updated: " + std::string(GetParam().cause)),
            std::string::npos)
      << dialog;
  EXPECT_NE(dialog.find(incomplete), std::string::npos) << dialog;
  EXPECT_EQ(read(files_.state()), state_before);
  for (const auto& [name, text] : files()) EXPECT_FALSE(name.ends_with(".new")) << name;
  // The next look says the same, not that the run was cut off.
  inject_write_fault(0, 0);
  const std::string last = tap({"--last"});
  EXPECT_TRUE(last.starts_with("Lumbra sync done: ")) << last;
  EXPECT_NE(last.find(incomplete), std::string::npos) << last;
  // Written into the log now that the storage takes it: a run that finished.
  const std::string log = read(files_.log());
  EXPECT_NE(log.find("summary: Lumbra sync done: "), std::string::npos) << log;
  EXPECT_EQ(log.find("cut off"), std::string::npos) << log;
  EXPECT_TRUE(tap({"--last"}).starts_with("Lumbra sync done: "));
}

TEST_P(FailingStorage, AddBooksCreatesNothingItCannotRecordFirst) {
  tap({"sync"});
  tap({"add-books"});
  // The log's first lines, the window closed and the fresh list kept are
  // written; then the record cannot be written.
  inject_write_fault(4, GetParam().error);
  const std::string dialog = tap({"add-books"});
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: no book was added. Stopped: " + std::string(GetParam().cause) + "."))
      << dialog;
  EXPECT_TRUE(creations().empty());
  inject_write_fault(0, 0);
  tap({"add-books"});
  tap({"add-books"});
  EXPECT_EQ(creations(), kOneEach) << read(files_.log());
}

INSTANTIATE_TEST_SUITE_P(Storage, FailingStorage, ::testing::ValuesIn(kStorageCases),
                         test_names::NameByText<&StorageCase::label>{});

// --- the outcome first ------------------------------------------------------------------

class ManyBooks : public NoHarm {
 protected:
  void SetUp() override {
    NoHarm::SetUp();
    std::string books = read(dir_ + "/server/books");
    for (int i = 1; i <= 21; ++i) {
      const std::string id = "many-" + std::to_string(100 + i);
      library_.add_book({{"ContentID", "'" + id + "'"},
                         {"Title", "'A book with a rather long title, number " + std::to_string(i) + "'"},
                         {"___PercentRead", "10"}});
      books += id + "\tA book with a rather long title, number " + std::to_string(i) + "\n";
    }
    testing::write_file(dir_ + "/server/books", books);
    tap({"sync"});
    EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 24 books"));
  }
};

TEST_F(ManyBooks, FailuresAreCountedBeforeAnyTitle) {
  tool_setting("FAIL_EVERY_SECOND", "1");
  const std::string dialog = tap({"add-books"});
  EXPECT_TRUE(dialog.starts_with("Lumbra add unmatched books: 12 books added. 12 books could not be added. Choose \u201CLumbra add unmatched books\u201D "
                                 "again to go on. Failed: "))
      << dialog;
  EXPECT_NE(dialog.find(" Failed: "), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("(server answered 500 Internal Server Error)"), std::string::npos) << dialog;
  // The sync it ends with reaches the dialog too, and the failed books are
  // still there to add.
  EXPECT_NE(read(files_.log()).find("Lumbra sync done"), std::string::npos);
  EXPECT_EQ(creations().size(), 12u);
}

TEST_F(ManyBooks, ARunEndedByItsBoundSaysHowManyAreLeft) {
  // Three creations go through; the fourth waits until the bound ends the run.
  ToolGate gate(dir_);
  write_tool(server_tool(gate.shell()));
  environment_.set("LUMBRA_SYNC_MAX_RUN", "0.5");
  auto tapped = std::async(std::launch::async, [&] { return tap({"add-books"}); });
  for (int creation = 0; creation < 3; ++creation) {
    ASSERT_TRUE(gate.await());
    gate.open();
  }
  ASSERT_TRUE(gate.await());
  const std::string dialog = tapped.get();
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(dialog, counts,
                                std::regex("^Lumbra add unmatched books: (\\d+) books? added\\. (\\d+) books? (?:was|were) left, "
                                           "because the run reached its time limit \\(1 second\\)\\. Choose \u201CLumbra add unmatched books\u201D again "
                                           "to go on\\.")))
      << dialog;
  const std::size_t added = std::stoul(counts[1]);
  const std::size_t left = std::stoul(counts[2]);
  // The book whose request the bound cut may have reached the server: it is
  // named apart, neither added nor left, and the next run asks before adding
  // it again.
  EXPECT_NE(dialog.find(" while Lumbra was asked to add "), std::string::npos) << dialog;
  EXPECT_EQ(added, 3u) << dialog;
  EXPECT_EQ(left, 20u) << dialog;
  EXPECT_EQ(creations().size(), 3u);
  EXPECT_EQ(read(files_.log()).find("did not answer"), std::string::npos) << "the bound is not the server's doing";
}

// --- the library gone mid-run ----------------------------------------------------------

TEST_F(NoHarm, ALibraryGoneAfterTheSyncStillNamesTheBooksByWhatTheToolRead) {
  tap({"sync"});
  // The reader connects the Kobo to a computer while the sync runs: the
  // titles are the tool's, read before, so nothing needs the library again.
  const std::string library_dir = fs::path(library_.path()).parent_path();
  write_tool("case \"$1\" in sync) mv '" + library_dir + "' '" + library_dir + ".away' ;; esac\n" + server_tool());
  const std::string dialog = tap({"sync"});
  fs::rename(library_dir + ".away", library_dir);
  EXPECT_NE(dialog.find("3 books are not yet matched to a Lumbra book: Book A; Title book-b; Title book-c."),
            std::string::npos)
      << dialog;
  EXPECT_EQ(dialog.find("(a book the server named)"), std::string::npos) << dialog;
  write_tool(server_tool());
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 3 books"));
}

}  // namespace
}  // namespace lumbra::companion
