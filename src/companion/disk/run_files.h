#pragma once
// The files of the add-on folder that one run shares with the next, and the
// small helpers about them (small_file.h reads them).

#include <cstdint>
#include <optional>
#include <string>

#include "companion/disk/small_file.h"

namespace lumbra::companion {

struct RunFiles {
  std::string dir;
  std::string tool() const { return dir + "/lumbra-kobo"; }
  std::string config() const { return dir + "/config.ini"; }
  std::string config_template() const { return dir + "/config.ini.example"; }
  std::string log() const { return dir + "/lumbra-sync.log"; }
  std::string previous_log() const { return dir + "/lumbra-sync.previous.log"; }
  std::string lock() const { return dir + "/.lumbra-sync.lock"; }
  /// A run's result that its log could not take (unlogged_result.h).
  std::string unlogged_result() const { return dir + "/lumbra-sync.unlogged-result"; }
  /// The unmatched books and the record of the books add-books creates.
  std::string state() const { return dir + "/lumbra-sync.unmatched.json"; }
  /// What the last successful sync sent (fingerprint.h).
  std::string fingerprint() const { return dir + "/lumbra-sync.fingerprint"; }
  /// The auto sync switch as the reader left it: "on" or "off".
  std::string auto_switch() const { return dir + "/lumbra-sync.auto"; }
  /// Held by the automatic run from the Wi-Fi event to its end.
  std::string auto_lock() const { return dir + "/.lumbra-sync.auto.lock"; }
  /// Where the automatic run under way stands: waiting, syncing, done (auto_state.h).
  std::string auto_stage() const { return dir + "/.lumbra-sync.automatic-stage"; }
  /// Held by the one Wi-Fi event kept while an automatic run goes on.
  std::string auto_pending_lock() const { return dir + "/.lumbra-sync.auto-pending.lock"; }
  /// The automatic runs that sent nothing (automatic_record.h).
  std::string automatic_record() const { return dir + "/lumbra-sync.automatic.log"; }
};

/// True when something (of any kind) is at `path`.
bool path_exists(const std::string& path);

/// The folder `path` is in: "/a" of "/a/b", "/" of "/b", "." of "b".
std::string folder_of(const std::string& path);

/// The clock's time now, in seconds since the epoch.
std::int64_t now_seconds();

/// "2024-03-01 10:00:00" in local time.
std::string local_time_text(std::int64_t seconds);

/// "10:00" of a local_time_text.
std::string clock_of(const std::string& local_time);

}  // namespace lumbra::companion
