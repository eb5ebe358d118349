/*
 * Turns the parser's events into one Value. Finished elements and members wait on two shared
 * stacks while their containers are open, and each open container remembers where its own part
 * begins. On closing, it cuts that part off the end and is itself added to the container around
 * it, or becomes the result when none is open.
 */
#include "json/value_builder.h"

#include <optional>
#include <utility>

#include "json/json_number.h"

namespace lumbra::json {

Status ValueBuilder::add(Value value) {
  if (open_.empty()) {
    result_ = std::move(value);
  } else if (open_.back().object) {
    // The name came first and pushed this member with a null value, which is replaced here.
    members_.back().second = std::move(value);
  } else {
    elements_.push_back(std::move(value));
  }
  return {};
}

Status ValueBuilder::number(Parser& parser, std::string_view token) {
  std::optional<Value> value = number_value(token);
  if (!value) return fail(parser.error_here("number out of range"));
  return add(std::move(*value));
}

Result<Descend> ValueBuilder::begin_array(Parser&) {
  open_.push_back({false, elements_.size()});
  return Descend::Walk;
}

Status ValueBuilder::end_array(Parser&) {
  // For [1,[2,3]] the inner array has first = 1: it takes 2 and 3, and the stack shrinks back to
  // the outer array's 1.
  const std::size_t first = open_.back().first;
  open_.pop_back();
  Array array;
  array.reserve(elements_.size() - first);
  for (std::size_t i = first; i < elements_.size(); ++i) array.push_back(std::move(elements_[i]));
  elements_.resize(first);
  return add(Value(std::move(array)));
}

Result<Descend> ValueBuilder::begin_object(Parser&) {
  open_.push_back({true, members_.size()});
  return Descend::Walk;
}

Status ValueBuilder::name(Parser&, std::string_view name) {
  members_.push_back(Member{Key(name), Value()});
  return {};
}

Status ValueBuilder::end_object(Parser&) {
  const std::size_t first = open_.back().first;
  open_.pop_back();
  Object object;
  object.take_members(members_.data() + first, members_.data() + members_.size());
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end());
  return add(Value(std::move(object)));
}

}  // namespace lumbra::json
