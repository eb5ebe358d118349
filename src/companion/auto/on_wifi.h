#pragma once
// The automatic run that the udev rule starts when a Wi-Fi interface is
// added. udev waits for (and newer versions kill) the programs its rules
// start, so start_on_wifi returns at once and the work goes on in a detached
// process at low priority: it waits for a usable connection and for a run
// that holds the run lock, and syncs only when the library and the token
// allow it and the digest of what a sync would send differs from what the
// last sync the server accepted sent (fingerprint.h). A sync is logged like
// a manual run's; a run that sent nothing adds a line to the record of
// automatic runs (automatic_record.h). An event that comes while an
// automatic run is past its waits is kept, once, and runs after it.

#include <optional>

#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/tool/run_settings.h"

namespace lumbra::companion {

/// Starts the automatic run in the background and returns.
void start_on_wifi(const RunFiles& files);

/// The automatic run itself, in the calling process; the caller holds the
/// automatic run's lock (RunFiles::auto_lock) and has said the run waits
/// (auto_state.h): the run says when it syncs and when it is done. `read_before`: the
/// settings a caller read for its own wait, else they are read here.
void run_on_wifi(const RunFiles& files, const RunLock& auto_lock,
                 std::optional<RunSettings> read_before = std::nullopt);

}  // namespace lumbra::companion
