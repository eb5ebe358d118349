#include "companion/add_books/library_answer.h"

#include <map>
#include <utility>

#include "common/fill.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/sentences_result.h"
#include "json/json_number.h"
#include "json/json_parser.h"

namespace lumbra::companion {
namespace {

// What a kept text costs beyond its bytes, and a kept book beyond its texts:
// an estimate of the words the containers take, so that many tiny books
// count too.
constexpr std::size_t kTextCost = sizeof(std::string);
constexpr std::size_t kBookCost = sizeof(LibraryBook);

// A book's member of one kind, as the last member of that name left it (the
// reader keeps the last of several members with the same name): a text, or
// nothing when it was some other kind of value.
using Field = std::optional<std::string>;

// One open array or object. An object becomes a book at its end when its
// "id" and "title" are texts; otherwise it shows the books of its members,
// by member name (in the order of the names, as the reader keeps them).
struct Open {
  bool object = false;
  std::string member;  ///< the member whose value is being read
  Field id, title, author, isbn, content_id;
  bool id_too_long = false;  ///< the id is a text beyond kLibraryIdLimit, not held
  std::optional<std::vector<std::string>> content_ids;  ///< "koboContentIds", when an array
  std::optional<bool> ok;
  std::map<std::string, std::vector<LibraryBook>> by_member;
  // An array's: its books in order, and its texts when it is the value of
  // "koboContentIds".
  std::vector<LibraryBook> books;
  bool keeps_texts = false;
  std::vector<std::string> texts;
};

class BookReader : public json::HandlerBase {
 public:
  Status null(json::Parser& parser) { return scalar(parser, std::nullopt); }
  Status boolean(json::Parser& parser, bool value) {
    if (!open_.empty() && open_.back().object && open_.back().member == "ok") {
      open_.back().ok = value;
      return scalar(parser, std::nullopt, /*keeps_ok=*/true);
    }
    return scalar(parser, std::nullopt);
  }
  Status number(json::Parser& parser, std::string_view token) {
    // As the generic reader: a number no double holds is refused.
    if (!json::number_value(token)) return fail(parser.error_here("number out of range"));
    return scalar(parser, std::nullopt);
  }
  Status string(json::Parser& parser, std::string_view text) {
    if (!open_.empty() && !open_.back().object) {
      if (open_.back().keeps_texts) {
        if (Status kept = hold_text(text.size()); !kept) return kept;
        open_.back().texts.emplace_back(text);
      }
      return {};
    }
    return scalar(parser, text);
  }

  Result<json::Descend> begin_array(json::Parser& parser) { return begin(parser, false); }
  Result<json::Descend> begin_object(json::Parser& parser) { return begin(parser, true); }
  Status name(json::Parser&, std::string_view name) {
    open_.back().member.assign(name);
    return {};
  }
  Status end_array(json::Parser&) { return end(); }
  Status end_object(json::Parser&) { return end(); }

  Result<LibraryAnswer> take() {
    if (!fault_.empty()) return fail(std::move(fault_));
    return std::move(answer_);
  }
  bool faulted() const { return !fault_.empty(); }

 private:
  Result<json::Descend> begin(json::Parser& parser, bool object) {
    if (!open_.empty() && open_.back().object && open_.back().member == "external") {
      // Books outside the library are not looked at: only its grammar counts.
      json::Skipper skipper;
      if (Status read = parser.read(skipper); !read) return fail(std::move(read.error()));
      if (Status ended = scalar(parser, std::nullopt); !ended) return fail(std::move(ended.error()));
      return json::Descend::Done;
    }
    Open opened;
    opened.object = object;
    opened.keeps_texts = !object && !open_.empty() && open_.back().object && open_.back().member == "koboContentIds";
    open_.push_back(std::move(opened));
    return json::Descend::Walk;
  }

  // A value that is no array or object, as the member of an object: the
  // book fields take it (a text) or lose it (anything else), and the books
  // of an earlier member of that name are gone.
  Status scalar(json::Parser&, std::optional<std::string_view> text, bool keeps_ok = false) {
    if (open_.empty() || !open_.back().object) return {};
    Open& object = open_.back();
    release(object.by_member, object.member);
    if (!keeps_ok && object.member == "ok") object.ok.reset();
    if (object.member == "koboContentIds") drop(object.content_ids);
    if (Field* field = field_of(object, object.member)) {
      drop(*field);
      if (field == &object.id) {
        // Not held: whether it is too long matters only if this is a book.
        object.id_too_long = text && text->size() > kLibraryIdLimit;
        if (object.id_too_long) text = std::string_view();
      }
      if (text) {
        if (Status kept = hold_text(text->size()); !kept) return kept;
        field->emplace(*text);
      }
    }
    return {};
  }

  Status end() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    std::vector<LibraryBook> books;
    std::optional<std::vector<std::string>> texts;
    if (closed.object) {
      if (closed.id && closed.title) {
        if (closed.id_too_long) {
          return stop(fill(add_books_sentences().answer_id_too_long, {std::to_string(kLibraryIdLimit)}));
        }
        // The books inside a book are not the library's: let go.
        for (auto& [member, inner] : closed.by_member) release_books(inner);
        // Counted as the book it is from now on, instead of as its fields.
        for (Field* field : {&closed.id, &closed.title, &closed.author, &closed.isbn, &closed.content_id}) {
          if (*field) let_go(text_cost(**field));
        }
        if (closed.content_ids) for (const std::string& text : *closed.content_ids) let_go(text_cost(text));
        LibraryBook book{std::move(*closed.id), std::move(*closed.title), closed.author.value_or(""),
                         closed.isbn.value_or(""), {}};
        if (closed.content_ids) book.content_ids = std::move(*closed.content_ids);
        if (closed.content_id) book.content_ids.push_back(std::move(*closed.content_id));
        if (Status kept = hold(cost_of(book)); !kept) return kept;
        books.push_back(std::move(book));
      } else {
        for (Field* field : {&closed.id, &closed.title, &closed.author, &closed.isbn, &closed.content_id}) drop(*field);
        drop(closed.content_ids);
        for (auto& [member, inner] : closed.by_member) {
          for (LibraryBook& book : inner) books.push_back(std::move(book));
        }
      }
      if (open_.empty()) answer_.ok = closed.ok;
    } else {
      books = std::move(closed.books);
      if (closed.keeps_texts) texts = std::move(closed.texts);
    }
    if (open_.empty()) {
      answer_.books = std::move(books);
      return {};
    }
    Open& parent = open_.back();
    if (!parent.object) {
      if (parent.books.empty()) parent.books = std::move(books);
      else for (LibraryBook& book : books) parent.books.push_back(std::move(book));
      drop(texts);
      return {};
    }
    release(parent.by_member, parent.member);
    if (parent.member == "ok") parent.ok.reset();
    if (Field* field = field_of(parent, parent.member)) drop(*field);
    if (parent.member == "koboContentIds") {
      drop(parent.content_ids);
      parent.content_ids = std::move(texts);
    } else {
      drop(texts);
    }
    if (!books.empty()) parent.by_member[parent.member] = std::move(books);
    return {};
  }

  static Field* field_of(Open& object, std::string_view member) {
    if (member == "id") return &object.id;
    if (member == "title") return &object.title;
    if (member == "author") return &object.author;
    if (member == "isbn") return &object.isbn;
    if (member == "koboContentId") return &object.content_id;
    return nullptr;
  }

  static std::size_t text_cost(const std::string& text) { return text.size() + kTextCost; }
  static std::size_t cost_of(const LibraryBook& book) {
    std::size_t cost = kBookCost + book.id.size() + book.title.size() + book.author.size() + book.isbn.size();
    for (const std::string& id : book.content_ids) cost += text_cost(id);
    return cost;
  }

  // Texts are held at their size and the words of a string.
  Status hold_text(std::size_t bytes) { return hold(bytes + kTextCost); }
  Status hold(std::size_t cost) {
    held_ += cost;
    if (held_ > kLibraryBooksLimit) {
      return stop(fill(add_books_sentences().answer_books_too_large, {std::to_string(kLibraryBooksLimit >> 20)}));
    }
    return {};
  }
  void let_go(std::size_t cost) { held_ -= cost; }
  void drop(Field& field) {
    if (field) let_go(text_cost(*field));
    field.reset();
  }
  void drop(std::optional<std::vector<std::string>>& texts) {
    if (texts) for (const std::string& text : *texts) let_go(text_cost(text));
    texts.reset();
  }
  void release_books(std::vector<LibraryBook>& books) {
    for (const LibraryBook& book : books) let_go(cost_of(book));
    books.clear();
  }
  void release(std::map<std::string, std::vector<LibraryBook>>& by_member, const std::string& member) {
    if (auto found = by_member.find(member); found != by_member.end()) {
      release_books(found->second);
      by_member.erase(found);
    }
  }

  // A bound was passed: the answer is not understood, for that reason. The
  // parser stops at the error; the reason is kept apart from its position.
  Status stop(std::string why) {
    fault_ = std::move(why);
    return fail(std::string("stopped"));
  }

  std::vector<Open> open_;
  std::size_t held_ = 0;
  LibraryAnswer answer_;
  std::string fault_;
};

}  // namespace

Result<LibraryAnswer> read_library_answer(std::string_view answer) {
  json::Parser parser(answer);
  BookReader reader;
  Status read = parser.read(reader);
  if (read) read = parser.finish();
  if (!read && !reader.faulted()) return fail(std::string(result_sentences().short_not_understood));
  return reader.take();
}

Result<LibraryAnswer> read_library_answer(const CapturedStream& out) {
  if (out.total > out.kept.size()) {
    return fail(fill(add_books_sentences().answer_too_large, {std::to_string(out.kept.size() >> 20)}));
  }
  return read_library_answer(out.kept);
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
