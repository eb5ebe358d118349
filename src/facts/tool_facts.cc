/*
 * Turns one run's facts into a compact JSON document and reads such a document back into the same
 * structs. Writing builds a generic JSON value section by section, then prints it. Reading takes
 * two steps: a filtering handler follows the parser and keeps the known members only, then a
 * checking reader moves that value into the structs. Both directions share the name tables for
 * enums. The section readers share one error string, in which the first fault stays, and it is
 * looked at once, after every section has been read.
 */
#include "facts/tool_facts.h"

#include <span>
#include <utility>

#include "json/json_parser.h"
#include "json/json_writer.h"
#include "json/value_builder.h"

namespace lumbra::facts {
namespace {

using json::Array;
using json::Object;
using json::Value;

// An array does not deduce to this span, so callers spell the enum out, as in
// name_in<Transport>(kTransportNames, value).
template <typename Enum>
using Names = std::span<const std::pair<Enum, std::string_view>>;

// These texts are the document's wording, written by name_in and matched exactly by
// Fields::choice, so changing one makes documents with the old wording fail to read. The first row
// of each table also serves as the fallback in both directions. A new enumerator needs a row of
// its own, or it is written under the first row's name.
constexpr std::pair<Outcome, std::string_view> kOutcomeNames[] = {
    {Outcome::Success, "success"},
    {Outcome::CommandLine, "command line"},
    {Outcome::NoToken, "no token"},
    {Outcome::DatabaseNotFound, "database not found"},
    {Outcome::DatabaseBusy, "database busy"},
    {Outcome::DatabaseUnreadable, "database unreadable"},
    {Outcome::RowUnreadable, "row unreadable"},
    {Outcome::BadServerUrl, "bad server url"},
    {Outcome::NotReachable, "not reachable"},
    {Outcome::Status, "status"},
    {Outcome::NotUnderstood, "not understood"},
    {Outcome::OutOfMemory, "out of memory"},
    {Outcome::InternalFault, "internal fault"},
    {Outcome::Failed, "failed"},
};

constexpr std::pair<Transport, std::string_view> kTransportNames[] = {
    {Transport::None, "none"},
    {Transport::NameNotResolved, "name not resolved"},
    {Transport::ConnectionRefused, "connection refused"},
    {Transport::TimedOut, "timed out"},
    {Transport::Tls, "tls"},
    {Transport::Redirect, "redirect"},
    {Transport::Cut, "cut"},
    {Transport::TooLarge, "too large"},
    {Transport::Other, "other"},
};

constexpr std::pair<TokenFault, std::string_view> kTokenFaultNames[] = {
    {TokenFault::None, "none"},
    {TokenFault::Placeholder, "placeholder"},
    {TokenFault::Quoted, "quoted"},
    {TokenFault::Semicolon, "semicolon"},
    {TokenFault::BearerPrefix, "bearer prefix"},
    {TokenFault::NoteAfter, "note after"},
    {TokenFault::SpaceInside, "space inside"},
    {TokenFault::Example, "example"},
    {TokenFault::CurlyQuotes, "curly quotes"},
    {TokenFault::Invisible, "invisible"},
    {TokenFault::Doubled, "doubled"},
};

constexpr std::pair<TokenLine::Form, std::string_view> kFormNames[] = {
    {TokenLine::Form::Set, "set"},
    {TokenLine::Form::Commented, "commented"},
    {TokenLine::Form::Colon, "colon"},
    {TokenLine::Form::Bare, "bare"},
    {TokenLine::Form::OtherCase, "other case"},
};

constexpr std::pair<UnreadKind, std::string_view> kUnreadNames[] = {
    {UnreadKind::None, "none"},
    {UnreadKind::CannotOpen, "cannot open"},
    {UnreadKind::Folder, "folder"},
    {UnreadKind::NotAFile, "not a file"},
    {UnreadKind::CannotRead, "cannot read"},
    {UnreadKind::TooLarge, "too large"},
    {UnreadKind::Utf16, "utf-16"},
    {UnreadKind::NotUtf8, "not utf-8"},
};

// A linear search through a short table. A value without a row gives the first row's name, for
// Transport "none", so the table must not be empty.
template <typename Enum>
std::string_view name_in(Names<Enum> names, Enum value) {
  for (const auto& [known, name] : names) {
    if (known == value) return name;
  }
  return names.front().second;
}

// Nothing becomes an explicit null and not a missing member, which keeps an unknown count apart
// from a count of 0. Fields::optional_number reads null and absence alike.
Value optional_count(const std::optional<std::int64_t>& count) { return count ? Value(*count) : Value(nullptr); }

// The counts are written by position alone, so {3, 0, 1, 2} becomes [3,0,1,2]. The document does
// not name the causes, so writer and reader must agree on their order.
Value counts_value(const LeftOutCounts& counts) {
  Array array;
  for (const std::int64_t count : counts) array.emplace_back(count);
  return array;
}

// Each member written here must also be known to member_place and read by read_config under the
// same spelling. The lines are built first because the finished array is moved into the object.
Value config_value(const ConfigFacts& config) {
  Array lines;
  for (const TokenLine& line : config.token_lines) {
    lines.emplace_back(Object{{"line", static_cast<std::int64_t>(line.line)},
                              {"form", std::string(name_in<TokenLine::Form>(kFormNames, line.form))},
                              {"section", line.section},
                              {"read", line.read},
                              {"used", line.used}});
  }
  return Object{{"path", config.path ? Value(*config.path) : Value(nullptr)},
                {"unread", std::string(name_in<UnreadKind>(kUnreadNames, config.unread))},
                {"error", config.error ? Value(*config.error) : Value(nullptr)},
                {"errorLine", static_cast<std::int64_t>(config.error_line)},
                {"errorKey", config.error_key},
                {"refusedKey", config.refused_key},
                {"accepted", config.accepted},
                {"section", config.section},
                {"byteOrderMark", config.byte_order_mark},
                {"blank", config.blank},
                {"tokenSet", config.token_set},
                {"tokenFault", std::string(name_in<TokenFault>(kTokenFaultNames, config.token_fault))},
                {"tokenLines", std::move(lines)},
                {"serverHost", config.server_host},
                {"syncBookmarks", config.sync_bookmarks},
                {"syncRatings", config.sync_ratings}};
}

Value server_value(const ServerFacts& server) {
  return Object{{"exchange", server.exchange},
                {"transport", std::string(name_in<Transport>(kTransportNames, server.transport))},
                {"status", server.status},
                {"statusText", server.status_text},
                {"retryAfterSeconds", optional_count(server.retry_after_seconds)},
                {"answeredBy", server.answered_by}};
}

Value row_value(const RowFacts& row) {
  return Object{{"table", row.table},
                {"contentId", row.content_id},
                {"title", row.title},
                {"bookmarkId", row.bookmark_id},
                {"detail", row.detail}};
}

// Both the totals and the counts of each book are written as the selection holds them. Nothing is
// summed or cut here, so the list of books may be shorter than booksWithLeftOut says.
Value selection_value(const SelectionFacts& selection) {
  Array by_book;
  for (const BookLeftOut& book : selection.left_out_by_book) {
    by_book.emplace_back(
        Object{{"contentId", book.content_id}, {"title", book.title}, {"counts", counts_value(book.counts)}});
  }
  return Object{{"books", selection.books},
                {"highlights", selection.highlights},
                {"ratings", selection.ratings},
                {"reviews", selection.reviews},
                {"leftOut", counts_value(selection.left_out)},
                {"leftOutByBook", std::move(by_book)},
                {"booksWithLeftOut", selection.books_with_left_out}};
}

Value books_value(const std::vector<UnmatchedBook>& books) {
  Array array;
  for (const UnmatchedBook& book : books) array.emplace_back(Object{{"contentId", book.content_id}, {"title", book.title}});
  return array;
}

Value answer_value(const AnswerFacts& answer) {
  Object value{{"ok", answer.ok},
               {"appliedBooks", optional_count(answer.applied_books)},
               {"appliedBookmarks", optional_count(answer.applied_bookmarks)},
               {"unmatched", books_value(answer.unmatched)},
               {"unmatchedUnknown", answer.unmatched_unknown}};
  // Left out when 0, which read_answer takes as 0 again, so the facts come back equal after
  // writing and reading.
  if (answer.unmatched_not_listed > 0) value.emplace("unmatchedNotListed", answer.unmatched_not_listed);
  return value;
}

// Reads members of one object; the first fault is kept and later reads give
// defaults, so a reader states every field once and checks at the end. The
// texts are moved out of the document, which is read once.
class Fields {
 public:
  // A null value is allowed: it is what get() returns for a missing member, and the parent has
  // then noted that fault already. object_ stays null for anything but an object, and every later
  // read gives its default.
  Fields(Value* value, std::string where, std::string* error) : where_(std::move(where)), error_(error) {
    if (value != nullptr && value->is<Object>()) {
      object_ = &value->as<Object>();
    } else {
      note("not an object");
    }
  }

  // A member whose type has no "absent" (a text, a count, a flag, a list)
  // must be there; one whose type does (an optional) may be left out.
  Value* get(std::string_view name, bool required = true) {
    // Silent, because the constructor has noted the fault.
    if (object_ == nullptr) return nullptr;
    Value* found = object_->find(name);
    if (found == nullptr && required) note("no member " + std::string(name));
    return found;
  }

  // Moves the string out of the document, so a second read of the same member would not find the
  // text again. A fault gives an empty string, which only the noted error tells apart from a
  // member that is really empty.
  std::string text(std::string_view name) {
    Value* value = get(name);
    if (value == nullptr) return {};
    if (!value->is<std::string>()) return note(std::string(name) + " is not a string"), std::string();
    return std::move(value->as<std::string>());
  }

  // Looks before it takes: get() moves nothing, so text() can still fetch the same member
  // afterwards. Null and absence both mean nothing, while a value of another type is noted as a
  // fault by text().
  std::optional<std::string> optional_text(std::string_view name) {
    const Value* value = get(name, false);
    if (value == nullptr || value->is<std::nullptr_t>()) return std::nullopt;
    return text(name);
  }

  bool flag(std::string_view name) {
    const Value* value = get(name);
    if (value == nullptr) return false;
    if (!value->is<bool>()) return note(std::string(name) + " is not a boolean"), false;
    return value->as<bool>();
  }

  std::int64_t number(std::string_view name) { return number_of(get(name), name); }

  // A count of the tool's own: from 0 to kCountLimit.
  std::int64_t count(std::string_view name) { return count_of(get(name), name); }

  // Takes any whole number, negative ones included, since the range of count() is for the tool's
  // own counts only. A value of another type is a fault, not nothing.
  std::optional<std::int64_t> optional_number(std::string_view name) {
    const Value* value = get(name, false);
    if (value == nullptr || value->is<std::nullptr_t>()) return std::nullopt;
    return number_of(value, name);
  }

  // The inverse of name_in. When the member is missing or not a string, text() has noted that and
  // returned an empty string; this matches no row, and the second note changes nothing because the
  // first fault stands. The value returned after a fault is the first row's.
  template <typename Enum>
  Enum choice(std::string_view name, Names<Enum> names) {
    const std::string given = text(name);
    for (const auto& [value, known] : names) {
      if (known == given) return value;
    }
    note(std::string(name) + " is not a known value");
    return names.front().first;
  }

  // The span points into the document, so it holds only while the document lives. Its elements can
  // be changed, which lets a nested Fields move their texts out. A fault gives an empty span, and
  // the caller's loop then does nothing.
  std::span<Value> array(std::string_view name) {
    Value* value = get(name);
    if (value == nullptr) return {};
    if (!value->is<Array>()) return note(std::string(name) + " is not an array"), std::span<Value>();
    Array& array = value->as<Array>();
    return {array.begin(), array.size()};
  }

  LeftOutCounts counts(std::string_view name) {
    LeftOutCounts counts{};
    // The local variable hides the method of the same name, hence this->.
    const std::span<const Value> array = this->array(name);
    // The number of elements must match exactly. FactsBuilder keeps at most five, so a list of
    // seven arrives here as five and is refused, where a cut to four would have passed as
    // complete. A missing member or one that is no array also ends here with an empty span, but
    // array() has named that fault already.
    if (array.size() != kLeftOutCauses) {
      if (error_->empty() && get(name, false) != nullptr) note(std::string(name) + " does not hold 4 counts");
      return counts;
    }
    for (std::size_t i = 0; i < kLeftOutCauses; ++i) counts[i] = count_of(&array[i], name);
    return counts;
  }

  // An empty error string means no fault so far. Since nested readers share the string, a fault in
  // one element also silences all later ones. The result reads like "token line: form is not a
  // known value".
  void note(const std::string& fault) {
    if (error_->empty()) *error_ = where_ + ": " + fault;
  }

 private:
  // Both ends of the range are allowed. A missing or mistyped value comes back from number_of as 0
  // and passes the check, so it is not noted a second time as out of range.
  std::int64_t count_of(const Value* value, std::string_view name) {
    const std::int64_t count = number_of(value, name);
    if (count < 0 || count > kCountLimit) return note(std::string(name) + " is out of range"), 0;
    return count;
  }

  std::int64_t number_of(const Value* value, std::string_view name) {
    if (value == nullptr) return 0;
    if (!value->is<std::int64_t>()) return note(std::string(name) + " is not a whole number"), 0;
    return value->as<std::int64_t>();
  }

  std::string where_;
  // Owned by the caller and shared by all readers of one document; it must outlive them.
  std::string* error_;
  Object* object_ = nullptr;
};

// The order of the reads decides which fault is reported when there are several. With a null value
// every member gets its default and the caller's fault stays, so no check is needed before the
// call.
ConfigFacts read_config(Value* value, std::string* error) {
  Fields fields(value, "config", error);
  ConfigFacts config;
  config.path = fields.optional_text("path");
  config.unread = fields.choice<UnreadKind>("unread", kUnreadNames);
  config.error = fields.optional_text("error");
  config.error_line = static_cast<std::size_t>(fields.count("errorLine"));
  config.error_key = fields.text("errorKey");
  config.refused_key = fields.text("refusedKey");
  config.accepted = fields.text("accepted");
  config.section = fields.text("section");
  config.byte_order_mark = fields.flag("byteOrderMark");
  config.blank = fields.flag("blank");
  config.token_set = fields.flag("tokenSet");
  config.token_fault = fields.choice<TokenFault>("tokenFault", kTokenFaultNames);
  // Each element gets its own reader with the same error string. A faulty line is still added with
  // defaults, which does no harm because read_tool_facts then fails as a whole.
  for (Value& element : fields.array("tokenLines")) {
    Fields line_fields(&element, "token line", error);
    TokenLine line;
    line.line = static_cast<std::size_t>(line_fields.count("line"));
    line.form = line_fields.choice<TokenLine::Form>("form", kFormNames);
    line.section = line_fields.text("section");
    line.read = line_fields.flag("read");
    line.used = line_fields.flag("used");
    config.token_lines.push_back(std::move(line));
  }
  config.server_host = fields.text("serverHost");
  config.sync_bookmarks = fields.text("syncBookmarks");
  config.sync_ratings = fields.flag("syncRatings");
  return config;
}

ServerFacts read_server(Value* value, std::string* error) {
  Fields fields(value, "server", error);
  ServerFacts server;
  server.exchange = fields.text("exchange");
  server.transport = fields.choice<Transport>("transport", kTransportNames);
  const std::int64_t status = fields.count("status");
  // An HTTP status has three digits; 0 stands for no answer.
  if (status > 999) fields.note("status is out of range");
  // Checked before narrowing, since count() lets through values up to kCountLimit, far more than
  // an int need hold. A status of 1000 is noted and becomes 0; 999 passes.
  server.status = status > 999 ? 0 : static_cast<int>(status);
  server.status_text = fields.text("statusText");
  server.retry_after_seconds = fields.optional_number("retryAfterSeconds");
  server.answered_by = fields.text("answeredBy");
  return server;
}

RowFacts read_row(Value* value, std::string* error) {
  Fields fields(value, "row", error);
  // Initialisers in braces run from left to right, so if several members are missing, the first in
  // this order is the one named. The order must also match the fields of RowFacts, which are all
  // strings and would be swapped without a compile error.
  return RowFacts{fields.text("table"), fields.text("contentId"), fields.text("title"), fields.text("bookmarkId"),
                  fields.text("detail")};
}

SelectionFacts read_selection(Value* value, std::string* error) {
  Fields fields(value, "selection", error);
  SelectionFacts selection;
  selection.books = fields.count("books");
  selection.highlights = fields.count("highlights");
  selection.ratings = fields.count("ratings");
  selection.reviews = fields.count("reviews");
  selection.left_out = fields.counts("leftOut");
  for (Value& element : fields.array("leftOutByBook")) {
    Fields book(&element, "left out book", error);
    selection.left_out_by_book.push_back({book.text("contentId"), book.text("title"), book.counts("counts")});
  }
  selection.books_with_left_out = fields.count("booksWithLeftOut");
  return selection;
}

// The applied counts go through optional_number and so may be absent, null or beyond kCountLimit,
// whereas the tool's own counts go through count(). The books dropped while parsing are not known
// here; read_tool_facts adds them afterwards.
AnswerFacts read_answer(Value* value, std::string* error) {
  Fields fields(value, "answer", error);
  AnswerFacts answer;
  answer.ok = fields.flag("ok");
  answer.applied_books = fields.optional_number("appliedBooks");
  answer.applied_bookmarks = fields.optional_number("appliedBookmarks");
  const std::span<Value> unmatched = fields.array("unmatched");
  answer.unmatched.reserve(unmatched.size());
  for (Value& element : unmatched) {
    Fields book(&element, "unmatched book", error);
    answer.unmatched.push_back({book.text("contentId"), book.text("title")});
  }
  answer.unmatched_unknown = fields.count("unmatchedUnknown");
  // Written only by a reader that left some out (a tool lists them all).
  if (fields.get("unmatchedNotListed", false) != nullptr) answer.unmatched_not_listed = fields.count("unmatchedNotListed");
  return answer;
}

// --- reading: the document's known members only, within bounds -----------------

// Where a value sits in the facts document, which says what is kept of it.
enum class Place {
  Skip,           // a member the reader does not know, or an element past its list's bound
  Scalar,         // a text, number, flag or null: an array or object here is kept empty
  Root, Config, TokenLines, TokenLine, Server, Row, Selection, Counts, BooksLeftOut, BookLeftOut, Answer,
  Unmatched, UnmatchedBook,
};

// begin() uses this to tell whether an array or an object belongs at a place. A new list place
// must be added here, or its arrays would count as the wrong kind and be kept empty.
bool is_list(Place place) {
  return place == Place::TokenLines || place == Place::Counts || place == Place::BooksLeftOut ||
         place == Place::Unmatched;
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

// The most elements of each list kept: those the tool writes at most (four
// counts and one more, so that a fifth is still seen; the books listed with
// highlights left out), and beyond any library for the others.
constexpr std::size_t kCountsKept = kLeftOutCauses + 1;
constexpr std::size_t kTokenLinesKept = 1000;

// The names must match those the writers use and the readers ask for. A required member missing
// from this table is dropped while parsing, and the reader then reports "no member" although the
// document has it. The same name can mean different things by object: "books" is known in the
// selection only.
Place member_place(Place object, std::string_view name) {
  switch (object) {
    case Place::Root:
      if (name == "config") return Place::Config;
      if (name == "server") return Place::Server;
      if (name == "row") return Place::Row;
      if (name == "selection") return Place::Selection;
      if (name == "answer") return Place::Answer;
      return one_of(name, {"command", "outcome", "message", "selectionDigest"}) ? Place::Scalar : Place::Skip;
    case Place::Config:
      if (name == "tokenLines") return Place::TokenLines;
      return one_of(name, {"path", "unread", "error", "errorLine", "errorKey", "refusedKey", "accepted", "section",
                           "byteOrderMark", "blank", "tokenSet", "tokenFault", "serverHost", "syncBookmarks",
                           "syncRatings"})
                 ? Place::Scalar
                 : Place::Skip;
    case Place::TokenLine:
      return one_of(name, {"line", "form", "section", "read", "used"}) ? Place::Scalar : Place::Skip;
    case Place::Server:
      return one_of(name, {"exchange", "transport", "status", "statusText", "retryAfterSeconds", "answeredBy"})
                 ? Place::Scalar
                 : Place::Skip;
    case Place::Row:
      return one_of(name, {"table", "contentId", "title", "bookmarkId", "detail"}) ? Place::Scalar : Place::Skip;
    case Place::Selection:
      if (name == "leftOut") return Place::Counts;
      if (name == "leftOutByBook") return Place::BooksLeftOut;
      return one_of(name, {"books", "highlights", "ratings", "reviews", "booksWithLeftOut"}) ? Place::Scalar
                                                                                            : Place::Skip;
    case Place::BookLeftOut:
      if (name == "counts") return Place::Counts;
      return one_of(name, {"contentId", "title"}) ? Place::Scalar : Place::Skip;
    case Place::Answer:
      if (name == "unmatched") return Place::Unmatched;
      return one_of(name, {"ok", "appliedBooks", "appliedBookmarks", "unmatchedUnknown", "unmatchedNotListed"})
                 ? Place::Scalar
                 : Place::Skip;
    case Place::UnmatchedBook: return one_of(name, {"contentId", "title"}) ? Place::Scalar : Place::Skip;
    default: return Place::Skip;
  }
}

// The index counts from 0, so of the unmatched books 0 to 49,999 are kept and the next one is
// skipped. Elements past the other bounds are dropped without being counted.
Place element_place(Place list, std::size_t index) {
  switch (list) {
    case Place::TokenLines: return index < kTokenLinesKept ? Place::TokenLine : Place::Skip;
    case Place::Counts: return index < kCountsKept ? Place::Scalar : Place::Skip;
    case Place::BooksLeftOut: return index < kLeftOutBooksListed ? Place::BookLeftOut : Place::Skip;
    case Place::Unmatched: return index < kUnmatchedListed ? Place::UnmatchedBook : Place::Skip;
    default: return Place::Skip;
  }
}

// Builds the generic value of the document's known members only: an unknown
// member, and a list's elements past its bound, are read for their grammar
// and kept nowhere (the unmatched books past theirs are counted), so the
// document costs what it holds for the companion, not what it is.
class FactsBuilder : public json::HandlerBase {
 public:
  // A scalar is dropped when the name or element before it was marked Skip. Outside any container
  // nothing is skipped, so a document that is just null reaches the builder and is later refused
  // as not an object.
  Status null(json::Parser& parser) { return skipping() ? Status{} : builder_.null(parser); }
  Status boolean(json::Parser& parser, bool value) { return skipping() ? Status{} : builder_.boolean(parser, value); }
  Status number(json::Parser& parser, std::string_view token) {
    return skipping() ? Status{} : builder_.number(parser, token);
  }
  Status string(json::Parser& parser, std::string_view text) {
    return skipping() ? Status{} : builder_.string(parser, text);
  }
  Result<json::Descend> begin_array(json::Parser& parser) { return begin(parser, false); }
  Result<json::Descend> begin_object(json::Parser& parser) { return begin(parser, true); }
  // Runs before the element's value and sets the place that the value's own callback then looks
  // up. The count goes up for skipped elements too, so everything after the bound stays skipped.
  Status element(json::Parser&) {
    Open& list = open_.back();
    list.next = element_place(list.place, list.elements++);
    if (list.next == Place::Skip && list.place == Place::Unmatched) ++not_listed_;
    return {};
  }
  // A skipped name is kept from the builder, and skipping() or begin() then keeps its value away
  // too. The two must agree, or the builder would get a value without a name.
  Status name(json::Parser& parser, std::string_view name) {
    Open& object = open_.back();
    object.next = member_place(object.place, name);
    return object.next == Place::Skip ? Status{} : builder_.name(parser, name);
  }
  // Only containers pushed by begin() may be popped here; those it reads to their end itself are
  // never pushed.
  Status end_array(json::Parser& parser) {
    open_.pop_back();
    return builder_.end_array(parser);
  }
  Status end_object(json::Parser& parser) {
    open_.pop_back();
    return builder_.end_object(parser);
  }

  json::Value take() { return builder_.take(); }
  std::int64_t not_listed() const { return not_listed_; }

 private:
  struct Open {
    Place place;
    Place next = Place::Skip;  ///< the place of the member or element being read
    std::size_t elements = 0;
  };

  // Asks about the innermost open container only. That is enough, because a skipped container is
  // never opened.
  bool skipping() const { return !open_.empty() && open_.back().next == Place::Skip; }

  Result<json::Descend> begin(json::Parser& parser, bool object) {
    const Place place = open_.empty() ? Place::Root : open_.back().next;
    // The last test is true for an object at a list's place and for an array at an object's place.
    // For example, "config": [1, 2] has place Config, is read over and kept as an empty array, and
    // read_config then says "config: not an object".
    if (place == Place::Skip || place == Place::Scalar || is_list(place) == object) {
      // The nested read uses up the whole value and still checks its grammar, so broken JSON
      // inside an unknown member fails the document.
      json::Skipper skipper;
      if (Status read = parser.read(skipper); !read) return fail(std::move(read.error()));
      if (place == Place::Skip) return json::Descend::Done;
      // Of the wrong kind for its place: kept empty, so that the reader
      // names the fault as it would for the whole value.
      if (object) {
        if (auto begun = builder_.begin_object(parser); !begun) return begun;
        if (Status ended = builder_.end_object(parser); !ended) return fail(std::move(ended.error()));
      } else {
        if (auto begun = builder_.begin_array(parser); !begun) return begun;
        if (Status ended = builder_.end_array(parser); !ended) return fail(std::move(ended.error()));
      }
      return json::Descend::Done;
    }
    open_.push_back({place});
    return object ? builder_.begin_object(parser) : builder_.begin_array(parser);
  }

  json::ValueBuilder builder_;
  // The containers being built, outermost first. It never holds more than five, as the deepest
  // path is root, selection, leftOutByBook, one book and its counts; deeper nesting goes to the
  // skipper.
  std::vector<Open> open_;
  std::int64_t not_listed_ = 0;
};

}  // namespace

// For facts that were read from a document each count is at most 2^48, so the four together reach
// 2^50 at most, well within 64 bits.
std::int64_t SelectionFacts::left_out_total() const {
  std::int64_t total = 0;
  for (const std::int64_t count : left_out) total += count;
  return total;
}

std::string_view name_of(Outcome outcome) { return name_in<Outcome>(kOutcomeNames, outcome); }
std::string_view name_of(Transport transport) { return name_in<Transport>(kTransportNames, transport); }

std::string to_json(const ToolFacts& facts) {
  Object document{{"command", facts.command},
                  {"outcome", std::string(name_of(facts.outcome))},
                  {"message", facts.message},
                  {"config", config_value(facts.config)}};
  // The optional sections are written as null when they are absent, so these names are in every
  // document.
  document.emplace("server", facts.server ? server_value(*facts.server) : Value(nullptr));
  document.emplace("row", facts.row ? row_value(*facts.row) : Value(nullptr));
  document.emplace("selection", facts.selection ? selection_value(*facts.selection) : Value(nullptr));
  document.emplace("answer", facts.answer ? answer_value(*facts.answer) : Value(nullptr));
  document.emplace("selectionDigest", facts.selection_digest ? Value(*facts.selection_digest) : Value(nullptr));
  return json::to_text(document, json::Style::Compact);
}

Result<ToolFacts> read_tool_facts(std::string_view text) {
  json::Parser parser(text);
  FactsBuilder builder;
  Status read = parser.read(builder);
  if (read) read = parser.finish();
  // A parse failure returns before the builder's value is taken, so the readers below see complete
  // documents only.
  if (!read) return fail("the facts are not JSON: " + read.error());
  json::Value document = builder.take();
  std::string error;
  // Fields keeps pointers into the document, which therefore has to stay in place until the last
  // read.
  Fields fields(&document, "facts", &error);
  ToolFacts facts;
  facts.command = fields.text("command");
  facts.outcome = fields.choice<Outcome>("outcome", kOutcomeNames);
  facts.message = fields.text("message");
  facts.config = read_config(fields.get("config"), &error);
  // Gives null for a member that is absent or null, and the section then stays unset. A value of
  // any other wrong type is passed on, so that the section's reader names the fault.
  const auto present = [&](std::string_view name) -> Value* {
    Value* value = fields.get(name, false);
    return value != nullptr && !value->is<std::nullptr_t>() ? value : nullptr;
  };
  if (Value* server = present("server")) facts.server = read_server(server, &error);
  if (Value* row = present("row")) facts.row = read_row(row, &error);
  if (Value* selection = present("selection")) facts.selection = read_selection(selection, &error);
  if (Value* answer = present("answer")) {
    facts.answer = read_answer(answer, &error);
    // Adds what this parse dropped to what the document itself states. With 50,010 books listed
    // and an unmatchedNotListed of 5, the result is 15.
    facts.answer->unmatched_not_listed += builder.not_listed();
  }
  // Absent from the facts of a tool older than the member.
  if (const Value* digest = fields.get("selectionDigest", false); digest != nullptr && !digest->is<std::nullptr_t>()) {
    facts.selection_digest = fields.text("selectionDigest");
  }
  // The only place where the readers' faults become a failure. Until here the facts may hold
  // defaults in place of faulty members, so they must not be returned earlier.
  if (!error.empty()) return fail(std::move(error));
  return facts;
}

}  // namespace lumbra::facts
