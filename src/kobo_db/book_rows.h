#pragma once
// The book rows a reader-facing summary names (title, author, ISBN, pages),
// read on their own read-only connection after the tool has finished; never
// writes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra {

struct BookRow {
  std::string content_id;
  std::string title;   ///< lossy UTF-8 of the stored bytes; empty when none
  std::string author;
  std::string isbn;
  std::optional<std::int64_t> pages;
};

/// The book rows (ContentType 6), keyed by ContentID. Texts are read as bytes
/// and made valid UTF-8, so a row the tool cannot read is still listed.
Result<std::map<std::string, BookRow>> read_book_rows(std::string_view path);

}  // namespace lumbra
