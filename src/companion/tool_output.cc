/*
 * Reads what the tool printed and turns it into values. classify_failure takes the first error
 * line from standard error, and classify_message compares it with the beginnings of the message
 * templates the tool's own code defines, so both sides share one wording. The other functions
 * parse JSON from standard output and give nothing when the shape is not the expected one; numbers
 * go through count_of, which accepts whole counts only.
 */
#include "companion/tool_output.h"

#include <array>
#include <cmath>

#include "api/exchange_messages.h"
#include "config/config.h"
#include "json/parse_json.h"
#include "kobo_db/kobo_queries.h"
#include "kobo_db/read_only_open.h"

namespace lumbra::companion {
namespace {

using json::Array;
using json::Kind;
using json::Object;
using json::Value;

// The scans' message templates, and what an unreadable row of each means.
struct ScanFailures {
  // A reference, not a copy: the templates belong to kobo_db, and a change of wording there is
  // followed here.
  const kobo_db::ScanMessages& messages;
  Failure unreadable_row;
};
// Ratings have no failure kind of their own, so an unreadable rating row counts as a general
// database failure.
constexpr std::array<ScanFailures, 3> kScans{{{kobo_db::kBookScanMessages, Failure::UnreadableBook},
                                              {kobo_db::kBookmarkScanMessages, Failure::UnreadableHighlight},
                                              {kobo_db::kRatingScanMessages, Failure::DatabaseOther}}};

// A template's text before its "{}".
constexpr std::string_view prefix_of(std::string_view message_template) {
  // A template "cannot read {}: {}" gives "cannot read ". Without a placeholder, find returns npos
  // and the whole template is the prefix.
  return message_template.substr(0, message_template.find("{}"));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int64_t> count_of(const Value& value) {
  double number = 0;
  switch (value.kind()) {
    case Kind::Int64: number = static_cast<double>(value.as<std::int64_t>()); break;
    case Kind::Uint64: number = static_cast<double>(value.as<std::uint64_t>()); break;
    case Kind::Double: number = value.as<double>(); break;
    default: return std::nullopt;
  }
  // The limit of 9e15 lies below 2^53, so whole numbers up to it are exact in a double and the
  // cast cannot overflow. 3.0 is accepted as 3; 2.5 and -1 are not.
  if (!std::isfinite(number) || number < 0 || number > 9e15 || std::floor(number) != number) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// Null means either no object or no such member. The pointer refers into `value`, which must
// outlive it.
const Value* member(const Value& value, std::string_view name) {
  if (!value.is<Object>()) return nullptr;
  const Object& object = value.as<Object>();
  const auto* found = object.find(name);
  return found != object.end() ? &found->second : nullptr;
}

// "{METHOD} {url} failed: {why}": the why, or nothing for another message.
std::optional<std::string_view> send_failure(std::string_view message) {
  if (!message.starts_with("GET ") && !message.starts_with("POST ")) return std::nullopt;
  const std::size_t failed = message.find(" failed: ");
  if (failed == std::string_view::npos) return std::nullopt;
  // The 9 is the length of " failed: ": "POST {url} failed: timed out" gives "timed out".
  return message.substr(failed + 9);
}

// Tries the known messages in turn, and the first match decides the kind. `text` is a view of
// failure.message, so that string must not change before the return.
ToolFailure classify_message(std::string message) {
  ToolFailure failure;
  failure.message = message;
  const std::string_view text = failure.message;
  if (text == missing_token_message()) {
    failure.kind = Failure::NoToken;
    return failure;
  }
  if (text.starts_with(prefix_of(kobo_db::kOpenFailedMessage))) {
    failure.kind = Failure::DatabaseMissing;
    return failure;
  }
  for (const ScanFailures& scan : kScans) {
    for (const std::string_view message_template :
         {scan.messages.prepare_failed, scan.messages.execute_failed, scan.messages.row_failed}) {
      const std::string_view prefix = prefix_of(message_template);
      if (!text.starts_with(prefix)) continue;
      const std::string_view detail = text.substr(prefix.size());
      failure.detail = std::string(detail);
      // The type and conversion errors mean an unreadable row only when reading a row failed; the
      // same words from preparing or executing a query stay DatabaseOther.
      const bool row_failed = message_template == scan.messages.row_failed;
      // The lock is tested first, because it can come up at any of the three steps.
      if (detail.starts_with("database is locked")) {
        failure.kind = Failure::DatabaseBusy;
      } else if (row_failed &&
                 (detail.starts_with("Invalid column type ") || detail.starts_with("Conversion error from type "))) {
        failure.kind = scan.unreadable_row;
      } else {
        failure.kind = Failure::DatabaseOther;
      }
      return failure;
    }
  }
  if (const auto why = send_failure(text)) {
    failure.kind = why->starts_with("builder error") ? Failure::BadServerUrl : Failure::Unreachable;
    return failure;
  }
  for (const ExchangeTemplates* exchange : kExchangeMessages) {
    if (text.starts_with(prefix_of(exchange->read_failure))) {
      failure.kind = Failure::Unreachable;
      return failure;
    }
  }
  for (const ExchangeTemplates* exchange : kExchangeMessages) {
    const std::string_view head = prefix_of(exchange->status);
    // The 4 further bytes are three digits and a space. The length is checked before status[0] to
    // status[3] are read, and text of another shape goes on to the later tests.
    if (!text.starts_with(head) || text.size() < head.size() + 4) continue;
    const std::string_view status = text.substr(head.size());
    if (!is_digit(status[0]) || !is_digit(status[1]) || !is_digit(status[2]) || status[3] != ' ') continue;
    const std::size_t colon = status.find(": ");
    // "503 Service Unavailable: details" gives the status text "503 Service Unavailable" and the
    // kind ServerProblem. Without ": " the whole rest is kept.
    failure.status_text = std::string(status.substr(0, colon));
    failure.kind = status.starts_with("401") ? Failure::Refused
                   : status[0] == '5'        ? Failure::ServerProblem
                                             : Failure::TurnedDown;
    return failure;
  }
  for (const ExchangeTemplates* exchange : kExchangeMessages) {
    if (text.starts_with(prefix_of(exchange->decode))) {
      failure.kind = Failure::NotUnderstood;
      return failure;
    }
  }
  failure.kind = Failure::Other;
  return failure;
}

}  // namespace

// Only the first line that starts with "error: " counts, and the 7 bytes of that mark are removed.
// A last line without a line feed is read too; with no such line, a default ToolFailure is
// returned.
ToolFailure classify_failure(std::string_view standard_error) {
  std::size_t start = 0;
  while (start < standard_error.size()) {
    std::size_t end = standard_error.find('\n', start);
    if (end == std::string_view::npos) end = standard_error.size();
    const std::string_view line = standard_error.substr(start, end - start);
    if (line.starts_with("error: ")) return classify_message(std::string(line.substr(7)));
    start = end + 1;
  }
  return {};
}

std::optional<SyncAnswer> read_sync_answer(std::string_view standard_output) {
  auto document = json::parse_json(standard_output);
  if (!document) return std::nullopt;
  // A boolean ok is what marks the text as a sync answer; without it nothing is returned. The
  // other members are optional.
  const Value* ok = member(*document, "ok");
  if (ok == nullptr || !ok->is<bool>()) return std::nullopt;
  SyncAnswer answer;
  answer.ok = ok->as<bool>();
  if (const Value* applied = member(*document, "applied")) {
    const Value* books = member(*applied, "books");
    const Value* bookmarks = member(*applied, "bookmarks");
    if (books && bookmarks) {
      answer.applied_books = count_of(*books);
      answer.applied_bookmarks = count_of(*bookmarks);
      // The two counts are kept together or not at all: 3 books with an unusable bookmark count
      // leaves both empty.
      if (!answer.applied_books || !answer.applied_bookmarks) answer.applied_books = answer.applied_bookmarks = {};
    }
  }
  if (const Value* unlinked = member(*document, "unlinked"); unlinked && unlinked->is<Array>()) {
    answer.unlinked = unlinked->as<Array>().size();
  }
  return answer;
}

std::optional<DryRunCounts> read_dry_run(std::string_view standard_output) {
  auto document = json::parse_json(standard_output);
  if (!document) return std::nullopt;
  const Value* books = member(*document, "books");
  const Value* bookmarks = member(*document, "bookmarks");
  // Both members must be arrays, so a dry run is never reported with only one of its counts.
  if (!books || !bookmarks || !books->is<Array>() || !bookmarks->is<Array>()) return std::nullopt;
  return DryRunCounts{books->as<Array>().size(), bookmarks->as<Array>().size()};
}

// Going through the JSON parser gives this text the same rules as the counts in an answer: "12"
// gives 12, "12.5" nothing.
std::optional<std::int64_t> whole_count(std::string_view json_number_text) {
  auto value = json::parse_json(json_number_text);
  if (!value) return std::nullopt;
  return count_of(*value);
}

}  // namespace lumbra::companion
