#pragma once
// What the auto sync's rooms share: the reader's switch, kept beside the log
// ("on" or "off"), and the stage of an automatic run under way (waiting for
// Wi-Fi or for another run, syncing, done), in a file of its own, so that
// "auto sync off" can tell what it ends.
//
// The switch and the stage change together only while the stage file is
// held (flock on it, for a moment): "off" records the switch and then looks
// at the stage, and a run turns from waiting to syncing only after it read
// the switch as on. So what "off" says it ended is what happens.

#include <optional>

#include "common/fd.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"

namespace lumbra::companion {

/// True when the switch was left on.
bool auto_sync_wanted(const RunFiles& files);

/// Records the reader's choice, durably.
WriteResult set_switch(const RunFiles& files, bool on);

/// Where an automatic run stands: "auto sync off" ends only a waiting one.
enum class AutomaticStage { Waiting, WaitingForRun, Syncing, Done };

/// The stage file, held: the stage is read and changed, and the switch
/// with it, only through a hold.
class StageHold {
 public:
  /// Waits for the hold (others keep it for a moment only); nothing when
  /// the file cannot be opened.
  static std::optional<StageHold> take(const RunFiles& files);

  /// What the file says; Done when it says nothing this version wrote.
  AutomaticStage stage() const;
  /// Writes `stage` in place (words for the next look, not worth a failure).
  void say(AutomaticStage stage) const;

 private:
  explicit StageHold(Fd fd) : fd_(std::move(fd)) {}
  Fd fd_;
};

/// Says `stage` under a hold of its own.
void say_stage(const RunFiles& files, AutomaticStage stage);

/// Points where a test acts in the middle of a step; never set by the
/// program. Plain functions, so that a forked run keeps them.
struct AutoStateHooks {
  void (*switch_recorded)() = nullptr;  ///< "off" recorded the switch and holds the stage, before it looks
  void (*stage_contended)() = nullptr;  ///< the stage is held by another: about to wait for it
};
AutoStateHooks& auto_state_hooks();

}  // namespace lumbra::companion
