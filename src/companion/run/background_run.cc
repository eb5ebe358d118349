#include "companion/run/background_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "companion/process/forked_child.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

void run_detached(const RunFiles& files, const RunRequest& request, const RunLock& lock, int to_front) {
  const LogHeader& header = request.header;
  lock.write_info({static_cast<long>(::getpid()), header.run.value_or(0), header.started, header.command});
  // The tools it starts carry the lock on (run_in_background hands it to
  // them), with the environment every road gives them (tool_process.h).
  const std::string head = run_in_background(files, request);
  // The menu may have stopped waiting; then nobody reads this, and a long
  // head (add-books names every title) must not block the run's end with
  // the lock held: the dialog shows 500 bytes, a pipe takes 4 KiB at once.
  ::fcntl(to_front, F_SETFL, O_NONBLOCK);
  const std::string shown = cut_to_bytes(head, 4096);
  (void)!::write(to_front, shown.data(), shown.size());
}

}  // namespace

std::optional<BackgroundRun> start_background_run(const RunFiles& files, const RunRequest& request,
                                                  const RunLock& lock) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  Fd from_run(ends[0]);
  Fd to_front(ends[1]);
  // The tool runs in the add-on folder, as from the launcher before. The
  // run has the lock and the pipe to the menu, nothing else of this process.
  const Detached how{files.dir, false, {lock.fd(), to_front.get()}};
  if (!start_detached([&] { run_detached(files, request, lock, to_front.get()); }, how)) return std::nullopt;
  return BackgroundRun{std::move(from_run)};
}

}  // namespace lumbra::companion
