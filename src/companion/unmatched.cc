/*
 * Turns a sync answer into the list of books the server did not match, and keeps that list in a
 * JSON file between runs. unlinked_content_ids walks the parsed answer for identifiers.
 * write_state_file goes through state_text and read_state_file through parse_state, so these two
 * must agree on the key names and value kinds. books_to_add then takes the created identifiers
 * away from the unmatched books.
 */
#include "companion/unmatched.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra::companion {
namespace {

using json::Array;
using json::Object;
using json::Value;

// Walks depth first and stops at the first string in the set; a string outside it does not end the
// search. The pointer refers into `value`, so it is good only as long as the parsed document
// lives.
const std::string* find_known_string(const Value& value, const std::set<std::string>& known_ids) {
  if (value.is<std::string>()) {
    return known_ids.contains(value.as<std::string>()) ? &value.as<std::string>() : nullptr;
  }
  if (value.is<Array>()) {
    for (const Value& element : value.as<Array>()) {
      if (const auto* found = find_known_string(element, known_ids)) return found;
    }
  }
  if (value.is<Object>()) {
    for (const auto& [name, element] : value.as<Object>()) {
      if (const auto* found = find_known_string(element, known_ids)) return found;
    }
  }
  return nullptr;
}

// Gives null for a value that is no object as well as for an absent name, so callers can test one
// pointer without checking the kind first.
const Value* member(const Value& value, std::string_view name) {
  if (!value.is<Object>()) return nullptr;
  const Object& object = value.as<Object>();
  const auto* found = object.find(name);
  return found != object.end() ? &found->second : nullptr;
}

}  // namespace

std::vector<std::string> unlinked_content_ids(std::string_view sync_output, const std::set<std::string>& known_ids) {
  std::vector<std::string> ids;
  auto document = json::parse_json(sync_output);
  if (!document) return ids;
  const Value* unlinked = member(*document, "unlinked");
  if (!unlinked || !unlinked->is<Array>()) return ids;
  for (const Value& element : unlinked->as<Array>()) {
    // A plain string is taken even when it is not in known_ids; a nested element needs a known one
    // to tell its identifier from its other strings. With b known, ["a", {"x": ["t", "b"]}, {"x":
    // "t"}] gives a and b.
    if (element.is<std::string>()) {
      ids.push_back(element.as<std::string>());
    } else if (const auto* found = find_known_string(element, known_ids)) {
      ids.push_back(*found);
    }
  }
  return ids;
}

std::string state_text(const UnmatchedState& state) {
  Array unmatched;
  for (const auto& book : state.unmatched) {
    unmatched.emplace_back(Object{{"contentId", book.content_id}, {"title", book.title}});
  }
  Array created;
  for (const auto& id : state.created) created.emplace_back(id);
  Value armed = state.armed_at ? Value(*state.armed_at) : Value(nullptr);
  return json::to_text(Object{{"armedAt", std::move(armed)},
                              {"created", std::move(created)},
                              {"unmatched", std::move(unmatched)}},
                       json::Style::Indented) +
         "\n";
}

Result<UnmatchedState> parse_state(std::string_view text) {
  auto document = json::parse_json(text);
  if (!document) return fail("not JSON: " + document.error());
  const Value* unmatched = member(*document, "unmatched");
  const Value* created = member(*document, "created");
  const Value* armed = member(*document, "armedAt");
  if (!unmatched || !unmatched->is<Array>() || !created || !created->is<Array>()) {
    return fail("not a state object");
  }
  UnmatchedState state;
  for (const Value& entry : unmatched->as<Array>()) {
    const Value* id = member(entry, "contentId");
    const Value* title = member(entry, "title");
    if (!id || !id->is<std::string>()) return fail("an unmatched book without contentId");
    state.unmatched.push_back(
        {id->as<std::string>(), title && title->is<std::string>() ? title->as<std::string>() : std::string()});
  }
  for (const Value& id : created->as<Array>()) {
    if (!id.is<std::string>()) return fail("a created book that is not a text");
    state.created.insert(id.as<std::string>());
  }
  // A null or absent armedAt, or one that is not an integer, leaves the state unarmed instead of
  // failing the whole file.
  if (armed && armed->is<std::int64_t>()) state.armed_at = armed->as<std::int64_t>();
  return state;
}

Result<UnmatchedState> read_state_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file counts as an empty state. Other errors are reported, since an empty
    // state would also forget which books were created.
    if (errno == ENOENT) return UnmatchedState{};
    return fail("cannot open it");
  }
  std::string text;
  char buffer[8192];
  ssize_t got = 0;
  // A state file is a few kilobytes; anything far larger is not one.
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < (4u << 20)) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (got < 0) return fail("cannot read it");
  return parse_state(text);
}

Status write_state_file(const std::string& path, const UnmatchedState& state) {
  const std::string fresh = path + ".new";
  const std::string text = state_text(state);
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot write " + fresh);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  // The rename is tried only after a complete write and a successful fsync, so a failure before it
  // leaves the old file as it was. A leftover .new file is emptied by O_TRUNC on the next call.
  if (!written || !synced || std::rename(fresh.c_str(), path.c_str()) != 0) return fail("cannot write " + path);
  return {};
}

std::vector<UnmatchedBook> books_to_add(const UnmatchedState& state) {
  std::vector<UnmatchedBook> books;
  for (const auto& book : state.unmatched) {
    if (!state.created.contains(book.content_id)) books.push_back(book);
  }
  return books;
}

}  // namespace lumbra::companion
