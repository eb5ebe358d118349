/*
 * Scans the settings text line by line, tracking whether the current section is the wanted one,
 * and returns the last matching value. It keeps no state between calls.
 */
#include "companion/words/kobo_language.h"

#include "common/ascii.h"

namespace lumbra::companion {

std::string current_locale_in(std::string_view settings) {
  if (settings.starts_with("\xEF\xBB\xBF")) settings.remove_prefix(3);
  bool in_section = false;
  std::string found;
  while (!settings.empty()) {
    const std::size_t end = settings.find('\n');
    std::string_view line = trim_ascii_blanks(settings.substr(0, end));
    // The last line may lack a newline; taking all that remains then ends the loop.
    settings.remove_prefix(end == std::string_view::npos ? settings.size() : end + 1);
    if (line.starts_with('[')) {
      in_section = line == "[ApplicationPreferences]";
      continue;
    }
    if (!in_section) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || trim_ascii_blanks(line.substr(0, equals)) != "CurrentLocale") continue;
    std::string_view value = trim_ascii_blanks(line.substr(equals + 1));
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    found = std::string(value);  // Qt keeps the last of a key written twice
  }
  return found;
}

}  // namespace lumbra::companion
