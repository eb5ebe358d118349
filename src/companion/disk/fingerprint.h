#pragma once
// What the last sync the server accepted sent, kept beside the log, so that
// an automatic run can tell "nothing changed" without a request:
//   - the selection: the digest of the books and highlights the tool states
//     it sent (its facts' selectionDigest), with config.ini, which names
//     the server and the token it went to. Every accepted sync, from the
//     menu or automatic, records it; an automatic run compares the digest
//     the tool states with it. Beside it the tool's own digest as it stated
//     it, and config.ini's part of the selection alone: an automatic run
//     hands that digest back to the tool (which then sends nothing when its
//     body has it) only while config.ini is still the one it went with;
//   - the quick key: the library file's and its -wal's size, time and
//     inode, the bytes of config.ini as read with its file's identity, and
//     the tool's identity. Only a
//     shortcut: equal trusted keys spare the dry run, and nothing else.
// A key is only trusted when no file in it changed within the last seconds
// before it was taken (the storage keeps times to 2 seconds, so a later write
// in the same instant would go unseen), nor after the clock's now (a clock
// set back); an untrusted key is empty and never matches. No clock reading
// decides what is recorded or sent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "companion/disk/durable_file.h"
#include "companion/disk/run_files.h"
#include "config/config_reading.h"

namespace lumbra::companion {

struct Fingerprint {
  std::string key;        ///< the quick key; empty: unknown or untrusted
  std::string selection;  ///< selection_of what the server accepted; empty: unknown
  std::optional<std::int64_t> synced;  ///< when that sync ran, by the clock then: words only
  std::string digest;     ///< the tool's selectionDigest of that sync; empty: unknown
  std::string config;     ///< config_part_of config.ini then; empty: unknown
};

/// The quick key for the library and configuration the tool reads now
/// (`reading` as read_config_reading found it); empty when not trusted.
std::string quick_key(const RunFiles& files, const ConfigReading& reading);

/// The selection as the fingerprint keeps it: the tool's digest of what a
/// sync sends (or would send) with config.ini as `reading` found it.
std::string selection_of(const std::string& tool_digest, const ConfigReading& reading);

/// config.ini's part of the selection (its file and bytes as `reading`
/// found them), as the fingerprint keeps it.
std::string config_part_of(const ConfigReading& reading);

/// What a sync of `tool_digest` with config.ini as `reading` found it leaves
/// as the fingerprint's selection: selection, digest and config together.
Fingerprint sent_fingerprint(const std::string& tool_digest, const ConfigReading& reading);

/// The digest an automatic run hands to the tool (send unless the body has
/// it): the stored one, only when it is a digest as the tool states it and
/// config.ini is still what that sync went with; nothing otherwise, so
/// that the sync sends.
std::optional<std::string> digest_to_pass(const Fingerprint& stored, const ConfigReading& reading);

/// The stored fingerprint; an empty one when there is none or it is unreadable.
Fingerprint read_fingerprint(const RunFiles& files);

WriteResult write_fingerprint(const RunFiles& files, const Fingerprint& fingerprint);

/// Before a run that may send: no fingerprint of an earlier sync stands for
/// what the server will have. The file is removed (it reads as an empty
/// fingerprint, as to every earlier version), which costs the storage a
/// folder's entry and no file's contents.
WriteResult forget_fingerprint(const RunFiles& files);

}  // namespace lumbra::companion
