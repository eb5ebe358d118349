#include "companion/auto/auto_state.h"

#include <ctime>

namespace lumbra::companion {

bool auto_sync_wanted(const RunFiles& files) {
  return read_small_file(files.auto_switch(), 64).value_or("") == "on\n";
}

WriteResult set_switch(const RunFiles& files, bool on) { return write_whole(files.auto_switch(), on ? "on\n" : "off\n"); }

std::string_view stage_words(AutomaticStage stage) {
  switch (stage) {
    case AutomaticStage::Waiting: return "on-wifi";
    case AutomaticStage::WaitingForRun: return "on-wifi, waiting for another run";
    case AutomaticStage::Syncing: break;
  }
  return "sync (automatic)";
}

void say_stage(const RunLock& auto_lock, AutomaticStage stage) {
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  auto_lock.write_info({std::nullopt, now, local_time_text(now), std::string(stage_words(stage)), ""});
}

bool automatic_run_waiting(const LockInfo& info) {
  return info.command.starts_with(stage_words(AutomaticStage::Waiting));
}

}  // namespace lumbra::companion
