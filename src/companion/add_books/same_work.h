#pragma once
// The one rule that says whether a book of the Lumbra library is the same
// work as a book of this e-reader, so that add-books links it instead of
// making a second one, and never links a book to another work.
//
// ISBNs are compared in a normal form: the ISBN-13, read through the
// prefixes people and stores write (`urn:isbn:`, `ISBN`, `ISBN-13:`,
// `ISBN-10:`), hyphens, dashes, spaces and full-width digits; an ISBN-10 is
// its ISBN-13; text that is no ISBN by its check digit is none. With a valid
// ISBN on both sides, the ISBN decides. Otherwise the title and the author
// must both be the same, compared as Unicode text (utf8proc: NFKC, full case
// folding), typographic quotes, apostrophes and dashes as plain ones,
// punctuation and spaces as one space; an author written "Last, First" is
// "First Last", and a title's trailing store edition marker ("(Kobo
// Edition)") does not count; when neither side names an author, the title
// alone decides, and when only one does, nothing. When that does not single
// out one library book, nothing is decided: the reader matches the book in the Lumbra app, told
// which of the reasons below holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra::companion {

/// A book of the e-reader, as its library holds it.
struct ReaderBook {
  std::string content_id;
  std::string title;
  std::string author;
  std::string isbn;
};

/// The ISBN-13 form of `text` (an ISBN-10 converted), or nothing when it is
/// not a valid ISBN by its check digit ("N/A", a wrong digit, too short,
/// anything besides one prefix, the digits and their separators).
std::optional<std::string> normal_isbn(std::string_view text);

/// Text as it is compared: NFKC, case folded, typographic quotes and dashes
/// plain, then punctuation read as a space, runs of spaces one space, none
/// around. Text that is not UTF-8 is compared as its lossy decoding.
std::string compare_form(std::string_view text);

/// A title as it is compared: its compare_form without a trailing edition
/// marker in brackets that e-book stores add ("Dune (Kobo Edition)" is
/// "dune"); a title that is only such a marker keeps it.
std::string title_form(std::string_view title);

/// A title as a search asks for it: normalized (NFC), typographic quotes and
/// dashes plain, a trailing edition marker and a subtitle after ": " left
/// out, spaces squeezed, case kept; empty when that is the title as it is.
std::string plain_search_title(std::string_view title);

/// The searches that look for `book` in the library, in their order, each
/// once: its ISBN-13 when it has a valid ISBN; its title as typed (without
/// surrounding spaces); plain_search_title's form; and that form with
/// typographic apostrophes (U+2019) for the plain ones, since a server's
/// search may take the query literally.
std::vector<std::string> search_queries(const ReaderBook& book);

/// Whether two authors are the same person as written: equal compare forms,
/// or one written "Last, First" (exactly one comma) and the other "First
/// Last". Either one empty is never the same.
bool same_author(std::string_view a, std::string_view b);

/// A book of the Lumbra library, as an answer of the server shows it.
struct LibraryBook {
  std::string id;
  std::string title;
  std::string author;
  std::string isbn;
  std::vector<std::string> content_ids;  ///< the e-reader books linked to it
};

/// How one library book compares with one e-reader book.
enum class Verdict {
  Same,           ///< the same ISBN, or the same title and author
  Different,      ///< another ISBN, or another title
  TitleOnly,      ///< the same title by another author: the reader decides
  AuthorUnknown,  ///< the same title, only one side names an author: the reader decides
};
Verdict compare_work(const ReaderBook& book, const LibraryBook& candidate);

/// What the library holds for one e-reader book.
struct WorkMatch {
  enum class Kind {
    Linked,         ///< a library book lists its content id: `id`
    Same,           ///< one library book is the same work, not linked yet: `id`
    None,           ///< no library book is that work
    Several,        ///< more than one fits equally: the reader chooses
    AuthorDiffers,  ///< the same title by another author: the reader decides
    AuthorUnknown,  ///< the same title, and one side names no author: the reader decides
  };
  Kind kind = Kind::None;
  std::string id;

  friend bool operator==(const WorkMatch&, const WorkMatch&) = default;
};

/// The rule, over the library books of one or more answers (a book listed
/// twice counts once).
WorkMatch match_work(const ReaderBook& book, const std::vector<LibraryBook>& library);

/// The library books of `library` other than `made_id` (the one just made
/// for `book`) that are the same work by the rule and list e-reader books,
/// each once, in the order first seen: a copy another e-reader made, most
/// likely at the same moment, which no search before the creation could see.
std::vector<LibraryBook> twins_of(const ReaderBook& book, const std::string& made_id,
                                  const std::vector<LibraryBook>& library);

}  // namespace lumbra::companion
