#include "utf8/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace lumbra::utf8 {
namespace {

// Length of the sequence a lead byte announces, 0 for a byte that cannot lead.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The allowed range of the second byte depends on the lead byte; this is
// what rules out overlong forms, surrogates and values above U+10FFFF.
bool valid_second_byte(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
  }
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Checks the sequence starting at `pos`. Returns 0 when it is valid, otherwise
// fills `error` relative to `pos`.
bool check_sequence(std::string_view bytes, std::size_t pos, std::size_t& length,
                    std::optional<std::size_t>& error_length) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  length = sequence_length(lead);
  if (length == 0) {
    error_length = 1;
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= bytes.size()) {
      error_length.reset();  // the input ends inside a sequence that was valid so far
      return false;
    }
    const auto byte = static_cast<unsigned char>(bytes[pos + i]);
    const bool ok = i == 1 ? valid_second_byte(lead, byte) : is_continuation(byte);
    if (!ok) {
      error_length = i;
      return false;
    }
  }
  return true;
}

}  // namespace

std::string Utf8Error::describe() const {
  if (error_length) {
    return "invalid utf-8 sequence of " + std::to_string(*error_length) + " bytes from index " +
           std::to_string(valid_up_to);
  }
  return "incomplete utf-8 byte sequence from index " + std::to_string(valid_up_to);
}

std::optional<Utf8Error> validate(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t length = 0;
    std::optional<std::size_t> error_length;
    if (!check_sequence(bytes, pos, length, error_length)) {
      return Utf8Error{pos, error_length};
    }
    pos += length;
  }
  return std::nullopt;
}

bool is_valid(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = p + bytes.size();
  while (p != end) {
    // Eight bytes at a time up to the first byte of a sequence, whose place
    // in the word its high bit gives: a library's texts mix ASCII and other
    // letters every few bytes.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t high = word & kHighBits;
      if (high == 0) {
        p += 8;
        continue;
      }
      if constexpr (std::endian::native == std::endian::little) {
        p += std::countr_zero(high) / 8;
      } else {
        p += std::countl_zero(high) / 8;
      }
      break;
    }
    while (p != end && *p < 0x80) ++p;
    if (p == end) break;
    const unsigned char lead = *p;
    const std::size_t length = sequence_length(lead);
    if (length == 0 || static_cast<std::size_t>(end - p) < length) return false;
    if (!valid_second_byte(lead, p[1])) return false;
    for (std::size_t i = 2; i < length; ++i) {
      if (!is_continuation(p[i])) return false;
    }
    p += length;
  }
  return true;
}

std::string decode_lossy(std::string_view bytes) {
  // Calls `emit` with the decoded text piece by piece: runs of valid
  // sequences as they are, U+FFFD for each maximal invalid subsequence.
  const auto decode = [bytes](const auto& emit) {
    std::size_t run = 0;  // where the current run of valid sequences began
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      std::size_t length = 0;
      std::optional<std::size_t> error_length;
      if (check_sequence(bytes, pos, length, error_length)) {
        pos += length;
        continue;
      }
      emit(bytes.substr(run, pos - run));
      emit(std::string_view("\xEF\xBF\xBD"));
      pos += error_length.value_or(bytes.size() - pos);
      run = pos;
    }
    emit(bytes.substr(run));
  };
  // The text may be a whole error page: it is measured first and made in
  // memory of its size, rather than in memory that grows by copying.
  std::size_t size = 0;
  decode([&size](std::string_view piece) { size += piece.size(); });
  std::string out;
  out.reserve(size);
  decode([&out](std::string_view piece) { out += piece; });
  return out;
}

std::size_t whole_characters_end(std::string_view bytes, std::size_t limit) {
  const std::size_t end = limit < bytes.size() ? limit : bytes.size();
  // The lead byte of the sequence the cut may fall in: at most three
  // continuation bytes back.
  std::size_t lead = end;
  while (lead > 0 && end - lead < 4 && is_continuation(static_cast<unsigned char>(bytes[lead - 1]))) --lead;
  if (lead == 0) return end;
  // A byte that cannot lead (length 0) leaves the cut where it is.
  const std::size_t length = sequence_length(static_cast<unsigned char>(bytes[lead - 1]));
  return lead - 1 + length > end ? lead - 1 : end;
}

std::size_t count_code_points(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (!is_continuation(static_cast<unsigned char>(byte))) ++count;
  }
  return count;
}

char32_t next_code_point(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t length = sequence_length(lead);
  if (length <= 1) {
    ++pos;
    return lead;
  }
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length && pos + i < text.size(); ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  }
  pos += length;
  return cp;
}

void append_code_point(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace lumbra::utf8
