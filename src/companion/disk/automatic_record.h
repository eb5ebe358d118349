#pragma once
// The small record of the automatic runs that sent nothing ("nothing had
// changed", no Wi-Fi, no library): one line each, beside the log, so that
// such a run leaves the log of the last run that did something (a sync,
// add-books, a cut-off notice) in place for "Lumbra last result". Each line
// names the log it followed, so "since then" needs no clock.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "companion/disk/run_log.h"

namespace lumbra::companion {

/// The most lines the record keeps (the oldest go first).
inline constexpr std::size_t kAutomaticRecordLines = 20;

struct AutomaticNote {
  std::string after;    ///< the `run` of the log it followed; "" when there was none
  std::string started;  ///< local_time_text of its start
  std::string why;      ///< its summary, on one line
};

/// Adds the note of the automatic run `header` (as begin_log would write
/// it), which sent nothing because of `why`, after the log there now.
WriteResult add_automatic_note(const RunFiles& files, const LogHeader& header, const std::string& why);

/// The notes that followed the log whose run is `after` (nothing: no log), oldest first.
std::vector<AutomaticNote> automatic_notes_after(const RunFiles& files, const std::optional<std::int64_t>& after);

/// One line about `notes` for the dialog: the last one's time and words,
/// and how many there were. Empty for none.
std::string automatic_notes_line(const std::vector<AutomaticNote>& notes);

}  // namespace lumbra::companion
