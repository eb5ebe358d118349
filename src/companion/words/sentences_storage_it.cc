// The Italian sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_it {

// The definition below would have internal linkage on its own, because constexpr implies const.
// This declaration, seen first, makes catalogue_it::storage visible to the linker, so that code in
// other files can refer to the one object here. Dropping it gives no error in this file, only an
// unresolved name wherever else the object is used.
extern const StorageSentences storage;
// "dello {2}" is right only before a word such as "standard", which begins with s and a consonant;
// a stream name with another beginning needs another article in all three forms of log_stream_cut.
// "byte" does not change in the plural, so number shows in "altro" or "altri" and "escluso" or
// "esclusi": "[altri 12 byte dello standard output esclusi; 4096 in tutto]". The causes
// "eliminate" and "non inviate" are feminine plural to agree with "evidenziazioni". log_incomplete
// opens with a space to follow another sentence, while log_incomplete_summary has neither that
// space nor a capital.
constexpr StorageSentences storage{
    .storage_full = "la memoria del Kobo è piena: elimina uno o due libri e riprova",
    .storage_read_only = "ora non si può scrivere nella memoria del Kobo: se è collegato a un computer, espellilo e "
                          "scollegalo, poi riprova",
    .storage_fault = "la memoria del Kobo ha segnalato un errore: riavvia il Kobo e riprova",
    .storage_refused = "la memoria del Kobo ha rifiutato il file ({1})",
    .file_unread = "{1}: {2}",
    .file_missing = "non esiste",
    .file_not_regular = "non è un file normale",
    .file_too_large = "supera {1} byte",
    .file_cannot_open = "non si riesce ad aprirlo",
    .file_cannot_read = "non si riesce a leggerlo",
    .log_incomplete = " Il registro è incompleto: {1}.",
    .log_incomplete_too = " Anche il registro è incompleto.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "impossibile avviare il programma: {1}",
    .log_facts_unread = "dati dell'operazione non letti: {1}",
    .log_stream_cut = {.one = "[{1} altro byte dello {2} escluso; {3} in tutto]",
                       .many = "[altri {1} byte dello {2} esclusi; {3} in tutto]",
                       .other = "[altri {1} byte dello {2} esclusi; {3} in tutto]"},
    .log_standard_output = "standard output",
    .log_standard_error = "standard error",
    .log_exit_status = "codice di uscita: {1}",
    .log_no_status_bound = "nessuno (fermato al tempo massimo)",
    .log_signal = "segnale",
    .log_no_status = "nessuno",
    .log_library_section = " la libreria",
    .log_highlights = "evidenziazioni inviate: {1}, escluse: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "eliminate",
    .log_cause_page_marks = "segnalibri",
    .log_cause_before_2000 = "anteriori al 2000",
    .log_cause_by_setting = "non inviate per sync_bookmarks",
    .log_more_books = {.one = "  e {1} altro libro",
                       .many = "  e altri {1} libri",
                       .other = "  e altri {1} libri"},
    .log_not_matched = "non abbinato: {1} ({2})",
    .log_added_not_matched = "aggiunto prima, ancora non abbinato: {1} ({2})",
    .log_naming_no_book = "non abbinati, senza indicare nessun libro di questa libreria: {1}",
    .log_not_listed = "non abbinati, oltre i primi {1} che la lista tiene: {2} (elencati quando quelli saranno abbinati)",
    .log_unreadable_row = "riga illeggibile: «{1}» ({2}){3}: {4}",
    .log_row_highlight = ", evidenziazione {1}",
    .log_fingerprint_not_written = "impronta non scritta: {1}",
    .log_state_not_written = "stato dei libri non abbinati non scritto: {1}",
    .log_state_not_used = "stato dei libri non abbinati {1} non usato: {2}",
    .log_dry_run_digest_only = "prova: i record che una sincronizzazione invierebbe non sono stati stampati; il programma ha indicato solo la loro impronta (selectionDigest), e i conteggi sopra vengono dai suoi dati",
    .log_incomplete_summary = "il registro è incompleto: {1}.",
    .log_status_not_recorded = "non salvato (la memoria non era scrivibile alla fine dell'operazione)",
};

}  // namespace lumbra::companion::catalogue_it
