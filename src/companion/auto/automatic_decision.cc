#include "companion/auto/automatic_decision.h"

namespace lumbra::companion {

AutomaticDecision decide_automatic(const AutomaticFacts& facts) {
  using enum AutomaticDecision;
  if (!facts.switched_on) return SwitchedOff;
  if (!facts.connected) return NoWifi;
  if (!facts.token) return NoToken;
  if (!facts.library) return NoLibrary;
  // The key only ever spares the tool; an untrusted (empty) one never matches.
  if (!facts.key.empty() && facts.key == facts.stored_key) return UnchangedByKey;
  if (!facts.check) return Check;
  // Whatever may have reached the server is a sync, logged as one.
  if (facts.check->reached_server) return Sent;
  // Only a digest handed over can be found the same.
  if (facts.check->sent_nothing && facts.check->digest_passed) return UnchangedByDigest;
  // A library the tool cannot read now (a firmware without a column it
  // reads, a database held busy), before any request: one run of the tool
  // per connection, and the log of the last run that did something stays.
  return CheckFailed;
}

}  // namespace lumbra::companion
