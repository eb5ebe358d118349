#include "companion/disk/fingerprint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "common/ascii.h"

namespace lumbra::companion {
namespace {

// A write this close to the key's taking may share its file time.
constexpr std::int64_t kRacySeconds = 3;

// Two 64-bit FNV-1a hashes with different starts: a change detector, not a
// defence against someone forging a library.
class Hash {
 public:
  void add(std::string_view bytes) {
    add_bytes(bytes);
    end_part();
  }
  // A part given in pieces, as it streams.
  void add_bytes(std::string_view bytes) {
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      a_ = (a_ ^ byte) * kPrime;
      b_ = (b_ ^ static_cast<std::uint64_t>(byte ^ 0x5Cu)) * kPrime;
    }
  }
  // Ends each part, so that "ab"+"c" and "a"+"bc" differ.
  void end_part() {
    a_ = (a_ ^ 0xFFu) * kPrime;
    b_ = (b_ ^ 0xFFu) * kPrime;
  }
  std::string text() const {
    char out[40];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a_),
                  static_cast<unsigned long long>(b_));
    return out;
  }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t a_ = 0xcbf29ce484222325ULL;
  std::uint64_t b_ = 0x84222325cbf29ce4ULL;
};

// Adds a file's identity; false when it changed too recently to be trusted.
bool add_file(Hash& hash, const std::string& path, std::int64_t now) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    hash.add(path + " absent");
    return true;
  }
  hash.add(path + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec) + " " + std::to_string(status.st_ino));
  // A time after now (written while the clock was ahead) is not trusted either.
  return static_cast<std::int64_t>(status.st_mtim.tv_sec) < now - kRacySeconds;
}

// The configuration as the tool reads it, and which program reads it.
void add_setup(Hash& hash, const RunFiles& files, const ConfigReading& reading, std::int64_t now, bool& trusted) {
  hash.add(reading.path.value_or("(no config.ini)"));
  hash.add(reading.text);
  // Its file too, so that a key taken again after a run tells a config.ini
  // written meanwhile without reading it again.
  if (reading.path) trusted = add_file(hash, *reading.path, now) && trusted;
  trusted = add_file(hash, files.tool(), now) && trusted;
}

}  // namespace

std::string quick_key(const RunFiles& files, const ConfigReading& reading) {
  Hash hash;
  hash.add("key 2");
  // The time is taken first: a write after it is then either seen in the
  // file's time or too recent to trust.
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  const std::string& library = reading.config.sqlite_path;
  bool trusted = add_file(hash, library, now);
  trusted = add_file(hash, library + "-wal", now) && trusted;
  add_setup(hash, files, reading, now, trusted);
  return trusted ? hash.text() : std::string();
}

std::string config_part_of(const ConfigReading& reading) {
  Hash hash;
  hash.add("config 1");
  hash.add(reading.path.value_or("(no config.ini)"));
  hash.add(reading.text);
  return hash.text();
}

Fingerprint sent_fingerprint(const std::string& tool_digest, const ConfigReading& reading) {
  Fingerprint sent;
  sent.selection = selection_of(tool_digest, reading);
  sent.digest = tool_digest;
  sent.config = config_part_of(reading);
  return sent;
}

std::optional<std::string> digest_to_pass(const Fingerprint& stored, const ConfigReading& reading) {
  // 64 lower-case hex digits, as the tool writes a SHA-256: anything else
  // in the file (cut, edited) is no digest the tool could match.
  const bool digest = stored.digest.size() == 64 && std::all_of(stored.digest.begin(), stored.digest.end(), [](char c) {
                        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
  if (!digest || stored.config.empty() || stored.config != config_part_of(reading)) return std::nullopt;
  // The combination says it is this very sync's: a file whose lines come
  // from different writings matches nothing.
  if (stored.selection != selection_of(stored.digest, reading)) return std::nullopt;
  return stored.digest;
}

std::string selection_of(const std::string& tool_digest, const ConfigReading& reading) {
  Hash hash;
  hash.add("selection 2");
  hash.add(tool_digest);
  hash.add(reading.path.value_or("(no config.ini)"));
  hash.add(reading.text);
  return hash.text();
}

Fingerprint read_fingerprint(const RunFiles& files) {
  Fingerprint fingerprint;
  const std::string text = read_small_file(files.fingerprint(), 4096).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.starts_with("key: ")) fingerprint.key = line.substr(5);
    if (line.starts_with("selection: ")) fingerprint.selection = line.substr(11);
    if (line.starts_with("synced: ")) fingerprint.synced = decimal_value(line.substr(8), 18);
    if (line.starts_with("digest: ")) fingerprint.digest = line.substr(8);
    if (line.starts_with("config: ")) fingerprint.config = line.substr(8);
  }
  return fingerprint;
}

WriteResult write_fingerprint(const RunFiles& files, const Fingerprint& fingerprint) {
  std::string text = "key: " + fingerprint.key + "\nselection: " + fingerprint.selection + "\n";
  if (!fingerprint.digest.empty()) text += "digest: " + fingerprint.digest + "\n";
  if (!fingerprint.config.empty()) text += "config: " + fingerprint.config + "\n";
  if (fingerprint.synced) text += "synced: " + std::to_string(*fingerprint.synced) + "\n";
  return write_whole(files.fingerprint(), text);
}

WriteResult forget_fingerprint(const RunFiles& files) { return remove_durably(files.fingerprint()); }

}  // namespace lumbra::companion
