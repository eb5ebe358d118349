/*
 * Checks a reply in one parse and remembers where its larger values start instead of building
 * them. AnswerHandler drives the parse and reports those places to CheckedPlaces; read copies them
 * into the answer, and write later goes back to them in the held text.
 */
#include "api/sync_batch_answer.h"

#include <utility>

#include "api/sync_answer_handler.h"
#include "json/text_document.h"

namespace lumbra {
namespace {

using sync_answer::Field;

// The values checked, and where they start.
struct CheckedPlaces {
  json::Checker inner;
  std::size_t applied = 0;
  std::optional<std::size_t> unlinked;
  std::optional<std::size_t> per_book;

  // Any field other than applied and unlinked lands in per_book, so call this for those three
  // fields only.
  void keep(Field field, std::size_t at) {
    if (field == sync_answer::kApplied) {
      applied = at;
    } else {
      (field == sync_answer::kUnlinked ? unlinked : per_book) = at;
    }
  }
};

}  // namespace

Result<SyncBatchAnswer> SyncBatchAnswer::read(std::string&& text) {
  json::Parser parser(text);
  CheckedPlaces places;
  sync_answer::AnswerHandler handler(places);
  if (Status s = sync_answer::read_answer(parser, handler); !s) return fail(std::move(s.error()));
  SyncBatchAnswer answer;
  answer.ok_ = handler.ok;
  answer.log_id_ = std::move(handler.log_id);
  answer.applied_at_ = places.applied;
  answer.unlinked_at_ = places.unlinked;
  answer.per_book_at_ = places.per_book;
  answer.unordered_objects_ = places.inner.take_unordered_objects();
  // Moved last because the parser reads from this string and an earlier return must leave it with
  // the caller. The stored places are offsets, not pointers, so they still fit after the move.
  answer.text_ = std::move(text);
  return answer;
}

void SyncBatchAnswer::write(json::Writer& writer) const {
  auto write_list = [&](std::string_view name, const std::optional<std::size_t>& at) {
    writer.key(name);
    if (at) {
      json::write_checked_value(text_, *at, unordered_objects_, writer);
    } else {
      // A list without a recorded place is printed as [].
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
