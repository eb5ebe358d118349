#pragma once
// The run log beside the program: its header (command, times, exit status,
// how the run ended, the dialog's summary lines), then the tool's output.
// A run writes its first lines before the tool starts and the whole log when
// it ends, each time whole or not at all; the log before is kept as the
// previous log until the new one exists.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"

namespace lumbra::companion {

/// The line between a log's header and the tool's output.
inline constexpr std::string_view kLogSeparator = "--------";

struct LogHeader {
  std::string command;                       ///< "sync", "add-books", ...
  std::string started;                       ///< local_time_text of the start
  std::optional<std::int64_t> run;           ///< the start in seconds since 1970: names the run
  std::optional<std::string> finished;
  std::optional<std::string> exit_status;    ///< nothing while the run goes on (or when it was lost)
  std::optional<std::int64_t> stopped_after; ///< the run-time bound, when it ended the run
  bool cut_off = false;                      ///< found unfinished after its run had gone
  bool automatic = false;                    ///< started by Wi-Fi connecting, not by a tap
  std::vector<std::string> summary;
};

/// "Automatic sync at 10:02 on 2027-01-02, when Wi-Fi connected:", the first summary
/// line of an automatic run.
std::string automatic_line(const LogHeader& header);

/// "10:02 on 2027-01-02" of a local_time_text: when an automatic run began,
/// with its day, as the reader is told it.
std::string moment_of(const std::string& local_time);

/// The header's lines, separator included.
std::string header_text(const LogHeader& header);

std::optional<LogHeader> read_log_header(const std::string& path);

/// The log as a tap finds it, read once for everything the tap decides from
/// it before its own run: a lost run, the note about the run before, the
/// new run's name and whether begin_log keeps it as the previous log.
/// Nothing when there is no log (or none with a header).
struct LastLog {
  std::optional<LogHeader> header;
};
LastLog read_last_log(const RunFiles& files);

/// A name for a run starting at `now` (seconds since 1970): `now`, or one
/// past the log's run when that is not earlier, so that two runs in one
/// second never share a name (what follows a log is told by its name).
/// `last`: the header of the log as read before.
std::int64_t new_run_name(const std::optional<LogHeader>& last, std::int64_t now);

/// The header of a log's text.
std::optional<LogHeader> log_header_of(std::string_view log);

/// True for a log whose run ended with exit status 0 (not ended by the bound,
/// not cut off).
bool ended_well(const LogHeader& header);

/// True for a log whose run ended otherwise (not cut off: that one is news).
bool ended_badly(const LogHeader& header);

/// True when both ended badly the same way: the same command, exit status,
/// bound and summary (an automatic run's moment aside).
bool failed_alike(const LogHeader& one, const LogHeader& other);

/// What begin_log did with the log before.
struct LogBegun {
  /// A failed run's log, held back from the previous log's place because
  /// that holds a run that went well: finish_rotation decides.
  std::optional<std::string> held_back;
};

/// Whether the storage has room now for what begin_log writes (a copy of the
/// log, its first lines and their temporary files, with a margin); otherwise
/// the errno a write would fail with (ENOSPC). A run whose tool writes the
/// log's first lines only after it ran (the automatic sync, which learns from
/// the tool whether it sends) asks before it starts the tool, so that a
/// storage too full for the log never sees a sync it cannot log.
std::optional<int> no_room_for_log(const RunFiles& files);

/// Keeps the last log as the previous one (unless it never recorded its
/// result, or it is held back) and writes the first lines of the run's log;
/// the last log becomes the previous one by a rename, not a copy.
std::expected<LogBegun, WriteFailure> begin_log(const RunFiles& files, const LogHeader& header);
/// The same, with the log as read before while the caller held the run
/// lock: not read again (but for a log held back, whose text waits).
std::expected<LogBegun, WriteFailure> begin_log(const RunFiles& files, const LogHeader& header, const LastLog& last);

/// Once the run's log is written as `ended`: a log held back becomes the
/// previous one, unless the run failed alike, so that runs that keep failing
/// the same way (a server down, a library the tool cannot read) leave the
/// last run that went well as the previous log.
void finish_rotation(const RunFiles& files, const LogBegun& begun, const LogHeader& ended);

/// Writes the whole log. When that cannot be done, writes the header alone
/// with a line saying the output is missing; returns the first failure
/// either way (the log is then incomplete or, if even that failed, as before).
WriteResult finish_log(const RunFiles& files, const LogHeader& header, const std::string& body);

/// Rewrites the log of a run that ended while the storage took no log, from
/// the result it left beside it (unlogged_result.h): ended, with `summary`, its exit
/// status not known; the output so far stays. Never "cut off": it finished.
WriteResult finish_late(const RunFiles& files, const LogHeader& header, const std::vector<std::string>& summary);

/// Rewrites the log of a run that is gone without recording its result: its
/// header says it was cut off, with `summary`; the output so far stays.
WriteResult mark_cut_off(const RunFiles& files, const LogHeader& header, const std::vector<std::string>& summary);

}  // namespace lumbra::companion
