#include "companion/auto/automatic_decision.h"

namespace lumbra::companion {

AutomaticDecision decide_automatic(const AutomaticFacts& facts) {
  using enum AutomaticDecision;
  if (!facts.switched_on) return SwitchedOff;
  if (!facts.connected) return NoWifi;
  if (!facts.token) return NoToken;
  if (!facts.library) return NoLibrary;
  // The key only ever spares the dry run; an untrusted (empty) one never matches.
  if (!facts.key.empty() && facts.key == facts.stored_key) return UnchangedByKey;
  if (!facts.check) return Check;
  // A library the tool cannot read now (a firmware without a column it
  // reads, a database held busy) fails the sync the same way: one run of the
  // tool per connection, and the log of the last run that did something stays.
  if (!facts.check->read) return CheckFailed;
  if (!facts.check->selection.empty() && facts.check->selection == facts.stored_selection) return UnchangedByDigest;
  return Send;
}

}  // namespace lumbra::companion
