#pragma once
// What add-books makes of the server's answer to one creation or link: a
// decision from the facts alone (what was asked, what the answer shows, which
// library books this e-reader's other books were given), so that the rule is
// read and tested as a table and the code that runs the tool stays thin.
//
// A library book that lists the content id confirms the book, whatever its
// id: a server that merges a creation into the library book it already had
// is right. It does not when it is the library book another book of this
// e-reader was given, or when both carry valid ISBNs that differ: that is
// another work, and the reader checks it in the app. A creation answered with
// one library book of the same work that does not list the content id is
// followed by one link to it; with a book of another work, by nothing.

#include <map>
#include <optional>
#include <string>

#include "companion/add_books/library_answer.h"
#include "companion/add_books/same_work.h"

namespace lumbra::companion {

struct AnswerFacts {
  enum class Asked { Create, Link };
  Asked asked = Asked::Create;
  ReaderBook book;                     ///< the e-reader book asked for
  std::string link_id;                 ///< for a link: the library book asked for
  std::optional<LibraryAnswer> answer;  ///< nothing: the answer was not understood
  std::string not_understood;          ///< then why, in the reader's words
  /// Library book ids already given to other books of this e-reader, with
  /// their titles.
  std::map<std::string, std::string> taken;
};

struct AnswerOutcome {
  enum class Kind {
    Confirmed,   ///< the library book `id` lists it
    LinkTo,      ///< a creation answered with `id`, the same work, not listing it: link it once
    Failed,      ///< not confirmed: `cause`; asked again on a later run
    Refused,     ///< the server said ok: false: `cause`
    Wrong,       ///< answered with `id`, a library book that is not its own: `cause`; the reader checks it
  };
  Kind kind = Kind::Failed;
  std::string id;
  std::string cause;

  friend bool operator==(const AnswerOutcome&, const AnswerOutcome&) = default;
};

/// The decision; causes are the catalogue's (sentences_add_books.h).
AnswerOutcome judge_answer(const AnswerFacts& facts);

}  // namespace lumbra::companion
