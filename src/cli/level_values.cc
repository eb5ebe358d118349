/*
 * Stores what the parser collects for one level and hands it to the build functions. The parser
 * writes by index, in the order of the level's tables, and the builders read options by name,
 * which slot() maps back to the same index. An empty variant means the option was not given, so
 * presence needs no separate flag.
 */
#include "cli/level_values.h"

#include <cstdlib>

#include "cli/integer_reader.h"

namespace lumbra::cli {

LevelValues::LevelValues(const LevelDef& level)
    : level_(&level), options_(level.options.size()), positionals_(level.positionals.size()) {}

// Giving a switch twice is accepted, unlike a value option, which store() refuses the second time.
void LevelValues::set_switch(std::size_t option) { options_.at(option) = true; }

Status LevelValues::store(std::size_t option, const std::string& value) {
  Slot& target = options_.at(option);
  // Checked before the value is read, so a second "--total-pages x" is reported as a duplicate and
  // not as an invalid digit.
  if (!std::holds_alternative<std::monostate>(target)) return fail("duplicate values provided");
  if (level_->options[option].kind == OptionKind::Integer) {
    const Result<std::int64_t> number = read_int64(value);
    if (!number) return fail(number.error());
    target = *number;
  } else {
    target = value;
  }
  return {};
}

void LevelValues::set_positional(std::size_t index, std::string value) {
  positionals_.at(index) = std::move(value);
}

bool LevelValues::has(std::size_t option) const {
  return !std::holds_alternative<std::monostate>(options_.at(option));
}

bool LevelValues::has_positional(std::size_t index) const {
  return positionals_.at(index).has_value();
}

const LevelValues::Slot& LevelValues::slot(std::string_view name) const {
  for (std::size_t i = 0; i < level_->options.size(); ++i) {
    if (level_->options[i].name == name) return options_[i];
  }
  // A builder asking for an option its level does not declare is a defect in
  // the grammar table itself, caught by the first test that builds the record.
  std::abort();
}

// A switch slot is either empty or true, since set_switch stores nothing else; holding a bool is
// therefore the answer.
bool LevelValues::flag(std::string_view name) const {
  return std::holds_alternative<bool>(slot(name));
}

std::optional<std::string> LevelValues::text(std::string_view name) const {
  if (const auto* value = std::get_if<std::string>(&slot(name))) return *value;
  return std::nullopt;
}

// Gives nothing both when the option is absent and when its slot holds another type.
std::optional<std::int64_t> LevelValues::integer(std::string_view name) const {
  if (const auto* value = std::get_if<std::int64_t>(&slot(name))) return *value;
  return std::nullopt;
}

const std::string& LevelValues::positional(std::size_t index) const {
  return positionals_.at(index).value();
}

}  // namespace lumbra::cli
