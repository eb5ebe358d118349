#pragma once
// Reading the server's answers to a search and to a creation for one
// e-reader book: is there a library book linked to it, or one of the same
// title (and ISBN) that is not linked to it yet. The answers' shape is the
// server's; a library book is any object with a text "id" and a text "title",
// and the books found outside the library ("external") are not looked at.

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace lumbra::companion {

struct LibraryBookFound {
  std::string id;
  bool linked = false;  ///< it lists the e-reader book's content id
};

/// The library book linked to `content_id`, else the first with the same
/// ISBN, or the same title (ASCII letters in any case, spaces around
/// ignored) and an ISBN that does not differ (when both are known); nothing
/// when there is none.
/// Fails when the answer is not JSON. An empty `title` finds linked books only.
Result<std::optional<LibraryBookFound>> find_library_book(std::string_view answer, const std::string& content_id,
                                                          std::string_view title, std::string_view isbn);

}  // namespace lumbra::companion
