#include "companion/add_books/unmatched.h"

#include "companion/disk/small_file.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/words.h"
#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra::companion {
namespace {

using json::Array;
using json::Object;
using json::Value;

constexpr std::pair<CreationState, std::string_view> kStateNames[] = {
    {CreationState::BeingCreated, "being created"},
    {CreationState::Created, "created"},
    {CreationState::Failed, "failed"},
};

std::string_view name_of(CreationState state) {
  for (const auto& [value, name] : kStateNames) {
    if (value == state) return name;
  }
  return "being created";
}

const Value* member(const Value& value, std::string_view name) {
  if (!value.is<Object>()) return nullptr;
  return value.as<Object>().find(name);
}

std::string text_of(const Value* value) {
  return value && value->is<std::string>() ? value->as<std::string>() : std::string();
}

Result<Creation> parse_creation(const Value& entry) {
  Creation creation;
  const std::string state = text_of(member(entry, "state"));
  bool known = false;
  for (const auto& [value, name] : kStateNames) {
    if (name == state) {
      creation.state = value;
      known = true;
    }
  }
  if (!known) return fail(std::string(add_books_sentences().state_unknown_creation));
  creation.title = text_of(member(entry, "title"));
  creation.lumbra_book_id = text_of(member(entry, "lumbraBookId"));
  creation.cause = text_of(member(entry, "cause"));
  if (const Value* run = member(entry, "run"); run && run->is<std::int64_t>()) {
    if (!moment_in_range(run->as<std::int64_t>())) return fail(std::string(add_books_sentences().state_time_out_of_range));
    creation.run = run->as<std::int64_t>();
  }
  return creation;
}

}  // namespace

bool moment_in_range(std::int64_t seconds) { return seconds >= 0 && seconds <= kLatestMoment; }

bool UnmatchedState::created(const std::string& content_id) const {
  const auto found = creations.find(content_id);
  return found != creations.end() && found->second.state == CreationState::Created;
}

std::string state_text(const UnmatchedState& state) {
  Array unmatched;
  for (const auto& book : state.unmatched) {
    unmatched.emplace_back(Object{{"contentId", book.content_id}, {"title", book.title}});
  }
  // "created" keeps the form earlier versions read, so that going back to
  // one never creates these books again.
  Array created;
  Array creations;
  for (const auto& [id, creation] : state.creations) {
    if (creation.state == CreationState::Created) created.emplace_back(id);
    Object entry{{"contentId", id},
                 {"run", creation.run},
                 {"state", std::string(name_of(creation.state))},
                 {"title", creation.title}};
    if (!creation.lumbra_book_id.empty()) entry.emplace("lumbraBookId", creation.lumbra_book_id);
    if (!creation.cause.empty()) entry.emplace("cause", cut_to_bytes(creation.cause, kCauseLimit));
    creations.emplace_back(std::move(entry));
  }
  Value armed = state.armed_at ? Value(*state.armed_at) : Value(nullptr);
  return json::to_text(Object{{"armedAt", std::move(armed)},
                              {"created", std::move(created)},
                              {"creations", std::move(creations)},
                              {"unmatched", std::move(unmatched)}},
                       json::Style::Indented) +
         "\n";
}

Result<UnmatchedState> parse_state(std::string_view text) {
  auto document = json::parse_json(text);
  if (!document) return fail(fill(add_books_sentences().state_not_json, {document.error()}));
  const Value* unmatched = member(*document, "unmatched");
  const Value* created = member(*document, "created");
  const Value* creations = member(*document, "creations");
  const Value* armed = member(*document, "armedAt");
  if (!unmatched || !unmatched->is<Array>() || !created || !created->is<Array>() ||
      (creations && !creations->is<Array>())) {
    return fail(std::string(add_books_sentences().state_not_object));
  }
  UnmatchedState state;
  for (const Value& entry : unmatched->as<Array>()) {
    const Value* id = member(entry, "contentId");
    if (!id || !id->is<std::string>()) return fail(std::string(add_books_sentences().state_book_without_id));
    state.unmatched.push_back({id->as<std::string>(), text_of(member(entry, "title"))});
  }
  if (creations) {
    for (const Value& entry : creations->as<Array>()) {
      const Value* id = member(entry, "contentId");
      if (!id || !id->is<std::string>()) return fail(std::string(add_books_sentences().state_creation_without_id));
      auto creation = parse_creation(entry);
      if (!creation) return fail(creation.error());
      state.creations[id->as<std::string>()] = std::move(*creation);
    }
  }
  // Whatever else the file says, a book listed as created is never made again.
  for (const Value& id : created->as<Array>()) {
    if (!id.is<std::string>()) return fail(std::string(add_books_sentences().state_created_not_text));
    Creation& creation = state.creations[id.as<std::string>()];
    creation.state = CreationState::Created;
  }
  if (armed && armed->is<std::int64_t>()) {
    // Checked before any arithmetic on it: a window is never open by an
    // overflow of `now - armedAt`.
    if (!moment_in_range(armed->as<std::int64_t>())) {
      return fail(std::string(add_books_sentences().state_time_out_of_range));
    }
    state.armed_at = armed->as<std::int64_t>();
  }
  return state;
}

Result<UnmatchedState> read_state_file(const std::string& path) {
  auto text = read_small_file(path, kStateFileBound);
  if (!text) {
    if (text.error().fault == FileFault::Missing) return UnmatchedState{};
    return fail(text.error().why());
  }
  return parse_state(*text);
}

WriteResult write_state_file(const std::string& path, const UnmatchedState& state) {
  return write_whole(path, state_text(state));
}

std::vector<UnmatchedBook> books_to_add(const UnmatchedState& state) {
  std::vector<UnmatchedBook> books;
  for (const auto& book : state.unmatched) {
    if (!state.created(book.content_id)) books.push_back(book);
  }
  return books;
}

std::vector<UnmatchedBook> created_but_unmatched(const UnmatchedState& state) {
  std::vector<UnmatchedBook> books;
  for (const auto& book : state.unmatched) {
    if (state.created(book.content_id)) books.push_back(book);
  }
  return books;
}

}  // namespace lumbra::companion
