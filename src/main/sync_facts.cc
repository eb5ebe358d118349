#include "main/sync_facts.h"

#include <cmath>
#include <future>
#include <set>
#include <string_view>
#include <system_error>

#include "facts/recording.h"
#include "json/parse_json.h"

namespace lumbra {
namespace {

using json::Array;
using json::Kind;
using json::Object;
using json::Value;

const Value* member(const Value& value, std::string_view name) {
  if (!value.is<Object>()) return nullptr;
  return value.as<Object>().find(name);
}

// A JSON number holding a whole count (2713, 2713.0, 2.713e3).
std::optional<std::int64_t> whole_count(const Value* value) {
  if (value == nullptr) return std::nullopt;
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

// The content id an element of `unlinked` names: the element itself when it
// is a text, its `koboContentId` member when it is an object. Nothing else
// inside an object names its book (a candidate's ids, a title that looks like
// an id): taking those would put another book in its place.
const std::string* named_content_id(const Value& element) {
  if (element.is<std::string>()) return &element.as<std::string>();
  const Value* id = member(element, "koboContentId");
  return id != nullptr && id->is<std::string>() ? &id->as<std::string>() : nullptr;
}

// The books of `unlinked` as the server meant them: each book of this
// e-reader once, in the order first named; every element that names no book
// of it counted (an id named again is not counted a second time).
void read_unlinked(const Array& unlinked, const BookTitles& titles, facts::AnswerFacts& decoded) {
  std::set<std::string_view> seen;
  for (const Value& element : unlinked) {
    const std::string* id = named_content_id(element);
    if (id != nullptr && !seen.insert(*id).second) continue;
    if (id != nullptr && titles.knows(*id)) {
      decoded.unmatched.push_back({*id, titles.title_of(*id)});
    } else {
      ++decoded.unmatched_unknown;
    }
  }
}

facts::Outcome outcome_of(KoboDatabase::ScanFault::Kind kind) {
  switch (kind) {
    case KoboDatabase::ScanFault::Kind::Busy: return facts::Outcome::DatabaseBusy;
    case KoboDatabase::ScanFault::Kind::Row: return facts::Outcome::RowUnreadable;
    case KoboDatabase::ScanFault::Kind::Unreadable:
    case KoboDatabase::ScanFault::Kind::None: break;
  }
  return facts::Outcome::DatabaseUnreadable;
}

}  // namespace

void BookTitles::add(const KoboBookView& row) {
  if (facts::recording() == nullptr) return;
  titles_.emplace(std::string(row.kobo_content_id), std::string(row.title.value_or("")));
}

std::function<void(const KoboBookView&)> BookTitles::collector() {
  if (facts::recording() == nullptr) return nullptr;
  return [this](const KoboBookView& row) { add(row); };
}

std::string BookTitles::title_of(const std::string& content_id) const {
  const auto found = titles_.find(content_id);
  return found == titles_.end() ? std::string() : found->second;
}

void record_open_failure() { facts::record_outcome(facts::Outcome::DatabaseNotFound); }

void record_selection_failure(KoboDatabase& database, const BookTitles& titles) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  const KoboDatabase::ScanFault& fault = database.last_fault();
  facts::record_outcome(outcome_of(fault.kind));
  if (fault.kind != KoboDatabase::ScanFault::Kind::Row) return;
  facts::RowFacts row{fault.table, fault.content_id, fault.title, fault.bookmark_id, fault.detail};
  if (row.title.empty()) row.title = titles.knows(row.content_id) ? titles.title_of(row.content_id)
                                                                  : database.book_title(row.content_id);
  facts->row = std::move(row);
}

struct LeftOutCount::Task {
  std::future<Result<std::vector<KoboDatabase::PassedOver>>> count;
};

LeftOutCount::LeftOutCount(std::unique_ptr<Task> task) : task_(std::move(task)) {}
LeftOutCount::LeftOutCount(LeftOutCount&&) noexcept = default;
// A count still going is waited for: its connection must not outlive the run.
LeftOutCount::~LeftOutCount() {
  if (task_ && task_->count.valid()) task_->count.wait();
}

LeftOutCount LeftOutCount::start(const std::string& path) {
  if (facts::recording() == nullptr) return LeftOutCount(nullptr);
  auto task = std::make_unique<Task>();
  try {
    task->count = std::async(std::launch::async, [path]() -> Result<std::vector<KoboDatabase::PassedOver>> {
      auto database = KoboDatabase::open(path);
      if (!database) return fail(std::move(database.error()));
      return database->count_bookmarks_by_cause();
    });
  } catch (const std::system_error&) {
    return LeftOutCount(nullptr);  // no thread to be had: the facts go without the count
  }
  return LeftOutCount(std::move(task));
}

std::optional<std::vector<KoboDatabase::PassedOver>> LeftOutCount::take() {
  if (!task_ || !task_->count.valid()) return std::nullopt;
  auto counted = task_->count.get();
  if (!counted) return std::nullopt;
  return std::move(*counted);
}

void record_selection(LeftOutCount& passed_over_count, const Selection& selection, const SelectionRules& rules,
                      const BookTitles& titles) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  facts::SelectionFacts counts;
  counts.books = static_cast<std::int64_t>(selection.books.size());
  counts.highlights = static_cast<std::int64_t>(selection.bookmark_count);
  for (const KoboBook& book : selection.books) {
    if (book.rating) ++counts.ratings;
    if (book.review) ++counts.reviews;
  }
  // The highlights the scan reads and the policy drops are the ones of the
  // books its filter does not keep.
  const BookmarkFilter filter(rules.bookmarks, selection.books);
  auto passed_over = passed_over_count.take();
  if (!passed_over) {
    facts->selection = std::move(counts);
    return;
  }
  for (const KoboDatabase::PassedOver& book : *passed_over) {
    facts::LeftOutCounts left_out{book.counts[0], book.counts[1], book.counts[2],
                                  filter.keeps(book.content_id) ? 0 : book.scanned};
    std::int64_t total = 0;
    for (std::size_t cause = 0; cause < facts::kLeftOutCauses; ++cause) {
      counts.left_out[cause] += left_out[cause];
      total += left_out[cause];
    }
    if (total == 0) continue;
    ++counts.books_with_left_out;
    if (counts.left_out_by_book.size() < facts::kLeftOutBooksListed) {
      counts.left_out_by_book.push_back({book.content_id, titles.title_of(book.content_id), left_out});
    }
  }
  facts->selection = std::move(counts);
}

void record_sync_answer(const SyncBatchAnswer& answer, const BookTitles& titles) {
  facts::ToolFacts* facts = facts::recording();
  if (facts == nullptr) return;
  facts::AnswerFacts decoded;
  decoded.ok = answer.ok();
  auto document = json::parse_json(answer.text());
  if (document) {
    if (const Value* applied = member(*document, "applied")) {
      decoded.applied_books = whole_count(member(*applied, "books"));
      decoded.applied_bookmarks = whole_count(member(*applied, "bookmarks"));
      if (!decoded.applied_books || !decoded.applied_bookmarks) decoded.applied_books = decoded.applied_bookmarks = {};
    }
    // An answer given as an array holds `unlinked` fourth.
    const Value* unlinked = member(*document, "unlinked");
    if (document->is<Array>() && document->as<Array>().size() > 3) unlinked = &document->as<Array>()[3];
    if (unlinked != nullptr && unlinked->is<Array>()) read_unlinked(unlinked->as<Array>(), titles, decoded);
    if (document->is<Array>() && document->as<Array>().size() > 2) {
      const Value& applied = document->as<Array>()[2];
      decoded.applied_books = whole_count(member(applied, "books"));
      decoded.applied_bookmarks = whole_count(member(applied, "bookmarks"));
      if (!decoded.applied_books || !decoded.applied_bookmarks) decoded.applied_books = decoded.applied_bookmarks = {};
    }
  }
  facts->answer = std::move(decoded);
}

}  // namespace lumbra
