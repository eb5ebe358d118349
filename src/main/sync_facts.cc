#include "main/sync_facts.h"

#include <cmath>
#include <algorithm>
#include <set>
#include <string_view>

#include "facts/recording.h"
#include "json/json_number.h"
#include "json/json_parser.h"
#include "main/unlinked_element.h"

namespace lumbra {
namespace {

using json::Descend;
using json::Kind;
using json::Parser;
using json::Value;

// A JSON number holding a whole count (2713, 2713.0, 2.713e3).
std::optional<std::int64_t> whole_count(std::string_view token) {
  const std::optional<Value> value = json::number_value(token);
  if (!value) return std::nullopt;
  double number = 0;
  switch (value->kind()) {
    case Kind::Int64: number = static_cast<double>(value->as<std::int64_t>()); break;
    case Kind::Uint64: number = static_cast<double>(value->as<std::uint64_t>()); break;
    case Kind::Double: number = value->as<double>(); break;
    default: return std::nullopt;
  }
  if (!std::isfinite(number) || number < 0 || number > 9e15 || std::floor(number) != number) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// The answer's values are read where the answer's own reading found them,
// walked without building anything: the facts of a sync cost no more memory
// than the answer's text, however large `unlinked` or `applied` is. (The text
// was checked: no read can fail.)

// Reads past whatever value comes, keeping nothing.
Result<Descend> skip(Parser& parser) {
  json::Skipper skipper;
  if (Status s = parser.read(skipper); !s) return fail(std::move(s.error()));
  return Descend::Done;
}

// The direct members of one object, each handed to the reader as it comes:
// `reader.member(name, found, text)` with what the value is (a text, a
// number, anything else) and the text of a string or a number. What is
// inside a member's own object or array is read past; a value that is not an
// object has no members.
template <typename Reader>
class DirectMembers : public json::HandlerBase {
 public:
  enum class Found { Text, Number, Other };

  explicit DirectMembers(Reader& reader) : reader_(reader) {}

  Result<Descend> begin_object(Parser& parser) {
    if (!entered_) {
      entered_ = true;
      return Descend::Walk;
    }
    return other(parser);
  }
  Result<Descend> begin_array(Parser& parser) { return entered_ ? other(parser) : skip(parser); }
  Status name(Parser&, std::string_view name) {
    name_.assign(name);
    return {};
  }
  Status string(Parser&, std::string_view text) { return hand(Found::Text, text); }
  Status number(Parser&, std::string_view token) { return hand(Found::Number, token); }
  Status null(Parser&) { return hand(Found::Other, {}); }
  Status boolean(Parser&, bool) { return hand(Found::Other, {}); }

 private:
  Status hand(Found found, std::string_view text) {
    if (entered_) reader_.member(name_, found, text);
    return {};
  }
  Result<Descend> other(Parser& parser) {
    (void)hand(Found::Other, {});
    return skip(parser);
  }

  Reader& reader_;
  bool entered_ = false;  // the value itself, not one inside it
  std::string name_;
};

// `applied`: the whole counts of its `books` and `bookmarks` members when it
// is an object (the last of equal names counts, as for any member).
struct AppliedCounts {
  template <typename Found>
  void member(std::string_view name, Found found, std::string_view text) {
    std::optional<std::int64_t>* field = name == "books" ? &books : name == "bookmarks" ? &bookmarks : nullptr;
    if (field != nullptr) *field = found == Found::Number ? whole_count(text) : std::nullopt;
  }
  std::optional<std::int64_t> books;
  std::optional<std::int64_t> bookmarks;
};

// `unlinked`: the books of this e-reader as the server meant them, each once,
// in the order first named; every element that names no book of it counted
// (an id named again is not counted a second time). A text names its book
// by being its content id, an object as unlinked_element.h reads it.
class UnlinkedReader : public json::HandlerBase {
 public:
  UnlinkedReader(const BookTitles& titles, facts::AnswerFacts& decoded) : titles_(titles), decoded_(decoded) {}

  Result<Descend> begin_array(Parser& parser) {
    if (!inside_) {
      inside_ = true;
      return Descend::Walk;
    }
    none();
    return skip(parser);
  }
  Result<Descend> begin_object(Parser& parser) {
    if (!inside_) return skip(parser);  // not a list: nothing named
    if (const std::optional<std::string> id = unlinked_element_id(parser)) {
      named(*id);
    } else {
      none();
    }
    return Descend::Done;
  }
  Status string(Parser&, std::string_view text) {
    if (inside_) named(std::string(text));
    return {};
  }
  Status null(Parser&) { return none(); }
  Status boolean(Parser&, bool) { return none(); }
  Status number(Parser&, std::string_view) { return none(); }

 private:
  void named(const std::string& id) {
    if (!seen_.insert(id).second) return;
    if (titles_.knows(id)) {
      decoded_.unmatched.push_back({id, titles_.title_of(id)});
    } else {
      ++decoded_.unmatched_unknown;
    }
  }
  Status none() {
    if (inside_) ++decoded_.unmatched_unknown;
    return {};
  }

  const BookTitles& titles_;
  facts::AnswerFacts& decoded_;
  bool inside_ = false;
  std::set<std::string, std::less<>> seen_;
};

facts::Outcome outcome_of(KoboDatabase::ScanFault::Kind kind) {
  switch (kind) {
    case KoboDatabase::ScanFault::Kind::Busy: return facts::Outcome::DatabaseBusy;
    case KoboDatabase::ScanFault::Kind::Row: return facts::Outcome::RowUnreadable;
    case KoboDatabase::ScanFault::Kind::Changed: return facts::Outcome::Failed;
    case KoboDatabase::ScanFault::Kind::Unreadable:
    case KoboDatabase::ScanFault::Kind::None: break;
  }
  return facts::Outcome::DatabaseUnreadable;
}

}  // namespace

void BookTitles::add(const KoboBookView& row) {
  if (facts::recording() == nullptr) return;
  known_.emplace(std::string(row.kobo_content_id), std::string(row.title.value_or("")));
}

std::optional<std::string> BookTitles::find(const std::string& content_id) const {
  if (const auto found = known_.find(content_id); found != known_.end()) return found->second;
  if (!library_) return std::nullopt;
  // Asked once per book, however often the answer names it.
  return known_.emplace(content_id, library_(content_id)).first->second;
}

std::string BookTitles::title_of(const std::string& content_id) const { return find(content_id).value_or(""); }

void record_open_failure() { facts::record_outcome(facts::Outcome::DatabaseNotFound); }

void record_selection_failure(KoboDatabase& database) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  const KoboDatabase::ScanFault& fault = database.last_fault();
  facts::record_outcome(outcome_of(fault.kind));
  if (fault.kind != KoboDatabase::ScanFault::Kind::Row) return;
  facts::RowFacts row{fault.table, fault.content_id, fault.title, fault.bookmark_id, fault.detail};
  if (row.title.empty()) row.title = database.book_title(row.content_id);
  facts->row = std::move(row);
}

void record_selection(const PassedOverCensus* passed_over, const Selection& selection, const BookmarkFilter& filter,
                      const BookTitles& titles) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  facts::SelectionFacts counts;
  counts.books = static_cast<std::int64_t>(selection.books.size());
  counts.highlights = static_cast<std::int64_t>(selection.bookmark_count);
  selection.books.for_each([&](const KoboBook& book) {
    if (book.rating) ++counts.ratings;
    if (book.review) ++counts.reviews;
  });
  if (passed_over == nullptr) {
    facts->selection = std::move(counts);
    return;
  }
  // The highlights the scan reads and the policy drops are the ones of the
  // books its filter does not keep.
  passed_over->for_each_sorted([&](const PassedOverCensus::Book& book) {
    facts::LeftOutCounts left_out{book.counts[0], book.counts[1], book.counts[2],
                                  filter.keeps(book.content_id) ? 0 : book.scanned};
    std::int64_t total = 0;
    for (std::size_t cause = 0; cause < facts::kLeftOutCauses; ++cause) {
      counts.left_out[cause] += left_out[cause];
      total += left_out[cause];
    }
    if (total == 0) return;
    ++counts.books_with_left_out;
    if (counts.left_out_by_book.size() < facts::kLeftOutBooksListed) {
      const std::string id(book.content_id);
      counts.left_out_by_book.push_back({id, titles.title_of(id), left_out});
    }
  });
  facts->selection = std::move(counts);
}

void record_sync_answer(const SyncBatchAnswer& answer, const BookTitles& titles) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  facts::AnswerFacts decoded;
  decoded.ok = answer.ok();
  Parser applied_parser(answer.text(), answer.applied_at());
  AppliedCounts applied;
  DirectMembers members(applied);
  (void)applied_parser.read(members);
  if (applied.books && applied.bookmarks) {
    decoded.applied_books = applied.books;
    decoded.applied_bookmarks = applied.bookmarks;
  }
  if (const std::optional<std::size_t> at = answer.unlinked_at()) {
    Parser unlinked_parser(answer.text(), *at);
    UnlinkedReader unlinked(titles, decoded);
    (void)unlinked_parser.read(unlinked);
  }
  facts->answer = std::move(decoded);
}

}  // namespace lumbra
