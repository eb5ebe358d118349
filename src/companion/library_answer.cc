/*
 * Walks a parsed JSON answer depth-first for one book, without relying on where in the answer the
 * books sit. One pass fills two slots, a linked book and a lookalike, and only a linked one ends
 * it early, so it wins whatever its position. Results copy the id, since the parsed document is
 * gone once the search returns.
 */
#include "companion/library_answer.h"

#include "common/ascii.h"
#include "json/parse_json.h"

namespace lumbra::companion {
namespace {

using json::Array;
using json::Object;
using json::Value;

// Null when the member is absent or of another type, so an object with a numeric "id" is not a
// book.
const std::string* text_member(const Object& object, std::string_view name) {
  const Value* found = object.find(name);
  return found != nullptr && found->is<std::string>() ? &found->as<std::string>() : nullptr;
}

// Compares whole values at any depth, never member names, so the content id counts wherever the
// book keeps it.
bool holds_text(const Value& value, const std::string& text) {
  if (value.is<std::string>()) return value.as<std::string>() == text;
  if (value.is<Array>()) {
    for (const Value& element : value.as<Array>()) {
      if (holds_text(element, text)) return true;
    }
  }
  if (value.is<Object>()) {
    for (const auto& [name, element] : value.as<Object>()) {
      if (holds_text(element, text)) return true;
    }
  }
  return false;
}

std::string_view trimmed(std::string_view text) { return trim_ascii_blanks(text); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Blank titles match nothing, not even each other.
bool same_title(std::string_view a, std::string_view b) {
  a = trimmed(a);
  b = trimmed(b);
  if (a.size() != b.size() || a.empty()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct Search {
  const std::string& content_id;
  std::string_view title;
  std::string_view isbn;
  std::optional<LibraryBookFound> linked;
  std::optional<LibraryBookFound> same;

  void visit(const Value& value) {
    if (linked) return;
    if (value.is<Array>()) {
      for (const Value& element : value.as<Array>()) visit(element);
      return;
    }
    if (!value.is<Object>()) return;
    const Object& object = value.as<Object>();
    const std::string* id = text_member(object, "id");
    const std::string* book_title = text_member(object, "title");
    if (id && book_title) {
      if (holds_text(value, content_id)) {
        linked = LibraryBookFound{*id, true};
        return;
      }
      const std::string* book_isbn = text_member(object, "isbn");
      // A missing ISBN does not rule out a title match: for "Dune" with "111", a book "dune" with
      // "222" is passed over, one without an ISBN is taken.
      const bool isbn_differs = !isbn.empty() && book_isbn && !book_isbn->empty() && trimmed(*book_isbn) != trimmed(isbn);
      const bool isbn_same = !isbn.empty() && book_isbn && trimmed(*book_isbn) == trimmed(isbn);
      if (!same && !title.empty() && (isbn_same || (same_title(*book_title, title) && !isbn_differs))) {
        same = LibraryBookFound{*id, false};
      }
      // A book's members are not walked, so an object nested in it is not taken for another book.
      return;
    }
    for (const auto& [name, element] : object) {
      if (name != "external") visit(element);
    }
  }
};

}  // namespace

Result<std::optional<LibraryBookFound>> find_library_book(std::string_view answer, const std::string& content_id,
                                                          std::string_view title, std::string_view isbn) {
  auto document = json::parse_json(answer);
  if (!document) return fail("not JSON: " + document.error());
  Search search{content_id, title, isbn, std::nullopt, std::nullopt};
  search.visit(*document);
  // With both slots empty this is a success holding nothing, unlike the failure for text that is
  // not JSON.
  return search.linked ? search.linked : search.same;
}

}  // namespace lumbra::companion
