// The Italian sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_it {

// Puts the menu, its warnings and its run reports into Italian. The table is built at compile time
// and cannot change at run time. Three kinds of text work together: labels and names that stand
// alone, full dialogs that open with "Lumbra:", and short additions, such as the next steps and
// the remarks in parentheses, that read on from a dialog. Labels come back inside the dialogs, so
// the two must be changed together. The extern line is what lets other source files link to menu;
// a namespace-scope constexpr variable is local to its file unless an earlier declaration says
// otherwise.
extern const MenuSentences menu;
// In settings_made the quoted line is cut across two literals: ";authorization = " and "lmb_..."
// are joined by the compiler with nothing in between, so the space at the end of the first piece
// keeps the line as the reader will look for it in config.ini. The causes in nothing_run and
// settings_not_made sit before the sentence's own full stop and should not bring one: "spazio
// esaurito" as {1} gives "non è stato avviato nulla: spazio esaurito." In
// settings_under_other_name {1} names what was found and {2} what to rename. Sceglila is feminine
// to agree with operazione.
constexpr MenuSentences menu{
    .label_sync = "Lumbra sincronizza",
    .label_dry_run = "Lumbra prova",
    .label_ping = "Lumbra verifica connessione",
    .label_add_books = "Lumbra aggiungi libri non abbinati",
    .label_last_result = "Lumbra ultimo risultato",
    .label_auto_sync_on = "Lumbra attiva sincronizzazione automatica",
    .label_auto_sync_off = "Lumbra disattiva sincronizzazione automatica",
    .automatic_sync_name = "sincronizzazione automatica",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off o on-wifi",
    .needs_choice = "Lumbra: lumbra-sync ha bisogno di una scelta: {1}.",
    .not_a_choice = "Lumbra: «{1}» non è una scelta di lumbra-sync; accetta {2}.",
    .another_run_going = "Lumbra: un'altra operazione è ancora in corso. Scegli «Lumbra ultimo risultato» più tardi "
                          "per vedere com'è andata.",
    .run_still_going = "Lumbra: l'operazione «{1}» avviata alle {2} è ancora in corso. Viene fermata al più tardi "
                        "dopo {3}. Scegli «Lumbra ultimo risultato» più tardi per vedere com'è andata.",
    .nothing_run = "Lumbra: non è stato avviato nulla: {1}.",
    .tool_missing = "Lumbra: il programma {1} manca o non è eseguibile.",
    .cannot_start_background = "Lumbra: impossibile avviare l'operazione in background.",
    .settings_under_other_name = "Lumbra: non c'è .adds/LumbraSync/config.ini, ma c'è {1}: forse l'editor di testo "
                                  "ha allungato il nome. Da un computer rinomina {2} in config.ini (in Windows "
                                  "attiva «Estensioni nomi file» nel menu Visualizza di Esplora file per vedere il "
                                  "nome intero), poi riprova.",
    .template_unreadable = "Lumbra: non si riesce a leggere {1}. Copia di nuovo il pacchetto sul Kobo.",
    .settings_not_made = "Lumbra: il tuo file delle impostazioni .adds/LumbraSync/config.ini non si è potuto creare, "
                          "quindi non è stato avviato nulla: {1}.",
    .settings_made = "Lumbra: è stato creato il tuo file delle impostazioni .adds/LumbraSync/config.ini. Collega il "
                      "Kobo a un computer, apri quel file in un editor di testo e nella riga «;authorization = "
                      "lmb_...» togli il «;» e sostituisci lmb_... con il tuo token dell'app Lumbra, senza "
                      "virgolette. Poi scegli «Lumbra verifica connessione».",
    .nothing_run_yet = "Lumbra: non è ancora stato avviato nulla. Scegli «Lumbra verifica connessione» per "
                        "verificare il token e il server, poi «Lumbra sincronizza» per la prima sincronizzazione.",
    .no_result_recorded = "Lumbra: «{1}» è terminato senza salvare il suo risultato. Vedi {2}.",
    .cut_off = "Lumbra: l'operazione «{1}» avviata alle {2} si è interrotta prima di finire (mancanza di corrente, "
                "riavvio o arresto anomalo).",
    .result_of_run_at = "(È il risultato dell'operazione del {1}.)",
    .next_step_add_books = "Scegli di nuovo «Lumbra aggiungi libri non abbinati» per continuare.",
    .next_step_sync = "Non si perde nulla: scegli di nuovo «Lumbra sincronizza».",
    .next_step_other = "Sceglila di nuovo.",
    .running_in_background = "Lumbra: «{1}» continua in background e viene fermata al più tardi dopo {2}. Scegli "
                              "«Lumbra ultimo risultato» più tardi per vedere com'è andata.",
    .previous_bound = "(L'operazione precedente ha raggiunto il suo tempo massimo di {1} ed è stata fermata.)",
    .plain_http = "(server_url inizia con http://, quindi il tuo token viaggia in chiaro fino a {1}: scrivi lì "
                   "https://.)",
};

}  // namespace lumbra::companion::catalogue_it
