#pragma once
// The files of the add-on folder that one run at a time shares with the
// next: the lock (a directory, so that taking it is one atomic mkdir), the
// log of the last run with the one before it, and their header lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace lumbra::companion {

struct RunFiles {
  std::string dir;
  std::string tool() const { return dir + "/lumbra-kobo"; }
  std::string config() const { return dir + "/config.ini"; }
  std::string config_template() const { return dir + "/config.ini.example"; }
  std::string log() const { return dir + "/lumbra-sync.log"; }
  std::string previous_log() const { return dir + "/lumbra-sync.previous.log"; }
  std::string lock() const { return dir + "/.lumbra-sync.lock"; }
  std::string state() const { return dir + "/lumbra-sync.unmatched.json"; }
};

/// The line between a log's header and the tool's output.
inline constexpr std::string_view kLogSeparator = "--------";

/// What the lock says about the run holding it.
struct LockInfo {
  std::optional<long> pid;
  std::optional<std::int64_t> started;  ///< seconds since 1970
  std::string started_text;             ///< "2024-03-01 10:00:00"
  std::string command;
};

/// Takes the lock; false when it is held.
bool take_lock(const RunFiles& files);
void write_lock_info(const RunFiles& files, const LockInfo& info);
LockInfo read_lock_info(const RunFiles& files);
void release_lock(const RunFiles& files);
/// True when the lock's process runs and the lock is younger than the bound
/// allows (an older one was left before a restart, its number now reused).
bool lock_holder_alive(const RunFiles& files, std::int64_t bound_seconds, std::int64_t now);

/// The header of a log: command, times, exit status, the stop note and the
/// summary lines, up to the separator.
struct LogHeader {
  std::string command;
  std::string started;
  std::optional<std::string> exit_status;
  std::optional<std::int64_t> stopped_after;
  std::vector<std::string> summary;
};

std::optional<LogHeader> read_log_header(const std::string& path);

/// Writes `text` to `path` whole, through a new file renamed over it.
Status replace_file(const std::string& path, const std::string& text);
std::optional<std::string> read_small_file(const std::string& path, std::size_t limit);

/// "2024-03-01 10:00:00" in local time.
std::string local_time_text(std::int64_t seconds);

}  // namespace lumbra::companion
