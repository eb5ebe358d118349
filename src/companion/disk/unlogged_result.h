#pragma once
// A run's result that its log could not take (the storage refused the
// log), kept in a file of its own beside the log until the next run that
// holds the run lock moves it into the log. The run makes the file when its
// log begins, while the storage takes a log, and the result is written into
// it in place: a storage full by the end of the run still takes it, within
// the room the file already has.

#include <cstdint>
#include <optional>
#include <string>

#include "companion/disk/run_files.h"

namespace lumbra::companion {

/// The most of a result the file keeps (a dialog's head is 500 bytes).
inline constexpr std::size_t kUnloggedResultLimit = 2048;

struct UnloggedResult {
  std::int64_t run = 0;  ///< the `run` of the log it belongs to
  std::string head;      ///< the dialog's head, on one line; empty: none yet
};

/// Makes the file for the run `run`, holding no result yet. Words for a
/// later look, not worth a failure.
void make_room_for_result(const RunFiles& files, std::int64_t run);

/// Writes `result` into the file in place (cut to kUnloggedResultLimit).
void keep_unlogged_result(const RunFiles& files, const UnloggedResult& result);

/// The result kept, if the file holds one.
std::optional<UnloggedResult> read_unlogged_result(const RunFiles& files);

}  // namespace lumbra::companion
