#pragma once
// Eight bytes of a string at a time: which of them a JSON string cannot hold
// as they are (a quote, a backslash, a control character). The writer finds
// and counts its escapes with it, the reader where a string's plain run stops.

#include <cstdint>

namespace lumbra::json::detail {

/// The bytes of `word` that are '"', '\\' or below 0x20, each marked by its
/// high bit and no other (no borrow crosses a byte: the low seven bits are
/// added apart), so a byte of 0x80 or above is never marked.
inline std::uint64_t escape_marks(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FULL;
  auto zero_bytes = [](std::uint64_t v) { return ~(((v & kLow) + kLow) | v | kLow); };
  // Below 0x20: neither the high bit nor a carry out of the low seven bits plus 0x60.
  const std::uint64_t control = ~(((word & kLow) + kOnes * 0x60) | word | kLow);
  return control | zero_bytes(word ^ (kOnes * '"')) | zero_bytes(word ^ (kOnes * '\\'));
}

}  // namespace lumbra::json::detail
