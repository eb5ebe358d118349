/*
 * Keeps the auto sync switch and the stage of an automatic run as short words in two files. Both
 * are read by exact match, so missing or unknown text counts as off or Done. The stage goes
 * through a StageHold, whose flock lasts as long as its descriptor; the switch functions take no
 * lock themselves.
 */
#include "companion/auto/auto_state.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "companion/disk/small_file.h"

namespace lumbra::companion {
namespace {

// The stage file's words; a file format, read back by StageHold::stage.
constexpr std::string_view kWords[] = {"waiting\n", "waiting for another run\n", "syncing\n", "done\n"};

}  // namespace

bool auto_sync_wanted(const RunFiles& files) {
  return read_small_file(files.auto_switch(), 64).value_or("") == "on\n";
}

WriteResult set_switch(const RunFiles& files, bool on) { return write_whole(files.auto_switch(), on ? "on\n" : "off\n"); }

std::optional<StageHold> StageHold::take(const RunFiles& files) {
  // Written in place through this descriptor: never through a link put in
  // its place, nor into a named pipe.
  Fd fd(::open(files.auto_stage().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  bool told = false;
  // Tried without blocking first, so that the hook runs once, and only when another holds the
  // lock.
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return std::nullopt;
    if (!told && auto_state_hooks().stage_contended) auto_state_hooks().stage_contended();
    told = true;
    // Its holder keeps it for a read and a write.
    while (::flock(fd.get(), LOCK_EX) != 0) {
      if (errno != EINTR) return std::nullopt;
    }
    break;
  }
  return StageHold(std::move(fd));
}

AutomaticStage StageHold::stage() const {
  char text[64];
  const ssize_t got = ::pread(fd_.get(), text, sizeof text, 0);
  const std::string_view words(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  // The index is the enum's value: kWords must keep the order of AutomaticStage.
  for (std::size_t i = 0; i < std::size(kWords); ++i) {
    if (words == kWords[i]) return static_cast<AutomaticStage>(i);
  }
  return AutomaticStage::Done;
}

void StageHold::say(AutomaticStage stage) const {
  const std::string_view words = kWords[static_cast<std::size_t>(stage)];
  // Cut after writing: "syncing\n" (8 bytes) over "waiting for another run\n" (24) would leave 16
  // old bytes, and stage() would read Done.
  if (::pwrite(fd_.get(), words.data(), words.size(), 0) == static_cast<ssize_t>(words.size())) {
    (void)!::ftruncate(fd_.get(), static_cast<off_t>(words.size()));
  }
}

void say_stage(const RunFiles& files, AutomaticStage stage) {
  // Not for a caller already holding the stage: this opens the file anew, and flock would wait on
  // the caller's own lock.
  if (auto hold = StageHold::take(files)) hold->say(stage);
}

AutoStateHooks& auto_state_hooks() {
  static AutoStateHooks hooks;
  return hooks;
}

}  // namespace lumbra::companion
