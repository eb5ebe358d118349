#include "companion/on_wifi.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "common/fd.h"
#include "common/fill.h"
#include "companion/auto_sync.h"
#include "companion/fingerprint.h"
#include "companion/front.h"
#include "companion/network_wait.h"
#include "companion/run_lock.h"
#include "companion/run_log.h"
#include "companion/runner.h"
#include "companion/wifi.h"
#include "companion/words.h"

namespace lumbra::companion {
namespace {

using namespace std::chrono_literals;

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t wifi_wait_seconds() {
  const char* value = std::getenv("LUMBRA_AUTO_WIFI_WAIT");
  if (value == nullptr || *value == '\0') return 60;
  char* end = nullptr;
  const long parsed = std::strtol(value, &end, 10);
  return (*end == '\0' && parsed >= 0 && parsed < 100000) ? parsed : 60;
}

// Reading goes on while this runs: the CPU and the storage go to the reading
// software first. Kernels without I/O priorities keep the nice value alone.
void lower_priority() {
  (void)::setpriority(PRIO_PROCESS, 0, 19);
#ifdef SYS_ioprio_set
  constexpr int kWhoProcess = 1;
  constexpr int kClassIdle = 3;
  constexpr int kClassShift = 13;
  (void)::syscall(SYS_ioprio_set, kWhoProcess, 0, kClassIdle << kClassShift);
#endif
}

// What the automatic run's lock says while the run waits for Wi-Fi, for
// another run, and once it syncs: "auto sync off" ends only a waiting one.
constexpr std::string_view kWaiting = "on-wifi";
constexpr std::string_view kWaitingForRun = "on-wifi, waiting for another run";
constexpr std::string_view kSyncing = "sync (automatic)";

void say(const RunLock& auto_lock, std::string_view state) {
  auto_lock.write_info({std::nullopt, now_seconds(), local_time_text(now_seconds()), std::string(state), ""});
}

// "Auto sync off" as an event: the switch file written (whole and renamed
// into place) while the run waits. No signal is sent to end the run, so no
// process that happens to have a pid the lock file once named is reached.
class SwitchedOff {
 public:
  explicit SwitchedOff(const RunFiles& files)
      : files_(files), watch_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (watch_) (void)::inotify_add_watch(watch_.get(), files.dir.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  /// For the waits: readable after the folder changed; came once the switch reads off.
  WaitStop stop() const {
    return WaitStop{watch_.get(), [this] {
                      alignas(inotify_event) char events[4096];
                      while (::read(watch_.get(), events, sizeof events) > 0) {
                      }
                      return !auto_sync_wanted(files_);
                    }};
  }

 private:
  const RunFiles& files_;
  Fd watch_;
};

// The run lock, waiting for a run that holds it to end (within its bound),
// so that the log can say why nothing was sent. `holder` is what the lock
// said about the run that held it, if one did.
std::optional<RunLock> take_run_lock(const RunFiles& files, const RunLock& auto_lock, std::optional<LockInfo>& holder,
                                     const WaitStop& off) {
  auto taken = RunLock::take(files.lock());
  if (taken) return std::move(*taken);
  if (!taken.error().held) return std::nullopt;
  holder = read_lock_info(files.lock());
  say(auto_lock, kWaitingForRun);
  const auto deadline = SteadyClock::now() + std::chrono::seconds(max_run_seconds(files) + 30);
  taken = RunLock::take_within(files.lock(), deadline, &off);
  if (taken) return std::move(*taken);
  return std::nullopt;
}

// Why a run that found another going sent nothing; that run's own summary
// follows when its log is the one there now.
std::string busy_words(const RunFiles& files, const LockInfo& holder) {
  if (holder.command.empty() || holder.started_text.empty()) return "It did not run: another run was going.";
  std::string why = fill("It did not run: the run \"{}\" started at {} was going.",
                         {holder.command, clock_of(holder.started_text)});
  const auto log = read_log_header(files.log());
  if (log && log->run && log->run == holder.started) {
    for (const std::string& line : log->summary) why += "\n" + line;
  }
  return why;
}

bool exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// Writes the log of a run that sent nothing, with `why` as its summary (and
// the lines of the run before, when it was the reason).
void record_not_run(const RunFiles& files, const RunRequest& request, const std::string& why) {
  (void)conclude_run(files, request.end(), {}, automatic_line(request.header) + "\n" + why, {}, false);
}

std::string last_sync_words(const Fingerprint& stored) {
  if (!stored.synced) return "";
  return fill(" (last sync: {})", {local_time_text(*stored.synced)});
}

}  // namespace

bool automatic_run_waiting(const LockInfo& info) { return info.command.starts_with(kWaiting); }

void start_on_wifi(const RunFiles& files) {
  // Taken before returning, so that a second event finds it held at once.
  auto auto_lock = RunLock::take(files.auto_lock());
  if (!auto_lock) return;  // an automatic run is waiting or going already
  // Written before the run exists: the file never names a run before it.
  say(*auto_lock, kWaiting);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child != 0) return;
  ::setsid();
  // udev reads the standard streams of what it starts until they close.
  const int null = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
  if (null > 2) ::close(null);
  if (::chdir(files.dir.c_str()) != 0) ::_exit(1);
  lower_priority();
  run_on_wifi(files, *auto_lock);
  ::_exit(0);
}

void run_on_wifi(const RunFiles& files, const RunLock& auto_lock) {
  // Watched before the switch is read, so that no "off" goes unseen.
  const SwitchedOff switched_off(files);
  const WaitStop off = switched_off.stop();
  if (!auto_sync_wanted(files)) return;
  const auto wifi_deadline = SteadyClock::now() + std::chrono::seconds(wifi_wait_seconds());
  const NetworkWait network = wait_for_network(network_places_from_environment(), wifi_deadline, &off);
  if (network == NetworkWait::Stopped) return;
  const bool connected = network == NetworkWait::Usable;

  std::optional<LockInfo> holder;
  std::optional<RunLock> lock = take_run_lock(files, auto_lock, holder, off);
  if (!lock) return;  // switched off, or a run that outlived its bound: nothing can be written safely
  // From here the run finishes its log, whoever asks it to stop. Said
  // before the switch is read again, so that an "off" that still read
  // "waiting" wrote the switch before this run reads it, and ends it.
  ::signal(SIGTERM, SIG_IGN);
  say(auto_lock, kSyncing);
  if (!auto_sync_wanted(files)) return;  // switched off meanwhile
  // A run lost before (power loss) keeps its record, marked as such, as the
  // previous log.
  (void)note_lost_run(files);

  const std::int64_t started = now_seconds();
  const std::string started_text = local_time_text(started);
  lock->write_info({static_cast<long>(::getpid()), started, started_text, "sync (automatic)", ""});
  RunRequest request{{"sync"}, max_run_seconds(files), {}, &*lock, std::nullopt};
  request.header.command = "sync";
  request.header.started = started_text;
  request.header.run = started;
  request.header.automatic = true;

  if (holder) {
    const std::string why = busy_words(files, *holder);
    if (auto begun = begin_log(files, request.header); begun) record_not_run(files, request, why);
    return;
  }
  if (auto begun = begin_log(files, request.header); !begun) return;
  if (!connected) {
    return record_not_run(files, request,
                          fill("It did not run: Wi-Fi did not connect within {}.", {duration_words(wifi_wait_seconds())}));
  }
  const ConfigReading reading = read_tool_config(files);
  if (!has_sync_token(reading.config)) {
    return record_not_run(files, request,
                          "It did not run: no sync token is configured. Choose Lumbra ping to see what to do.");
  }
  if (!exists(reading.config.sqlite_path)) {
    return record_not_run(files, request,
                          "It did not run: the Kobo library is not there (while the Kobo is connected to a computer "
                          "it is not).");
  }

  const Fingerprint stored = read_fingerprint(files);
  Fingerprint now{quick_key(files, reading), "", std::nullopt};
  const std::string unchanged = "Nothing had changed since the last sync, so nothing was sent" + last_sync_words(stored) + ".";
  if (!now.key.empty() && now.key == stored.key) return record_not_run(files, request, unchanged);

  // With nothing stored to compare with, the dry run still gives the next
  // automatic run its selection; it is taken before the sync reads the library.
  const auto began = SteadyClock::now();
  SelectionHash selection;
  RunFiles carrying = files;
  carrying.run_lock = lock->fd();
  if (auto dry = run_tool(carrying, {"sync", "--dry-run"}, began + std::chrono::seconds(request.bound_seconds),
                          kLogStreamLimit, [&](std::string_view piece) { selection.add(piece); });
      dry && succeeded(report_of(*dry))) {
    now.selection = selection.finish(files, reading);
    if (now.selection == stored.selection) {
      Fingerprint kept = stored;
      kept.key = now.key;
      (void)write_fingerprint(files, kept);
      return record_not_run(files, request, unchanged);
    }
  }
  // One bound for the whole run, the check included.
  const auto spent = std::chrono::duration_cast<std::chrono::seconds>(SteadyClock::now() - began).count();
  request.bound_seconds = std::max<std::int64_t>(1, request.bound_seconds - spent);
  request.before = now;
  (void)run_in_background(files, request);
}

}  // namespace lumbra::companion
