#pragma once
// The companion's own setting in config.ini: the run-time bound
// (max_run_seconds, in the section the tool reads), and the note for a
// value that is not a whole number of seconds.

#include <cstdint>
#include <string>

#include "companion/disk/run_files.h"

namespace lumbra::companion {

/// The bound: LUMBRA_SYNC_MAX_RUN when a positive number, else
/// max_run_seconds in the section of config.ini the tool reads, else 600.
std::int64_t max_run_seconds(const RunFiles& files);

/// A note for the dialog when max_run_seconds is set to something else than
/// a whole number of seconds ("30 seconds", "10m"); empty otherwise.
std::string bound_setting_note(const RunFiles& files);

}  // namespace lumbra::companion
