#pragma once
// Reading the server's answers about library books (to a search, a creation
// or a link) for add-books: the answer's own `ok`, and the library books it
// shows. The answers' shape is the server's; a library book is any object
// with a text "id" and a text "title" (its "author", "isbn" and the content
// ids of "koboContentIds" read when they are there), and the books found
// outside the library ("external") are not looked at.
//
// The answer is read in one pass over its text and only the library books'
// fields are kept, each within a bound: an answer costs its text and what it
// shows of the library, whatever else it holds. An answer beyond a bound is
// not understood, and the failure says which bound.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "companion/add_books/same_work.h"
#include "companion/process/tool_process.h"

namespace lumbra::companion {

/// The longest library book id taken: ids are kept in the state file.
inline constexpr std::size_t kLibraryIdLimit = 256;
/// The most an answer's library books may hold (their texts, and a few
/// words for each book and content id).
inline constexpr std::size_t kLibraryBooksLimit = std::size_t{4} << 20;

struct LibraryAnswer {
  std::optional<bool> ok;          ///< the answer's `ok`, when it is an object that has one
  std::vector<LibraryBook> books;  ///< in the order of the answer
};

/// Fails with the cause in the reader's words ("answer not understood",
/// "answer not understood: a library book id longer than 256 bytes", ...).
Result<LibraryAnswer> read_library_answer(std::string_view answer);
/// The same for the tool's standard output; an output cut at the cap the
/// companion keeps is not understood either.
Result<LibraryAnswer> read_library_answer(const CapturedStream& out);

/// The ids of the library books of `answer` that list `content_id`.
std::set<std::string> books_listing(const LibraryAnswer& answer, const std::string& content_id);

}  // namespace lumbra::companion
