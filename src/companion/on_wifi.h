#pragma once
// The automatic run that the udev rule starts when a Wi-Fi interface is
// added. udev waits for (and newer versions kill) the programs its rules
// start, so start_on_wifi returns at once and the work goes on in a detached
// process at low priority: it waits for a usable connection, and syncs only
// when the library, the token and the run lock allow it and the selection
// changed since the last successful sync. Every outcome, a run left out
// included, is written to the log like a manual run's.

#include "companion/run_files.h"
#include "companion/run_lock.h"

namespace lumbra::companion {

/// Starts the automatic run in the background and returns.
void start_on_wifi(const RunFiles& files);

/// The automatic run itself, in the calling process; the caller holds the
/// automatic run's lock (RunFiles::auto_lock), whose words say whether the
/// run still waits (ended by "auto sync off") or syncs.
void run_on_wifi(const RunFiles& files, const RunLock& auto_lock);

/// True when the automatic run's lock words say that a run waits.
bool automatic_run_waiting(const LockInfo& info);

}  // namespace lumbra::companion
