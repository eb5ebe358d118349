#include "companion/disk/run_log.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

#include "common/ascii.h"
#include "common/fill.h"
#include "companion/disk/unlogged_result.h"
#include "companion/words/sentences_auto_sync.h"
#include "companion/words/sentences_storage.h"

namespace lumbra::companion {
namespace {

// A log holds at most a megabyte of each stream and its header.
constexpr std::size_t kLogReadLimit = std::size_t{8} << 20;
// The header is a file format, read back by read_log_header: its keys
// ("$ lumbra-kobo ", "started: ", "run: ", "finished: ", "exit status: ",
// "summary: ") and the separator stay literal here, and so do the lines
// read back by their whole text (kAutomatic, kCutOff) or by their start and
// a number at a fixed place (the "stopped: no result after {} seconds"
// line). "still running" marks the place of the exit status and is written
// as such by the package's checks. What follows a key is the catalogue's
// (storage_sentences()).
constexpr std::string_view kStillRunning = "still running";
constexpr std::string_view kAutomatic = "automatic: started when Wi-Fi connected";
constexpr std::string_view kCutOff = "cut off: the run ended without recording its result (power loss, restart or crash)";

std::optional<std::int64_t> number(std::string_view text) { return decimal_value(text, 18); }

// The output after the header's separator line, or empty.
std::string body_of(const std::string& text) {
  const std::string separator = "\n" + std::string(kLogSeparator) + "\n";
  const std::size_t at = text.find(separator);
  return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

}  // namespace

std::string moment_of(const std::string& local_time) {
  // The day too: the reader may look days later.
  return fill(auto_sync_sentences().moment, {clock_of(local_time), local_time.substr(0, local_time.find(' '))});
}

std::string automatic_line(const LogHeader& header) { return fill(auto_sync_sentences().log_line, {moment_of(header.started)}); }

std::string header_text(const LogHeader& header) {
  std::string text = "$ lumbra-kobo " + header.command + "\n";
  if (header.automatic) text += std::string(kAutomatic) + "\n";
  text += "started: " + header.started + "\n";
  if (header.run) text += "run: " + std::to_string(*header.run) + "\n";
  if (header.finished) text += "finished: " + *header.finished + "\n";
  if (header.exit_status) {
    text += "exit status: " + *header.exit_status + "\n";
  } else if (!header.cut_off) {
    text += std::string(kStillRunning) + "\n";
  }
  if (header.cut_off) text += std::string(kCutOff) + "\n";
  if (header.stopped_after) {
    text += fill("stopped: no result after {} seconds, so the launcher ended the run\n",
                 {std::to_string(*header.stopped_after)});
  }
  for (const std::string& line : header.summary) text += "summary: " + line + "\n";
  return text + std::string(kLogSeparator) + "\n";
}

// The header is read within the log's first bytes, however long the log.
constexpr std::size_t kHeaderReadLimit = 64 * 1024;

std::optional<LogHeader> read_log_header(const std::string& path) {
  auto text = read_file_start(path, kHeaderReadLimit);
  if (!text) return std::nullopt;
  return log_header_of(*text);
}

LastLog read_last_log(const RunFiles& files) { return LastLog{read_log_header(files.log())}; }

std::optional<LogHeader> log_header_of(std::string_view log) {
  const std::optional<std::string_view> text = log;
  LogHeader header;
  std::size_t start = 0;
  bool first = true;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line(text->substr(start, end - start));
    start = end + 1;
    if (line == kLogSeparator) break;
    if (first) {
      first = false;
      if (!line.starts_with("$ lumbra-kobo ")) return std::nullopt;
      header.command = line.substr(14);
    } else if (line.starts_with("started: ")) {
      header.started = line.substr(9);
    } else if (line.starts_with("run: ")) {
      header.run = number(line.substr(5));
    } else if (line.starts_with("finished: ")) {
      header.finished = line.substr(10);
    } else if (line.starts_with("exit status: ")) {
      header.exit_status = line.substr(13);
    } else if (line == kAutomatic) {
      header.automatic = true;
    } else if (line == kCutOff) {
      header.cut_off = true;
    } else if (line.starts_with("stopped: no result after ")) {
      const std::string rest = line.substr(25);
      header.stopped_after = number(rest.substr(0, rest.find(' ')));
    } else if (line.starts_with("summary: ")) {
      header.summary.push_back(line.substr(9));
    }
  }
  if (first) return std::nullopt;
  return header;
}

std::int64_t new_run_name(const std::optional<LogHeader>& last, std::int64_t now) {
  // A name far in the future (a clock that was ahead) is not followed for ever.
  constexpr std::int64_t kFollowedAtMost = 60;
  if (last && last->run && *last->run >= now && *last->run - now < kFollowedAtMost) return *last->run + 1;
  return now;
}

bool ended_well(const LogHeader& header) {
  return header.exit_status == "0" && !header.stopped_after && !header.cut_off;
}

bool ended_badly(const LogHeader& header) { return header.exit_status && !header.cut_off && !ended_well(header); }

bool failed_alike(const LogHeader& one, const LogHeader& other) {
  if (!ended_badly(one) || !ended_badly(other) || one.command != other.command) return false;
  // The automatic line names the moment; the rest is what happened.
  const auto what = [](const LogHeader& header) {
    std::vector<std::string> lines = header.summary;
    if (header.automatic && !lines.empty()) lines.erase(lines.begin());
    return lines;
  };
  return one.exit_status == other.exit_status && one.stopped_after == other.stopped_after && what(one) == what(other);
}

std::optional<int> no_room_for_log(const RunFiles& files) {
  struct statvfs storage {};
  if (::statvfs(files.dir.c_str(), &storage) != 0) return std::nullopt;  // the writes will tell
  struct stat log {};
  const std::uint64_t old = ::stat(files.log().c_str(), &log) == 0 ? static_cast<std::uint64_t>(log.st_size) : 0;
  // The copy, the new log's first lines and the result's room, each in
  // whole blocks of the storage's, with some to spare.
  constexpr std::uint64_t kMargin = std::uint64_t{64} << 10;
  const std::uint64_t block = storage.f_frsize != 0 ? storage.f_frsize : storage.f_bsize;
  const std::uint64_t free = static_cast<std::uint64_t>(storage.f_bavail) * block;
  if (free >= old + kMargin) return std::nullopt;
  return ENOSPC;
}

std::expected<LogBegun, WriteFailure> begin_log(const RunFiles& files, const LogHeader& header) {
  return begin_log(files, header, read_last_log(files));
}

std::expected<LogBegun, WriteFailure> begin_log(const RunFiles& files, const LogHeader& header, const LastLog& last_log) {
  // A log that never recorded its result is not worth keeping over the
  // previous one; a lost run's log is marked cut off before this. A failed
  // run's log over a previous one that went well waits for the new run's
  // end: runs that keep failing alike leave the last good one in place.
  // The files renamed here are synced in their folder once.
  const FolderSyncBatch batch;
  LogBegun begun;
  const std::string first_lines = header_text(header);
  const std::optional<LogHeader>& last = last_log.header;
  WriteResult written;
  if (last && (last->exit_status || last->cut_off)) {
    const auto previous = ended_badly(*last) ? read_log_header(files.previous_log()) : std::nullopt;
    if (previous && ended_well(*previous)) {
      if (auto old = read_file_start(files.log(), kLogReadLimit)) begun.held_back = std::move(*old);
      written = write_whole(files.log(), first_lines);
    } else {
      // The last log becomes the previous one by its name, once the new
      // log's first lines are on the storage: nothing is copied.
      written = write_whole_keeping_old(files.log(), first_lines, files.previous_log());
    }
  } else {
    written = write_whole(files.log(), first_lines);
  }
  if (!written) return std::unexpected(written.error());
  // While the storage takes a log: room for a result it may not take later.
  if (header.run) make_room_for_result(files, *header.run);
  return begun;
}

void finish_rotation(const RunFiles& files, const LogBegun& begun, const LogHeader& ended) {
  if (!begun.held_back) return;
  const auto held = log_header_of(*begun.held_back);
  if (held && failed_alike(*held, ended)) return;
  // Words of the run before, not worth a failure: the new log is whole.
  (void)write_whole(files.previous_log(), *begun.held_back);
}

WriteResult finish_log(const RunFiles& files, const LogHeader& header, const std::string& body) {
  auto whole = write_whole(files.log(), header_text(header) + body);
  if (whole) return whole;
  LogHeader shorter = header;
  shorter.summary.push_back(fill(storage_sentences().log_incomplete_summary, {storage_cause(whole.error().error)}));
  (void)write_whole(files.log(), header_text(shorter));
  return whole;
}

WriteResult finish_late(const RunFiles& files, const LogHeader& header, const std::vector<std::string>& summary) {
  const std::string text = read_file_start(files.log(), kLogReadLimit).value_or("");
  LogHeader ended = header;
  ended.exit_status = std::string(storage_sentences().log_status_not_recorded);
  ended.summary = summary;
  return write_whole(files.log(), header_text(ended) + body_of(text));
}

WriteResult mark_cut_off(const RunFiles& files, const LogHeader& header, const std::vector<std::string>& summary) {
  const std::string text = read_file_start(files.log(), kLogReadLimit).value_or("");
  LogHeader marked = header;
  marked.cut_off = true;
  marked.summary = summary;
  return write_whole(files.log(), header_text(marked) + body_of(text));
}

}  // namespace lumbra::companion
