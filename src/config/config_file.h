#pragma once
// Finding and reading config.ini: the candidate paths in order, the choice of
// the first one that exists, and the load that turns its text into a Config.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"

namespace lumbra {

/// The add-on folder's configuration file.
inline constexpr std::string_view kAddOnConfigPath = "/mnt/onboard/.adds/LumbraSync/config.ini";

/// The path of the running program file (the target of /proc/self/exe), or
/// nothing when the system does not tell it.
std::optional<std::string> running_program_path();

/// A config.ini larger than this is treated as a file that cannot be read.
inline constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;

/// The paths to look for config.ini, in order: next to the program file at
/// `program_path` (only when that path has a parent directory), the add-on
/// folder's file, and "./config.ini".
std::vector<std::string> config_candidates(const std::optional<std::string>& program_path);

/// Why a chosen config.ini gave no text.
enum class UnreadKind { None, CannotOpen, Folder, NotAFile, CannotRead, TooLarge, Utf16, NotUtf8 };

/// What reading the chosen config.ini gave.
struct ConfigFileText {
  /// The first candidate whose file-system status can be obtained; nothing
  /// when none exists.
  std::optional<std::string> path;
  /// Its text; empty when it could not be had.
  std::string text;
  /// Why the chosen file gave no text ("it is a folder, not a file", "it is
  /// larger than 1 MiB", "it is not UTF-8 text (...)", ...).
  std::optional<std::string> unread;
  UnreadKind unread_kind = UnreadKind::None;
};

/// Chooses and reads config.ini as read_config_text below does, keeping the
/// chosen path and the reason a chosen file gave no text.
ConfigFileText read_config_file(std::span<const std::string> candidates);

/// The text of the first candidate whose file-system status can be obtained
/// (following symbolic links; a directory counts too). Empty when none
/// exists, or when the chosen one cannot be opened or read (a directory), holds
/// more than kMaxConfigBytes or is not valid UTF-8; later candidates are not
/// tried then. A byte-order mark is
/// kept as part of the text.
std::string read_config_text(std::span<const std::string> candidates);

/// read_config_text parsed by parse_config; all defaults on any error.
Config load_config_from(std::span<const std::string> candidates);

}  // namespace lumbra
