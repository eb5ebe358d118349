#include "companion/auto/auto_sync.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/fill.h"
#include "companion/disk/durable_file.h"
#include "companion/auto/auto_state.h"
#include "companion/disk/run_lock.h"
#include "companion/words/sentences_auto_sync.h"
#include "companion/process/tool_process.h"
#include "companion/tool/tool_run.h"

namespace lumbra::companion {
namespace {

constexpr const char* kRuleName = "97-lumbra-sync.rules";

bool is_folder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A missing folder, a read-only system partition, no permission: a firmware
// where the rule cannot go.
bool means_unavailable(int error) {
  return error == ENOENT || error == ENOTDIR || error == EROFS || error == EACCES || error == EPERM;
}

bool is_plain_path(std::string_view path) {
  if (!path.starts_with('/')) return false;
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '_' || c == '-' || c == '+';
    if (!plain) return false;
  }
  return true;
}

std::string unavailable() {
  return fill(auto_sync_sentences().unavailable, {udev_rules_dir()}) + "\n";
}

// Asks udev to read its rules again; false when there is no udevadm or it
// refused. LUMBRA_UDEVADM names the program (tests); the usual places else.
bool reload_udev_rules() {
  std::string program;
  if (const char* named = std::getenv("LUMBRA_UDEVADM")) {
    program = named;
  } else {
    for (const char* place : {"/sbin/udevadm", "/bin/udevadm", "/usr/sbin/udevadm", "/usr/bin/udevadm"}) {
      if (::access(place, X_OK) == 0) {
        program = place;
        break;
      }
    }
  }
  if (program.empty() || ::access(program.c_str(), X_OK) != 0) return false;
  ChildLimits limits;
  limits.bound = std::chrono::seconds(3);
  const ChildOutcome outcome = run_child(program, {"control", "--reload-rules"}, limits);
  return outcome.exit_status == 0;
}

// What "off" did to an automatic run under way, looked at after the switch
// is recorded, the stage held (auto_state.h). One waiting (for Wi-Fi, for
// another run, or as the event kept for after the run going) reads the
// switch before it syncs and ends (it watches the switch file), so no
// signal is sent to a process the lock file may name; one that syncs
// finishes; one done has nothing to end. Without the stage, nothing is
// said. The look at the lock may make an event of the same instant find it
// held: switched off, that event has nothing to do.
std::string what_off_did(const RunFiles& files, const StageHold* hold) {
  const bool going = lock_is_held(files.auto_lock());
  const bool kept_event = lock_is_held(files.auto_pending_lock());
  const AutomaticStage stage = hold ? hold->stage() : AutomaticStage::Done;
  const bool waiting = stage == AutomaticStage::Waiting || stage == AutomaticStage::WaitingForRun;
  const AutoSyncSentences& say = auto_sync_sentences();
  if (going && stage == AutomaticStage::Syncing) {
    return std::string(kept_event ? say.off_finishes_ends_next : say.off_finishes);
  }
  if ((going && waiting) || kept_event) return std::string(say.off_ended_waiting);
  return {};
}

}  // namespace

std::string udev_rules_dir() {
  const char* dir = std::getenv("LUMBRA_UDEV_RULES_DIR");
  return dir && *dir ? dir : "/etc/udev/rules.d";
}

std::string rule_path() { return udev_rules_dir() + "/" + kRuleName; }

std::string rule_text(const std::string& program) {
  // Kobo models name their Wi-Fi interface wlan0 or eth0 (they have no wired
  // network); one line each, since old udev versions know no "|" in a match.
  std::string text =
      "# Lumbra auto sync: syncs in the background when the Kobo connects to Wi-Fi.\n"
      "# Made by \"Lumbra auto sync on\"; \"Lumbra auto sync off\" removes this file.\n";
  for (const char* name : {"wlan*", "eth*"}) {
    text += std::string("ACTION==\"add\", SUBSYSTEM==\"net\", KERNEL==\"") + name + "\", RUN+=\"" + program +
            " on-wifi\"\n";
  }
  return text;
}

RulePlace rule_place() {
  struct stat status {};
  if (::lstat(rule_path().c_str(), &status) == 0) return RulePlace::Present;
  const std::string dir = udev_rules_dir();
  if (!is_folder(dir) || ::access(dir.c_str(), W_OK) != 0) return RulePlace::Unavailable;
  return RulePlace::Missing;
}

std::string switch_auto_sync_on(const RunFiles& files) {
  if (rule_place() == RulePlace::Unavailable) return unavailable();
  // udev splits its RUN value at blanks, ends it at a quote and substitutes
  // "%x" and "$name" in it: only a path of plain characters runs as written.
  const AutoSyncSentences& say = auto_sync_sentences();
  const std::string program = files.dir + "/lumbra-sync";
  if (!is_plain_path(program)) return fill(say.path_not_plain, {files.dir}) + "\n";
  // Without a token every automatic run would stop before it sends anything,
  // unseen: the reader sets the token first.
  if (!has_sync_token(read_tool_config(files).config)) {
    return std::string(say.no_token_yet) + "\n";
  }
  if (auto written = write_whole(rule_path(), rule_text(program)); !written) {
    if (means_unavailable(written.error().error)) return unavailable();
    return fill(say.not_switched_on, {storage_cause(written.error().error)}) + "\n";
  }
  if (auto kept = set_switch(files, true); !kept) {
    // Without the reader's choice on record, a rule is one nobody knows of.
    ::unlink(rule_path().c_str());
    return fill(say.not_switched_on, {storage_cause(kept.error().error)}) + "\n";
  }
  return fill(reload_udev_rules() ? say.on_now : say.on_after_restart, {say.what_on_means}) + "\n";
}

std::string switch_auto_sync_off(const RunFiles& files) {
  // The choice is recorded first, and then what it ends is looked at, the
  // stage held throughout: a waiting run reads the switch before it syncs
  // under that hold, so it cannot slip from waiting to syncing in between.
  // An automatic run started by a rule that cannot be removed reads it too,
  // and does nothing. A choice not recorded ended nothing.
  std::optional<StageHold> hold = StageHold::take(files);
  const WriteResult kept = set_switch(files, false);
  if (auto_state_hooks().switch_recorded) auto_state_hooks().switch_recorded();
  const std::string did = kept ? what_off_did(files, hold ? &*hold : nullptr) : std::string();
  hold.reset();
  int removal_error = 0;
  if (rule_place() == RulePlace::Present && ::unlink(rule_path().c_str()) != 0) removal_error = errno;
  const AutoSyncSentences& say = auto_sync_sentences();
  if (removal_error != 0 && !kept) {
    return fill(say.cannot_switch_off, {rule_path(), storage_cause(removal_error), storage_cause(kept.error().error)}) +
           "\n";
  }
  (void)reload_udev_rules();
  std::string text(say.off);
  if (!kept) text += fill(say.off_not_recorded, {storage_cause(kept.error().error)});
  if (removal_error != 0) text += fill(say.rule_not_removed, {rule_path(), storage_cause(removal_error)});
  return text + did + "\n";
}

std::string auto_sync_lost_line(const RunFiles& files) {
  if (!auto_sync_wanted(files)) return {};
  switch (rule_place()) {
    case RulePlace::Present: return {};
    case RulePlace::Missing:
      return std::string(auto_sync_sentences().gone);
    case RulePlace::Unavailable: break;
  }
  // "On" could not set it again: say what it would say.
  return fill(auto_sync_sentences().stopped_no_folder, {udev_rules_dir()});
}

}  // namespace lumbra::companion
