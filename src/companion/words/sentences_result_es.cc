// The Spanish sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_es {

// Supplies the Spanish wording for the outcome of a run, as a constant table that the reading code
// picks from and fills in. Counted sentences come in three forms, one more than in English, and
// the form is chosen by the number that goes into {1}. Short entries for counts, causes and titles
// are built into longer ones, so their grammar has to fit the sentence around them. The place
// numbers match those of the English table; a sentence may move its places about but can't
// renumber them.
extern const ResultSentences result;
// The names one, many and other are plural categories of the Unicode CLDR. In Spanish, one is for
// 1, many is for whole millions, and other is for the rest, 0 included. So 1 gives "1 libro", 0
// gives "0 libros", 25 gives "25 libros" and 1000000 gives "1000000 de libros", since Spanish says
// "un millón de libros". The many form is therefore not a general word for a large number: 1500000
// takes other again. It needs its own text even though few libraries will reach it, as a member
// left out compiles without an error.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url lleva a otro servidor, {2}, que no recibe el token y rechazó la petición. "
                         "Escribe la dirección de ese servidor en server_url en {3} e inténtalo de nuevo.",
    .token_refused_hinted = "{1}: el servidor rechazó el token.{2} Corrige esa línea en {3} e inténtalo de nuevo.",
    .token_refused = "{1}: el servidor rechazó el token. Crea un token nuevo en la app de Lumbra (Settings → Kobo "
                      "sync) y ponlo en {2}.",
    .busy_retry_after = "{1}: el servidor está ocupado ({2}) y pide volver a intentarlo en {3}. No se pierde nada.",
    .too_many_requests = "{1}: el servidor recibió demasiadas peticiones ({2}). No se pierde nada; inténtalo dentro "
                          "de unos minutos.",
    .server_problem = "{1}: el servidor tuvo un problema ({2}). No se pierde nada; inténtalo más tarde.",
    .redirect_turned_down = "{1}: server_url lleva a otro servidor, {2}, que rechazó la petición ({3}). Escribe la "
                             "dirección del servidor de Lumbra en server_url en {4}.",
    .turned_down = "{1}: el servidor rechazó la petición ({2}). Comprueba server_url en {3}.",
    .database_not_found = "{1}: no se pudo abrir la base de datos de la biblioteca del Kobo. Comprueba sqlite_path "
                           "en {2} (suele ser /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: el Kobo estaba ocupado con su biblioteca. Inténtalo de nuevo en un momento.",
    .database_unreadable = "{1}: no se pudo leer la base de datos de la biblioteca del Kobo: {2}",
    .out_of_memory = "{1}: el programa se quedó sin memoria. Reinicia el Kobo e inténtalo de nuevo.",
    .internal_fault = "{1}: el programa se detuvo por un error interno ({2}).",
    .failed = "{1} falló: {2}",
    .bad_server_url = "{1}: server_url en {2} no es una dirección utilizable (debe empezar por https://).",
    .not_understood = "{1}: no se entendió la respuesta del servidor (puede deberse a una página de acceso a la "
                       "wifi). Inténtalo más tarde.",
    .row_unreadable = "{1}: el programa no puede leer {2} «{3}» ({4}) en la biblioteca del Kobo (su texto está "
                       "dañado: {5}), así que no se envió nada. Quita o repara ese libro e inténtalo de nuevo.",
    .row_book = "el libro",
    .row_highlight = "un subrayado del libro",
    .library_went_away = "Lumbra sincronizar: no se envió nada: la biblioteca del Kobo desapareció al empezar la "
                          "sincronización (el Kobo estaba conectado a un ordenador). Se sincroniza en la próxima "
                          "conexión a la wifi.",
    .unmatched_not_updated = " La lista de libros sin vincular no se actualizó: {1}.",
    .stopped_at_bound = "{1}: sin resultado dentro del tiempo máximo de {2} (max_run_seconds en config.ini), así que "
                         "la operación se detuvo. No se pierde nada; inténtalo más tarde.",
    .cannot_start = "{1}: no se pudo iniciar el programa lumbra-kobo ({2}). Copia de nuevo el paquete en el Kobo.",
    .ended_by_signal = "{1}: el programa se detuvo de forma inesperada.",
    .ended_with_status = "{1}: el programa se detuvo de forma inesperada (código {2}) sin decir cómo fue la "
                          "operación.",
    .upload_refused = "Lumbra sincronizar: el servidor no aceptó el envío. No se pierde nada; inténtalo más "
                       "tarde.",
    .sync_done = "Lumbra sincronizar: hecho.",
    .sync_done_no_progress = {.one = "Lumbra sincronizar: hecho, {1} subrayado aplicado; el progreso de lectura de "
                                      "ningún libro necesitaba cambiar.",
                              .many = "Lumbra sincronizar: hecho, {1} de subrayados aplicados; el progreso de "
                                       "lectura de ningún libro necesitaba cambiar.",
                              .other = "Lumbra sincronizar: hecho, {1} subrayados aplicados; el progreso de lectura "
                                        "de ningún libro necesitaba cambiar."},
    .sync_done_none_matched = {.one = "Lumbra sincronizar: hecho, {1} subrayado aplicado. Lumbra aún no ha vinculado "
                                       "los libros enviados, así que su progreso de lectura no se aplica.",
                               .many = "Lumbra sincronizar: hecho, {1} de subrayados aplicados. Lumbra aún no ha "
                                        "vinculado los libros enviados, así que su progreso de lectura no se aplica.",
                               .other = "Lumbra sincronizar: hecho, {1} subrayados aplicados. Lumbra aún no ha "
                                         "vinculado los libros enviados, así que su progreso de lectura no se "
                                         "aplica."},
    .sync_done_none_to_send = {.one = "Lumbra sincronizar: hecho, {1} subrayado aplicado; ningún libro tenía "
                                       "progreso de lectura que enviar.",
                               .many = "Lumbra sincronizar: hecho, {1} de subrayados aplicados; ningún libro tenía "
                                        "progreso de lectura que enviar.",
                               .other = "Lumbra sincronizar: hecho, {1} subrayados aplicados; ningún libro tenía "
                                         "progreso de lectura que enviar."},
    .sync_done_counts = "Lumbra sincronizar: hecho, {1} y {2} aplicados.",
    .sync_done_highlights = {.one = "{1} subrayado",
                             .many = "{1} de subrayados",
                             .other = "{1} subrayados"},
    .sync_done_books = {.one = "{1} libro",
                        .many = "{1} de libros",
                        .other = "{1} libros"},
    .dry_run_done = "Lumbra simulacro: hecho.",
    .dry_run_would_send = "Lumbra simulacro: una sincronización enviaría {1} con progreso de lectura y {2}. No se "
                           "envió nada.",
    .dry_run_books = {.one = "{1} libro",
                      .many = "{1} de libros",
                      .other = "{1} libros"},
    .dry_run_highlights = {.one = "{1} subrayado",
                           .many = "{1} de subrayados",
                           .other = "{1} subrayados"},
    .ping_ok = "Lumbra comprobar conexión: todo bien, el token y el servidor funcionan.",
    .command_done = "Lumbra: «{1}» hecho.",
    .highlights_sent_none_left_out = {.one = "Subrayados: {1} enviado, ninguno omitido.",
                                      .many = "Subrayados: {1} enviados, ninguno omitido.",
                                      .other = "Subrayados: {1} enviados, ninguno omitido."},
    .highlights_to_send_none_left_out = {.one = "Subrayados: {1} por enviar, ninguno omitido.",
                                         .many = "Subrayados: {1} por enviar, ninguno omitido.",
                                         .other = "Subrayados: {1} por enviar, ninguno omitido."},
    .highlights_sent_left_out = {.one = "Subrayados: {1} enviado; {2}",
                                 .many = "Subrayados: {1} enviados; {2}",
                                 .other = "Subrayados: {1} enviados; {2}"},
    .highlights_to_send_left_out = {.one = "Subrayados: {1} por enviar; {2}",
                                    .many = "Subrayados: {1} por enviar; {2}",
                                    .other = "Subrayados: {1} por enviar; {2}"},
    .left_out = {.one = "{1} omitido: {2}.",
                 .many = "{1} omitidos: {2}.",
                 .other = "{1} omitidos: {2}."},
    .deleted_on_kobo = {.one = "{1} borrado en el Kobo",
                        .many = "{1} borrados en el Kobo",
                        .other = "{1} borrados en el Kobo"},
    .page_marks_without_text = {.one = "{1} marcador sin texto",
                                .many = "{1} de marcadores sin texto",
                                .other = "{1} marcadores sin texto"},
    .dated_before_2000 = {.one = "{1} con fecha anterior a 2000",
                          .many = "{1} con fecha anterior a 2000",
                          .other = "{1} con fecha anterior a 2000"},
    .not_sent_by_setting = {.one = "{1} no enviado con sync_bookmarks = {2}",
                            .many = "{1} no enviados con sync_bookmarks = {2}",
                            .other = "{1} no enviados con sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} libro aún no está vinculado con un libro de Lumbra: {2}. Elige «Lumbra añadir libros "
                          "sin vincular» para añadirlo.",
                  .many = "{1} de libros aún no están vinculados con un libro de Lumbra: {2}. Elige «Lumbra añadir "
                           "libros sin vincular» para añadirlos.",
                  .other = "{1} libros aún no están vinculados con un libro de Lumbra: {2}. Elige «Lumbra añadir "
                            "libros sin vincular» para añadirlos."},
    .unmatched_untitled = {.one = "{1} libro aún no está vinculado con un libro de Lumbra. Elige «Lumbra añadir "
                                   "libros sin vincular» para añadirlo.",
                           .many = "{1} de libros aún no están vinculados con un libro de Lumbra. Elige «Lumbra "
                                    "añadir libros sin vincular» para añadirlos.",
                           .other = "{1} libros aún no están vinculados con un libro de Lumbra. Elige «Lumbra añadir "
                                     "libros sin vincular» para añadirlos."},
    .created_unmatched = {.one = "{1} libro añadido con «Lumbra añadir libros sin vincular» sigue sin vincular según "
                                  "Lumbra: {2}. No se añade de nuevo; si sigue así, vincúlalo en la app de Lumbra.",
                          .many = "{1} de libros añadidos con «Lumbra añadir libros sin vincular» siguen sin "
                                   "vincular según Lumbra: {2}. No se añaden de nuevo; si sigue así, vincúlalos en "
                                   "la app de Lumbra.",
                          .other = "{1} libros añadidos con «Lumbra añadir libros sin vincular» siguen sin vincular "
                                    "según Lumbra: {2}. No se añaden de nuevo; si sigue así, vincúlalos en la app de "
                                    "Lumbra."},
    .created_unmatched_untitled = {.one = "{1} libro añadido con «Lumbra añadir libros sin vincular» sigue sin "
                                           "vincular según Lumbra. No se añade de nuevo; si sigue así, vincúlalo en "
                                           "la app de Lumbra.",
                                   .many = "{1} de libros añadidos con «Lumbra añadir libros sin vincular» siguen "
                                            "sin vincular según Lumbra. No se añaden de nuevo; si sigue así, "
                                            "vincúlalos en la app de Lumbra.",
                                   .other = "{1} libros añadidos con «Lumbra añadir libros sin vincular» siguen sin "
                                             "vincular según Lumbra. No se añaden de nuevo; si sigue así, vincúlalos "
                                             "en la app de Lumbra."},
    .naming_none = {.one = "La lista de libros sin vincular de Lumbra también tiene {1} entrada que no nombra ningún "
                            "libro de este Kobo (no hay nada que añadir por ella).",
                    .many = "La lista de libros sin vincular de Lumbra también tiene {1} de entradas que no nombran "
                             "ningún libro de este Kobo (no hay nada que añadir por ellas).",
                    .other = "La lista de libros sin vincular de Lumbra también tiene {1} entradas que no nombran "
                              "ningún libro de este Kobo (no hay nada que añadir por ellas)."},
    .title_separator = "; ",
    .and_more = {.one = " y {1} más",
                 .many = " y {1} más",
                 .other = " y {1} más"},
    .short_bound = "detenido en el tiempo máximo",
    .short_not_started = "no se pudo iniciar el programa",
    .short_stopped = "el programa se detuvo",
    .short_redirect_refused = "server_url lleva a {1}, que no recibe el token",
    .short_token_refused = "token rechazado",
    .short_status = "el servidor respondió {1}",
    .short_not_understood = "respuesta no entendida",
    .full_log = "Registro completo: {1}",
};

}  // namespace lumbra::companion::catalogue_es
