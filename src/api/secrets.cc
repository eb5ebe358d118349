#include "api/secrets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/ascii.h"
#include "http/url_check.h"
#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra {
namespace {

constexpr std::size_t kMinSecretBytes = 8;

struct Secret {
  std::string text;
  std::string_view marker;
};

std::string percent_decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_digit_value(static_cast<unsigned char>(text[i + 1]));
      const int low = hex_digit_value(static_cast<unsigned char>(text[i + 2]));
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// The secrets to look for, longest first, so that one inside another is
// replaced as the longer one.
std::vector<Secret> configured_secrets(const Config& config) {
  std::vector<Secret> secrets;
  const auto add = [&secrets](std::string text, std::string_view marker) {
    if (text.size() < kMinSecretBytes) return;
    for (const Secret& known : secrets) {
      if (known.text == text) return;
    }
    secrets.push_back({std::move(text), marker});
  };
  add(config.authorization, kTokenMarker);
  if (const std::optional<std::string_view> password = url_password(config.server_url)) {
    add(std::string(*password), kPasswordMarker);
    add(percent_decoded(*password), kPasswordMarker);
  }
  std::sort(secrets.begin(), secrets.end(),
            [](const Secret& a, const Secret& b) { return a.text.size() > b.text.size(); });
  return secrets;
}

std::string replace_all(std::string_view text, const std::vector<Secret>& secrets) {
  std::string out(text);
  for (const Secret& secret : secrets) {
    if (out.find(secret.text) == std::string::npos) continue;
    std::string next;
    next.reserve(out.size());
    std::size_t from = 0;
    for (std::size_t at; (at = out.find(secret.text, from)) != std::string::npos;
         from = at + secret.text.size()) {
      next.append(out, from, at - from);
      next += secret.marker;
    }
    next.append(out, from);
    out = std::move(next);
  }
  return out;
}

const Secret* first_contained(std::string_view text, const std::vector<Secret>& secrets) {
  for (const Secret& secret : secrets) {
    if (text.find(secret.text) != std::string_view::npos) return &secret;
  }
  return nullptr;
}

// The end of the string literal that opens at `open` (one past its closing
// quote, or the end of the text when it is never closed).
std::size_t string_end(std::string_view text, std::size_t open) {
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Appends the string literal `literal` (quotes included) to `out`, written
// anew with markers when its characters hold a secret.
void append_masked_literal(std::string& out, std::string_view literal,
                           const std::vector<Secret>& secrets) {
  const bool closed = literal.size() >= 2 && literal.back() == '"';
  const std::string_view content = literal.substr(1, literal.size() - (closed ? 2 : 1));
  if (closed && content.find('\\') != std::string_view::npos) {
    // A string literal is a JSON document of its own; the reader spells out
    // its escapes (and refuses a lone surrogate, which could not be written
    // back as it was).
    const Result<json::Value> text = json::parse_json(literal);
    if (text && first_contained(text->as<std::string>(), secrets) != nullptr) {
      json::append_quoted(out, replace_all(text->as<std::string>(), secrets));
      return;
    }
  }
  // Without escapes the characters are the text; the final pass masks them.
  out += literal;
}

}  // namespace

std::string mask_secrets(std::string original, const Config& config) {
  const std::vector<Secret> secrets = configured_secrets(config);
  const std::string_view text = original;
  // Without an escape, every string spells its characters as they are.
  if (secrets.empty() ||
      (text.find('\\') == std::string_view::npos && first_contained(text, secrets) == nullptr)) {
    return original;
  }

  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '"') {
      const std::size_t end = string_end(text, i);
      append_masked_literal(out, text.substr(i, end - i), secrets);
      i = end;
    } else if (is_number_char(text[i])) {
      std::size_t end = i;
      while (end < text.size() && is_number_char(text[end])) ++end;
      const std::string_view number = text.substr(i, end - i);
      const Secret* secret = first_contained(number, secrets);
      if (secret == nullptr) {
        out += number;
      } else {
        json::append_quoted(out, secret->marker);
      }
      i = end;
    } else {
      out.push_back(text[i++]);
    }
  }
  // What no single literal held, such as a secret spread over several tokens,
  // is replaced where it stands.
  return replace_all(out, secrets);
}

}  // namespace lumbra
