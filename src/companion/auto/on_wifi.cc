#include "companion/disk/run_files.h"
#include "companion/auto/on_wifi.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "common/fd.h"
#include "common/fill.h"
#include "companion/auto/auto_state.h"
#include "companion/auto/automatic_decision.h"
#include "companion/disk/automatic_record.h"
#include "companion/disk/fingerprint.h"
#include "companion/network/network_wait.h"
#include "companion/disk/run_lock.h"
#include "companion/disk/run_log.h"
#include "companion/run/lost_run.h"
#include "companion/run/runner.h"
#include "companion/tool/run_settings.h"
#include "companion/words/sentences_auto_sync.h"
#include "companion/words/sentences_result.h"
#include "companion/words/summary.h"
#include "companion/network/wifi.h"
#include "companion/process/forked_child.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

using namespace std::chrono_literals;

// Who holds the run lock, in the words of "a run is going".
constexpr std::string_view kAutomaticCommand = "sync (automatic)";

std::int64_t wifi_wait_seconds() {
  const char* value = std::getenv("LUMBRA_AUTO_WIFI_WAIT");
  if (value == nullptr || *value == '\0') return 60;
  char* end = nullptr;
  const long parsed = std::strtol(value, &end, 10);
  return (*end == '\0' && parsed >= 0 && parsed < 100000) ? parsed : 60;
}

// The run as udev must see it: in a session of its own, its standard
// streams on /dev/null (udev reads them until they close), at low priority:
// reading goes on while this runs, the CPU and the storage go to the
// reading software first.
Detached from_udev(const RunFiles& files, const RunLock& lock) { return Detached{files.dir, true, {lock.fd()}}; }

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

// The run lock, waiting for a run that holds it to end (within its bound):
// a connection that comes during another run is served after it. Nothing
// when switched off meanwhile, or when the run outlived its bound (then
// `holder` says what held it).
std::optional<RunLock> take_run_lock(const RunFiles& files, std::optional<LockInfo>& holder,
                                     const WaitStop& off, std::chrono::milliseconds bound) {
  auto taken = RunLock::take(files.lock());
  if (taken) return std::move(*taken);
  if (!taken.error().held) return std::nullopt;
  holder = read_lock_info(files.lock());
  say_stage(files, AutomaticStage::WaitingForRun);
  const auto deadline = SteadyClock::now() + bound + std::chrono::seconds(30);
  taken = RunLock::take_within(files.lock(), deadline, &off);
  if (taken) return std::move(*taken);
  return std::nullopt;
}

// A run that sent nothing leaves the log of the last one that did something
// in place: it adds its note to the record of automatic runs.
// Its moment is when Wi-Fi came on, not the end of a wait that followed.
void record_not_run(const RunFiles& files, const RunRequest& request, const std::string& wifi_came,
                    const std::string& why) {
  LogHeader header = request.header;
  header.started = wifi_came;
  (void)add_automatic_note(files, header, why);
}

// "Nothing had changed", with the time of the last sync when the clock then
// and now make it one worth saying: not before the clock was set (1970), not
// after now (a clock since set back).
std::string unchanged_since(const Fingerprint& stored) {
  constexpr std::int64_t kYear2010 = 1262304000;
  const AutoSyncSentences& say = auto_sync_sentences();
  if (!stored.synced || *stored.synced < kYear2010 || *stored.synced > now_seconds()) return std::string(say.unchanged);
  return fill(say.unchanged_last_sync, {moment_of(local_time_text(*stored.synced))});
}

// The sync on the digest road: the tool reads the library once, and sends
// unless its body has the digest handed to it. What it did, and when it
// stopped before any request, its result as the sync's dialog reads it.
struct Checked {
  AutomaticFacts::CheckResult check;
  std::optional<ToolRun> run;
  std::string head;
};

Checked sync_unless_same(const RunFiles& files, const RunLock& lock, const std::optional<std::string>& digest,
                         std::int64_t bound_seconds, SteadyClock::time_point deadline) {
  Checked checked;
  checked.check.digest_passed = digest.has_value();
  checked.run = run_tool(files, &lock, {"sync"}, deadline, kLogStreamLimit, DigestRoad{false, digest});
  RunReport report;
  if (checked.run) report = report_of(*checked.run);
  const ToolRun* run = checked.run ? &*checked.run : nullptr;
  const facts::ToolFacts* tool = run && run->facts ? &*run->facts : nullptr;
  // A program that could not be started sent nothing.
  const bool started = run && run->outcome.start_failure.empty();
  if (started && (run->outcome.stopped || !tool)) {
    // Ended by the bound, or facts that do not read: it may have sent.
    checked.check.reached_server = true;
    return checked;
  }
  if (tool) {
    checked.check.reached_server = tool->server.has_value() || tool->answer.has_value();
    checked.check.sent_nothing = succeeded(report) && !checked.check.reached_server && digest &&
                                 tool->selection_digest == digest;
    if (checked.check.reached_server || checked.check.sent_nothing) return checked;
  }
  // Stopped before any request (or no time was left to start it): told as
  // the sync it is.
  report.command = "sync";
  if (!run) {
    report.tool.reset();
    report.stopped_after = bound_seconds;
  }
  // The library was there when the run began: one gone now went with the
  // storage (the Kobo was connected to a computer), as a sync's dialog says.
  checked.head = report.tool && report.tool->outcome == facts::Outcome::DatabaseNotFound
                     ? std::string(result_sentences().library_went_away)
                     : squeeze(result_head(report, kDialogLimit));
  return checked;
}

// The one event kept while an automatic run that has read the library goes
// on: it waits for that run to end, then runs as its own.
void keep_pending_event(const RunFiles& files) {
  auto pending = RunLock::take(files.auto_pending_lock());
  if (!pending) return;  // one is kept already: it will see what this one brings
  (void)start_detached(
      [&] {
        const SwitchedOff switched_off(files);
        const WaitStop off = switched_off.stop();
        RunSettings settings = read_run_settings(files);
        const auto deadline = SteadyClock::now() + settings.bound + std::chrono::seconds(wifi_wait_seconds() + 60);
        auto auto_lock = RunLock::take_within(files.auto_lock(), deadline, &off);
        if (!auto_lock) return;
        say_stage(files, AutomaticStage::Waiting);
        // From here a new event finds this run waiting, and leaves it to this run.
        pending->let_go();
        run_on_wifi(files, *auto_lock, std::move(settings));
      },
      from_udev(files, *pending));
}

}  // namespace

void start_on_wifi(const RunFiles& files) {
  // The lock taken and the stage said under one hold of the stage: "off"
  // never finds the lock taken with the stage of the run before.
  std::optional<StageHold> hold = StageHold::take(files);
  // Taken before returning, so that a second event finds it held at once.
  auto auto_lock = RunLock::take(files.auto_lock());
  if (!auto_lock) {
    // A run still waiting (for Wi-Fi or another run) has not read the
    // library yet and sees what this event brings; one past that has.
    const AutomaticStage stage = hold ? hold->stage() : AutomaticStage::Done;
    hold.reset();
    if (auto_lock.error().held && stage != AutomaticStage::Waiting && stage != AutomaticStage::WaitingForRun) {
      keep_pending_event(files);
    }
    return;
  }
  // Written before the run exists: the file never names a run before it.
  if (hold) hold->say(AutomaticStage::Waiting);
  hold.reset();
  (void)start_detached([&] { run_on_wifi(files, *auto_lock); }, from_udev(files, *auto_lock));
}

void run_on_wifi(const RunFiles& files, const RunLock& /*auto_lock, held throughout*/,
                 std::optional<RunSettings> read_before) {
  // Said however the run ends, while it still holds its lock: "off" then
  // has nothing to end.
  struct SayDone {
    const RunFiles& files;
    ~SayDone() { say_stage(files, AutomaticStage::Done); }
  } say_done{files};
  // Watched before the switch is read, so that no "off" goes unseen.
  const SwitchedOff switched_off(files);
  const WaitStop off = switched_off.stop();
  if (!auto_sync_wanted(files)) return;
  const std::string wifi_came = local_time_text(now_seconds());
  const auto wifi_deadline = SteadyClock::now() + std::chrono::seconds(wifi_wait_seconds());
  const NetworkWait network = wait_for_network(network_places_from_environment(), wifi_deadline, &off);
  if (network == NetworkWait::Stopped) return;
  const bool connected = network == NetworkWait::Usable;

  // config.ini once for the run: its bound is that of the wait for another
  // run too. Read again only when it changed while this run waited.
  RunSettings settings = read_before ? std::move(*read_before) : read_run_settings(files);
  std::optional<LockInfo> holder;
  std::optional<RunLock> lock = take_run_lock(files, holder, off, settings.bound);
  LogHeader header;
  header.command = "sync";
  header.run = now_seconds();
  header.started = local_time_text(*header.run);
  header.automatic = true;
  if (!lock) {
    // Switched off, or a run that outlived its bound: the record says so.
    if (holder && auto_sync_wanted(files)) {
      header.started = wifi_came;
      (void)add_automatic_note(files, header,
                               fill(auto_sync_sentences().held_past_bound,
                                    {holder->command.empty() ? std::string(auto_sync_sentences().held_by_another)
                                                             : run_name(holder->command),
                                     clock_of(holder->started_text)}));
    }
    return;
  }
  // From here the run finishes its record, whoever asks it to stop.
  ::signal(SIGTERM, SIG_IGN);
  AutomaticFacts facts;
  {
    // The switch read and "syncing" said under one hold of the stage: an
    // "off" recorded before ends this run; one after finds it syncing.
    const std::optional<StageHold> hold = StageHold::take(files);
    facts.switched_on = auto_sync_wanted(files);
    if (hold && facts.switched_on) hold->say(AutomaticStage::Syncing);
  }
  // The log's header, once, for the lost run, the run's name and begin_log:
  // this run holds the run lock, so nothing else writes the log meanwhile.
  LastLog last = read_last_log(files);
  if (facts.switched_on) {
    // A run lost before (power loss) keeps its record, marked as such.
    (void)note_lost_run(files, last);
  }

  // Started once the lock is taken: a run it waited for is over.
  header.run = new_run_name(last.header, now_seconds());
  header.started = local_time_text(*header.run);
  lock->write_info({static_cast<long>(::getpid()), *header.run, header.started, std::string(kAutomaticCommand)});
  settings = current_run_settings(files, std::move(settings));
  const std::chrono::milliseconds bound = settings.bound;
  RunRequest request{{"sync"}, std::move(settings), bound, header, {}, &*lock, std::nullopt, head_room("", files.log())};
  const ConfigReading& reading = request.settings.reading;
  facts.connected = connected;
  facts.token = has_sync_token(reading.config);
  facts.library = path_exists(reading.config.sqlite_path);
  const Fingerprint stored = read_fingerprint(files);
  facts.key = quick_key(files, reading);
  facts.stored_key = stored.key;
  const auto began = SteadyClock::now();
  const AutoSyncSentences& say = auto_sync_sentences();
  AutomaticDecision decision = decide_automatic(facts);
  Checked checked;
  if (decision == AutomaticDecision::Check) {
    // The log is begun once the tool says it sent; a storage that could not
    // take it gets no sync (a note needs no copy of the old log).
    if (const std::optional<int> full = no_room_for_log(files)) {
      return record_not_run(files, request, wifi_came, fill(say.log_not_begun, {storage_cause(*full)}));
    }
    // The tool may send: a fingerprint of an earlier sync must not stand for
    // this one until it is known to have sent nothing.
    if (!stored.key.empty() || !stored.selection.empty()) (void)forget_fingerprint(files);
    checked = sync_unless_same(files, *lock, digest_to_pass(stored, reading), request.bound_seconds(),
                               began + request.bound);
    facts.check = checked.check;
    decision = decide_automatic(facts);
  }

  switch (decision) {
    case AutomaticDecision::SwitchedOff: return;
    case AutomaticDecision::NoWifi:
      return record_not_run(files, request, wifi_came, fill(say.wifi_not_within, {duration_words(wifi_wait_seconds())}));
    case AutomaticDecision::NoToken: return record_not_run(files, request, wifi_came, std::string(say.no_token_configured));
    case AutomaticDecision::NoLibrary: return record_not_run(files, request, wifi_came, std::string(say.library_absent));
    case AutomaticDecision::UnchangedByKey: return record_not_run(files, request, wifi_came, unchanged_since(stored));
    case AutomaticDecision::CheckFailed:
      // No request left: what the server has is still what the fingerprint says.
      if (!stored.key.empty() || !stored.selection.empty()) (void)write_fingerprint(files, stored);
      return record_not_run(files, request, wifi_came, checked.head);
    case AutomaticDecision::UnchangedByDigest: {
      Fingerprint kept = stored;
      kept.key = facts.key;
      (void)write_fingerprint(files, kept);
      return record_not_run(files, request, wifi_came, unchanged_since(stored));
    }
    case AutomaticDecision::Check:  // asked above
    case AutomaticDecision::Sent: break;
  }
  // A sync went: its log follows the last one.
  auto begun = begin_log(files, request.header, last);
  if (begun) request.begun = std::move(*begun);
  request.before = Fingerprint{facts.key, "", std::nullopt, "", ""};
  const std::string head = conclude_tool_run(files, request, std::move(checked.run));
  // The storage filled while the tool ran: the log may hold nothing of
  // this sync, the short record (which needs no copy) its result.
  if (!begun) (void)add_automatic_note(files, request.header, squeeze(head));
}

}  // namespace lumbra::companion
