#pragma once
// Whether an automatic run sends, as a function of what it found: the switch,
// the connection, the token, the library, the quick key and the digest of
// what a sync would send, against what the last sync the server accepted
// sent (fingerprint.h), which the tool itself compares in the one reading
// of the library that also sends. It does no I/O: on_wifi.cc gathers the
// facts, asks, and acts on the answer, so every road of the rule is one row
// of a table.

#include <optional>
#include <string>

namespace lumbra::companion {

/// What an automatic run knows when it asks whether to send.
struct AutomaticFacts {
  bool switched_on = false;
  bool connected = false;
  bool token = false;    ///< config.ini as the tool reads it has a sync token
  bool library = false;  ///< something is at sqlite_path
  std::string key;       ///< the quick key now; empty when not trusted
  std::string stored_key;
  /// What the tool's sync did on the digest road (it sends unless its body
  /// has the digest of the last sync the server accepted, handed to it when
  /// config.ini is still that sync's): not run yet (nothing), or its outcome.
  struct CheckResult {
    bool digest_passed = false;   ///< the run was given a digest to compare with
    bool sent_nothing = false;    ///< it succeeded, stating that digest, with no request
    bool reached_server = false;  ///< a request left, or may have (the bound ended it, its facts are unread)
  };
  std::optional<CheckResult> check;
};

/// What to do, in the order the rule tries its reasons.
enum class AutomaticDecision {
  SwitchedOff,        ///< end, recording nothing: the reader switched it off
  NoWifi,             ///< record that Wi-Fi did not connect
  NoToken,            ///< record that no token is configured
  NoLibrary,          ///< record that the library is not there
  UnchangedByKey,     ///< record "nothing had changed", without starting the tool
  Check,              ///< run the sync on the digest road, then ask again with its outcome
  CheckFailed,        ///< record why the tool stopped before any request; the log stays
  UnchangedByDigest,  ///< keep the fingerprint with the key for next time, record "nothing had changed"
  Sent,               ///< the sync went to the server: log it as a sync
};

AutomaticDecision decide_automatic(const AutomaticFacts& facts);

}  // namespace lumbra::companion
