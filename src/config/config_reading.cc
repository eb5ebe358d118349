/*
 * Loads config.ini and keeps the reason for a fallback: a file that gave no text, or text refused
 * by the INI reader or the value mapping, yields the default record beside its error. When no
 * candidate exists, the defaults come with neither path nor error.
 */
#include "config/config_reading.h"

#include "config/config_file.h"

namespace lumbra {

ConfigReading read_config_reading_from_text(std::optional<std::string> path, std::string text) {
  ConfigReading reading;
  reading.path = std::move(path);
  reading.text = std::move(text);
  reading.config = default_config();
  auto document = ini::parse_located(reading.text);
  if (!document) {
    reading.error = document.error().message;
    reading.error_line = document.error().line;
    reading.error_key = document.error().key;
    return reading;
  }
  reading.document = std::move(*document);
  // `document` is already stored, so after a refused value it stays set while error_line remains
  // 0; refused_key can still name the key from it.
  auto config = config_from_ini(*reading.document);
  if (!config) {
    reading.error = std::move(config.error());
    return reading;
  }
  reading.config = std::move(*config);
  return reading;
}

ConfigReading read_config_reading(std::span<const std::string> candidates) {
  ConfigFileText file = read_config_file(candidates);
  if (file.unread) {
    ConfigReading reading;
    reading.path = std::move(file.path);
    reading.config = default_config();
    reading.error = std::move(file.unread);
    reading.unread_kind = file.unread_kind;
    return reading;
  }
  if (!file.path) {
    ConfigReading reading;
    reading.config = default_config();
    return reading;
  }
  return read_config_reading_from_text(std::move(file.path), std::move(file.text));
}

}  // namespace lumbra
