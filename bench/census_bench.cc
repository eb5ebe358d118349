// Times the read-only library queries lumbra-sync runs after a sync or dry
// run: the highlights left out, counted by cause, and the book rows that
// name the books. Built for the device too, so that scripts/bench-companion
// can run it under qemu beside the programs themselves.
//
// Usage: census_bench LIBRARY [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kobo_db/book_rows.h"
#include "kobo_db/bookmark_census.h"

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double milliseconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s LIBRARY [RUNS]\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::vector<double> counts, books;
  lumbra::BookmarkCensus census;
  std::size_t book_rows = 0;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    auto counted = lumbra::count_bookmarks(path, lumbra::BookmarkSending::All);
    counts.push_back(milliseconds_since(start));
    if (!counted) {
      std::fprintf(stderr, "census_bench: %s\n", counted.error().c_str());
      return 1;
    }
    census = *counted;
    start = std::chrono::steady_clock::now();
    auto rows = lumbra::read_book_rows(path);
    books.push_back(milliseconds_since(start));
    if (!rows) {
      std::fprintf(stderr, "census_bench: %s\n", rows.error().c_str());
      return 1;
    }
    book_rows = rows->size();
  }
  std::printf("count queries: %.0f ms; book rows: %.0f ms (medians of %d); %lld highlights sent, %lld left out; "
              "%zu books\n",
              median(counts), median(books), runs, static_cast<long long>(census.sent),
              static_cast<long long>(census.left_out_total()), book_rows);
  return 0;
}
