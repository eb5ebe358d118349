// The Italian sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_it {

// Holds the Italian wording for adding unmatched books, from the refusal to start without a usable
// state file or an earlier sync, through the confirmation, to the summary and the log. Short
// clauses supply the reasons that longer sentences leave a mark for, and sentences with a leading
// space extend a summary that has already begun. The table is constant-initialised, so it is ready
// before any dynamic initialisation runs, and its entries must remain constant expressions. The
// extern line keeps the constexpr variable from getting internal linkage, so it must stay above
// the definition.
extern const AddBooksSentences add_books;
// Clauses nest, so they stay lower-case and unpunctuated: title_with_cause with the title "Emma"
// and create_refused gives "Emma (Lumbra ha rifiutato di crearlo)", and failed_list adds its own
// full stop. Several causes, such as several_fit, have a log_ twin with the same wording; change
// both together. The command's name is typed out in each message that quotes it, so renaming it
// means editing them all. Adjacent literals join with nothing between them, so a piece that breaks
// between words must keep its trailing space. contentId, server_url and config.ini are literal
// names and stay untranslated. `many` serves whole millions ("1 milione di libri").
constexpr AddBooksSentences add_books{
    .state_not_json = "il suo testo è danneggiato",
    .state_not_object = "non è un oggetto di stato",
    .state_book_without_id = "un libro non abbinato senza contentId",
    .state_creation_without_id = "una creazione senza contentId",
    .state_created_not_text = "un libro creato che non è un testo",
    .state_unknown_creation = "una creazione in uno stato sconosciuto",
    .state_time_out_of_range = "un'ora che non è un momento tra il 1970 e il 9999",
    .state_too_many = {.one = "più di {1} libro",
                       .many = "più di {1} di libri",
                       .other = "più di {1} libri"},
    .state_unreadable = "Lumbra aggiungi libri non abbinati: non è stato aggiunto nulla perché non si riesce a "
                         "leggere il file {1} ({2}). Quel file registra anche i libri già aggiunti, quindi una "
                         "sincronizzazione lo lascia com'è. Collega il Kobo a un computer ed elimina il file; poi "
                         "scegli «Lumbra sincronizza» e, prima di aggiungere i libri che elenca, controlla nell'app "
                         "Lumbra che non ci siano già.",
    .no_sync_yet = "Lumbra aggiungi libri non abbinati: non c'è ancora stata una sincronizzazione. Scegli prima "
                    "«Lumbra sincronizza».",
    .nothing_to_add = "Lumbra aggiungi libri non abbinati: niente da aggiungere. {1}",
    .no_unmatched_books = "Lumbra aggiungi libri non abbinati: l'ultima sincronizzazione non ha lasciato libri non "
                           "abbinati da aggiungere.",
    .confirm_within = {.one = "Lumbra aggiungi libri non abbinati: per aggiungere {1} libro alla tua libreria "
                               "Lumbra, scegli di nuovo «Lumbra aggiungi libri non abbinati» entro due minuti: ",
                       .many = "Lumbra aggiungi libri non abbinati: per aggiungere {1} di libri alla tua libreria "
                                "Lumbra, scegli di nuovo «Lumbra aggiungi libri non abbinati» entro due minuti: ",
                       .other = "Lumbra aggiungi libri non abbinati: per aggiungere {1} libri alla tua libreria "
                                 "Lumbra, scegli di nuovo «Lumbra aggiungi libri non abbinati» entro due minuti: "},
    .confirm_end = ".",
    .nothing_added = "Lumbra aggiungi libri non abbinati: non è stato aggiunto nulla: {1}.",
    .sync_before_stopped = "«Lumbra aggiungi libri non abbinati» sincronizza prima, e quella sincronizzazione ha "
                            "raggiunto il tempo massimo ({1}), quindi non è stato aggiunto nulla. Non si perde "
                            "nulla; riprova più tardi.",
    .sync_before_failed = "«Lumbra aggiungi libri non abbinati» sincronizza prima, e quella sincronizzazione non è "
                           "riuscita, quindi non è stato aggiunto nulla. {1}",
    .library_unreadable = "Lumbra aggiungi libri non abbinati: non è stato aggiunto nulla: non si è riusciti a "
                           "leggere la libreria del Kobo (il Kobo è collegato a un computer?). L'elenco dei libri "
                           "non abbinati resta; riprova più tardi.",
    .none_added = "Lumbra aggiungi libri non abbinati: nessun libro aggiunto.",
    .added = {.one = "Lumbra aggiungi libri non abbinati: {1} libro aggiunto.",
              .many = "Lumbra aggiungi libri non abbinati: {1} di libri aggiunti.",
              .other = "Lumbra aggiungi libri non abbinati: {1} libri aggiunti."},
    .failed_count = {.one = " {1} libro non è stato aggiunto per un errore.",
                     .many = " {1} di libri non sono stati aggiunti per un errore.",
                     .other = " {1} libri non sono stati aggiunti per un errore."},
    .to_match_count = {.one = " {1} libro è da abbinare nell'app Lumbra.",
                       .many = " {1} di libri sono da abbinare nell'app Lumbra.",
                       .other = " {1} libri sono da abbinare nell'app Lumbra."},
    .unchecked_count = {.one = " {1} libro non è stato aggiunto perché non si è potuto chiedere a Lumbra se c'è "
                                "già.",
                        .many = " {1} di libri non sono stati aggiunti perché non si è potuto chiedere a Lumbra se "
                                 "ci sono già.",
                        .other = " {1} libri non sono stati aggiunti perché non si è potuto chiedere a Lumbra se ci "
                                  "sono già."},
    .left_at_bound = {.one = " {1} libro è rimasto perché è stato raggiunto il tempo massimo ({2}).",
                      .many = " {1} di libri sono rimasti perché è stato raggiunto il tempo massimo ({2}).",
                      .other = " {1} libri sono rimasti perché è stato raggiunto il tempo massimo ({2})."},
    .stopped_by_storage = " Interrotto: {1}.",
    .go_on = " Scegli di nuovo «Lumbra aggiungi libri non abbinati» per continuare.",
    .in_flight = " È stato raggiunto il tempo massimo ({1}) mentre si chiedeva a Lumbra di aggiungere {2}: il "
                  "prossimo «Lumbra aggiungi libri non abbinati» chiede a Lumbra se l'ha fatto e allora lo conta.",
    .other_host = " server_url porta a un altro server, {1}, che non riceve il token e ha rifiutato: scrivi "
                   "l'indirizzo del server Lumbra in server_url in config.ini.",
    .refused = {.one = " Lumbra ha rifiutato {1} libro; se lo rifiuta di nuovo, aggiungilo nell'app Lumbra.",
                .many = " Lumbra ha rifiutato {1} di libri; se li rifiuta di nuovo, aggiungili nell'app Lumbra.",
                .other = " Lumbra ha rifiutato {1} libri; se li rifiuta di nuovo, aggiungili nell'app Lumbra."},
    .to_match_list = " Per questi non è stato aggiunto nulla; abbinali a un libro della libreria nell'app Lumbra: "
                      "{1}.",
    .added_list = " Aggiunti: {1}.",
    .failed_list = " Non riusciti: {1}.",
    .unchecked_list = " Non verificati: {1}.",
    .made_twice_list = " Un altro lettore ha aggiunto gli stessi nello stesso momento, quindi la tua libreria li ha "
                        "due volte: {1}. Uniscili nell'app Lumbra.",
    .list_not_updated = " L'elenco dei libri non abbinati non è stato aggiornato: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "corrispondono più libri della libreria",
    .other_author = "la libreria ha quel titolo di un altro autore",
    .author_unknown = "quel titolo c'è, ma uno dei due non ha autore",
    .answered_before = "Lumbra ha risposto alla sua creazione con un altro libro della libreria, {1}",
    .link_failed = "l'abbinamento a {1} non è riuscito: {2}",
    .link_refused = "Lumbra ha rifiutato di abbinarlo a {1}",
    .link_shows_other = "la risposta all'abbinamento a {1} lo mostra sotto {2}",
    .link_not_shown = "la risposta all'abbinamento a {1} non lo mostra abbinato",
    .create_refused = "Lumbra ha rifiutato di crearlo",
    .create_shows_none = "la risposta non mostra nessun libro della libreria per lui",
    .create_shows_several = {.one = "la risposta lo mostra in {1} libro della libreria",
                             .many = "la risposta lo mostra in {1} di libri della libreria",
                             .other = "la risposta lo mostra in {1} libri della libreria"},
    .answered_with_taken = "Lumbra ha risposto con {1}, il libro della libreria di {2}",
    .answered_with_other = "Lumbra ha risposto con un altro libro, {1} ({2})",
    .check_in_app = "{1}; controllalo nell'app Lumbra",
    .answer_too_large = "risposta non compresa: più grande di {1} MB",
    .answer_id_too_long = "risposta non compresa: un id di libro della libreria più lungo di {1} byte",
    .answer_books_too_large = "risposta non compresa: i suoi libri della libreria superano {1} MB",
    .had_added = "Aveva aggiunto {1}.",
    .was_adding = {.one = "Stava aggiungendo {1}; il prossimo «Lumbra aggiungi libri non abbinati» chiede a Lumbra "
                           "se c'è prima di aggiungerlo di nuovo.",
                   .many = "Stava aggiungendo {1}; il prossimo «Lumbra aggiungi libri non abbinati» chiede a Lumbra "
                            "se ci sono prima di aggiungerli di nuovo.",
                   .other = "Stava aggiungendo {1}; il prossimo «Lumbra aggiungi libri non abbinati» chiede a Lumbra "
                             "se ci sono prima di aggiungerli di nuovo."},
    .log_already_in_library = "già nella libreria: {1} ({2})",
    .log_several_fit = "non aggiunto, corrispondono più libri della libreria: {1} ({2})",
    .log_other_author = "non aggiunto, la libreria ha quel titolo di un altro autore: {1} ({2})",
    .log_author_unknown = "non aggiunto, quel titolo c'è, ma uno dei due non ha autore: {1} ({2})",
    .log_answered_before = "non creato di nuovo, Lumbra ha risposto alla sua creazione con un altro libro della "
                            "libreria: {1} ({2})",
    .log_kept_by_server = "Lumbra ha tenuto il suo libro della libreria invece di crearne uno, quindi è abbinato a "
                           "quello: {1} ({2})",
    .log_made_twice = "creato due volte, da un altro lettore nello stesso momento: {1} ({2})",
    .log_linked = "abbinato al libro della libreria: {1} ({2})",
    .log_in_flight = "richiesto quando è stato raggiunto il tempo massimo, non confermato: {1}",
    .log_matched_by_sync = "aggiunto (la sincronizzazione lo mostra abbinato): {1} ({2})",
    .log_added = "aggiunto: {1} ({2})",
    .log_failed = "non riuscito: {1} ({2})",
    .log_as_id = " come {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_it
