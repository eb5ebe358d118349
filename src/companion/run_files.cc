/*
 * Puts the state of a run on disk and reads it back: a lock folder with one small file per value,
 * and the header lines of a log. The folder must exist before write_lock_info can put anything in
 * it, so take_lock comes first; release_lock undoes both. Writes go through replace_file and reads
 * through read_small_file, which gives an empty optional for a file it cannot open or read.
 */
#include "companion/run_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "common/ascii.h"

namespace lumbra::companion {
namespace {

std::optional<std::int64_t> number(std::string_view text) { return decimal_value(text, 18); }

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The names write_lock_info writes and read_lock_info reads. release_lock deletes by this list,
// and a name missing here would leave a file that keeps rmdir from removing the folder.
constexpr const char* kLockEntries[] = {"pid", "started", "started_text", "command"};

}  // namespace

std::optional<std::string> read_small_file(const std::string& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[8192];
  ssize_t got = 0;
  // A read may pass the limit by part of a buffer, hence the cut below: with a limit of 4096, one
  // read can bring 8192 bytes.
  while (text.size() < limit && (got = ::read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (got < 0) return std::nullopt;
  if (text.size() > limit) text.resize(limit);
  return text;
}

Status replace_file(const std::string& path, const std::string& text) {
  const std::string fresh = path + ".new";
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot write " + fresh);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) {
      ::close(fd);
      ::unlink(fresh.c_str());
      return fail("cannot write " + fresh);
    }
    done += static_cast<std::size_t>(wrote);
  }
  ::fsync(fd);
  ::close(fd);
  // rename puts the new file in place in one step, so a reader of the path gets the old text or
  // the new, not a half-written one.
  if (std::rename(fresh.c_str(), path.c_str()) != 0) return fail("cannot write " + path);
  return {};
}

std::string local_time_text(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  ::localtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

bool take_lock(const RunFiles& files) { return ::mkdir(files.lock().c_str(), 0755) == 0; }

void write_lock_info(const RunFiles& files, const LockInfo& info) {
  const std::string lock = files.lock();
  if (info.pid) (void)replace_file(lock + "/pid", std::to_string(*info.pid) + "\n");
  if (info.started) (void)replace_file(lock + "/started", std::to_string(*info.started) + "\n");
  (void)replace_file(lock + "/started_text", info.started_text + "\n");
  (void)replace_file(lock + "/command", info.command + "\n");
}

LockInfo read_lock_info(const RunFiles& files) {
  const std::string lock = files.lock();
  // An entry that is missing or unreadable counts as an empty line, so a lock taken but not yet
  // described can still be read.
  const auto line = [&](const char* name) { return first_line(read_small_file(lock + "/" + name, 4096).value_or("")); };
  LockInfo info;
  if (auto pid = number(line("pid"))) info.pid = static_cast<long>(*pid);
  info.started = number(line("started"));
  info.started_text = line("started_text");
  info.command = line("command");
  return info;
}

void release_lock(const RunFiles& files) {
  // Named one by one: the lock holds only these.
  const std::string lock = files.lock();
  for (const char* name : kLockEntries) {
    ::unlink((lock + "/" + name).c_str());
    ::unlink((lock + "/" + name + ".new").c_str());
  }
  ::rmdir(lock.c_str());
}

bool lock_holder_alive(const RunFiles& files, std::int64_t bound_seconds, std::int64_t now) {
  const LockInfo info = read_lock_info(files);
  // kill takes 0 and negative numbers as process groups, so they must not get through to it.
  if (!info.pid || *info.pid <= 0) return false;
  // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does,
  // under another user.
  if (::kill(static_cast<pid_t>(*info.pid), 0) != 0 && errno != EPERM) return false;
  if (!info.started) return true;
  // With a bound of 600 and a start at 1000, the lock counts as held at 1630 and no longer at
  // 1631.
  return now - *info.started <= bound_seconds + 30;
}

std::optional<LogHeader> read_log_header(const std::string& path) {
  auto text = read_small_file(path, 64 * 1024);
  if (!text) return std::nullopt;
  LogHeader header;
  std::size_t start = 0;
  bool first = true;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line = text->substr(start, end - start);
    start = end + 1;
    if (line == kLogSeparator) break;
    if (first) {
      first = false;
      // The first line must be the command. Another first line, an empty file or one that opens
      // with the separator gives no header.
      if (!line.starts_with("$ lumbra-kobo ")) return std::nullopt;
      header.command = line.substr(14);
    } else if (line.starts_with("started: ")) {
      header.started = line.substr(9);
    } else if (line.starts_with("exit status: ")) {
      header.exit_status = line.substr(13);
    } else if (line.starts_with("stopped: no result after ")) {
      const std::string rest = line.substr(25);
      // "stopped: no result after 600 seconds" leaves "600 seconds" here, and the cut at the space
      // gives 600.
      header.stopped_after = number(rest.substr(0, rest.find(' ')));
    } else if (line.starts_with("summary: ")) {
      header.summary.push_back(line.substr(9));
    }
  }
  if (first) return std::nullopt;
  return header;
}

}  // namespace lumbra::companion
