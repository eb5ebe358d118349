// Writes a generated e-reader library (the test fixture's generator: device
// rows, side-loaded and store books, chapters, highlights, notes, dog-ears,
// hidden rows) to a file, for scripts/bench.
//
// Usage: make_library OUTPUT BOOKS BOOKMARK_ROWS [SEED [awkward]]
// ("awkward" adds the values that test a writer's edges, as the tests use).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "support/kobo_fixture.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT BOOKS BOOKMARK_ROWS [SEED [awkward]]\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  try {
    lumbra::testing::KoboFixture fixture;
    const auto library = fixture.add_library({.books = std::atoi(argv[2]),
                                              .bookmarks = std::atoi(argv[3]),
                                              .seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 2024,
                                              .awkward_values = argc > 5 && std::string(argv[5]) == "awkward"});
    // Copy rather than rename: the fixture's directory may be on another file system.
    fs::copy_file(fixture.path(), argv[1], fs::copy_options::overwrite_existing);
    std::printf("%zu selectable highlights of %zu rows\n", library.bookmarks.size(), library.bookmark_rows);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_library: %s\n", e.what());
    return 1;
  }
  return 0;
}
