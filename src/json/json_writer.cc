#include "json/json_writer.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "json/escape_marks.h"

namespace lumbra::json {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Which bytes a string literal cannot carry as they are.
constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 0x20; ++byte) table[static_cast<std::size_t>(byte)] = true;
  table['"'] = true;
  table['\\'] = true;
  return table;
}();

// Writes the text form of a finite, non-zero double at `out` (at least 32
// bytes) and returns the end. The shortest round-trip digits come from
// to_chars in scientific form, "-d.ddde±x", and are then placed by exponent.
char* write_nonzero_double(char* out, double value) {
  char sci[40];
  const char* end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
  const char* p = sci;
  if (*p == '-') *out++ = *p++;

  char digits[24];
  std::size_t count = 0;
  while (*p != 'e') {
    if (*p != '.') digits[count++] = *p;
    ++p;
  }
  ++p;  // 'e'
  const bool negative_exponent = *p == '-';
  ++p;  // the exponent's sign is always written
  int exponent = 0;
  for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  if (negative_exponent) exponent = -exponent;

  if (exponent >= -5 && exponent <= 15) {
    if (exponent < 0) {
      *out++ = '0';
      *out++ = '.';
      for (int i = -1; i > exponent; --i) *out++ = '0';
      std::memcpy(out, digits, count);
      return out + count;
    }
    const auto integral = static_cast<std::size_t>(exponent) + 1;
    if (count <= integral) {
      std::memcpy(out, digits, count);
      out += count;
      for (std::size_t i = count; i < integral; ++i) *out++ = '0';
      *out++ = '.';
      *out++ = '0';
      return out;
    }
    std::memcpy(out, digits, integral);
    out += integral;
    *out++ = '.';
    std::memcpy(out, digits + integral, count - integral);
    return out + (count - integral);
  }
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    std::memcpy(out, digits + 1, count - 1);
    out += count - 1;
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  return std::to_chars(out, out + 8, exponent < 0 ? -exponent : exponent).ptr;
}

void append_double(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
  } else if (value == 0.0) {
    out += std::signbit(value) ? "-0.0" : "0.0";
  } else {
    char buffer[48];
    out.append(buffer, write_nonzero_double(buffer, value));
  }
}

template <typename Integer>
void append_integer(std::string& out, Integer value) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

std::string format_double(double value) {
  std::string out;
  append_double(out, value);
  return out;
}

std::size_t number_length(double value) {
  if (!std::isfinite(value)) return 4;
  if (value == 0.0) return std::signbit(value) ? 4 : 3;
  char buffer[48];
  return static_cast<std::size_t>(write_nonzero_double(buffer, value) - buffer);
}

namespace {

// Writes the escaped form of `byte` at `out`; returns the end.
char* write_escape(char* out, unsigned char byte) {
  const auto pair = [&](char second) {
    out[0] = '\\';
    out[1] = second;
    return out + 2;
  };
  switch (byte) {
    case '"': return pair('"');
    case '\\': return pair('\\');
    case '\b': return pair('b');
    case '\t': return pair('t');
    case '\n': return pair('n');
    case '\f': return pair('f');
    case '\r': return pair('r');
    default: {
      const char escape[6] = {'\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
      std::memcpy(out, escape, sizeof escape);
      return out + sizeof escape;
    }
  }
}

// Writes the escaped form of [p, end) at `out`, which has room for six bytes
// (the longest escape) for each of them; returns the end. Each word of eight
// bytes is stored whole before it is looked at, which that room allows, so a
// plain stretch costs one load and one store a word, and no call.
char* write_escaped(char* out, const char* p, const char* const end) {
  if constexpr (std::endian::native == std::endian::little) {
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      std::memcpy(out, &word, sizeof word);
      const std::uint64_t marks = detail::escape_marks(word);
      if (marks == 0) {
        p += 8;
        out += 8;
        continue;
      }
      const auto plain = static_cast<std::size_t>(std::countr_zero(marks) / 8);
      p += plain;
      out = write_escape(out + plain, static_cast<unsigned char>(*p++));
    }
  }
  for (; p != end; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (kNeedsEscape[byte]) {
      out = write_escape(out, byte);
    } else {
      *out++ = *p;
    }
  }
  return out;
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  // Room for the longest escape of every byte is made a stretch at a time,
  // so that a long text (a whole error page) never asks for six times its size.
  constexpr std::size_t kStretch = 4096;
  constexpr std::size_t kLongestEscape = 6;
  out.push_back('"');
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    const char* const stop = static_cast<std::size_t>(end - p) > kStretch ? p + kStretch : end;
    const std::size_t before = out.size();
    out.resize_and_overwrite(before + kLongestEscape * static_cast<std::size_t>(stop - p),
                             [&](char* data, std::size_t) -> std::size_t {
                               return static_cast<std::size_t>(write_escaped(data + before, p, stop) - data);
                             });
    p = stop;
  }
  out.push_back('"');
}

namespace {

// What an escape adds to the byte it replaces: one for the short forms
// \" \\ \b \t \n \f \r, five for \u00XX, none for a byte written as it is.
constexpr std::array<unsigned char, 256> kEscapeExtra = [] {
  std::array<unsigned char, 256> extra{};
  for (std::size_t byte = 0; byte < 256; ++byte) {
    if (!kNeedsEscape[byte]) continue;
    const bool short_form = byte == '"' || byte == '\\' || byte == '\b' || byte == '\t' || byte == '\n' ||
                            byte == '\f' || byte == '\r';
    extra[byte] = short_form ? 1 : 5;
  }
  return extra;
}();

}  // namespace

std::size_t quoted_length(std::string_view text) {
  std::size_t length = text.size() + 2;
  const char* p = text.data();
  const char* const end = p + text.size();
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // Each mark is one byte to escape, wherever the byte order puts it.
    for (std::uint64_t marks = detail::escape_marks(word); marks != 0; marks &= marks - 1) {
      const auto bit = static_cast<unsigned>(std::countr_zero(marks));
      length += kEscapeExtra[static_cast<unsigned char>(word >> (bit - 7))];
    }
  }
  for (; p != end; ++p) length += kEscapeExtra[static_cast<unsigned char>(*p)];
  return length;
}

Writer::Writer(Style style, Sink sink) : style_(style), sink_(std::move(sink)) {
  if (sink_) out_.reserve(kChunk + kChunk / 4);
}

Writer::Writer(Style style, CountOnly) : style_(style), counting_(true) { out_.reserve(kChunk + kChunk / 4); }

void Writer::flush() {
  if (counting_) {
    counted_ += out_.size();
    out_.clear();
    return;
  }
  if (!sink_ || out_.empty()) return;
  sink_(out_);
  out_.clear();
}

void Writer::new_line() {
  out_.push_back('\n');
  out_.append(levels_.size() * 2, ' ');
}

void Writer::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (levels_.back() != 0) out_.push_back(',');
  levels_.back() = 1;
  if (style_ == Style::Indented) new_line();
}

void Writer::begin_object() {
  before_value();
  out_.push_back('{');
  levels_.push_back(0);
}

void Writer::key(std::string_view name) {
  before_value();
  if (counting_) {
    counted_ += quoted_length(name);
  } else {
    append_quoted(out_, name);
  }
  if (style_ == Style::Indented) {
    out_ += ": ";
  } else {
    out_.push_back(':');
  }
  after_key_ = true;
}

void Writer::close(char bracket) {
  const bool empty = levels_.back() == 0;
  levels_.pop_back();
  if (!empty && style_ == Style::Indented) new_line();
  out_.push_back(bracket);
  after_value();
}

void Writer::end_object() { close('}'); }

void Writer::begin_array() {
  before_value();
  out_.push_back('[');
  levels_.push_back(0);
}

void Writer::end_array() { close(']'); }

void Writer::null() {
  before_value();
  out_ += "null";
  after_value();
}

void Writer::boolean(bool b) {
  before_value();
  out_ += b ? "true" : "false";
  after_value();
}

void Writer::integer(std::int64_t i) {
  before_value();
  append_integer(out_, i);
  after_value();
}

void Writer::number(double d) {
  before_value();
  append_double(out_, d);
  after_value();
}

void Writer::string(std::string_view text) {
  before_value();
  if (counting_) {
    counted_ += quoted_length(text);
  } else {
    append_quoted(out_, text);
  }
  after_value();
}

void Writer::counted_value(std::uint64_t length) {
  before_value();
  counted_ += length;
  after_value();
}

void Writer::value(const Value& value) {
  switch (value.kind()) {
    case Kind::Null: null(); break;
    case Kind::Bool: boolean(value.as<bool>()); break;
    case Kind::Int64: integer(value.as<std::int64_t>()); break;
    case Kind::Uint64:
      before_value();
      append_integer(out_, value.as<std::uint64_t>());
      after_value();
      break;
    case Kind::Double: number(value.as<double>()); break;
    case Kind::String: string(value.as<std::string>()); break;
    case Kind::Array:
      begin_array();
      for (const Value& element : value.as<Array>()) this->value(element);
      end_array();
      break;
    case Kind::Object:
      begin_object();
      for (const auto& [name, member] : value.as<Object>()) {
        key(name);
        this->value(member);
      }
      end_object();
      break;
  }
}

std::string to_text(const Value& value, Style style) {
  Writer writer(style);
  writer.value(value);
  return writer.take();
}

}  // namespace lumbra::json
