// The UTF-8 validator and lossy decoder on arbitrary bytes, against an
// independent reading of the table of well-formed byte sequences in the
// Unicode standard (Table 3-7): the same first error with the same length, the
// same replacement of each maximal invalid subpart by U+FFFD, and for valid
// text the same code points.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "utf8/utf8.h"

namespace {

struct Row {
  unsigned char lead_low, lead_high, second_low, second_high;
  std::size_t length;
};

// Table 3-7. Well-Formed UTF-8 Byte Sequences; later bytes are all 80..BF.
constexpr Row kTable[] = {
    {0x00, 0x7F, 0, 0, 1},          {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

struct Sequence {
  std::size_t length;  // bytes matched: the whole sequence, or its maximal valid subpart
  bool complete;       // a whole well-formed sequence
  bool at_end;         // the subpart stopped because the input ended
};

Sequence sequence_at(std::string_view bytes, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (const Row& row : kTable) {
    if (byte(pos) < row.lead_low || byte(pos) > row.lead_high) continue;
    std::size_t matched = 1;
    while (matched < row.length) {
      if (pos + matched == bytes.size()) return {matched, false, true};
      const unsigned char low = matched == 1 ? row.second_low : 0x80;
      const unsigned char high = matched == 1 ? row.second_high : 0xBF;
      if (byte(pos + matched) < low || byte(pos + matched) > high) return {matched, false, false};
      ++matched;
    }
    return {matched, true, false};
  }
  return {1, false, false};
}

char32_t code_point(std::string_view sequence) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(sequence[i])); };
  switch (sequence.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace utf8 = lumbra::utf8;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::optional<utf8::Utf8Error> first_error;
  std::string lossy;
  std::size_t code_points = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Sequence s = sequence_at(bytes, pos);
    if (s.complete) {
      lossy.append(bytes.substr(pos, s.length));
      ++code_points;
    } else {
      lossy.append("\xEF\xBF\xBD");
      if (!first_error) {
        first_error = utf8::Utf8Error{pos, s.at_end ? std::nullopt : std::optional(s.length)};
      }
    }
    pos += s.length;
  }

  const auto error = utf8::validate(bytes);
  FUZZ_CHECK(error.has_value() == first_error.has_value());
  if (error) {
    FUZZ_CHECK(error->valid_up_to == first_error->valid_up_to);
    FUZZ_CHECK(error->error_length == first_error->error_length);
    const auto where = std::to_string(error->valid_up_to);
    FUZZ_CHECK(error->describe() ==
               (error->error_length ? "invalid utf-8 sequence of " + std::to_string(*error->error_length) +
                                          " bytes from index " + where
                                    : "incomplete utf-8 byte sequence from index " + where));
  }
  FUZZ_CHECK(utf8::decode_lossy(bytes) == lossy);
  FUZZ_CHECK(utf8::is_valid(lossy));

  if (!error) {
    FUZZ_CHECK(utf8::count_code_points(bytes) == code_points);
    std::string reencoded;
    for (std::size_t pos = 0; pos < bytes.size();) {
      const std::size_t start = pos;
      const char32_t cp = utf8::next_code_point(bytes, pos);
      FUZZ_CHECK(pos > start && pos <= bytes.size());
      FUZZ_CHECK(cp == code_point(bytes.substr(start, pos - start)));
      utf8::append_code_point(reencoded, cp);
    }
    FUZZ_CHECK(reencoded == bytes);
  }
  return 0;
}
