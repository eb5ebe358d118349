#include "main/unlinked_element.h"

#include <string_view>

namespace lumbra {
namespace {

using json::Descend;
using json::Parser;

Result<Descend> skip(Parser& parser) {
  json::Skipper skipper;
  if (Status s = parser.read(skipper); !s) return fail(std::move(s.error()));
  return Descend::Done;
}

// The direct members of one object: `koboContentId` as it is found (a text,
// or present and no text), and, when `nested` is given, the `book` member
// read by a reader of the same kind one level down (which then reads no
// further). Everything else is read past.
class ElementMembers : public json::HandlerBase {
 public:
  struct Found {
    bool present = false;
    std::optional<std::string> id;
  };

  explicit ElementMembers(ElementMembers* nested) : nested_(nested) {}

  Result<Descend> begin_object(Parser& parser) {
    if (!entered_) {
      entered_ = true;
      return Descend::Walk;
    }
    if (name_ == "book" && nested_ != nullptr) {
      *nested_ = ElementMembers(nullptr);
      if (Status s = parser.read(*nested_); !s) return fail(std::move(s.error()));
      book_read_ = true;
      return Descend::Done;
    }
    other();
    return skip(parser);
  }
  Result<Descend> begin_array(Parser& parser) {
    if (!entered_) return skip(parser);
    other();
    return skip(parser);
  }
  Status name(Parser&, std::string_view name) {
    name_.assign(name);
    return {};
  }
  Status string(Parser&, std::string_view text) {
    if (entered_ && name_ == "koboContentId") own_ = {true, std::string(text)};
    if (entered_ && name_ == "book") book_read_ = false;
    return {};
  }
  Status number(Parser&, std::string_view) { return other(); }
  Status null(Parser&) { return other(); }
  Status boolean(Parser&, bool) { return other(); }

  const Found& own() const { return own_; }
  // Whether the last `book` member was an object (read into `nested`).
  bool book_read() const { return book_read_; }

 private:
  // A value that is no text under the current name.
  Status other() {
    if (!entered_) return {};
    if (name_ == "koboContentId") own_ = {true, std::nullopt};
    if (name_ == "book") book_read_ = false;
    return {};
  }

  ElementMembers* nested_;
  bool entered_ = false;  // inside the value itself, not one within it
  std::string name_;
  Found own_;
  bool book_read_ = false;
};

}  // namespace

std::optional<std::string> unlinked_element_id(Parser& parser) {
  ElementMembers book(nullptr);
  ElementMembers element(&book);
  (void)parser.read(element);
  if (element.own().present) return element.own().id;
  if (element.book_read()) return book.own().id;
  return std::nullopt;
}

}  // namespace lumbra
