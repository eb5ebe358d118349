#pragma once
// What every child the companion makes gets between fork() and its work,
// whether it goes on to run the tool (tool_process.h) or companion code
// (forked_child.h): the signal state reset, the parent's death reaching it,
// and a walk of its open descriptors. Only calls that are safe between
// fork() and exec() are made here (no allocation, no locks).

#include <sys/types.h>

namespace lumbra::companion {

/// Every signal at its default disposition and none blocked; with
/// `ignore_broken_pipes`, SIGPIPE ignored, as companion code expects it (a
/// write to a pipe whose reader went is an error it handles, not its end).
void reset_signals_in_child(bool ignore_broken_pipes);

/// Has the kernel end this child (SIGKILL) once `parent` (the process that
/// forked it, as getpid() said before the fork) ends. False when it has
/// ended already, before the wish was made: the child must end itself then.
bool end_with_parent(pid_t parent);

/// Calls `act(fd, context)` for each descriptor above `highest` that is
/// open in this process, read from /proc/self/fd by the system call itself;
/// without /proc, for every number up to the descriptor limit.
void for_each_descriptor_above(int highest, void (*act)(int fd, const void* context), const void* context);

}  // namespace lumbra::companion
