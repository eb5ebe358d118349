#pragma once
// The background side of one menu choice: runs the tool (for add-books, its
// create-book for each unmatched book, then a sync) within the run-time
// bound, works out the summary, writes the log and the unmatched-books
// state, and releases the lock.

#include <cstdint>
#include <string>
#include <vector>

#include "companion/run_files.h"

namespace lumbra::companion {

struct RunRequest {
  std::vector<std::string> arguments;  ///< the tool's arguments; {"add-books"} for add-books
  std::int64_t bound_seconds = 600;
  std::string started_text;
};

/// Does the whole run; returns once the log is written and the lock is gone.
void run_in_background(const RunFiles& files, const RunRequest& request);

/// The bound: LUMBRA_SYNC_MAX_RUN when a positive number, else
/// max_run_seconds in the section of config.ini the tool reads, else 600.
std::int64_t max_run_seconds(const RunFiles& files);

/// The dialog for the last recorded run (`note` first when not empty).
std::string last_result_dialog(const RunFiles& files, const std::string& note, std::int64_t now);

}  // namespace lumbra::companion
