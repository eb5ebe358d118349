#pragma once
// config.ini as the tool reads it, with what the tool leaves unsaid: which
// file was chosen and, when the tool falls back to the defaults, why (the
// reader's own error, with the line and key where the INI reader stopped).

#include <optional>
#include <span>
#include <string>

#include "config/config.h"
#include "config/config_file.h"
#include "config/ini.h"

namespace lumbra {

struct ConfigReading {
  /// The candidate the tool reads; nothing when none exists.
  std::optional<std::string> path;
  /// Its text as the tool gets it (empty when unreadable).
  std::string text;
  /// Why the tool uses the defaults although the file exists.
  std::optional<std::string> error;
  /// When that is because the file gave no text: why, as a kind.
  UnreadKind unread_kind = UnreadKind::None;
  /// The line and key of an INI error (line 0 when there is none).
  std::size_t error_line = 0;
  std::string error_key;
  /// The record the tool runs with.
  Config config;
  /// The sections of the text, when the INI reader accepts it.
  std::optional<ini::Document> document;
};

/// Reads the candidates as load_config_from does, keeping the diagnosis.
ConfigReading read_config_reading(std::span<const std::string> candidates);

/// The same for a text already in hand (path given for messages only).
ConfigReading read_config_reading_from_text(std::optional<std::string> path, std::string text);

}  // namespace lumbra
