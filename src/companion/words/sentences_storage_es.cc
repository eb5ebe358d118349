// The Spanish sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_es {

// A constexpr object is const, and a const at namespace scope is private to its file unless an
// earlier declaration says otherwise. This extern line is that declaration: with it, code
// elsewhere can link to catalogue_es::storage; without it this file still compiles, but such a
// reference finds no definition. It has to stay above the definition.
extern const StorageSentences storage;
// The initializers must keep the member order of StorageSentences, or the build stops. Both stream
// names are feminine because log_stream_cut says "de la {2}": 12 bytes cut from 4096 read "[12
// bytes más de la salida estándar omitidos; 4096 en total]". The many form adds "de", as Spanish
// does after "millón". log_row_highlight brings its own comma since {3} in log_unreadable_row
// follows a bracket directly: an empty {3} leaves "({2}): {4}" with nothing stray. In
// storage_read_only the two literals join into one, so the space after "ordenador," must stay
// inside the quotes.
constexpr StorageSentences storage{
    .storage_full = "la memoria del Kobo está llena: borra uno o dos libros e inténtalo de nuevo",
    .storage_read_only = "ahora no se puede escribir en la memoria del Kobo: si está conectado a un ordenador, "
                          "expúlsalo y desconéctalo, luego inténtalo de nuevo",
    .storage_fault = "la memoria del Kobo informó de un error: reinicia el Kobo e inténtalo de nuevo",
    .storage_refused = "la memoria del Kobo rechazó el archivo ({1})",
    .file_unread = "{1}: {2}",
    .file_missing = "no existe",
    .file_not_regular = "no es un archivo normal",
    .file_too_large = "ocupa más de {1} bytes",
    .file_cannot_open = "no se puede abrir",
    .file_cannot_read = "no se puede leer",
    .log_incomplete = " El registro está incompleto: {1}.",
    .log_incomplete_too = " El registro también está incompleto.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "no se puede iniciar el programa: {1}",
    .log_facts_unread = "datos de la operación no leídos: {1}",
    .log_stream_cut = {.one = "[{1} byte más de la {2} omitido; {3} en total]",
                       .many = "[{1} de bytes más de la {2} omitidos; {3} en total]",
                       .other = "[{1} bytes más de la {2} omitidos; {3} en total]"},
    .log_standard_output = "salida estándar",
    .log_standard_error = "salida de errores",
    .log_exit_status = "código de salida: {1}",
    .log_no_status_bound = "ninguno (detenido en el tiempo máximo)",
    .log_signal = "señal",
    .log_no_status = "ninguno",
    .log_library_section = " la biblioteca",
    .log_highlights = "subrayados enviados: {1}, omitidos: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "borrados",
    .log_cause_page_marks = "marcadores",
    .log_cause_before_2000 = "anteriores a 2000",
    .log_cause_by_setting = "no enviados por sync_bookmarks",
    .log_more_books = {.one = "  y {1} libro más",
                       .many = "  y {1} de libros más",
                       .other = "  y {1} libros más"},
    .log_not_matched = "sin vincular: {1} ({2})",
    .log_added_not_matched = "añadido antes, aún sin vincular: {1} ({2})",
    .log_naming_no_book = "sin vincular, sin nombrar ningún libro de esta biblioteca: {1}",
    .log_not_listed = "sin vincular, más allá de los primeros {1} que guarda la lista: {2} (se listan cuando aquellos estén vinculados)",
    .log_unreadable_row = "fila ilegible: «{1}» ({2}){3}: {4}",
    .log_row_highlight = ", subrayado {1}",
    .log_fingerprint_not_written = "huella no escrita: {1}",
    .log_state_not_written = "estado de los libros sin vincular no escrito: {1}",
    .log_state_not_used = "estado de los libros sin vincular {1} no usado: {2}",
    .log_dry_run_digest_only = "simulacro: los registros que enviaría una sincronización no se imprimieron; el programa solo indicó su resumen (selectionDigest), y los recuentos de arriba vienen de sus datos",
    .log_incomplete_summary = "el registro está incompleto: {1}.",
    .log_status_not_recorded = "no guardado (no se pudo escribir en la memoria al terminar la operación)",
};

}  // namespace lumbra::companion::catalogue_es
