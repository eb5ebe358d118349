#pragma once
// A 64-bit check of the values of highlight rows, to tell whether a second
// reading of the same rows found what the first found, and (chained over the
// highlights a sync sends) whether two readings would send the same ones. It
// guards against the e-reader's own writes and the reader's edits, not
// against a forger: a change goes unseen only when it leaves a row's check as
// it was, a chance of one in 2^64.

#include <cstdint>
#include <optional>
#include <string_view>

#include "kobo_db/kobo_records.h"

namespace lumbra::kobo_db {

class RowCheck {
 public:
  /// The check of `row` alone: every field, each with its presence and
  /// length, so that moving bytes from one field to the next changes it.
  static std::uint64_t of(const KoboBookmarkView& row);

  /// Adds the next row, by its check (of() above): a chain in which one row
  /// whose check differs always changes the value.
  void add(std::uint64_t row_check) { add_word(row_check); }
  void add(const KoboBookmarkView& row) { add(of(row)); }
  std::uint64_t value() const { return state_; }

 private:
  void add_word(std::uint64_t word) {
    // A multiply by an odd number and a shift: each a bijection of the
    // state, so that no two words lead from one state to the same one.
    state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ULL;
    state_ ^= state_ >> 29;
  }
  void add_row(const KoboBookmarkView& row);
  void add_text(std::string_view text);
  void add_text(const std::optional<std::string_view>& text);

  std::uint64_t state_ = 0x243F6A8885A308D3ULL;
};

}  // namespace lumbra::kobo_db
