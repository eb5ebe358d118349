// The automatic run's rule of "send or not", one row per road: each row
// changes one fact of a run that would send, and names what the rule does.

#include "companion/auto/automatic_decision.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumbra::companion {
namespace {

using enum AutomaticDecision;
using CheckResult = AutomaticFacts::CheckResult;

// Everything that lets a run send: on, connected, a token and a library,
// a key that differs from the stored one, and the tool's sync on the digest
// road (given the digest of the last accepted sync) that sent.
AutomaticFacts sending() {
  AutomaticFacts facts;
  facts.switched_on = true;
  facts.connected = true;
  facts.token = true;
  facts.library = true;
  facts.key = "key now";
  facts.stored_key = "key then";
  facts.check = CheckResult{.digest_passed = true, .sent_nothing = false, .reached_server = true};
  return facts;
}

struct Row {
  const char* label;
  std::function<void(AutomaticFacts&)> change;
  AutomaticDecision decision;
};

class AutomaticRule : public ::testing::TestWithParam<Row> {};

TEST_P(AutomaticRule, DecidesAsTheRowSays) {
  AutomaticFacts facts = sending();
  GetParam().change(facts);
  EXPECT_EQ(decide_automatic(facts), GetParam().decision);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AutomaticRule,
    ::testing::Values(
        Row{"everything_new", [](AutomaticFacts&) {}, Sent},
        Row{"switched_off", [](AutomaticFacts& f) { f.switched_on = false; }, SwitchedOff},
        // Off wins over every other reason: the reader asked for nothing.
        Row{"switched_off_without_wifi",
            [](AutomaticFacts& f) {
              f.switched_on = false;
              f.connected = false;
            },
            SwitchedOff},
        Row{"no_wifi", [](AutomaticFacts& f) { f.connected = false; }, NoWifi},
        Row{"no_wifi_and_no_token",
            [](AutomaticFacts& f) {
              f.connected = false;
              f.token = false;
            },
            NoWifi},
        Row{"no_token", [](AutomaticFacts& f) { f.token = false; }, NoToken},
        Row{"no_token_and_no_library",
            [](AutomaticFacts& f) {
              f.token = false;
              f.library = false;
            },
            NoToken},
        Row{"no_library", [](AutomaticFacts& f) { f.library = false; }, NoLibrary},
        // Without the library, an equal key says nothing about it.
        Row{"no_library_with_an_equal_key",
            [](AutomaticFacts& f) {
              f.library = false;
              f.stored_key = f.key;
            },
            NoLibrary},
        Row{"equal_key", [](AutomaticFacts& f) { f.stored_key = f.key; }, UnchangedByKey},
        // An equal key spares the check whatever it would have found.
        Row{"equal_key_before_a_check",
            [](AutomaticFacts& f) {
              f.stored_key = f.key;
              f.check.reset();
            },
            UnchangedByKey},
        // An untrusted key is empty, and empty never matches: not even an empty stored one.
        Row{"untrusted_key_and_none_stored",
            [](AutomaticFacts& f) {
              f.key.clear();
              f.stored_key.clear();
              f.check.reset();
            },
            Check},
        Row{"different_key_not_checked_yet", [](AutomaticFacts& f) { f.check.reset(); }, Check},
        // Stopped before any request (a library it cannot read, a database held busy).
        Row{"stopped_before_a_request",
            [](AutomaticFacts& f) { f.check = CheckResult{.digest_passed = true, .sent_nothing = false, .reached_server = false}; },
            CheckFailed},
        Row{"stopped_before_a_request_nothing_passed",
            [](AutomaticFacts& f) { f.check = CheckResult{.digest_passed = false, .sent_nothing = false, .reached_server = false}; },
            CheckFailed},
        Row{"same_digest", [](AutomaticFacts& f) { f.check = CheckResult{true, true, false}; }, UnchangedByDigest},
        Row{"same_digest_untrusted_key",
            [](AutomaticFacts& f) {
              f.key.clear();
              f.check = CheckResult{true, true, false};
            },
            UnchangedByDigest},
        // Nothing to hand over (a failed sync cleared it, config.ini changed): the sync sent.
        Row{"nothing_passed", [](AutomaticFacts& f) { f.check->digest_passed = false; }, Sent},
        // "Sent nothing" counts only against a digest handed over.
        Row{"sent_nothing_without_a_digest_passed", [](AutomaticFacts& f) { f.check = CheckResult{false, true, false}; },
            CheckFailed},
        // Whatever may have reached the server is logged as a sync, even with "nothing sent" beside it.
        Row{"reached_the_server_whatever_else", [](AutomaticFacts& f) { f.check = CheckResult{true, true, true}; },
            Sent}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace lumbra::companion
