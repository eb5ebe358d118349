#include "api/sync_batch_response.h"

#include <array>
#include <utility>

#include "common/fill.h"
#include "json/json_parser.h"
#include "json/json_writer.h"

namespace lumbra {
namespace {

using json::Parser;
using json::Value;

constexpr std::string_view kRecordName = "struct SyncBatchResponse";
constexpr std::string_view kArrayLength = "struct SyncBatchResponse with 5 elements";

// Wire names in declaration order; the index is the field number.
constexpr std::array<std::string_view, 5> kFieldNames = {"ok", "logId", "applied", "unlinked",
                                                          "perBook"};

Result<bool> decode_bool(Parser& parser) {
  const std::optional<char> next = parser.peek_token();
  if (!next) return fail(parser.error_at_next("EOF while parsing a value"));
  if (*next == 't' || *next == 'f') {
    parser.advance();
    Status literal = parser.parse_literal_rest(*next == 't' ? "rue" : "alse");
    if (!literal) return fail(std::move(literal.error()));
    return *next == 't';
  }
  return fail(parser.wrong_kind_error("a boolean"));
}

Result<std::optional<std::string>> decode_optional_string(Parser& parser) {
  const std::optional<char> next = parser.peek_token();
  if (next == 'n') {
    parser.advance();
    Status literal = parser.parse_literal_rest("ull");
    if (!literal) return fail(std::move(literal.error()));
    return std::optional<std::string>();
  }
  if (!next) return fail(parser.error_at_next("EOF while parsing a value"));
  if (*next != '"') return fail(parser.wrong_kind_error("a string"));
  parser.advance();
  Result<std::string> text = parser.parse_string_body();
  if (!text) return fail(std::move(text.error()));
  return std::optional<std::string>(std::move(*text));
}

Result<std::vector<Value>> decode_list(Parser& parser) {
  const std::optional<char> next = parser.peek_token();
  if (!next) return fail(parser.error_at_next("EOF while parsing a value"));
  if (*next != '[') return fail(parser.wrong_kind_error("a sequence"));
  if (Status s = parser.open_nested(); !s) return fail(std::move(s.error()));
  std::vector<Value> list;
  bool first = true;
  for (;;) {
    Result<bool> more = parser.has_next_element(first);
    if (!more) return fail(std::move(more.error()));
    if (!*more) break;
    Result<Value> element = parser.parse_value();
    if (!element) return fail(std::move(element.error()));
    list.push_back(std::move(*element));
  }
  parser.close_nested();
  if (Status s = parser.close_array(); !s) return fail(std::move(s.error()));
  return list;
}

// Fields collected from either form before the missing ones are settled.
struct Fields {
  std::optional<bool> ok;
  std::optional<std::optional<std::string>> log_id;
  std::optional<Value> applied;
  std::optional<std::vector<Value>> unlinked;
  std::optional<std::vector<Value>> per_book;

  bool has(std::size_t field) const {
    switch (field) {
      case 0: return ok.has_value();
      case 1: return log_id.has_value();
      case 2: return applied.has_value();
      case 3: return unlinked.has_value();
      default: return per_book.has_value();
    }
  }

  // Reads the value of field number `field` at the parser's position.
  Status read(std::size_t field, Parser& parser) {
    switch (field) {
      case 0: return assign(ok, decode_bool(parser));
      case 1: return assign(log_id, decode_optional_string(parser));
      case 2: return assign(applied, parser.parse_value());
      case 3: return assign(unlinked, decode_list(parser));
      default: return assign(per_book, decode_list(parser));
    }
  }

  SyncBatchResponse take() {
    return SyncBatchResponse{*ok, std::move(*log_id), std::move(*applied),
                             std::move(unlinked).value_or(std::vector<Value>()),
                             std::move(per_book).value_or(std::vector<Value>())};
  }

 private:
  template <typename T>
  static Status assign(std::optional<T>& slot, Result<T> value) {
    if (!value) return fail(std::move(value.error()));
    slot = std::move(*value);
    return {};
  }
};

Result<SyncBatchResponse> decode_object(Parser& parser) {
  if (Status s = parser.open_nested(); !s) return fail(std::move(s.error()));
  Fields fields;
  bool first = true;
  for (;;) {
    Result<std::optional<std::string>> name = parser.next_member_name(first);
    if (!name) return fail(std::move(name.error()));
    if (!*name) break;
    std::size_t field = 0;
    while (field < kFieldNames.size() && kFieldNames[field] != **name) ++field;
    if (field < kFieldNames.size() && fields.has(field)) {
      // Reported where the reader stands after the name and any whitespace.
      parser.peek_token();
      return fail(parser.error_here(fill("duplicate field `{}`", {kFieldNames[field]})));
    }
    if (Status s = parser.parse_colon(); !s) return fail(std::move(s.error()));
    if (field < kFieldNames.size()) {
      if (Status s = fields.read(field, parser); !s) return fail(std::move(s.error()));
    } else if (Status skipped = parser.skip_value(); !skipped) {
      // Skipped members are only checked against the grammar: whatever
      // valid JSON they hold, nothing is made of it.
      return fail(std::move(skipped.error()));
    }
  }
  parser.close_nested();
  // Missing fields are reported after the closing brace.
  if (Status s = parser.close_object(); !s) return fail(std::move(s.error()));
  if (!fields.ok) return fail(parser.error_here("missing field `ok`"));
  if (!fields.log_id) fields.log_id.emplace();
  if (!fields.applied) return fail(parser.error_here("missing field `applied`"));
  return fields.take();
}

Result<SyncBatchResponse> decode_array(Parser& parser) {
  if (Status s = parser.open_nested(); !s) return fail(std::move(s.error()));
  Fields fields;
  bool first = true;
  for (std::size_t field = 0; field < kFieldNames.size(); ++field) {
    Result<bool> more = parser.has_next_element(first);
    if (!more) return fail(std::move(more.error()));
    if (!*more) {
      if (field >= 3) break;  // the two lists may be left out
      parser.close_nested();
      if (Status s = parser.close_array(); !s) return fail(std::move(s.error()));
      return fail(parser.error_here(fill("invalid length {}, expected {}",
                                         {std::to_string(field), kArrayLength})));
    }
    if (Status s = fields.read(field, parser); !s) return fail(std::move(s.error()));
  }
  parser.close_nested();
  // A sixth element is "trailing characters".
  if (Status s = parser.close_array(); !s) return fail(std::move(s.error()));
  return fields.take();
}

}  // namespace

Result<SyncBatchResponse> decode_sync_batch_response(std::string_view text) {
  Parser parser(text);
  const std::optional<char> next = parser.peek_token();
  if (!next) return fail(parser.error_at_next("EOF while parsing a value"));
  Result<SyncBatchResponse> response;
  if (*next == '{') {
    response = decode_object(parser);
  } else if (*next == '[') {
    response = decode_array(parser);
  } else {
    return fail(parser.wrong_kind_error(kRecordName));
  }
  if (!response) return response;
  if (Status end = parser.finish(); !end) return fail(std::move(end.error()));
  return response;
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
  writer.value(response.log_id ? Value(*response.log_id) : Value());
  writer.key("applied");
  writer.value(response.applied);
  write_list("unlinked", response.unlinked);
  write_list("perBook", response.per_book);
  writer.end_object();
  return writer.take();
}

}  // namespace lumbra
