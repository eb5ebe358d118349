#pragma once
// Reading the server's answers about library books (to a search, a creation
// or a link) for add-books: the answer's own `ok`, and the library books it
// shows. The answers' shape is the server's; a library book is any object
// with a text "id" and a text "title" (its "author", "isbn" and the content
// ids of "koboContentIds" read when they are there), and the books found
// outside the library ("external") are not looked at.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "companion/add_books/same_work.h"

namespace lumbra::companion {

struct LibraryAnswer {
  std::optional<bool> ok;          ///< the answer's `ok`, when it is an object that has one
  std::vector<LibraryBook> books;  ///< in the order of the answer
};

/// Fails with a description when the answer is not JSON.
Result<LibraryAnswer> read_library_answer(std::string_view answer);

/// The ids of the library books of `answer` that list `content_id`.
std::set<std::string> books_listing(const LibraryAnswer& answer, const std::string& content_id);

}  // namespace lumbra::companion
