#pragma once
// A 64-bit check of the values of highlight rows, to tell whether a second
// reading of the same rows found what the first found. It guards against
// the e-reader's own writes between two readings, not against a forger.

#include <cstdint>
#include <optional>
#include <string_view>

#include "kobo_db/kobo_records.h"

namespace lumbra::kobo_db {

class RowCheck {
 public:
  /// Adds every field of `row`, each with its presence and length, so that
  /// moving bytes from one field to the next changes the check.
  void add(const KoboBookmarkView& row);
  std::uint64_t value() const { return state_; }

 private:
  void add_word(std::uint64_t word);
  void add_text(std::string_view text);
  void add_text(const std::optional<std::string_view>& text);

  std::uint64_t state_ = 0x243F6A8885A308D3ULL;
};

}  // namespace lumbra::kobo_db
