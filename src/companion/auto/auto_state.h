#pragma once
// What the auto sync's rooms share: the reader's switch, kept beside the log
// ("on" or "off"), and where an automatic run under way stands (waiting for
// Wi-Fi or for another run, or syncing), so that "auto sync off" can tell
// what it ends.

#include <string_view>

#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"

namespace lumbra::companion {

/// True when the switch was left on.
bool auto_sync_wanted(const RunFiles& files);

/// Records the reader's choice, durably.
WriteResult set_switch(const RunFiles& files, bool on);

/// Where an automatic run stands: "auto sync off" ends only a waiting one.
enum class AutomaticStage { Waiting, WaitingForRun, Syncing };

/// The words the automatic run's lock carries for `stage`.
std::string_view stage_words(AutomaticStage stage);

/// Writes `stage` into the automatic run's lock, which this process holds.
void say_stage(const RunLock& auto_lock, AutomaticStage stage);

/// True when the automatic run's lock words say that a run waits.
bool automatic_run_waiting(const LockInfo& info);

}  // namespace lumbra::companion
