// The Italian sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_it {

// Gives the Italian wording of the auto sync messages, as one constant with no code to run. Two of
// them cover a rule removed by a firmware update, and they send the reader opposite ways. gone
// tells them to switch auto sync on again, which puts the rule back. stopped_no_folder is for when
// the folder {1} is also missing or not writable, so switching on could not help, and it names the
// switch-off choice as the way to end the notice. The quoted names of these choices recur in
// several sentences, so a renamed choice has to be changed in each of them.
extern const AutoSyncSentences auto_sync;
// held_by_another carries its article, “un'altra”, and is feminine because it stands in the quoted
// {1} after “l'operazione”. In the same sentence “alle” comes before {2}, so the slot takes a bare
// time; moment has an “alle” of its own and would double it. With {1} as 14:05 and {2} as 3
// maggio, moment reads “3 maggio alle 14:05”, and one_sent_nothing then reads “Poi, il 3 maggio
// alle 14:05, il Wi-Fi si è acceso.” In some_sent_nothing, one has “volta”, other has “volte”, and
// many has “di volte” for whole millions, as in “1 milione di volte”.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: la sincronizzazione automatica non è disponibile con questo software del Kobo (la "
                    "cartella {1} manca o non è scrivibile). Non è cambiato nulla; scegli «Lumbra sincronizza» per "
                    "sincronizzare.",
    .path_not_plain = "Lumbra: la sincronizzazione automatica non può avviare il programma da {1}: il percorso deve "
                       "essere assoluto e contenere solo lettere, cifre e . _ - + / (niente spazi, virgolette, % o "
                       "$). Non è cambiato nulla.",
    .no_token_yet = "Lumbra: la sincronizzazione automatica non è stata attivata perché non c'è ancora un token di "
                     "sincronizzazione. Scegli «Lumbra sincronizza» per vedere cosa scrivere in config.ini, poi di "
                     "nuovo «Lumbra attiva sincronizzazione automatica».",
    .not_switched_on = "Lumbra: la sincronizzazione automatica non è stata attivata: {1}.",
    .on_now = "Lumbra: la sincronizzazione automatica è attiva: {1}",
    .on_after_restart = "Lumbra: la sincronizzazione automatica è attiva dal prossimo riavvio del Kobo: {1}",
    .what_on_means = "quando il Kobo si collega al Wi-Fi, sincronizza in background, e solo se qualcosa è cambiato "
                      "dall'ultima sincronizzazione. Scegli «Lumbra disattiva sincronizzazione automatica» per "
                      "fermarla.",
    .cannot_switch_off = "Lumbra: non è stato possibile disattivare la sincronizzazione automatica: {1} non si può "
                          "rimuovere ({2}) e l'impostazione non si è potuta salvare ({3}). Riprova dopo aver "
                          "riavviato il Kobo.",
    .off = "Lumbra: la sincronizzazione automatica è disattivata. Scegli «Lumbra sincronizza» per sincronizzare.",
    .off_not_recorded = " (La sua impostazione non è stata salvata: {1}.)",
    .rule_not_removed = " (La sua regola {1} non si è potuta rimuovere ({2}); non avvia nulla finché la "
                         "sincronizzazione automatica è disattivata.)",
    .off_finishes_ends_next = " La sincronizzazione automatica in corso terminerà; quella che doveva seguirla è "
                               "stata annullata.",
    .off_finishes = " La sincronizzazione automatica in corso terminerà.",
    .off_ended_waiting = " Una sincronizzazione automatica in attesa è stata annullata.",
    .gone = "Lumbra: la sincronizzazione automatica non c'è più (un aggiornamento del software del Kobo la rimuove): "
             "scegli «Lumbra attiva sincronizzazione automatica» per ripristinarla.",
    .stopped_no_folder = "Lumbra: la sincronizzazione automatica si è fermata: un aggiornamento del software del "
                          "Kobo ha rimosso la sua regola, e ora la cartella {1} manca o non è scrivibile. Scegli "
                          "«Lumbra disattiva sincronizzazione automatica» per non vedere più questo avviso.",
    .held_past_bound = "La sincronizzazione automatica non è partita: l'operazione «{1}» avviata alle {2} era ancora "
                        "in corso dopo il suo tempo massimo.",
    .held_by_another = "un'altra",
    .wifi_not_within = "Il Wi-Fi non si è collegato entro {1}, quindi la sincronizzazione automatica non è partita.",
    .no_token_configured = "La sincronizzazione automatica non è partita: non c'è un token di sincronizzazione. "
                            "Scegli «Lumbra verifica connessione» per vedere cosa fare.",
    .library_absent = "La sincronizzazione automatica non è partita: la libreria del Kobo non c'era (non c'è mentre "
                       "il Kobo è collegato a un computer).",
    .log_not_begun = "La sincronizzazione automatica non è partita: {1}.",
    .unchanged = "Non era cambiato nulla dall'ultima sincronizzazione, quindi la sincronizzazione automatica non ha "
                  "inviato nulla.",
    .unchanged_last_sync = "Non era cambiato nulla dall'ultima sincronizzazione ({1}), quindi la sincronizzazione "
                            "automatica non ha inviato nulla.",
    .log_line = "Sincronizzazione automatica del {1}, al collegamento al Wi-Fi:",
    .moment = "{2} alle {1}",
    .one_sent_nothing = "Poi, il {1}, il Wi-Fi si è acceso. {2}",
    .some_sent_nothing = {.one = "Da allora il Wi-Fi si è acceso {1} volta senza che una sincronizzazione automatica "
                                  "inviasse nulla; l'ultima il {2}. {3}",
                          .many = "Da allora il Wi-Fi si è acceso {1} di volte senza che una sincronizzazione "
                                   "automatica inviasse nulla; l'ultima il {2}. {3}",
                          .other = "Da allora il Wi-Fi si è acceso {1} volte senza che una sincronizzazione "
                                    "automatica inviasse nulla; l'ultima il {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_it
