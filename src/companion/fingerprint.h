#pragma once
// What the last successful sync sent, in two hashes kept beside the log, so
// that an automatic run can tell "nothing changed" without a request:
//   - the quick key: the library file's and its -wal's size, time and inode,
//     the bytes of config.ini and the tool's identity. Equal keys mean the
//     same selection, and cost a few stat calls;
//   - the selection: a hash of the tool's dry-run document with config.ini
//     and the tool's identity, for when the quick key differs (the Kobo
//     writes its database for many reasons that change nothing sent).
// A key is only trusted when no file in it changed within the last seconds
// before it was taken (the storage keeps times to 2 seconds, so a later write
// in the same instant would go unseen); an untrusted key is empty and never
// matches.

#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

#include "companion/durable_file.h"
#include "companion/run_files.h"
#include "config/config_reading.h"

namespace lumbra::companion {

struct Fingerprint {
  std::string key;        ///< the quick key; empty: unknown or untrusted
  std::string selection;  ///< the selection's hash; empty: unknown
  std::optional<std::int64_t> synced;  ///< when that sync ran, seconds since 1970
};

/// The quick key for the library and configuration the tool reads now
/// (`reading` as read_config_reading found it); empty when not trusted.
std::string quick_key(const RunFiles& files, const ConfigReading& reading);

/// The selection's hash from the tool's dry-run document, given in pieces
/// as it streams (the document of a large library is tens of megabytes).
class SelectionHash {
 public:
  SelectionHash();
  ~SelectionHash();
  SelectionHash(const SelectionHash&) = delete;
  SelectionHash& operator=(const SelectionHash&) = delete;
  void add(std::string_view piece);
  std::string finish(const RunFiles& files, const ConfigReading& reading);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The same for a whole document.
std::string selection_hash(std::string_view dry_run_document, const RunFiles& files, const ConfigReading& reading);

/// The stored fingerprint; an empty one when there is none or it is unreadable.
Fingerprint read_fingerprint(const RunFiles& files);

WriteResult write_fingerprint(const RunFiles& files, const Fingerprint& fingerprint);

}  // namespace lumbra::companion
