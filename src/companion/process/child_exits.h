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

/// In a child of companion code, after its descriptors were closed: the
/// pipe and the handler were its parent's, and the next
/// child_exit_wakeup() makes its own.
void forget_child_exit_wakeup();

/// What the companion's waits for its children need of the signal state,
/// whatever started it left: SIGCHLD not blocked (in the calling thread)
/// and not ignored (an ignored SIGCHLD has the kernel reap the children, and
/// their exit status is lost). Called at the start and before each wait.
void ready_for_child_waits();

}  // namespace lumbra::companion
