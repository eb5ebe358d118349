#pragma once
// The one rule that says whether a book of the Lumbra library is the same
// work as a book of this e-reader, so that add-books links it instead of
// making a second one, and never links a book to another work.
//
// ISBNs are compared in a normal form (ISBN-10 and ISBN-13 of one book are
// equal; hyphens and spaces do not count; text that is no ISBN by its check
// digit is none). Without a valid ISBN on both sides the title and the author
// must both be the same, compared without case, surrounding spaces or
// punctuation. When that does not single out one library book, nothing is
// decided: the reader matches the book in the Lumbra app.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra::companion {

/// The ISBN-13 form of `text` (an ISBN-10 converted), or nothing when it is
/// not a valid ISBN by its check digit ("N/A", a wrong digit, too short).
std::optional<std::string> normal_isbn(std::string_view text);

/// A title or an author as it is compared: lower case, punctuation read as
/// a space, runs of spaces one space, none around.
std::string compare_form(std::string_view text);

/// A book of the e-reader, as its library holds it.
struct ReaderBook {
  std::string content_id;
  std::string title;
  std::string author;
  std::string isbn;
};

/// A book of the Lumbra library, as an answer of the server shows it.
struct LibraryBook {
  std::string id;
  std::string title;
  std::string author;
  std::string isbn;
  std::vector<std::string> content_ids;  ///< the e-reader books linked to it
};

/// What the library holds for one e-reader book.
struct WorkMatch {
  enum class Kind {
    Linked,         ///< a library book lists its content id: `id`
    Same,           ///< one library book is the same work, not linked yet: `id`
    None,           ///< no library book is that work
    Several,        ///< more than one fits equally: the reader chooses
    AuthorDiffers,  ///< the same title by another author (or one unknown): the reader decides
  };
  Kind kind = Kind::None;
  std::string id;

  friend bool operator==(const WorkMatch&, const WorkMatch&) = default;
};

/// The rule, over the library books of one or more answers (a book listed
/// twice counts once).
WorkMatch match_work(const ReaderBook& book, const std::vector<LibraryBook>& library);

}  // namespace lumbra::companion
