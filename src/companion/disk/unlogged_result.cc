#include "companion/disk/unlogged_result.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ascii.h"
#include "common/fd.h"
#include "companion/disk/small_file.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

// "run: N" and "result: ..." lines: a file format, read back below.
void write_in_place(const RunFiles& files, const std::string& text) {
  // Never through a link put in its place, nor into a named pipe.
  const Fd fd(::open(files.unlogged_result().c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  // Over the old text first, then cut to the new length: the file keeps the
  // room it had, which is what a full storage still lets it use.
  if (::pwrite(fd.get(), text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
    (void)!::ftruncate(fd.get(), static_cast<off_t>(text.size()));
  }
}

}  // namespace

void make_room_for_result(const RunFiles& files, std::int64_t run) {
  write_in_place(files, "run: " + std::to_string(run) + "\n");
}

void keep_unlogged_result(const RunFiles& files, const UnloggedResult& result) {
  write_in_place(files, "run: " + std::to_string(result.run) + "\nresult: " +
                            cut_to_bytes(squeeze(result.head), kUnloggedResultLimit) + "\n");
}

std::optional<UnloggedResult> read_unlogged_result(const RunFiles& files) {
  const auto text = read_small_file(files.unlogged_result(), kUnloggedResultLimit + 64);
  if (!text) return std::nullopt;
  UnloggedResult result;
  bool named = false;
  for (const std::string& line : split_lines(*text)) {
    if (line.starts_with("run: ")) {
      const auto run = decimal_value(std::string_view(line).substr(5), 18);
      if (!run) return std::nullopt;
      result.run = *run;
      named = true;
    } else if (line.starts_with("result: ")) {
      result.head = line.substr(8);
    }
  }
  if (!named || result.head.empty()) return std::nullopt;
  return result;
}

}  // namespace lumbra::companion
