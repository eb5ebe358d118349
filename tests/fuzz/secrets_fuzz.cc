// Masking the configured secrets in server text, on arbitrary bytes. The
// input's first line is the token (letters, digits and "_" kept, as a token
// from the app has them), the rest is the server's text.
// Properties: text without the token comes back unchanged; masked text no
// longer holds the token; a JSON text stays JSON, and none of its strings,
// escapes spelled out, holds the token.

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

  if (text.find(token) == std::string::npos && text.find('\\') == std::string::npos) {
    FUZZ_CHECK(masked == text);
  }
  FUZZ_CHECK(masked.find(token) == std::string::npos);
  if (lumbra::json::parse_json(text)) {
    const auto reread = lumbra::json::parse_json(masked);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(!holds(*reread, token));
  }
  return 0;
}
