#pragma once
// A wait that says it has begun, for the tests that check it: a test that
// acts on a waiting run (lets the lock go, brings the Wi-Fi up, kills the
// waiter) learns that the wait is entered instead of sleeping for it. The
// variable LUMBRA_WAIT_NOTICE names a file, usually a FIFO the test holds
// open; without it nothing is written. Across the companion's own forks and
// detached runs the variable goes on, the tool never gets it
// (tool_environment.h).

#include <string_view>

namespace lumbra::companion {

inline constexpr const char* kWaitNoticeVariable = "LUMBRA_WAIT_NOTICE";

/// Appends the line "<what> <pid>\n" (what this process waits for, and its
/// process id) to the file LUMBRA_WAIT_NOTICE names, once the wait's
/// sources are in place. Never blocks, never creates the file: a FIFO
/// without a reader, a full one or no file at all drop the line.
void notice_waiting(std::string_view what);

}  // namespace lumbra::companion
