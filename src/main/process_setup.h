#pragma once
// Process preparation before anything of the tool runs.

namespace lumbra {

/// Reopens any closed standard descriptor (0, 1, 2) on /dev/null, so later
/// opens cannot take its place, and ignores SIGPIPE, so a write to a closed
/// pipe fails with an error instead of killing the process.
void prepare_process();

}  // namespace lumbra
