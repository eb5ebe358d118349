// The INI reader and the configuration mapping on arbitrary bytes.
// Properties: text the INI reader refuses is refused as configuration too;
// every name and value it reads is valid UTF-8 (escapes give only Unicode
// scalar values); an accepted configuration, written back as a "[Config]" section with every
// value escaped, reads back to an equal record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "config/config.h"
#include "config/ini.h"
#include "fuzz_check.h"
#include "utf8/utf8.h"

namespace {

// ASCII letters and digits stay; every other ASCII character and every white
// space character (all below U+10000) becomes a four-digit "\x" escape.
std::string escaped(std::string_view value) {
  std::string out;
  std::size_t pos = 0;
  while (pos < value.size()) {
    const std::size_t start = pos;
    const char32_t cp = lumbra::utf8::next_code_point(value, pos);
    const bool alnum = (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    if ((cp < 0x80 && !alnum) || lumbra::ini::is_white_space(cp)) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%04X", static_cast<unsigned>(cp));
      out += code;
    } else {
      out.append(value.substr(start, pos - start));
    }
  }
  return out;
}

std::string written(const lumbra::Config& config) {
  std::string text = "[Config]\n";
  text += "authorization = " + escaped(config.authorization) + "\n";
  text += "server_url = " + escaped(config.server_url) + "\n";
  text += "sqlite_path = " + escaped(config.sqlite_path) + "\n";
  text += "conflict_resolution = " + std::string(to_string(config.conflict_resolution)) + "\n";
  text += "sync_bookmarks = " + std::string(to_string(config.sync_bookmarks)) + "\n";
  text += std::string("debug = ") + (config.debug ? "true" : "false") + "\n";
  text += std::string("sync_ratings = ") + (config.sync_ratings ? "true" : "false") + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto document = lumbra::ini::parse(text);
  const auto config = lumbra::parse_config(text);
  if (!document) {
    FUZZ_CHECK(!config.has_value());
    FUZZ_CHECK(config.error() == document.error());
    return 0;
  }
  FUZZ_CHECK(document->contains(""));
  for (const auto& [name, section] : *document) {
    FUZZ_CHECK(lumbra::utf8::is_valid(name));
    for (const auto& [key, value] : section) {
      FUZZ_CHECK(lumbra::utf8::is_valid(key) && lumbra::utf8::is_valid(value));
    }
  }
  if (!config) {
    FUZZ_CHECK(!config.error().empty());
    return 0;
  }
  const auto reread = lumbra::parse_config(written(*config));
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(*reread == *config);
  return 0;
}
