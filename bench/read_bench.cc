// What a sync's end spends reading: the tool's facts document (FACTS, as
// the tool writes it on descriptor 3) and the unmatched books' state file
// written from its unmatched books, each read TIMES times after a first
// reading of the facts that makes the state. Figures for callgrind:
//   valgrind --tool=callgrind bench/read_bench FACTS [TIMES]
//   callgrind_annotate --inclusive=yes callgrind.out.PID
// (read_tool_facts is called TIMES + 1 times, parse_state TIMES times).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "companion/add_books/unmatched.h"
#include "facts/tool_facts.h"

using namespace lumbra;

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const int times = argc > 2 ? std::atoi(argv[2]) : 1;
  auto facts = facts::read_tool_facts(text);
  if (!facts) return std::cerr << facts.error() << "\n", 1;
  companion::UnmatchedState state;
  for (const auto& book : facts->answer->unmatched) state.unmatched.push_back({book.content_id, book.title});
  const std::string state_file = companion::state_text(state);
  std::size_t books = 0;
  for (int i = 0; i < times; ++i) {
    auto again = facts::read_tool_facts(text);
    if (!again) return 1;
    auto read = companion::parse_state(state_file);
    if (!read) return std::cerr << read.error() << "\n", 1;
    books += read->unmatched.size() + again->answer->unmatched.size();
  }
  std::printf("facts %zu bytes, state %zu bytes, %zu books\n", text.size(), state_file.size(), books);
  return 0;
}
