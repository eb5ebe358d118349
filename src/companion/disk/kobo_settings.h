#pragma once
// The Kobo's language for one run, read once from the firmware's settings
// file on the storage (never written), and the menu entries kept in it.

#include <string>

#include "companion/disk/run_files.h"
#include "companion/words/catalogue.h"

namespace lumbra::companion {

/// The most of the firmware's settings file that is read; a larger file is
/// taken as unreadable (the Kobo's own is a few KiB).
inline constexpr std::size_t kKoboSettingsBound = 1024 * 1024;

/// The firmware's settings file: `LUMBRA_KOBO_SETTINGS` when set (tests),
/// else ".kobo/Kobo/Kobo eReader.conf" on the storage that holds the add-on
/// folder (`dir` is <storage>/.adds/LumbraSync); "" when `dir` is elsewhere.
std::string kobo_settings_path(const RunFiles& files);

/// The menu file of the add-on: `LUMBRA_MENU_FILE` when set (tests), else
/// <storage>/.adds/nm/lumbra_sync; "" when `dir` is elsewhere.
std::string menu_file_path(const RunFiles& files);

/// The language the Kobo is set to: English when the file is missing,
/// unreadable, not a regular file, larger than the bound, or names "C",
/// "POSIX", nothing or a language without a catalogue.
const Language& kobo_language(const RunFiles& files);

/// Makes the Kobo's language the one in use for this run, and when the menu
/// file holds the entries of another language, writes this one's in their
/// place (whole, by durable_file). A file the reader edited stays as it is.
void speak_kobo_language(const RunFiles& files);

}  // namespace lumbra::companion
