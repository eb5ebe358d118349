#include "companion/run/background_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

[[noreturn]] void run_detached(const RunFiles& files, const RunRequest& request, const RunLock& lock, Fd to_front) {
  ::setsid();
  // The tool runs in the add-on folder, as from the launcher before.
  if (::chdir(files.dir.c_str()) != 0) ::_exit(1);
  const int null = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
  const LogHeader& header = request.header;
  lock.write_info({static_cast<long>(::getpid()), header.run.value_or(0), header.started, header.command, ""});
  // The tools it starts carry the lock on (run_in_background hands it to
  // them), with the environment every road gives them (tool_process.h).
  const std::string head = run_in_background(files, request);
  // The menu may have stopped waiting; then nobody reads this, and a long
  // head (add-books names every title) must not block the run's end with
  // the lock held: the dialog shows 500 bytes, a pipe takes 4 KiB at once.
  ::fcntl(to_front.get(), F_SETFL, O_NONBLOCK);
  const std::string shown = cut_to_bytes(head, 4096);
  (void)!::write(to_front.get(), shown.data(), shown.size());
  ::_exit(0);
}

}  // namespace

std::optional<BackgroundRun> start_background_run(const RunFiles& files, const RunRequest& request,
                                                  const RunLock& lock) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  Fd from_run(ends[0]);
  Fd to_front(ends[1]);
  std::fflush(nullptr);
  const pid_t runner = ::fork();
  if (runner < 0) return std::nullopt;
  if (runner == 0) {
    from_run.close();
    run_detached(files, request, lock, std::move(to_front));
  }
  return BackgroundRun{std::move(from_run)};
}

}  // namespace lumbra::companion
