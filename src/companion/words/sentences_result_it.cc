// The Italian sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_it {

// Supplies the Italian text for outcomes of sync, dry run and connection test as one constant
// table of templates. Whole sentences carry numbered slots such as {1}, and smaller pieces
// (counts, causes, separators, short_ reasons) are worded to fit into those slots, so a change to
// one side must still read well with the other. Entries whose grammar depends on a number hold
// one, many and other forms. The catalogues share the name result and are told apart by namespace.
// This extern declaration gives the constant external linkage; without it, the constexpr
// definition below would be private to this source file.
extern const ResultSentences result;
// Designated initializers must follow the member order of ResultSentences, so entries can't be
// regrouped here. The many form adds "di" before a noun, for a number written like "1 milione": "1
// milione di libri", against "5 libri". Pieces carry their own punctuation:
// highlights_sent_left_out ends open and left_out closes it, as in "Evidenziazioni: 3 inviate; 2
// escluse: 2 eliminate sul Kobo." In token_refused_hinted, {2} touches the full stop, so a hint
// must bring its own leading space. row_book and row_highlight include the article because they
// stand straight after "leggere". Setting names such as server_url stay untranslated, as users
// must find them in the configuration.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url porta a un altro server, {2}, che non riceve il token e ha rifiutato la "
                         "richiesta. Scrivi l'indirizzo di quel server in server_url in {3} e riprova.",
    .token_refused_hinted = "{1}: il server ha rifiutato il token.{2} Correggi quella riga in {3} e riprova.",
    .token_refused = "{1}: il server ha rifiutato il token. Crea un nuovo token nell'app Lumbra (Settings → Kobo "
                      "sync) e mettilo in {2}.",
    .busy_retry_after = "{1}: il server è occupato ({2}) e chiede di riprovare tra {3}. Non si perde nulla.",
    .too_many_requests = "{1}: il server ha ricevuto troppe richieste ({2}). Non si perde nulla; riprova tra qualche "
                          "minuto.",
    .server_problem = "{1}: il server ha avuto un problema ({2}). Non si perde nulla; riprova più tardi.",
    .redirect_turned_down = "{1}: server_url porta a un altro server, {2}, che ha respinto la richiesta ({3}). "
                             "Scrivi l'indirizzo del server Lumbra in server_url in {4}.",
    .turned_down = "{1}: il server ha respinto la richiesta ({2}). Controlla server_url in {3}.",
    .database_not_found = "{1}: non si è riusciti ad aprire il database della libreria del Kobo. Controlla "
                           "sqlite_path in {2} (di solito /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: il Kobo era occupato con la sua libreria. Riprova tra un momento.",
    .database_unreadable = "{1}: non si è riusciti a leggere il database della libreria del Kobo: {2}",
    .out_of_memory = "{1}: il programma ha esaurito la memoria. Riavvia il Kobo e riprova.",
    .internal_fault = "{1}: il programma si è fermato per un errore interno ({2}).",
    .failed = "{1} non riuscito: {2}",
    .bad_server_url = "{1}: server_url in {2} non è un indirizzo utilizzabile (deve iniziare con https://).",
    .not_understood = "{1}: la risposta del server non è stata compresa (può dipendere da una pagina di accesso al "
                       "Wi-Fi). Riprova più tardi.",
    .row_unreadable = "{1}: il programma non riesce a leggere {2} «{3}» ({4}) nella libreria del Kobo (il suo testo "
                       "è danneggiato: {5}), quindi non è stato inviato nulla. Rimuovi o ripara quel libro e "
                       "riprova.",
    .row_book = "il libro",
    .row_highlight = "un'evidenziazione del libro",
    .library_went_away = "Lumbra sincronizza: non è stato inviato nulla: la libreria del Kobo è sparita all'inizio "
                          "della sincronizzazione (il Kobo era collegato a un computer). La sincronizzazione avverrà "
                          "al prossimo collegamento al Wi-Fi.",
    .unmatched_not_updated = " L'elenco dei libri non abbinati non è stato aggiornato: {1}.",
    .stopped_at_bound = "{1}: nessun risultato entro il tempo massimo di {2} (max_run_seconds in config.ini), quindi "
                         "l'operazione è stata fermata. Non si perde nulla; riprova più tardi.",
    .cannot_start = "{1}: non si è riusciti ad avviare il programma lumbra-kobo ({2}). Copia di nuovo il pacchetto "
                     "sul Kobo.",
    .ended_by_signal = "{1}: il programma si è fermato inaspettatamente.",
    .ended_with_status = "{1}: il programma si è fermato inaspettatamente (codice {2}) senza dire com'è andata "
                          "l'operazione.",
    .upload_refused = "Lumbra sincronizza: il server non ha accettato l'invio. Non si perde nulla; riprova più "
                       "tardi.",
    .sync_done = "Lumbra sincronizza: fatto.",
    .sync_done_no_progress = {.one = "Lumbra sincronizza: fatto, {1} evidenziazione applicata; l'avanzamento di "
                                      "lettura di nessun libro doveva cambiare.",
                              .many = "Lumbra sincronizza: fatto, {1} di evidenziazioni applicate; l'avanzamento di "
                                       "lettura di nessun libro doveva cambiare.",
                              .other = "Lumbra sincronizza: fatto, {1} evidenziazioni applicate; l'avanzamento di "
                                        "lettura di nessun libro doveva cambiare."},
    .sync_done_none_matched = {.one = "Lumbra sincronizza: fatto, {1} evidenziazione applicata. Lumbra non ha ancora "
                                       "abbinato i libri inviati, quindi il loro avanzamento di lettura non è "
                                       "applicato.",
                               .many = "Lumbra sincronizza: fatto, {1} di evidenziazioni applicate. Lumbra non ha "
                                        "ancora abbinato i libri inviati, quindi il loro avanzamento di lettura non "
                                        "è applicato.",
                               .other = "Lumbra sincronizza: fatto, {1} evidenziazioni applicate. Lumbra non ha "
                                         "ancora abbinato i libri inviati, quindi il loro avanzamento di lettura non "
                                         "è applicato."},
    .sync_done_none_to_send = {.one = "Lumbra sincronizza: fatto, {1} evidenziazione applicata; nessun libro aveva "
                                       "un avanzamento di lettura da inviare.",
                               .many = "Lumbra sincronizza: fatto, {1} di evidenziazioni applicate; nessun libro "
                                        "aveva un avanzamento di lettura da inviare.",
                               .other = "Lumbra sincronizza: fatto, {1} evidenziazioni applicate; nessun libro aveva "
                                         "un avanzamento di lettura da inviare."},
    .sync_done_counts = "Lumbra sincronizza: fatto, {1} e {2} applicati.",
    .sync_done_highlights = {.one = "{1} evidenziazione",
                             .many = "{1} di evidenziazioni",
                             .other = "{1} evidenziazioni"},
    .sync_done_books = {.one = "{1} libro",
                        .many = "{1} di libri",
                        .other = "{1} libri"},
    .dry_run_done = "Lumbra prova: fatto.",
    .dry_run_would_send = "Lumbra prova: una sincronizzazione invierebbe {1} con l'avanzamento di lettura e {2}. Non "
                           "è stato inviato nulla.",
    .dry_run_books = {.one = "{1} libro",
                      .many = "{1} di libri",
                      .other = "{1} libri"},
    .dry_run_highlights = {.one = "{1} evidenziazione",
                           .many = "{1} di evidenziazioni",
                           .other = "{1} evidenziazioni"},
    .ping_ok = "Lumbra verifica connessione: tutto a posto, il token e il server funzionano.",
    .command_done = "Lumbra: «{1}» fatto.",
    .highlights_sent_none_left_out = {.one = "Evidenziazioni: {1} inviata, nessuna esclusa.",
                                      .many = "Evidenziazioni: {1} inviate, nessuna esclusa.",
                                      .other = "Evidenziazioni: {1} inviate, nessuna esclusa."},
    .highlights_to_send_none_left_out = {.one = "Evidenziazioni: {1} da inviare, nessuna esclusa.",
                                         .many = "Evidenziazioni: {1} da inviare, nessuna esclusa.",
                                         .other = "Evidenziazioni: {1} da inviare, nessuna esclusa."},
    .highlights_sent_left_out = {.one = "Evidenziazioni: {1} inviata; {2}",
                                 .many = "Evidenziazioni: {1} inviate; {2}",
                                 .other = "Evidenziazioni: {1} inviate; {2}"},
    .highlights_to_send_left_out = {.one = "Evidenziazioni: {1} da inviare; {2}",
                                    .many = "Evidenziazioni: {1} da inviare; {2}",
                                    .other = "Evidenziazioni: {1} da inviare; {2}"},
    .left_out = {.one = "{1} esclusa: {2}.",
                 .many = "{1} escluse: {2}.",
                 .other = "{1} escluse: {2}."},
    .deleted_on_kobo = {.one = "{1} eliminata sul Kobo",
                        .many = "{1} eliminate sul Kobo",
                        .other = "{1} eliminate sul Kobo"},
    .page_marks_without_text = {.one = "{1} segnalibro senza testo",
                                .many = "{1} di segnalibri senza testo",
                                .other = "{1} segnalibri senza testo"},
    .dated_before_2000 = {.one = "{1} con data anteriore al 2000",
                          .many = "{1} con data anteriore al 2000",
                          .other = "{1} con data anteriore al 2000"},
    .not_sent_by_setting = {.one = "{1} non inviata con sync_bookmarks = {2}",
                            .many = "{1} non inviate con sync_bookmarks = {2}",
                            .other = "{1} non inviate con sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} libro non è ancora abbinato a un libro Lumbra: {2}. Scegli «Lumbra aggiungi libri non "
                          "abbinati» per aggiungerlo.",
                  .many = "{1} di libri non sono ancora abbinati a un libro Lumbra: {2}. Scegli «Lumbra aggiungi "
                           "libri non abbinati» per aggiungerli.",
                  .other = "{1} libri non sono ancora abbinati a un libro Lumbra: {2}. Scegli «Lumbra aggiungi libri "
                            "non abbinati» per aggiungerli."},
    .unmatched_untitled = {.one = "{1} libro non è ancora abbinato a un libro Lumbra. Scegli «Lumbra aggiungi libri "
                                   "non abbinati» per aggiungerlo.",
                           .many = "{1} di libri non sono ancora abbinati a un libro Lumbra. Scegli «Lumbra aggiungi "
                                    "libri non abbinati» per aggiungerli.",
                           .other = "{1} libri non sono ancora abbinati a un libro Lumbra. Scegli «Lumbra aggiungi "
                                     "libri non abbinati» per aggiungerli."},
    .created_unmatched = {.one = "{1} libro aggiunto con «Lumbra aggiungi libri non abbinati» risulta ancora non "
                                  "abbinato per Lumbra: {2}. Non viene aggiunto di nuovo; se resta così, abbinalo "
                                  "nell'app Lumbra.",
                          .many = "{1} di libri aggiunti con «Lumbra aggiungi libri non abbinati» risultano ancora "
                                   "non abbinati per Lumbra: {2}. Non vengono aggiunti di nuovo; se resta così, "
                                   "abbinali nell'app Lumbra.",
                          .other = "{1} libri aggiunti con «Lumbra aggiungi libri non abbinati» risultano ancora non "
                                    "abbinati per Lumbra: {2}. Non vengono aggiunti di nuovo; se resta così, "
                                    "abbinali nell'app Lumbra."},
    .created_unmatched_untitled = {.one = "{1} libro aggiunto con «Lumbra aggiungi libri non abbinati» risulta "
                                           "ancora non abbinato per Lumbra. Non viene aggiunto di nuovo; se resta "
                                           "così, abbinalo nell'app Lumbra.",
                                   .many = "{1} di libri aggiunti con «Lumbra aggiungi libri non abbinati» risultano "
                                            "ancora non abbinati per Lumbra. Non vengono aggiunti di nuovo; se resta "
                                            "così, abbinali nell'app Lumbra.",
                                   .other = "{1} libri aggiunti con «Lumbra aggiungi libri non abbinati» risultano "
                                             "ancora non abbinati per Lumbra. Non vengono aggiunti di nuovo; se "
                                             "resta così, abbinali nell'app Lumbra."},
    .naming_none = {.one = "L'elenco dei libri non abbinati di Lumbra ha anche {1} voce che non indica nessun libro "
                            "di questo Kobo (niente da aggiungere per essa).",
                    .many = "L'elenco dei libri non abbinati di Lumbra ha anche {1} di voci che non indicano nessun "
                             "libro di questo Kobo (niente da aggiungere per esse).",
                    .other = "L'elenco dei libri non abbinati di Lumbra ha anche {1} voci che non indicano nessun "
                              "libro di questo Kobo (niente da aggiungere per esse)."},
    .title_separator = "; ",
    .and_more = {.one = " e {1} altro",
                 .many = " e altri {1}",
                 .other = " e altri {1}"},
    .short_bound = "fermato al tempo massimo",
    .short_not_started = "non si è riusciti ad avviare il programma",
    .short_stopped = "il programma è stato fermato",
    .short_redirect_refused = "server_url porta a {1}, che non riceve il token",
    .short_token_refused = "token rifiutato",
    .short_status = "il server ha risposto {1}",
    .short_not_understood = "risposta non compresa",
    .full_log = "Registro completo: {1}",
};

}  // namespace lumbra::companion::catalogue_it
