// The Dutch sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_nl {

// Gives the Dutch wording of the auto sync messages, as constant data with the same fields and
// slots as the other languages. Three short pieces follow off and depend on what was happening at
// the time. off_finishes_ends_next is for a sync in progress with another waiting behind it,
// off_finishes for one in progress alone, and off_ended_waiting for one that was only waiting.
// They exclude one another, so at most one fits a given case, and with no sync running or waiting
// off stands alone. Each starts with a space so that it can be added directly after the full stop.
extern const AutoSyncSentences auto_sync;
// “keer” keeps its form after a number, so one and other in some_sent_nothing are the same text,
// “1 keer” and “5 keer”, and many is not set. The curly quotes are typed directly; unlike a
// straight double quote they do not end the string literal, but the file has to be saved and read
// as UTF-8. moment reads “3 mei om 14:05” for {1} as 14:05 and {2} as 3 mei, which fits after “op”
// in log_line and in the sent-nothing sentences. held_past_bound has “om” before {2}, so it takes
// the time alone.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: automatisch synchroniseren kan niet met deze Kobo-software (de map {1} ontbreekt of is "
                    "niet beschrijfbaar). Er is niets veranderd; kies “Lumbra synchroniseren” om te "
                    "synchroniseren.",
    .path_not_plain = "Lumbra: automatisch synchroniseren kan het programma niet starten vanuit {1}: het pad moet "
                       "absoluut zijn en mag alleen letters, cijfers en . _ - + / bevatten (geen spaties, "
                       "aanhalingstekens, % of $). Er is niets veranderd.",
    .no_token_yet = "Lumbra: automatisch synchroniseren is niet aangezet, omdat er nog geen synchronisatietoken is "
                     "ingesteld. Kies “Lumbra synchroniseren” om te zien wat er in config.ini moet, en kies daarna "
                     "nog eens “Lumbra automatisch synchroniseren aan”.",
    .not_switched_on = "Lumbra: automatisch synchroniseren is niet aangezet: {1}.",
    .on_now = "Lumbra: automatisch synchroniseren staat nu aan: {1}",
    .on_after_restart = "Lumbra: automatisch synchroniseren staat aan vanaf de volgende herstart van de Kobo: {1}",
    .what_on_means = "als de Kobo verbinding maakt met wifi, synchroniseert hij op de achtergrond, en alleen als er "
                      "sinds de laatste synchronisatie iets veranderd is. Kies “Lumbra automatisch synchroniseren "
                      "uit” om het te stoppen.",
    .cannot_switch_off = "Lumbra: automatisch synchroniseren kon niet worden uitgezet: {1} kan niet worden "
                          "verwijderd ({2}) en de instelling kon niet worden opgeslagen ({3}). Probeer het opnieuw "
                          "nadat je de Kobo opnieuw hebt opgestart.",
    .off = "Lumbra: automatisch synchroniseren staat uit. Kies “Lumbra synchroniseren” om te synchroniseren.",
    .off_not_recorded = " (De instelling is niet opgeslagen: {1}.)",
    .rule_not_removed = " (De regel {1} kon niet worden verwijderd ({2}); zolang automatisch synchroniseren uit "
                         "staat, start hij niets.)",
    .off_finishes_ends_next = " De lopende automatische synchronisatie maakt haar werk af; de volgende die erop zou "
                               "volgen is gestopt.",
    .off_finishes = " De lopende automatische synchronisatie maakt haar werk af.",
    .off_ended_waiting = " Een wachtende automatische synchronisatie is gestopt.",
    .gone = "Lumbra: automatisch synchroniseren is verdwenen (een update van de Kobo-software verwijdert het): kies "
             "“Lumbra automatisch synchroniseren aan” om het weer in te stellen.",
    .stopped_no_folder = "Lumbra: automatisch synchroniseren is gestopt: een update van de Kobo-software verwijderde "
                          "de regel, en de map {1} ontbreekt nu of is niet beschrijfbaar. Kies “Lumbra automatisch "
                          "synchroniseren uit” om deze melding te stoppen.",
    .held_past_bound = "De automatische synchronisatie is niet uitgevoerd: de taak “{1}”, gestart om {2}, liep na "
                        "haar tijdslimiet nog.",
    .held_by_another = "een andere",
    .wifi_not_within = "De wifi maakte binnen {1} geen verbinding, dus de automatische synchronisatie is niet "
                        "uitgevoerd.",
    .no_token_configured = "De automatische synchronisatie is niet uitgevoerd: er is geen synchronisatietoken "
                            "ingesteld. Kies “Lumbra verbinding testen” om te zien wat je moet doen.",
    .library_absent = "De automatische synchronisatie is niet uitgevoerd: de Kobo-bibliotheek was er niet (zolang de "
                       "Kobo op een computer is aangesloten, is ze er niet).",
    .log_not_begun = "De automatische synchronisatie is niet uitgevoerd: {1}.",
    .unchanged = "Sinds de laatste synchronisatie was er niets veranderd, dus de automatische synchronisatie heeft "
                  "niets verstuurd.",
    .unchanged_last_sync = "Sinds de laatste synchronisatie ({1}) was er niets veranderd, dus de automatische "
                            "synchronisatie heeft niets verstuurd.",
    .log_line = "Automatische synchronisatie op {1}, bij het verbinden met wifi:",
    .moment = "{2} om {1}",
    .one_sent_nothing = "Later, op {1}, ging de wifi aan. {2}",
    .some_sent_nothing = {.one = "Sindsdien ging de wifi {1} keer aan zonder dat een automatische synchronisatie "
                                  "iets verstuurde; de laatste keer op {2}. {3}",
                          .other = "Sindsdien ging de wifi {1} keer aan zonder dat een automatische synchronisatie "
                                    "iets verstuurde; de laatste keer op {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_nl
