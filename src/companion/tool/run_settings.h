#pragma once
// What a run takes from config.ini, read once when the run begins and handed
// down with it: the tool's reading of the file (for the notes, the token
// check, the library's place and the fingerprint), the run-time bound and
// the note for a max_run_seconds that is not a whole number of seconds.

#include <chrono>
#include <cstdint>
#include <string>

#include "companion/disk/run_files.h"
#include "config/config_reading.h"

namespace lumbra::companion {

struct RunSettings {
  ConfigReading reading;  ///< config.ini as the tool reads it
  /// The run-time bound: LUMBRA_SYNC_MAX_RUN when a positive number of
  /// seconds (a fraction, "0.25", is for tests), else max_run_seconds in the
  /// section the tool reads (whole seconds), else 600 seconds.
  std::chrono::milliseconds bound{std::chrono::seconds(600)};
  /// For the dialog when max_run_seconds is set to something else than a
  /// whole number of seconds ("30 seconds", "10m"); empty otherwise.
  std::string bound_note;
  /// What the candidates of config.ini looked like when they were read
  /// (stat only), so that a run that waited can tell whether to read again.
  std::string seen;
};

/// Reads config.ini once, as the tool does, and the bound's variable.
RunSettings read_run_settings(const RunFiles& files);

/// The settings of `reading` (no file is opened).
RunSettings run_settings_of(ConfigReading reading);

/// `settings` when no candidate of config.ini changed since they were read
/// (a few stat calls), else a new reading.
RunSettings current_run_settings(const RunFiles& files, RunSettings settings);

/// The bound in whole seconds for the reader's words, a fraction counted as
/// a second.
std::int64_t whole_seconds(std::chrono::milliseconds bound);

}  // namespace lumbra::companion
