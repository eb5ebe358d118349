#include "kobo_db/row_check.h"

#include <cstring>

namespace lumbra::kobo_db {

// A multiply and a shift per eight bytes (add_word): far cheaper than the
// JSON written from the same bytes, and every input bit reaches the whole
// state.
void RowCheck::add_text(std::string_view text) {
  add_word(text.size());
  const char* p = text.data();
  std::size_t left = text.size();
  // Two words at a time on two states, joined after: the multiplies of one
  // do not wait for those of the other.
  if (left >= 16) {
    std::uint64_t other = state_ ^ 0x6A09E667F3BCC908ULL;
    for (; left >= 16; p += 16, left -= 16) {
      std::uint64_t first;
      std::uint64_t second;
      std::memcpy(&first, p, sizeof first);
      std::memcpy(&second, p + 8, sizeof second);
      state_ = (state_ ^ first) * 0x9E3779B97F4A7C15ULL;
      other = (other ^ second) * 0xC2B2AE3D27D4EB4FULL;
      state_ ^= state_ >> 29;
      other ^= other >> 31;
    }
    add_word(other);
  }
  for (; left >= 8; p += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    add_word(word);
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, left);
    add_word(word);
  }
}

void RowCheck::add_text(const std::optional<std::string_view>& text) {
  if (text) {
    add_text(*text);
  } else {
    add_word(~std::uint64_t{0});
  }
}

std::uint64_t RowCheck::of(const KoboBookmarkView& row) {
  RowCheck check;
  check.add_row(row);
  return check.value();
}

void RowCheck::add_row(const KoboBookmarkView& row) {
  add_text(row.kobo_bookmark_id);
  add_text(row.kobo_content_id);
  add_text(row.text);
  add_text(row.annotation);
  if (row.chapter_progress) {
    std::uint64_t bits;
    std::memcpy(&bits, &*row.chapter_progress, sizeof bits);
    add_word(bits);
  } else {
    add_word(~std::uint64_t{0} - 1);
  }
  add_text(row.created_at);
}

}  // namespace lumbra::kobo_db
