#include "companion/tool/run_settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/tool/tool_run.h"
#include "companion/words/sentences_config.h"
#include "companion/words/words.h"
#include "config/config_file.h"

namespace lumbra::companion {
namespace {

constexpr std::chrono::seconds kDefaultBound{600};

std::optional<std::int64_t> positive_number(std::string_view text) {
  const auto value = decimal_value(text, 9);
  return value && *value > 0 ? value : std::nullopt;
}

// Seconds with up to three decimals ("2", "0.25"), for the variable only:
// tests bound a run below a second without waiting a real limit.
std::optional<std::chrono::milliseconds> variable_bound(std::string_view text) {
  const std::size_t point = text.find('.');
  const auto whole = point == 0 ? std::optional<std::int64_t>(0) : decimal_value(text.substr(0, point), 9);
  if (!whole) return std::nullopt;
  std::int64_t millis = *whole * 1000;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    const auto digits = decimal_value(fraction, 3);
    if (!digits) return std::nullopt;
    std::int64_t scaled = *digits;
    for (std::size_t i = fraction.size(); i < 3; ++i) scaled *= 10;
    millis += scaled;
  }
  if (millis <= 0) return std::nullopt;
  return std::chrono::milliseconds(millis);
}

// The text of max_run_seconds in the section the tool reads, if there is one.
std::optional<std::string> bound_setting(const ConfigReading& reading) {
  if (!reading.document) return std::nullopt;
  const auto& keys = reading.document->at(std::string(read_section_name(*reading.document)));
  const auto found = keys.find("max_run_seconds");
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

// Each candidate's size, time and inode, or its absence: which file the
// tool reads and whether it changed.
std::string candidates_seen(const RunFiles& files) {
  std::string seen;
  for (const std::string& path : config_candidates(files.tool())) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
      seen += "-\n";
      continue;
    }
    seen += std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
            std::to_string(status.st_mtim.tv_nsec) + " " + std::to_string(status.st_ino) + " " +
            std::to_string(status.st_dev) + "\n";
  }
  return seen;
}

}  // namespace

RunSettings run_settings_of(ConfigReading reading) {
  RunSettings settings;
  const auto setting = bound_setting(reading);
  if (const char* value = std::getenv("LUMBRA_SYNC_MAX_RUN"); value && variable_bound(value)) {
    settings.bound = *variable_bound(value);
  } else if (setting && positive_number(*setting)) {
    settings.bound = std::chrono::seconds(*positive_number(*setting));
  } else {
    settings.bound = kDefaultBound;
  }
  if (setting && !positive_number(*setting)) {
    settings.bound_note =
        fill(config_sentences().bound_not_a_number, {cut_to(squeeze(*setting), 40), duration_words(kDefaultBound.count())});
  }
  settings.reading = std::move(reading);
  return settings;
}

RunSettings read_run_settings(const RunFiles& files) {
  // Seen before the reading: a change while it reads shows next time.
  std::string seen = candidates_seen(files);
  RunSettings settings = run_settings_of(read_tool_config(files));
  settings.seen = std::move(seen);
  return settings;
}

RunSettings current_run_settings(const RunFiles& files, RunSettings settings) {
  if (!settings.seen.empty() && candidates_seen(files) == settings.seen) return settings;
  return read_run_settings(files);
}

std::int64_t whole_seconds(std::chrono::milliseconds bound) {
  return std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(bound).count());
}

}  // namespace lumbra::companion
