/*
 * Turns an answer's text into a record of values, and prints records and answers as indented JSON.
 * Decoding pairs a parser with the shared answer handler, which hands the built values to
 * `BuiltValues`, where each lands in `applied` or in one of the two lists. The parts are moved
 * into the record only after the whole text has been read, so a failure yields just the error.
 */
#include "api/sync_batch_response.h"

#include <utility>

#include "api/sync_answer_handler.h"
#include "json/json_writer.h"
#include "json/value_builder.h"

namespace lumbra {
namespace {

using json::Value;
using sync_answer::Field;

// The values built and held.
struct BuiltValues {
  json::ValueBuilder inner;
  Value applied;
  std::vector<Value> unlinked;
  std::vector<Value> per_book;

  void keep(Field field, std::size_t) {
    Value value = inner.take();
    if (field == sync_answer::kApplied) {
      applied = std::move(value);
      return;
    }
    std::vector<Value>& list = field == sync_answer::kUnlinked ? unlinked : per_book;
    // A list field arrives as one built array; its elements are moved out singly, so [1,2.5]
    // becomes two values in the list, not one array value.
    json::Array& elements = value.as<json::Array>();
    list.reserve(elements.size());
    for (Value& element : elements) list.push_back(std::move(element));
  }
};

}  // namespace

Result<SyncBatchResponse> decode_sync_batch_response(std::string_view text) {
  json::Parser parser(text);
  BuiltValues values;
  sync_answer::AnswerHandler handler(values);
  if (Status s = sync_answer::read_answer(parser, handler); !s) return fail(std::move(s.error()));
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
  // An absent log id becomes a null value, so the logId member is printed in either case.
  writer.value(response.log_id ? Value(*response.log_id) : Value());
  writer.key("applied");
  writer.value(response.applied);
  write_list("unlinked", response.unlinked);
  write_list("perBook", response.per_book);
  writer.end_object();
  return writer.take();
}

std::string to_indented_text(const SyncBatchAnswer& answer) {
  json::Writer writer(json::Style::Indented);
  answer.write(writer);
  return writer.take();
}

}  // namespace lumbra
