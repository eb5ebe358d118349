// Masking the configured secrets in server text, on arbitrary bytes. The
// input's first line is the token (letters, digits and "_" kept, as a token
// from the app has them), the rest is the server's text.
// A spelling of the token is the token in any letter case with any of its
// bytes percent-encoded, as a server gives it back in a redirect or a host.
// Properties: text with no spelling of the token (no "%", no escape, not the
// token in any case) comes back unchanged; masked text, percent-decoded and
// in lower case, no longer holds the token in lower case; a JSON text stays
// JSON, and none of its strings, escapes spelled out, holds the token.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/secrets.h"
#include "config/config.h"
#include "fuzz_check.h"
#include "json/json_value.h"
#include "json/parse_json.h"

namespace {

bool holds(const lumbra::json::Value& value, std::string_view secret) {
  using lumbra::json::Kind;
  switch (value.kind()) {
    case Kind::String:
      return value.as<std::string>().find(secret) != std::string::npos;
    case Kind::Array:
      for (const auto& element : value.as<lumbra::json::Array>()) {
        if (holds(element, secret)) return true;
      }
      return false;
    case Kind::Object:
      for (const auto& member : value.as<lumbra::json::Object>()) {
        if (std::string_view(member.first).find(secret) != std::string_view::npos ||
            holds(member.second, secret)) {
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Every "%XX" replaced by its byte, once.
std::string percent_decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = input.find('\n');
  if (line_end == std::string_view::npos) return 0;
  std::string token;
  for (const char c : input.substr(0, line_end)) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
      token.push_back(c);
    }
  }
  if (token.size() < 8) return 0;
  const std::string text(input.substr(line_end + 1));

  lumbra::Config config;
  config.authorization = token;
  const std::string masked = lumbra::mask_secrets(text, config);

  const std::string lower_token = lower(token);
  if (lower(text).find(lower_token) == std::string::npos && text.find('\\') == std::string::npos &&
      text.find('%') == std::string::npos) {
    FUZZ_CHECK(masked == text);
  }
  FUZZ_CHECK(lower(percent_decoded(masked)).find(lower_token) == std::string::npos);
  if (lumbra::json::parse_json(text)) {
    const auto reread = lumbra::json::parse_json(masked);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(!holds(*reread, token));
  }
  return 0;
}
