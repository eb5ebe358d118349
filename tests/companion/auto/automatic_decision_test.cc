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
// a key that differs from the stored one, a check that read a new selection.
AutomaticFacts sending() {
  AutomaticFacts facts;
  facts.switched_on = true;
  facts.connected = true;
  facts.token = true;
  facts.library = true;
  facts.key = "key now";
  facts.stored_key = "key then";
  facts.stored_selection = "sent then";
  facts.check = CheckResult{true, "to send now"};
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
        Row{"everything_new", [](AutomaticFacts&) {}, Send},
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
        Row{"check_could_not_read", [](AutomaticFacts& f) { f.check = CheckResult{false, ""}; }, CheckFailed},
        // A failed check decides even when the stored selection is empty.
        Row{"check_could_not_read_nothing_stored",
            [](AutomaticFacts& f) {
              f.check = CheckResult{false, ""};
              f.stored_selection.clear();
            },
            CheckFailed},
        Row{"same_selection", [](AutomaticFacts& f) { f.check->selection = f.stored_selection; }, UnchangedByDigest},
        Row{"same_selection_untrusted_key",
            [](AutomaticFacts& f) {
              f.key.clear();
              f.check->selection = f.stored_selection;
            },
            UnchangedByDigest},
        // Nothing stored to compare with (a failed sync cleared it): sent.
        Row{"nothing_stored",
            [](AutomaticFacts& f) {
              f.stored_selection.clear();
              f.check->selection.clear();
            },
            Send},
        // A tool that states no digest leaves nothing to compare: sent.
        Row{"no_digest_stated", [](AutomaticFacts& f) { f.check->selection.clear(); }, Send}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace lumbra::companion
