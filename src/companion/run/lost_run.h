#pragma once
// A run that is gone without recording its result (a power loss, a restart,
// a crash): its log marked as cut off, with what the record of creations
// knows it did, and what to tap next. A tap and the automatic run both look
// for one before they start their own run.

#include <string>

#include "companion/disk/run_files.h"
#include "companion/disk/run_log.h"

namespace lumbra::companion {

/// Marks the log of a run that is gone without recording its result as cut
/// off and returns what to tell the reader (empty when the last run recorded
/// its result). Only while the caller holds the run lock; `last` is the log
/// as read under that hold, and is read again when the log is rewritten, so
/// that it stays the log as it is.
std::string note_lost_run(const RunFiles& files, LastLog& last);

}  // namespace lumbra::companion
