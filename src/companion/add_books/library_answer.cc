#include "companion/add_books/library_answer.h"

#include "json/parse_json.h"

namespace lumbra::companion {
namespace {

using json::Array;
using json::Object;
using json::Value;

std::string text_member(const Object& object, std::string_view name) {
  const Value* found = object.find(name);
  return found != nullptr && found->is<std::string>() ? found->as<std::string>() : std::string();
}

// The e-reader books a library book lists: its koboContentIds (or a single
// koboContentId), by those names only.
std::vector<std::string> content_ids_of(const Object& book) {
  std::vector<std::string> ids;
  if (const Value* many = book.find("koboContentIds"); many != nullptr && many->is<Array>()) {
    for (const Value& id : many->as<Array>()) {
      if (id.is<std::string>()) ids.push_back(id.as<std::string>());
    }
  }
  if (const Value* one = book.find("koboContentId"); one != nullptr && one->is<std::string>()) {
    ids.push_back(one->as<std::string>());
  }
  return ids;
}

void collect(const Value& value, std::vector<LibraryBook>& books) {
  if (value.is<Array>()) {
    for (const Value& element : value.as<Array>()) collect(element, books);
    return;
  }
  if (!value.is<Object>()) return;
  const Object& object = value.as<Object>();
  const Value* id = object.find("id");
  const Value* title = object.find("title");
  if (id != nullptr && id->is<std::string>() && title != nullptr && title->is<std::string>()) {
    books.push_back({id->as<std::string>(), title->as<std::string>(), text_member(object, "author"),
                     text_member(object, "isbn"), content_ids_of(object)});
    return;
  }
  for (const auto& [name, element] : object) {
    if (name != "external") collect(element, books);
  }
}

}  // namespace

Result<LibraryAnswer> read_library_answer(std::string_view answer) {
  auto document = json::parse_json(answer);
  if (!document) return fail("not JSON: " + document.error());
  LibraryAnswer read;
  if (document->is<Object>()) {
    if (const Value* ok = document->as<Object>().find("ok"); ok != nullptr && ok->is<bool>()) read.ok = ok->as<bool>();
  }
  collect(*document, read.books);
  return read;
}

std::set<std::string> books_listing(const LibraryAnswer& answer, const std::string& content_id) {
  std::set<std::string> ids;
  for (const LibraryBook& book : answer.books) {
    for (const std::string& id : book.content_ids) {
      if (id == content_id) ids.insert(book.id);
    }
  }
  return ids;
}

}  // namespace lumbra::companion
