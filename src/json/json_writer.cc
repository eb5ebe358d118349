/*
 * Writes JSON as text by appending to one string from front to back. Writer keeps a stack of open
 * arrays and objects, and before_value() uses it to put commas and line breaks ahead of each item,
 * so callers only give keys, values and brackets in document order. Each key() must be followed by
 * exactly one value, and each begin by its matching end. Strings and names share one escaping
 * routine, and doubles are formatted so that they keep a fraction or an exponent.
 */
#include "json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumbra::json {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
// Spelled out for clang before 17, which deduces no aggregate's arguments.
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

std::string format_double(double value) {
  // JSON has no spelling for infinities or NaN, so they do not survive a round trip.
  if (!std::isfinite(value)) return "null";
  if (value == 0.0) return std::signbit(value) ? "-0.0" : "0.0";

  // The shortest round-trip digits, in scientific form: "d.ddde±x".
  char buffer[64];
  // The buffer is ample: the longest shortest-form double, with sign, 17 digits and a three-digit
  // exponent, takes 24 characters.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));

  const bool negative = sci.front() == '-';
  const std::size_t e_pos = sci.find('e');
  const std::string_view mantissa = sci.substr(negative ? 1 : 0, e_pos - (negative ? 1 : 0));
  // Copied to a std::string because atoi needs a terminator, which to_chars does not write. It
  // accepts the sign and padding of "+03".
  const int exponent = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }

  std::string out = negative ? "-" : "";
  // 0.00123 has digits 123 and exponent -3, giving "0." + "00" + "123". 1234.5 has digits 12345
  // and exponent 3, so the point goes after four digits. 1e15 is still written out in full; 1e16
  // becomes "1e+16".
  if (exponent >= -5 && exponent <= 15) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      const auto integral = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= integral) {
        out += digits;
        out.append(integral - digits.size(), '0');
        // Without the fraction a whole double would read like an integer.
        out += ".0";
      } else {
        out += digits.substr(0, integral);
        out += '.';
        out += digits.substr(integral);
      }
    }
  } else {
    out += digits.front();
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += exponent < 0 ? "e-" : "e+";
    // Drops the zero padding of to_chars: 2.5e-07 comes out as "2.5e-7".
    out += std::to_string(std::abs(exponent));
  }
  return out;
}

void append_quoted(std::string& out, std::string_view text) {
  out.push_back('"');
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(kHexDigits[byte >> 4]);
          out.push_back(kHexDigits[byte & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void Writer::new_line() {
  out_.push_back('\n');
  out_.append(levels_.size() * 2, ' ');
}

void Writer::before_value() {
  // A value after its key stays on the key's line: key() has already written the comma and line
  // break for the pair.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  if (style_ == Style::Indented) new_line();
}

void Writer::begin_object() {
  before_value();
  out_.push_back('{');
  levels_.push_back({});
}

// The name counts as the object's item, so the comma comes here, and after_key_ keeps the value
// from adding another.
void Writer::key(std::string_view name) {
  before_value();
  append_quoted(out_, name);
  out_ += style_ == Style::Indented ? ": " : ":";
  after_key_ = true;
}

// Needs an open level. The level is popped before new_line(), so the bracket lines up with the
// line that opened it; a level still marked empty closes on the same line.
void Writer::close(char bracket) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty && style_ == Style::Indented) new_line();
  out_.push_back(bracket);
}

void Writer::end_object() { close('}'); }

void Writer::begin_array() {
  // Called before the push, so the comma and indentation belong to the enclosing level.
  before_value();
  out_.push_back('[');
  levels_.push_back({});
}

void Writer::end_array() { close(']'); }

void Writer::value(const Value& value) {
  std::visit(Overloaded{
                 [&](std::nullptr_t) { before_value(); out_ += "null"; },
                 [&](bool b) { before_value(); out_ += b ? "true" : "false"; },
                 [&](std::int64_t i) { before_value(); out_ += std::to_string(i); },
                 [&](std::uint64_t u) { before_value(); out_ += std::to_string(u); },
                 [&](double d) { before_value(); out_ += format_double(d); },
                 [&](const std::string& s) { before_value(); append_quoted(out_, s); },
                 [&](const Array& array) {
                   begin_array();
                   for (const Value& element : array) this->value(element);
                   end_array();
                 },
                 [&](const Object& object) {
                   begin_object();
                   for (const auto& [name, member] : object) {
                     key(name);
                     this->value(member);
                   }
                   end_object();
                 },
             },
             value.storage());
}

std::string to_text(const Value& value, Style style) {
  Writer writer(style);
  writer.value(value);
  return writer.take();
}

}  // namespace lumbra::json
