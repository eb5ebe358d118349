// The German sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_de {

// Provides the German text for auto sync: switching it on and off, the notice after a firmware
// update removed its rule, and the account of automatic runs. Several entries are parts of others:
// what_on_means fills {1} of on_now and on_after_restart, and moment fills the {moment} places in
// the lines about runs. The sentences with a leading blank extend the answer to switching off, for
// instance with a setting that was not saved or a run still finishing. Declaring the object extern
// first keeps the constexpr definition from having internal linkage, so code elsewhere can refer
// to it.
extern const AutoSyncSentences auto_sync;
// moment turns its arguments round: clock 14:05 and day 3. Mai give "3. Mai um 14:05". It must not
// start with "am", because log_line, one_sent_nothing and some_sent_nothing write that word before
// it: "Später, am 3. Mai um 14:05, ging das WLAN an." held_past_bound takes a bare clock time
// instead and writes its own "um". some_sent_nothing has the same text in both forms, as "{1}-mal"
// fits any number. Its {3}, like {2} of one_sent_nothing, follows a full stop, so the reasons for
// sending nothing are whole sentences. Storage causes, by contrast, stand before a full stop or
// bracket and need none.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: Auto-Sync ist mit dieser Kobo-Software nicht möglich (der Ordner {1} fehlt oder ist "
                    "nicht beschreibbar). Es wurde nichts geändert; wählen Sie „Lumbra synchronisieren“, um zu "
                    "synchronisieren.",
    .path_not_plain = "Lumbra: Auto-Sync kann das Programm nicht aus {1} starten: Der Pfad muss absolut sein und "
                       "darf nur Buchstaben, Ziffern und . _ - + / enthalten (keine Leerzeichen, Anführungszeichen, "
                       "% oder $). Es wurde nichts geändert.",
    .no_token_yet = "Lumbra: Auto-Sync wurde nicht eingeschaltet, weil noch kein Sync-Token eingetragen ist. Wählen "
                     "Sie „Lumbra synchronisieren“, um zu sehen, was in config.ini gehört, und dann noch einmal "
                     "„Lumbra Auto-Sync einschalten“.",
    .not_switched_on = "Lumbra: Auto-Sync wurde nicht eingeschaltet: {1}.",
    .on_now = "Lumbra: Auto-Sync ist jetzt eingeschaltet: {1}",
    .on_after_restart = "Lumbra: Auto-Sync ist ab dem nächsten Neustart des Kobo eingeschaltet: {1}",
    .what_on_means = "Wenn sich der Kobo mit dem WLAN verbindet, synchronisiert er im Hintergrund, und nur, wenn "
                      "sich seit der letzten Synchronisierung etwas geändert hat. Wählen Sie „Lumbra Auto-Sync "
                      "ausschalten“, um es zu beenden.",
    .cannot_switch_off = "Lumbra: Auto-Sync konnte nicht ausgeschaltet werden: {1} lässt sich nicht entfernen ({2}), "
                          "und die Einstellung konnte nicht gespeichert werden ({3}). Versuchen Sie es nach einem "
                          "Neustart des Kobo noch einmal.",
    .off = "Lumbra: Auto-Sync ist ausgeschaltet. Wählen Sie „Lumbra synchronisieren“, um zu synchronisieren.",
    .off_not_recorded = " (Die Einstellung wurde nicht gespeichert: {1}.)",
    .rule_not_removed = " (Die Regel {1} ließ sich nicht entfernen ({2}); solange Auto-Sync ausgeschaltet ist, "
                         "startet sie nichts.)",
    .off_finishes_ends_next = " Die laufende automatische Synchronisierung wird beendet; die nächste, die folgen "
                               "sollte, wurde abgebrochen.",
    .off_finishes = " Die laufende automatische Synchronisierung wird noch beendet.",
    .off_ended_waiting = " Eine wartende automatische Synchronisierung wurde abgebrochen.",
    .gone = "Lumbra: Auto-Sync ist nicht mehr da (ein Update der Kobo-Software entfernt es): Wählen Sie „Lumbra "
             "Auto-Sync einschalten“, um es wieder einzurichten.",
    .stopped_no_folder = "Lumbra: Auto-Sync ist gestoppt: Ein Update der Kobo-Software hat seine Regel entfernt, und "
                          "der Ordner {1} fehlt jetzt oder ist nicht beschreibbar. Wählen Sie „Lumbra Auto-Sync "
                          "ausschalten“, um diesen Hinweis zu beenden.",
    .held_past_bound = "Die automatische Synchronisierung lief nicht: Der Vorgang „{1}“, gestartet um {2}, lief nach "
                        "seiner Zeitgrenze noch.",
    .held_by_another = "ein anderer",
    .wifi_not_within = "Das WLAN hat sich nicht innerhalb von {1} verbunden, daher lief die automatische "
                        "Synchronisierung nicht.",
    .no_token_configured = "Die automatische Synchronisierung lief nicht: Es ist kein Sync-Token eingetragen. Wählen "
                            "Sie „Lumbra Verbindung prüfen“, um zu sehen, was zu tun ist.",
    .library_absent = "Die automatische Synchronisierung lief nicht: Die Kobo-Bibliothek war nicht da (solange der "
                       "Kobo mit einem Computer verbunden ist, ist sie es nicht).",
    .log_not_begun = "Die automatische Synchronisierung lief nicht: {1}.",
    .unchanged = "Seit der letzten Synchronisierung hatte sich nichts geändert, daher hat die automatische "
                  "Synchronisierung nichts gesendet.",
    .unchanged_last_sync = "Seit der letzten Synchronisierung ({1}) hatte sich nichts geändert, daher hat die "
                            "automatische Synchronisierung nichts gesendet.",
    .log_line = "Automatische Synchronisierung am {1}, beim Verbinden mit dem WLAN:",
    .moment = "{2} um {1}",
    .one_sent_nothing = "Später, am {1}, ging das WLAN an. {2}",
    .some_sent_nothing = {.one = "Seitdem ging das WLAN {1}-mal an, ohne dass eine automatische Synchronisierung "
                                  "etwas gesendet hat; zuletzt am {2}. {3}",
                          .other = "Seitdem ging das WLAN {1}-mal an, ohne dass eine automatische Synchronisierung "
                                    "etwas gesendet hat; zuletzt am {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_de
