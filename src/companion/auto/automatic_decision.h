#pragma once
// Whether an automatic run sends, as a function of what it found: the switch,
// the connection, the token, the library, the quick key and the digest of
// what a sync would send, against what the last sync the server accepted
// sent (fingerprint.h). It does no I/O: on_wifi.cc gathers the facts, asks,
// and acts on the answer, so every road of the rule is one row of a table.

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
  std::string stored_selection;  ///< what the last accepted sync sent; empty: unknown
  /// What the tool's dry run states a sync would send: not asked yet
  /// (nothing), or its outcome.
  struct CheckResult {
    bool read = false;      ///< the dry run read the library (it succeeded)
    std::string selection;  ///< selection_of its digest; empty when it stated none
  };
  std::optional<CheckResult> check;
};

/// What to do, in the order the rule tries its reasons.
enum class AutomaticDecision {
  SwitchedOff,        ///< end, recording nothing: the reader switched it off
  NoWifi,             ///< record that Wi-Fi did not connect
  NoToken,            ///< record that no token is configured
  NoLibrary,          ///< record that the library is not there
  UnchangedByKey,     ///< record "nothing had changed", without a dry run
  Check,              ///< run the dry run, then ask again with its outcome
  CheckFailed,        ///< record why the dry run could not read what a sync sends
  UnchangedByDigest,  ///< keep the key for next time, record "nothing had changed"
  Send,               ///< sync
};

AutomaticDecision decide_automatic(const AutomaticFacts& facts);

}  // namespace lumbra::companion
