#pragma once
// What a run is asked to do, handed from the tap (or the automatic run) that
// took the run lock to whatever runs the tool for it: the tool's arguments,
// config.ini as read once for the run with its bound, the log header already
// written and the lock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "companion/disk/fingerprint.h"
#include "companion/disk/run_lock.h"
#include "companion/disk/run_log.h"
#include "companion/tool/run_record.h"
#include "companion/tool/run_settings.h"
#include "companion/words/words.h"

namespace lumbra::companion {

struct RunRequest {
  std::vector<std::string> arguments;  ///< the tool's arguments; {"add-books"} for add-books
  RunSettings settings;                ///< read when the run began; the tool reads config.ini itself
  /// What is left of settings.bound for the tool's runs (an automatic run's
  /// check spent the rest).
  std::chrono::milliseconds bound{std::chrono::seconds(600)};
  LogHeader header;                    ///< as begin_log wrote it
  LogBegun begun;                      ///< and what it did with the log before
  const RunLock* lock = nullptr;       ///< the run's lock, which every tool it starts carries on
  /// For a sync: the quick key taken before it (an automatic run has it
  /// from its check); a manual sync takes it.
  std::optional<Fingerprint> before;
  /// What the dialog leaves for the head beside its note (head_room).
  std::size_t head_room = kDialogLimit;

  /// The run's bound as the reader is told it, in whole seconds.
  std::int64_t bound_seconds() const { return whole_seconds(settings.bound); }
  RunEnd end() const { return RunEnd{header, bound_seconds(), begun}; }
};

}  // namespace lumbra::companion
