#include "companion/tool/run_settings.h"

#include <cstdlib>
#include <optional>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/words/sentences_config.h"
#include "companion/tool/tool_run.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

std::optional<std::int64_t> positive_number(std::string_view text) {
  const auto value = decimal_value(text, 9);
  return value && *value > 0 ? value : std::nullopt;
}

// The text of max_run_seconds in the section the tool reads, if there is one.
std::optional<std::string> bound_setting(const RunFiles& files) {
  const ConfigReading reading = read_tool_config(files);
  if (!reading.document) return std::nullopt;
  const auto& keys = reading.document->at(std::string(read_section_name(*reading.document)));
  const auto found = keys.find("max_run_seconds");
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::int64_t max_run_seconds(const RunFiles& files) {
  if (const char* value = std::getenv("LUMBRA_SYNC_MAX_RUN")) {
    if (auto seconds = positive_number(value)) return *seconds;
  }
  if (const auto setting = bound_setting(files)) {
    if (auto seconds = positive_number(*setting)) return *seconds;
  }
  return 600;
}

std::string bound_setting_note(const RunFiles& files) {
  const auto setting = bound_setting(files);
  if (!setting || positive_number(*setting)) return {};
  return fill(config_sentences().bound_not_a_number, {cut_to(squeeze(*setting), 40), duration_words(600)});
}

}  // namespace lumbra::companion
