#pragma once
// The values collected while parsing one level, one slot per declared option
// and positional argument.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/level_def.h"
#include "common/result.h"

namespace lumbra::cli {

class LevelValues {
 public:
  /// Empty slots for every option and positional of `level`, which must
  /// outlive this object.
  explicit LevelValues(const LevelDef& level);

  /// Turns on the switch at `option` (an index into the level's options).
  void set_switch(std::size_t option);

  /// Reads `value` into the value option at `option`. Fails with the reason
  /// for the parse-error message: "duplicate values provided" when the slot is
  /// already filled, or the integer reader's reason.
  Status store(std::size_t option, const std::string& value);

  void set_positional(std::size_t index, std::string value);

  /// Whether the option at `option` has been given.
  bool has(std::size_t option) const;
  bool has_positional(std::size_t index) const;

  /// Accessors by option name for the builders of the argument records; the
  /// name must be one of the level's options, of the matching kind.
  bool flag(std::string_view name) const;
  std::optional<std::string> text(std::string_view name) const;
  std::optional<std::int64_t> integer(std::string_view name) const;
  const std::string& positional(std::size_t index) const;

 private:
  using Slot = std::variant<std::monostate, bool, std::string, std::int64_t>;

  const Slot& slot(std::string_view name) const;

  const LevelDef* level_;
  std::vector<Slot> options_;
  std::vector<std::optional<std::string>> positionals_;
};

}  // namespace lumbra::cli
