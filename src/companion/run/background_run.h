#pragma once
// Starts a menu choice's run in a process of its own, detached from the
// menu so that it goes on when the dialog stops waiting; the run carries the
// lock on, and hands its dialog head back through a pipe without ever
// blocking on it.

#include <optional>

#include "common/fd.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_lock.h"
#include "companion/run/runner.h"

namespace lumbra::companion {

struct BackgroundRun {
  Fd head;  ///< where the run's dialog head arrives; closed when the run ends
};

/// Forks the run of `request` (run_in_background); nothing when no process
/// or pipe could be made.
std::optional<BackgroundRun> start_background_run(const RunFiles& files, const RunRequest& request,
                                                  const RunLock& lock);

}  // namespace lumbra::companion
