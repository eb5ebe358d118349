#include "api/secrets.h"

#include <algorithm>
#include <cstring>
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

// Rewrites `text` where `changes` says: changes(text, change) calls
// change(begin, end, replacement) for each span [begin, end) to replace, in
// order and without overlap, and reads nothing of the text before the end of
// the span it last named. It is called twice: once to learn the changes,
// once to make them. A server's text may be most of the run's memory, so it
// is rewritten within its own storage when the rewritten part never runs
// ahead of the part still to read (markers no longer than what they replace);
// only otherwise is the result built beside it.
template <typename Changes>
void rewrite(std::string& text, const Changes& changes) {
  bool changed = false;
  bool ahead = false;
  std::size_t removed = 0;
  std::size_t added = 0;
  changes(std::string_view(text), [&](std::size_t begin, std::size_t end, std::string_view replacement) {
    changed = true;
    removed += end - begin;
    added += replacement.size();
    ahead = ahead || added > removed;
  });
  if (!changed) return;

  if (ahead) {
    std::string out;
    out.reserve(text.size() - removed + added);
    std::size_t read = 0;
    changes(std::string_view(text), [&](std::size_t begin, std::size_t end, std::string_view replacement) {
      out.append(text, read, begin - read);
      out += replacement;
      read = end;
    });
    out.append(text, read);
    text = std::move(out);
    return;
  }

  // Writing never passes reading: each span is replaced by at most what was
  // removed up to its end.
  char* const data = text.data();
  std::size_t read = 0;
  std::size_t write = 0;
  changes(std::string_view(text), [&](std::size_t begin, std::size_t end, std::string_view replacement) {
    std::memmove(data + write, data + read, begin - read);
    write += begin - read;
    std::memcpy(data + write, replacement.data(), replacement.size());
    write += replacement.size();
    read = end;
  });
  std::memmove(data + write, data + read, text.size() - read);
  text.resize(write + text.size() - read);
}

// The length of the text at `at` that spells `secret`, or 0 when it does not.
// A server that echoes a secret may change its form: a redirect target or an
// error page percent-encodes it, a host name comes back in lower case. So
// each byte of the secret is matched by itself in either letter case, or by
// its percent-encoded form ("%5F", "%5f").
std::size_t spelled_length(std::string_view text, std::size_t at, std::string_view secret) {
  std::size_t i = at;
  for (const char wanted : secret) {
    if (i >= text.size()) return 0;
    if (ascii_lower(text[i]) == ascii_lower(wanted)) {
      ++i;
      continue;
    }
    if (text[i] != '%' || i + 2 >= text.size()) return 0;
    const int high = hex_digit_value(static_cast<unsigned char>(text[i + 1]));
    const int low = hex_digit_value(static_cast<unsigned char>(text[i + 2]));
    if (high < 0 || low < 0 || ascii_lower(static_cast<char>(high * 16 + low)) != ascii_lower(wanted)) return 0;
    i += 3;
  }
  return i - at;
}

struct Span {
  std::size_t begin;
  std::size_t end;
};

// The first spelling of `secret` in `text` at or after `from`.
std::optional<Span> next_spelling(std::string_view text, std::string_view secret, std::size_t from) {
  const char lower = ascii_lower(secret.front());
  const char upper = ascii_upper(lower);
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if (c != lower && c != upper && c != '%') continue;
    if (const std::size_t length = spelled_length(text, at, secret); length > 0) return Span{at, at + length};
  }
  return std::nullopt;
}

// Every spelling of each secret, longest first, replaced by its marker.
void replace_all(std::string& text, const std::vector<Secret>& secrets) {
  for (const Secret& secret : secrets) {
    rewrite(text, [&secret](std::string_view in, const auto& change) {
      for (auto span = next_spelling(in, secret.text, 0); span; span = next_spelling(in, secret.text, span->end)) {
        change(span->begin, span->end, secret.marker);
      }
    });
  }
}

const Secret* first_contained(std::string_view text, const std::vector<Secret>& secrets) {
  for (const Secret& secret : secrets) {
    if (next_spelling(text, secret.text, 0)) return &secret;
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

// The string literal `literal` (quotes included) written anew with markers
// when its characters, escapes spelled out, hold a secret; nothing when it
// stays as it is.
std::optional<std::string> masked_literal(std::string_view literal, const std::vector<Secret>& secrets) {
  const bool closed = literal.size() >= 2 && literal.back() == '"';
  const std::string_view content = literal.substr(1, literal.size() - (closed ? 2 : 1));
  // Without escapes the characters are the text; the final pass masks them.
  if (!closed || content.find('\\') == std::string_view::npos) return std::nullopt;
  // A string literal is a JSON document of its own; the reader spells out
  // its escapes (and refuses a lone surrogate, which could not be written
  // back as it was).
  Result<json::Value> text = json::parse_json(literal);
  if (!text || first_contained(text->as<std::string>(), secrets) == nullptr) return std::nullopt;
  std::string characters = std::move(text->as<std::string>());
  replace_all(characters, secrets);
  std::string out;
  json::append_quoted(out, characters);
  return out;
}

// The string literals and numbers of a JSON text that hold a secret, each
// changed into its masked form.
void mask_json_tokens(std::string& text, const std::vector<Secret>& secrets) {
  rewrite(text, [&secrets](std::string_view in, const auto& change) {
    for (std::size_t i = 0; i < in.size();) {
      if (in[i] == '"') {
        const std::size_t end = string_end(in, i);
        if (const std::optional<std::string> masked = masked_literal(in.substr(i, end - i), secrets)) {
          change(i, end, *masked);
        }
        i = end;
      } else if (is_number_char(in[i])) {
        std::size_t end = i;
        while (end < in.size() && is_number_char(in[end])) ++end;
        if (const Secret* secret = first_contained(in.substr(i, end - i), secrets)) {
          std::string quoted;
          json::append_quoted(quoted, secret->marker);
          change(i, end, quoted);
        }
        i = end;
      } else {
        ++i;
      }
    }
  });
}

}  // namespace

std::string mask_secrets(std::string text, const Config& config) {
  const std::vector<Secret> secrets = configured_secrets(config);
  // Without an escape, every string spells its characters as they are.
  if (secrets.empty() ||
      (text.find('\\') == std::string::npos && first_contained(text, secrets) == nullptr)) {
    return text;
  }
  mask_json_tokens(text, secrets);
  // What no single literal held, such as a secret spread over several tokens,
  // is replaced where it stands.
  replace_all(text, secrets);
  return text;
}

}  // namespace lumbra
