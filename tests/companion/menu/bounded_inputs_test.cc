// add-books against answers as large as the tool accepts: what the companion
// keeps of an answer is bounded, what it stores of one is bounded, and its
// memory stays flat in the number of books. Peak memory is the background
// run's own, from wait4: the menu program is started afresh (a fork of the
// test program would start at its size), and the stand-in tool the run
// starts is a small shell.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "companion/add_books/library_answer.h"
#include "companion/add_books/unmatched.h"
#include "companion/menu_tap.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

// Answers as the tool would: a sync names BOOKS unmatched, a search prints
// search.json, a creation answers with a new library book listing the
// content id (or with created.json when it is there).
std::string tool_for(const std::vector<facts::UnmatchedBook>& books) {
  return "case \"$1\" in\n"
         "  sync) printf '%s\\n' '{\"ok\": true, \"applied\": {\"books\": 1, \"bookmarks\": 0}, \"unlinked\": []}'\n" +
         print_facts(sync_facts(books)) +
         "    ;;\n"
         "  search) cat search.json\n" +
         print_facts(run_facts("search", facts::Outcome::Success)) +
         "    ;;\n"
         "  create-book) if [ -f created.json ]; then cat created.json; else\n"
         "      printf '{\"ok\": true, \"book\": {\"id\": \"lb_%s\", \"title\": \"%s\", \"koboContentIds\": [\"%s\"]}}\\n' "
         "\"$3\" \"$5\" \"$3\"; fi\n" +
         print_facts(run_facts("create-book", facts::Outcome::Success)) +
         "    ;;\n"
         "esac\n";
}

// A search answer of about `bytes`, showing no library book: a list of
// zeros, the smallest values there are (each costs a generic reader a node).
std::string zeros_answer(std::size_t bytes) {
  std::string text = "{\"results\": [], \"query\": \"q\", \"padding\": [0";
  text.reserve(bytes + 8);
  while (text.size() < bytes) text += ",0";
  return text + "]}\n";
}

struct MeasuredTap {
  std::string dialog;
  long menu_kib = 0;        ///< the menu side's peak resident size
  long run_kib = 0;         ///< the background run's
  long long run_wrote = 0;  ///< bytes the background run wrote (its tools' included)
};

// The bytes a process has written (wchar of /proc/PID/io), also once it
// has ended and is not reaped yet.
long long bytes_written(pid_t pid) {
  const std::string io = testing::read_file_bytes("/proc/" + std::to_string(pid) + "/io");
  const auto at = io.find("wchar: ");
  return at == std::string::npos ? -1 : std::stoll(io.substr(at + 7));
}

class BoundedInputs : public MenuTap {
 protected:
  // The books book-<prefix>1 ... in the library and in the sync's answer.
  std::vector<facts::UnmatchedBook> books(const std::string& prefix, int count) const {
    std::vector<facts::UnmatchedBook> made;
    for (int i = 1; i <= count; ++i) {
      const std::string id = "book-" + prefix + std::to_string(i);
      library_.add_book({{"ContentID", "'" + id + "'"}, {"Title", "'Book " + prefix + std::to_string(i) + "'"},
                         {"___PercentRead", "10"}});
      made.push_back({id, "Book " + prefix + std::to_string(i)});
    }
    return made;
  }

  // The tap of `choice`, measured: lumbra-sync itself runs it, under
  // /usr/bin/time (which starts it afresh: a fork of this test program
  // would count from its size), in a child that becomes the reaper of the
  // background run (the menu side never reaps it).
  MeasuredTap measured_tap(const std::string& choice) const {
    const std::string program = dir_ + "/lumbra-sync";
    if (!fs::exists(program)) fs::copy_file(LUMBRA_SYNC_BINARY_PATH, program);
    const std::string peak_file = dir_ + "/menu-peak";
    int report_ends[2];
    EXPECT_EQ(::pipe(report_ends), 0);
    const pid_t reaper = ::fork();
    if (reaper == 0) {
      ::close(report_ends[0]);
      ::prctl(PR_SET_CHILD_SUBREAPER, 1);
      int dialog_ends[2];
      if (::pipe(dialog_ends) != 0) ::_exit(1);
      const pid_t timer = ::fork();
      if (timer == 0) {
        ::dup2(dialog_ends[1], 1);
        ::close(dialog_ends[0]);
        ::close(dialog_ends[1]);
        ::execl("/usr/bin/time", "time", "-f", "%M", "-o", peak_file.c_str(), program.c_str(), choice.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::close(dialog_ends[1]);
      std::string dialog;
      char buffer[4096];
      for (ssize_t got; (got = ::read(dialog_ends[0], buffer, sizeof buffer)) > 0;) {
        dialog.append(buffer, static_cast<std::size_t>(got));
      }
      long run = 0;
      long long wrote = 0;
      siginfo_t ended{};
      while (::waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT) == 0) {
        if (ended.si_pid != timer) wrote += bytes_written(ended.si_pid);
        rusage usage{};
        int status = 0;
        ::wait4(ended.si_pid, &status, 0, &usage);
        if (ended.si_pid != timer) run = std::max(run, usage.ru_maxrss);
      }
      const std::string report = std::to_string(run) + " " + std::to_string(wrote) + "\n" + dialog;
      (void)!::write(report_ends[1], report.data(), report.size());
      ::_exit(0);
    }
    ::close(report_ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(report_ends[0], buffer, sizeof buffer)) > 0;) {
      report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report_ends[0]);
    ::waitpid(reaper, nullptr, 0);
    MeasuredTap measured;
    const auto line = report.find('\n');
    if (line == std::string::npos) return measured;
    measured.run_kib = std::stol(report.substr(0, report.find(' ')));
    measured.run_wrote = std::stoll(report.substr(report.find(' ') + 1, line));
    measured.dialog = report.substr(line + 1);
    measured.menu_kib = std::stol(read(peak_file));
    return measured;
  }

  // A sync, the first add-books tap, and the second, measured.
  MeasuredTap add_books_measured() const {
    tap({"sync"});
    const std::string first = tap({"add-books"});
    EXPECT_TRUE(first.starts_with("Lumbra add unmatched books: to add ")) << first;
    return measured_tap("add-books");
  }

  std::size_t state_size() const { return fs::file_size(files_.state()); }
};

// An id no library would give, shown by the answer to a search (as the book
// already linked) or to a creation: not understood, and never stored.
TEST_F(BoundedInputs, ALibraryBookIdBeyondItsBoundIsAnAnswerNotUnderstood) {
  const std::string huge_id(std::size_t{9} << 20, 'x');
  struct Case {
    const char* label;
    const char* file;
    std::string answer;
  };
  const Case cases[] = {
      {"a search", "search.json",
       "{\"results\": [{\"id\": \"" + huge_id + "\", \"title\": \"Book A\", \"koboContentIds\": [\"book-a\"]}]}"},
      {"a creation", "created.json",
       "{\"ok\": true, \"book\": {\"id\": \"" + huge_id + "\", \"title\": \"Another\", \"koboContentIds\": [\"book-a\"]}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(files_.state());
    fs::remove(dir_ + "/created.json");
    testing::write_file(dir_ + "/search.json", "{\"results\": []}");
    write_tool(tool_for({{"book-a", "Book A"}}));
    testing::write_file(dir_ + "/" + c.file, c.answer);
    const MeasuredTap run = add_books_measured();
    EXPECT_NE(run.dialog.find("Book A (answer not understood: a library book id longer than 256 bytes)"),
              std::string::npos)
        << run.dialog;
    EXPECT_LT(state_size(), std::size_t{64} << 10);
    // The next tap works: the book is still to add.
    EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 1 book to your Lumbra library")) << c.label;
  }
}

TEST_F(BoundedInputs, AnAnswerLargerThanTheCompanionReadsIsNotUnderstoodWithThatCause) {
  write_tool(tool_for({{"book-a", "Book A"}}));
  testing::write_file(dir_ + "/search.json", zeros_answer((std::size_t{16} << 20) + 100));
  const MeasuredTap run = add_books_measured();
  EXPECT_NE(run.dialog.find("Book A (answer not understood: larger than 16 MB)"), std::string::npos) << run.dialog;
  EXPECT_EQ(runs(), "sync\nsync\nsearch -- Book A\nsync\n") << "nothing is created for a book not looked up";
}

TEST_F(BoundedInputs, MemoryIsFlatInTheNumberOfBooks) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the figures are of the release build";
#endif
  testing::write_file(dir_ + "/search.json", zeros_answer(std::size_t{2} << 20));
  write_tool(tool_for(books("one-", 1)));
  const MeasuredTap one = add_books_measured();
  EXPECT_NE(one.dialog.find("1 book added"), std::string::npos) << one.dialog;
  write_tool(tool_for(books("many-", 32)));
  const MeasuredTap many = add_books_measured();
  EXPECT_NE(many.dialog.find("32 books added"), std::string::npos) << many.dialog;
  std::cout << "add-books against a 2 MB search answer, the run's peak: 1 book " << one.run_kib / 1024
            << " MiB, 32 books " << many.run_kib / 1024 << " MiB\n";
  EXPECT_LT(many.run_kib, 48 * 1024);
  EXPECT_LT(many.run_kib - one.run_kib, 4 * 1024) << "the run keeps something per book";
}

TEST_F(BoundedInputs, TheLargestAnswerReadCostsWithinItsBound) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the figures are of the release build";
#endif
  // Just within what the companion reads of an answer: of the values that
  // cost a generic reader most, and with as many library books as it keeps,
  // for a book with an ISBN (two searches, whose books are judged together).
  library_.add_book({{"ContentID", "'book-i'"}, {"Title", "'Book I'"}, {"ISBN", "'9780441172719'"},
                     {"___PercentRead", "10"}});
  const std::size_t bound = (std::size_t{16} << 20) - 100;
  std::string books = "{\"results\": [";
  for (int i = 0; books.size() < std::size_t{900} << 10; ++i) {
    books += "{\"id\": \"lb_" + std::to_string(i) + "\", \"title\": \"Other " + std::to_string(i) + "\"},";
  }
  books += "{\"id\": \"lb\", \"title\": \"Other\"}], \"padding\": [0";
  while (books.size() < bound) books += ",0";
  books += "]}\n";
  struct Case {
    const char* label;
    facts::UnmatchedBook book;
    std::string answer;
  };
  const Case cases[] = {
      {"zeros", {"book-a", "Book A"}, zeros_answer(bound)},
      {"books", {"book-i", "Book I"}, books},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(files_.state());
    write_tool(tool_for({c.book}));
    testing::write_file(dir_ + "/search.json", c.answer);
    const MeasuredTap run = add_books_measured();
    EXPECT_NE(run.dialog.find("1 book added"), std::string::npos) << run.dialog;
    std::cout << "add-books against a 16 MiB search answer of " << c.label << ", the run's peak: " << run.run_kib / 1024
              << " MiB\n";
    EXPECT_LT(run.run_kib, 48 * 1024);
  }
}

// Each book's records are written once: the bytes a run writes grow with
// the number of books, not with its square.
TEST_F(BoundedInputs, TheBytesWrittenAreLinearInTheNumberOfBooks) {
  testing::write_file(dir_ + "/search.json", "{\"results\": []}");
  write_tool(tool_for(books("few-", 100)));
  const MeasuredTap few = add_books_measured();
  EXPECT_NE(few.dialog.find("100 books added"), std::string::npos) << few.dialog;
  write_tool(tool_for(books("many-", 1000)));
  const MeasuredTap many = add_books_measured();
  EXPECT_NE(many.dialog.find("1000 books added"), std::string::npos) << many.dialog;
  std::cout << "add-books, bytes the run wrote: 100 books " << few.run_wrote << ", 1,000 books " << many.run_wrote
            << "\n";
  ASSERT_GT(few.run_wrote, 0);
  EXPECT_LT(many.run_wrote, 15 * few.run_wrote);
  EXPECT_LT(many.run_wrote, 16ll << 20);
}

TEST_F(BoundedInputs, AStateFileAsLargeAsItsReaderTakesCostsBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the figures are of the release build";
#endif
  write_tool(tool_for({{"book-a", "Book A"}}));
  const std::string head = R"({"armedAt": null, "created": [], "unmatched": [{"contentId": "book-a", "title": "Book A"}], )";
  struct Case {
    const char* label;
    std::string text;
    const char* dialog;  ///< how the first tap begins
  };
  std::string zeros = head + R"("padding": [0)";
  while (zeros.size() < kStateFileBound - 4) zeros += ",0";
  zeros += "]}";
  // Long titles of books to add, as many as the companion would write (its
  // writer's indented form, with room for the first tap's time).
  UnmatchedState large;
  const auto entry = [](int i) { return UnmatchedBook{"book-" + std::to_string(i), std::string(3000, 't')}; };
  large.unmatched = {entry(0)};
  const std::size_t one = state_text(large).size();
  large.unmatched.push_back(entry(1));
  const std::size_t each = state_text(large).size() - one + 16;
  while (one + large.unmatched.size() * each < kStateFileBound - 4096) {
    large.unmatched.push_back(entry(static_cast<int>(large.unmatched.size())));
  }
  const std::string titles = state_text(large);
  std::string many = head + R"("created": [)";
  for (int i = 0; many.size() < kStateFileBound - 20; ++i) many += "\"" + std::to_string(i) + "\",";
  many += "\"x\"]}";
  const Case cases[] = {
      {"small values", zeros, "Lumbra add unmatched books: to add 1 book"},
      {"long titles", titles, "Lumbra add unmatched books: to add 5"},
      {"more entries than it takes", many, "Lumbra add unmatched books: nothing was added, because the file "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_LE(c.text.size(), kStateFileBound);
    testing::write_file(files_.state(), c.text);
    const MeasuredTap first = measured_tap("add-books");
    EXPECT_TRUE(first.dialog.starts_with(c.dialog)) << first.dialog.substr(0, 300);
    std::cout << "the first add-books tap on a state file of " << c.text.size() / 1024 / 1024 << " MiB of "
              << c.label << ": " << first.menu_kib / 1024 << " MiB\n";
    EXPECT_LT(first.menu_kib, 64 * 1024);
  }
}

// The tool's facts as large as the companion reads them, of the smallest
// values, from a sync: the run costs what it keeps of them.
TEST_F(BoundedInputs, AFactsDocumentAsLargeAsItIsReadCostsBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the figures are of the release build";
#endif
  const std::string facts = facts::to_json(sync_facts({{"book-a", "Book A"}}));
  std::string zeros = facts.substr(0, facts.size() - 1) + R"(,"padding":[0)";
  while (zeros.size() < (std::size_t{16} << 20) - 64) zeros += ",0";
  zeros += "]}\n";
  testing::write_file(dir_ + "/facts.json", zeros);
  write_tool("printf '%s\\n' '{\"ok\": true, \"applied\": {\"books\": 1, \"bookmarks\": 0}, \"unlinked\": [\"book-a\"]}'\n"
             "cat facts.json >&\"$LUMBRA_FACTS_FD\"\n");
  const MeasuredTap run = measured_tap("sync");
  EXPECT_NE(run.dialog.find("Book A"), std::string::npos) << run.dialog;
  std::cout << "a sync whose facts are 16 MiB of zeros, the run's peak: " << run.run_kib / 1024 << " MiB\n";
  EXPECT_LT(run.run_kib, 48 * 1024);
}

// More unmatched books than the list keeps: the first are listed and
// added, the rest counted in the log, and the state stays one its reader
// takes.
TEST_F(BoundedInputs, UnmatchedBooksBeyondTheListAreCountedNotKept) {
  std::vector<facts::UnmatchedBook> many;
  for (std::size_t i = 0; i < facts::kUnmatchedListed + 7; ++i) many.push_back({"b" + std::to_string(i), ""});
  testing::write_file(dir_ + "/facts.json", facts::to_json(sync_facts(many)) + "\n");
  write_tool("printf '%s\\n' '{\"ok\": true, \"applied\": {\"books\": 1, \"bookmarks\": 0}, \"unlinked\": []}'\n"
             "cat facts.json >&\"$LUMBRA_FACTS_FD\"\n");
  tap({"sync"});
  EXPECT_NE(read(files_.log()).find("not matched, beyond the first 50000 the list keeps: 7 "), std::string::npos);
  const auto state = read_state_file(files_.state());
  ASSERT_TRUE(state) << state.error();
  EXPECT_EQ(state->unmatched.size(), facts::kUnmatchedListed);
  EXPECT_TRUE(tap({"add-books"}).starts_with("Lumbra add unmatched books: to add 50000 books"));
}

}  // namespace
}  // namespace lumbra::companion
