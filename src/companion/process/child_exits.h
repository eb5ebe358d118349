#pragma once
// Wakes a waiting poll() when a child of this process ends: a SIGCHLD handler
// that writes one byte into a pipe (the self-pipe), so that a wait for a
// child, its output and a deadline is one poll() on descriptors, with no
// polling of waitpid. Works on every kernel the e-reader may have (no
// pidfd, no signalfd).

namespace lumbra::companion {

/// The pipe's read end, readable after some child ended; installs the
/// handler on the first call. -1 when no pipe could be made (the caller then
/// wakes at its deadline only). The handler stays for the process's life.
int child_exit_wakeup();

/// Reads away what the pipe holds, so that the next poll() waits again.
void clear_child_exit_wakeup();

}  // namespace lumbra::companion
