#pragma once
// The reader's handler for the sync batch answer: the one walk of its grammar
// behind the answer held as its text (sync_batch_answer.h) and the record of
// values the tests and the fuzz target compare it with.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/fill.h"
#include "common/result.h"
#include "json/json_parser.h"

namespace lumbra::sync_answer {

using json::Descend;
using json::Parser;

inline constexpr std::string_view kRecordName = "struct SyncBatchResponse";
inline constexpr std::string_view kArrayLength = "struct SyncBatchResponse with 5 elements";

// The fields in declaration order; the number is also the element's place in
// the array form.
enum Field : std::size_t { kOk, kLogId, kApplied, kUnlinked, kPerBook, kUnknown };
inline constexpr std::array<std::string_view, 5> kFieldNames = {"ok", "logId", "applied", "unlinked",
                                                                 "perBook"};

// The reader's handler for the answer: matches members (or elements) to the
// fields, refuses values of the wrong kind, repeated and missing fields, and
// hands the values of `applied`, `unlinked` and `perBook` to `Values`, whose
// `inner` handler reads them and whose `keep(field, offset)` takes what it
// read.
template <typename Values>
class AnswerHandler : public json::HandlerBase {
 public:
  explicit AnswerHandler(Values& values) : values_(values) {}

  // The values of unknown members are only held to the grammar; names are
  // always decoded.
  bool decodes_text() const { return !(value_next_ && field_ == kUnknown); }

  Status null(Parser& parser) {
    value_next_ = false;
    if (!inside_) return wrong(parser, "null", kRecordName);
    switch (field_) {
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
      default: return fail(wrong(parser, "map", expected()).error());
    }
  }

  Status name(Parser& parser, std::string_view name) {
    std::size_t field = 0;
    while (field < kFieldNames.size() && kFieldNames[field] != name) ++field;
    field_ = static_cast<Field>(field);
    value_next_ = true;
    if (field_ != kUnknown && seen_[field_]) {
      return fail(parser.error_here(fill("duplicate field `{}`", {kFieldNames[field_]})));
    }
    return {};
  }

  Status element(Parser& parser) {
    // A sixth element is "trailing characters".
    if (count_ == kFieldNames.size()) return fail(parser.error_at_next("trailing characters"));
    field_ = static_cast<Field>(count_++);
    return {};
  }

  // Missing fields are reported after the closing bracket.
  Status end_object(Parser& parser) {
    inside_ = false;
    if (!seen_[kOk]) return fail(parser.error_here("missing field `ok`"));
    if (!seen_[kApplied]) return fail(parser.error_here("missing field `applied`"));
    return {};
  }

  Status end_array(Parser& parser) {
    inside_ = false;
    // The two lists may be left out.
    if (count_ < kUnlinked) {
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

  Values& values_;
  bool inside_ = false;
  bool value_next_ = false;  ///< between a member's name and its value
  Field field_ = kUnknown;
  std::size_t count_ = 0;
  std::array<bool, 5> seen_{};
};

template <typename Values>
Status read_answer(Parser& parser, AnswerHandler<Values>& handler) {
  if (Status s = parser.read(handler); !s) return s;
  return parser.finish();
}

}  // namespace lumbra::sync_answer
