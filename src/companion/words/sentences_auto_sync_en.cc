// The English sentences about auto sync.

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_en {

// Holds the English text for a feature that syncs a Kobo in the background when Wi-Fi connects:
// answers to switching it on and off, notes for when a firmware update has removed it, and reasons
// an automatic run sent nothing. There is no logic here, only one constant filled at compile time,
// with numbered slots such as {1} for values put in later. Some fields are whole messages; others
// are pieces worded to fit into or after another field. The other languages fill the same type in
// their own namespaces, so a slot number has to mean the same value in each.
extern const AutoSyncSentences auto_sync;
// constexpr at namespace scope implies const and so internal linkage; the extern declaration above
// is what lets other source files link to this object. The initialisers must keep the order of the
// struct's fields. Switching off has two halves, removing the rule and recording the setting: off
// suits either one succeeding, with off_not_recorded or rule_not_removed added for the half that
// failed, and cannot_switch_off is worded for both failing. Those additions begin with a space
// because they follow a full sentence. Of some_sent_nothing only one and other are set: 1 reads “1
// time”, 3 reads “3 times”.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: auto sync is not available on this firmware (the folder {1} is missing or cannot be "
                   "written). Nothing was changed; choose \u201CLumbra sync\u201D to sync.",
    .path_not_plain = "Lumbra: auto sync cannot run the program from {1}: its path must be absolute and hold only "
                      "letters, digits and . _ - + / (no spaces, quotes, % or $). Nothing was changed.",
    .no_token_yet = "Lumbra: auto sync was not switched on, because no sync token is set yet. Choose \u201CLumbra sync\u201D to "
                    "see what to put in config.ini, then choose \u201CLumbra auto sync on\u201D again.",
    .not_switched_on = "Lumbra: auto sync was not switched on: {1}.",
    .on_now = "Lumbra auto sync is on now: {1}",
    .on_after_restart = "Lumbra auto sync is on from the next restart of the Kobo: {1}",
    .what_on_means = "when the Kobo connects to Wi-Fi, it syncs in the background, and only if something changed "
                     "since the last sync. Choose \u201CLumbra auto sync off\u201D to stop it.",

    .cannot_switch_off = "Lumbra: auto sync could not be switched off: {1} cannot be removed ({2}), and the setting "
                         "could not be recorded ({3}). Try again after restarting the Kobo.",
    .off = "Lumbra auto sync is off. Choose \u201CLumbra sync\u201D to sync.",
    .off_not_recorded = " (Its setting was not recorded: {1}.)",
    .rule_not_removed = " (Its rule {1} could not be removed ({2}); it starts nothing while auto sync is off.)",
    .off_finishes_ends_next = " The automatic sync in progress will finish; the one that was to follow it was "
                              "ended.",
    .off_finishes = " The automatic sync in progress will finish.",
    .off_ended_waiting = " An automatic sync that was waiting was ended.",

    .gone = "Lumbra auto sync is gone (a firmware update removes it): choose \u201CLumbra auto sync on\u201D to set it again.",
    .stopped_no_folder = "Lumbra auto sync has stopped: a firmware update removed its rule, and the folder {1} is now "
                         "missing or cannot be written. Choose \u201CLumbra auto sync off\u201D to stop this note.",

    .held_past_bound = "The automatic sync did not run: the run \u201C{1}\u201D started at {2} was still going after "
                       "its time limit.",
    .held_by_another = "another",
    .wifi_not_within = "Wi-Fi did not connect within {1}, so the automatic sync did not run.",
    .no_token_configured = "The automatic sync did not run: no sync token is set. Choose \u201CLumbra ping\u201D to "
                           "see what to do.",
    .library_absent = "The automatic sync did not run: the Kobo library was not there (it is not while the Kobo is "
                      "connected to a computer).",
    .log_not_begun = "The automatic sync did not run: {1}.",
    .unchanged = "Nothing had changed since the last sync, so the automatic sync sent nothing.",
    .unchanged_last_sync = "Nothing had changed since the last sync ({1}), so the automatic sync sent nothing.",

    .log_line = "Automatic sync at {1}, when Wi-Fi connected:",
    .moment = "{1} on {2}",
    .one_sent_nothing = "Later, at {1}, Wi-Fi came on. {2}",
    .some_sent_nothing = {.one = "Since then, Wi-Fi came on {1} time without an automatic sync sending anything; the "
                                 "last time at {2}. {3}",
                          .other = "Since then, Wi-Fi came on {1} times without an automatic sync sending anything; "
                                   "the last time at {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_en
