// Prints the two statements the library reader runs, as one script for the
// sqlite3 shell (scripts/bench reads the same rows with it to set the floor):
// each statement ends with ";" and a line feed, and the bookmark statement's
// parameter ?1 is replaced by the date the reader binds to it, quoted.

#include <cstdio>
#include <string>
#include <string_view>

#include "kobo_db/kobo_queries.h"

namespace {

std::string with_date_bound(std::string_view statement, std::string_view date) {
  const std::string quoted = "'" + std::string(date) + "'";
  std::string out;
  for (std::size_t at = 0; at < statement.size();) {
    const std::size_t parameter = statement.find("?1", at);
    if (parameter == std::string_view::npos) {
      out += statement.substr(at);
      break;
    }
    out += statement.substr(at, parameter - at);
    out += quoted;
    at = parameter + 2;
  }
  return out;
}

}  // namespace

int main() {
  using namespace lumbra::kobo_db;
  const std::string script = std::string(kBooksQuery) + ";\n" +
                             with_date_bound(kBookmarksQuery, kBookmarksModifiedAfter) + ";\n";
  return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
