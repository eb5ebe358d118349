// add-books against answers as large as the tool accepts: what the companion
// keeps of an answer is bounded, what it stores of one is bounded, and its
// memory stays flat in the number of books. Peak memory is the background
// run's own, from wait4: the menu program is started afresh (a fork of the
// test program would start at its size), and the stand-in tool the run
// starts is a small shell.

#include <gtest/gtest.h>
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
  long run_kib = 0;  ///< the background run's peak resident size
};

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

  // A sync, the first add-books tap, and the second, measured: lumbra-sync
  // itself runs the tap, in a child of a child that becomes the reaper of
  // the background run (its parent, the menu side, never reaps it).
  MeasuredTap add_books_measured() const {
    tap({"sync"});
    const std::string first = tap({"add-books"});
    EXPECT_TRUE(first.starts_with("Lumbra add unmatched books: to add ")) << first;
    const std::string program = dir_ + "/lumbra-sync";
    if (!fs::exists(program)) fs::copy_file(LUMBRA_SYNC_BINARY_PATH, program);
    int report_ends[2];
    EXPECT_EQ(::pipe(report_ends), 0);
    const pid_t reaper = ::fork();
    if (reaper == 0) {
      ::close(report_ends[0]);
      ::prctl(PR_SET_CHILD_SUBREAPER, 1);
      int dialog_ends[2];
      if (::pipe(dialog_ends) != 0) ::_exit(1);
      const pid_t menu = ::fork();
      if (menu == 0) {
        ::dup2(dialog_ends[1], 1);
        ::close(dialog_ends[0]);
        ::close(dialog_ends[1]);
        ::execl(program.c_str(), program.c_str(), "add-books", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::close(dialog_ends[1]);
      std::string dialog;
      char buffer[4096];
      for (ssize_t got; (got = ::read(dialog_ends[0], buffer, sizeof buffer)) > 0;) {
        dialog.append(buffer, static_cast<std::size_t>(got));
      }
      long run = 0;
      rusage usage{};
      int status = 0;
      for (pid_t ended; (ended = ::wait4(-1, &status, 0, &usage)) > 0;) {
        if (ended != menu) run = std::max(run, usage.ru_maxrss);
      }
      const std::string report = std::to_string(run) + "\n" + dialog;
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
    measured.run_kib = std::stol(report.substr(0, line));
    measured.dialog = report.substr(line + 1);
    return measured;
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
  EXPECT_NE(run.dialog.find("Book A (answer not understood: larger than 16 MiB)"), std::string::npos) << run.dialog;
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
  // Just within what the companion reads of an answer, of the values that
  // cost a generic reader most.
  write_tool(tool_for({{"book-a", "Book A"}}));
  testing::write_file(dir_ + "/search.json", zeros_answer((std::size_t{16} << 20) - 100));
  const MeasuredTap run = add_books_measured();
  EXPECT_NE(run.dialog.find("1 book added"), std::string::npos) << run.dialog;
  std::cout << "add-books against a 16 MiB search answer of zeros, the run's peak: " << run.run_kib / 1024 << " MiB\n";
  EXPECT_LT(run.run_kib, 48 * 1024);
}

}  // namespace
}  // namespace lumbra::companion
