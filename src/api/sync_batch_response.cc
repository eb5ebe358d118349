/*
 * Decodes the service's reply, given as an object or as an array, through one parser handler with
 * two ways of keeping values. AnswerHandler decides which field each value belongs to and whether
 * its kind fits, then passes the larger values to its Values parameter: BuiltValues makes generic
 * values for SyncBatchResponse, CheckedPlaces notes only offsets for SyncBatchAnswer. Both routes
 * share read_answer, so they accept the same input and give the same errors. Each handler serves a
 * single parse, since its seen and count state is not reset.
 */
#include "api/sync_batch_response.h"

#include <array>
#include <utility>

#include "common/fill.h"
#include "json/json_parser.h"
#include "json/text_document.h"
#include "json/value_builder.h"

namespace lumbra {
namespace {

using json::Descend;
using json::Parser;
using json::Value;

constexpr std::string_view kRecordName = "struct SyncBatchResponse";
constexpr std::string_view kArrayLength = "struct SyncBatchResponse with 5 elements";

// The fields in declaration order; the number is also the element's place in
// the array form.
enum Field : std::size_t { kOk, kLogId, kApplied, kUnlinked, kPerBook, kUnknown };
// Indexes match Field, and the array's size equals kUnknown. Adding a field means changing the
// enum, this array, seen_ and the element count in kArrayLength together.
constexpr std::array<std::string_view, 5> kFieldNames = {"ok", "logId", "applied", "unlinked",
                                                          "perBook"};

// The reader's handler for the answer: matches members (or elements) to the
// fields, refuses values of the wrong kind, repeated and missing fields, and
// hands the values of `applied`, `unlinked` and `perBook` to `Values`, whose
// `inner` handler reads them and whose `keep` takes what it read.
template <typename Values>
class AnswerHandler : public json::HandlerBase {
 public:
  explicit AnswerHandler(Values& values) : values_(values) {}

  // The values of unknown members are only held to the grammar; names are
  // always decoded.
  bool decodes_text() const { return !(value_next_ && field_ == kUnknown); }

  Status null(Parser& parser) {
    // Every value callback clears this first. If it stayed true after an unknown member's value,
    // field_ would still be kUnknown and decodes_text would leave the next member's name
    // undecoded.
    value_next_ = false;
    if (!inside_) return wrong(parser, "null", kRecordName);
    switch (field_) {
      // A null logId still counts as seen, so {"logId":null,"logId":"a"} fails as a duplicate.
      case kLogId: return set(kLogId, [&] { log_id = std::nullopt; });
      case kApplied: return read_field(parser, [&](auto& inner) { return inner.null(parser); });
      case kUnknown: return {};
      default: return wrong(parser, "null", expected());
    }
  }

  Status boolean(Parser& parser, bool b) {
    value_next_ = false;
    const std::string_view found = b ? "boolean `true`" : "boolean `false`";
    if (!inside_) return wrong(parser, found, kRecordName);
    switch (field_) {
      case kOk: return set(kOk, [&] { ok = b; });
      case kApplied: return read_field(parser, [&](auto& inner) { return inner.boolean(parser, b); });
      case kUnknown: return {};
      default: return wrong(parser, found, expected());
    }
  }

  Status number(Parser& parser, std::string_view token) {
    value_next_ = false;
    // Returns before found_number, so a number in an unknown member is not refused here for being
    // out of range.
    if (inside_ && field_ == kUnknown) return {};
    if (inside_ && field_ == kApplied) {
      return read_field(parser, [&](auto& inner) { return inner.number(parser, token); });
    }
    const std::optional<std::string> found = json::found_number(token);
    if (!found) return fail(parser.error_here("number out of range"));
    return wrong(parser, *found, inside_ ? expected() : kRecordName);
  }

  Status string(Parser& parser, std::string_view text) {
    value_next_ = false;
    if (!inside_) return wrong(parser, json::found_string(text), kRecordName);
    switch (field_) {
      case kLogId: return set(kLogId, [&] { log_id = std::string(text); });
      case kApplied: return read_field(parser, [&](auto& inner) { return inner.string(parser, text); });
      case kUnknown: return {};
      default: return wrong(parser, json::found_string(text), expected());
    }
  }

  Result<Descend> begin_array(Parser& parser) {
    value_next_ = false;
    // Outside the answer, this bracket opens the answer itself. Later containers are read whole by
    // read_container or skip, so their contents never come back to this handler and one inside_
    // flag is enough, whatever the nesting depth.
    if (!inside_) return enter(false);
    switch (field_) {
      case kApplied:
      case kUnlinked:
      case kPerBook: return read_container(parser);
      case kUnknown: return skip(parser);
      default: return fail(wrong(parser, "sequence", expected()).error());
    }
  }

  Result<Descend> begin_object(Parser& parser) {
    value_next_ = false;
    if (!inside_) return enter(true);
    switch (field_) {
      case kApplied: return read_container(parser);
      case kUnknown: return skip(parser);
      // Reached for ok and logId, but also for the two lists, which accept arrays only.
      default: return fail(wrong(parser, "map", expected()).error());
    }
  }

  Status name(Parser& parser, std::string_view name) {
    // A search without a match ends at 5, which is kUnknown: "perBook" gives 4, "other" gives 5.
    std::size_t field = 0;
    while (field < kFieldNames.size() && kFieldNames[field] != name) ++field;
    field_ = static_cast<Field>(field);
    value_next_ = true;
    // The kUnknown test must come first, because seen_ has no slot 5. Unknown names may therefore
    // repeat, while a repeated known name fails before its value is read.
    if (field_ != kUnknown && seen_[field_]) {
      return fail(parser.error_here(fill("duplicate field `{}`", {kFieldNames[field_]})));
    }
    return {};
  }

  Status element(Parser& parser) {
    // A sixth element is "trailing characters".
    if (count_ == kFieldNames.size()) return fail(parser.error_at_next("trailing characters"));
    // Takes the field from the position, so the first element is ok and the third is applied.
    // After five elements count_ is 5 and the check above stops the next one.
    field_ = static_cast<Field>(count_++);
    return {};
  }

  // Missing fields are reported after the closing bracket.
  Status end_object(Parser& parser) {
    inside_ = false;
    // When both required fields are missing, ok is the one reported.
    if (!seen_[kOk]) return fail(parser.error_here("missing field `ok`"));
    if (!seen_[kApplied]) return fail(parser.error_here("missing field `applied`"));
    return {};
  }

  Status end_array(Parser& parser) {
    inside_ = false;
    // The two lists may be left out.
    if (count_ < kUnlinked) {
      // kUnlinked is 3, so [true,null] fails with "invalid length 2", while [true,null,7] passes
      // with both lists absent.
      return fail(parser.error_here(fill("invalid length {}, expected {}",
                                         {std::to_string(count_), kArrayLength})));
    }
    return {};
  }

  bool ok = false;
  std::optional<std::string> log_id;

 private:
  std::string_view expected() const {
    switch (field_) {
      case kOk: return "a boolean";
      case kLogId: return "a string";
      default: return "a sequence";
    }
  }

  static Status wrong(Parser& parser, std::string_view found, std::string_view expected) {
    return fail(parser.wrong_kind(found, expected));
  }

  // Walk lets the parser go on delivering the contents to this handler; Done, returned by
  // read_container and skip, says the value has already been consumed.
  Result<Descend> enter(bool object) {
    inside_ = true;
    field_ = object ? kUnknown : kOk;
    return Descend::Walk;
  }

  template <typename Assign>
  Status set(Field field, Assign assign) {
    assign();
    seen_[field] = true;
    return {};
  }

  template <typename Read>
  Status read_field(Parser& parser, Read read) {
    // The start is taken before reading, since reading a container moves the parser past it. keep
    // runs only after the inner handler succeeds, and field_ is still the same then because nested
    // names go to the inner handler.
    const std::size_t at = parser.value_start();
    if (Status s = read(values_.inner); !s) return s;
    values_.keep(field_, at);
    seen_[field_] = true;
    return {};
  }

  Result<Descend> read_container(Parser& parser) {
    if (Status s = read_field(parser, [&](auto& inner) { return parser.read(inner); }); !s) {
      return fail(std::move(s.error()));
    }
    return Descend::Done;
  }

  static Result<Descend> skip(Parser& parser) {
    json::Skipper skipper;
    if (Status s = parser.read(skipper); !s) return fail(std::move(s.error()));
    return Descend::Done;
  }

  // Held by reference, so the values object must outlive the handler; callers declare it first and
  // take the results from it afterwards.
  Values& values_;
  bool inside_ = false;
  bool value_next_ = false;  ///< between a member's name and its value
  Field field_ = kUnknown;
  // Counts elements of the array form only; the object form relies on seen_ instead.
  std::size_t count_ = 0;
  std::array<bool, 5> seen_{};
};

// The values built and held.
struct BuiltValues {
  json::ValueBuilder inner;
  Value applied;
  std::vector<Value> unlinked;
  std::vector<Value> per_book;

  void keep(Field field, std::size_t) {
    // One builder serves all three fields in turn, so its value is taken out after each.
    Value value = inner.take();
    if (field == kApplied) {
      applied = std::move(value);
      return;
    }
    std::vector<Value>& list = field == kUnlinked ? unlinked : per_book;
    // The value is surely an array here: for the two lists, the handler lets nothing but
    // begin_array through to the inner handler.
    json::Array& elements = value.as<json::Array>();
    list.reserve(elements.size());
    for (Value& element : elements) list.push_back(std::move(element));
  }
};

// The values checked, and where they start.
struct CheckedPlaces {
  json::Checker inner;
  std::size_t applied = 0;
  std::optional<std::size_t> unlinked;
  std::optional<std::size_t> per_book;

  void keep(Field field, std::size_t at) {
    if (field == kApplied) {
      applied = at;
    } else {
      (field == kUnlinked ? unlinked : per_book) = at;
    }
  }
};

template <typename Values>
Status read_answer(Parser& parser, AnswerHandler<Values>& handler) {
  if (Status s = parser.read(handler); !s) return s;
  // Runs only after the outer value has been read without error, so a field error is reported
  // ahead of a problem with what follows the value.
  return parser.finish();
}

}  // namespace

Result<SyncBatchResponse> decode_sync_batch_response(std::string_view text) {
  Parser parser(text);
  BuiltValues values;
  AnswerHandler handler(values);
  if (Status s = read_answer(parser, handler); !s) return fail(std::move(s.error()));
  return SyncBatchResponse{handler.ok, std::move(handler.log_id), std::move(values.applied),
                           std::move(values.unlinked), std::move(values.per_book)};
}

std::string to_indented_text(const SyncBatchResponse& response) {
  json::Writer writer(json::Style::Indented);
  auto write_list = [&](std::string_view name, const std::vector<Value>& list) {
    writer.key(name);
    writer.begin_array();
    for (const Value& element : list) writer.value(element);
    writer.end_array();
  };
  writer.begin_object();
  writer.key("ok");
  writer.value(response.ok);
  writer.key("logId");
  // A default Value stands for null, which keeps the logId member in the output even when there is
  // no id.
  writer.value(response.log_id ? Value(*response.log_id) : Value());
  writer.key("applied");
  writer.value(response.applied);
  write_list("unlinked", response.unlinked);
  write_list("perBook", response.per_book);
  writer.end_object();
  return writer.take();
}

// Works like decode_sync_batch_response, but the results are offsets into text, and text itself is
// moved into the answer only after the last possible failure.
Result<SyncBatchAnswer> SyncBatchAnswer::read(std::string&& text) {
  Parser parser(text);
  CheckedPlaces places;
  AnswerHandler handler(places);
  if (Status s = read_answer(parser, handler); !s) return fail(std::move(s.error()));
  SyncBatchAnswer answer;
  answer.ok_ = handler.ok;
  answer.log_id_ = std::move(handler.log_id);
  answer.applied_at_ = places.applied;
  answer.unlinked_at_ = places.unlinked;
  answer.per_book_at_ = places.per_book;
  answer.unordered_objects_ = places.inner.take_unordered_objects();
  answer.text_ = std::move(text);
  return answer;
}

void SyncBatchAnswer::write(json::Writer& writer) const {
  auto write_list = [&](std::string_view name, const std::optional<std::size_t>& at) {
    writer.key(name);
    // Only an absent list takes the else branch; a received [] has a recorded place and is written
    // from the text.
    if (at) {
      json::write_checked_value(text_, *at, unordered_objects_, writer);
    } else {
      writer.begin_array();
      writer.end_array();
    }
  };
  writer.begin_object();
  writer.key("ok");
  writer.boolean(ok_);
  writer.key("logId");
  if (log_id_) {
    writer.string(*log_id_);
  } else {
    writer.null();
  }
  writer.key("applied");
  json::write_checked_value(text_, applied_at_, unordered_objects_, writer);
  write_list("unlinked", unlinked_at_);
  write_list("perBook", per_book_at_);
  writer.end_object();
}

}  // namespace lumbra
