// The Spanish sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_es {

// Holds the Spanish text for adding unmatched books to a Lumbra library, as one compile-time table
// with no logic of its own. Some entries are whole messages that open with the command's name,
// others start with a space so that they can follow such a message, and others are lower-case
// clauses without a full stop that fit inside a longer sentence. Marks such as {1} show where
// values go. The extern declaration has to come before the definition: without an earlier one, a
// constexpr variable at namespace scope has internal linkage and other translation units cannot
// link to it.
extern const AddBooksSentences add_books;
// Initialisers must keep the order in which AddBooksSentences declares its fields. Plural forms
// follow the CLDR classes: 1 takes `one`, 0 and 2 take `other`, and whole millions take `many`,
// where Spanish puts "de" before the noun ("1 millón de libros"). What {1} means depends on the
// entry: left_at_bound has the count in {1} and the time limit in {2}, but in_flight has the limit
// in {1} and what was being added in {2}. confirm_within ends in a colon and confirm_end is the
// full stop, leaving room for titles between them. Its two minutes are fixed words, so a changed
// time limit needs new text.
constexpr AddBooksSentences add_books{
    .state_not_json = "su texto está dañado",
    .state_not_object = "no es un objeto de estado",
    .state_book_without_id = "un libro sin vincular sin contentId",
    .state_creation_without_id = "una creación sin contentId",
    .state_created_not_text = "un libro creado que no es un texto",
    .state_unknown_creation = "una creación en un estado desconocido",
    .state_time_out_of_range = "una hora que no es un momento entre 1970 y 9999",
    .state_too_many = {.one = "más de {1} libro",
                       .many = "más de {1} de libros",
                       .other = "más de {1} libros"},
    .state_unreadable = "Lumbra añadir libros sin vincular: no se añadió nada porque no se puede leer el archivo {1} "
                         "({2}). Ese archivo también registra los libros ya añadidos, así que una sincronización lo "
                         "deja como está. Conecta el Kobo a un ordenador y borra el archivo; luego elige «Lumbra "
                         "sincronizar» y, antes de añadir los libros que liste, comprueba en la app de Lumbra que no "
                         "estén ya allí.",
    .no_sync_yet = "Lumbra añadir libros sin vincular: aún no se ha sincronizado. Elige primero «Lumbra "
                    "sincronizar».",
    .nothing_to_add = "Lumbra añadir libros sin vincular: no hay nada que añadir. {1}",
    .no_unmatched_books = "Lumbra añadir libros sin vincular: la última sincronización no dejó libros sin vincular "
                           "que añadir.",
    .confirm_within = {.one = "Lumbra añadir libros sin vincular: para añadir {1} libro a tu biblioteca de Lumbra, "
                               "elige de nuevo «Lumbra añadir libros sin vincular» antes de dos minutos: ",
                       .many = "Lumbra añadir libros sin vincular: para añadir {1} de libros a tu biblioteca de "
                                "Lumbra, elige de nuevo «Lumbra añadir libros sin vincular» antes de dos minutos: ",
                       .other = "Lumbra añadir libros sin vincular: para añadir {1} libros a tu biblioteca de "
                                 "Lumbra, elige de nuevo «Lumbra añadir libros sin vincular» antes de dos minutos: "
                                 ""},
    .confirm_end = ".",
    .nothing_added = "Lumbra añadir libros sin vincular: no se añadió nada: {1}.",
    .sync_before_stopped = "«Lumbra añadir libros sin vincular» sincroniza primero, y esa sincronización llegó al "
                            "tiempo máximo ({1}), así que no se añadió nada. No se pierde nada; inténtalo más "
                            "tarde.",
    .sync_before_failed = "«Lumbra añadir libros sin vincular» sincroniza primero, y esa sincronización no funcionó, "
                           "así que no se añadió nada. {1}",
    .library_unreadable = "Lumbra añadir libros sin vincular: no se añadió nada: no se pudo leer la biblioteca del "
                           "Kobo (¿está conectado a un ordenador?). La lista de libros sin vincular se conserva; "
                           "inténtalo más tarde.",
    .none_added = "Lumbra añadir libros sin vincular: no se añadió ningún libro.",
    .added = {.one = "Lumbra añadir libros sin vincular: {1} libro añadido.",
              .many = "Lumbra añadir libros sin vincular: {1} de libros añadidos.",
              .other = "Lumbra añadir libros sin vincular: {1} libros añadidos."},
    .failed_count = {.one = " {1} libro no se pudo añadir.",
                     .many = " {1} de libros no se pudieron añadir.",
                     .other = " {1} libros no se pudieron añadir."},
    .to_match_count = {.one = " {1} libro queda por vincular en la app de Lumbra.",
                       .many = " {1} de libros quedan por vincular en la app de Lumbra.",
                       .other = " {1} libros quedan por vincular en la app de Lumbra."},
    .unchecked_count = {.one = " {1} libro no se añadió porque no se pudo preguntar a Lumbra si ya está allí.",
                        .many = " {1} de libros no se añadieron porque no se pudo preguntar a Lumbra si ya están "
                                 "allí.",
                        .other = " {1} libros no se añadieron porque no se pudo preguntar a Lumbra si ya están "
                                  "allí."},
    .left_at_bound = {.one = " {1} libro quedó pendiente porque se llegó al tiempo máximo ({2}).",
                      .many = " {1} de libros quedaron pendientes porque se llegó al tiempo máximo ({2}).",
                      .other = " {1} libros quedaron pendientes porque se llegó al tiempo máximo ({2})."},
    .stopped_by_storage = " Detenido: {1}.",
    .go_on = " Elige de nuevo «Lumbra añadir libros sin vincular» para continuar.",
    .in_flight = " Se llegó al tiempo máximo ({1}) mientras se pedía a Lumbra que añadiera {2}: el próximo «Lumbra "
                  "añadir libros sin vincular» pregunta a Lumbra si lo hizo y entonces lo cuenta.",
    .other_host = " server_url lleva a otro servidor, {1}, que no recibe el token y lo rechazó: escribe la dirección "
                   "del servidor de Lumbra en server_url en config.ini.",
    .refused = {.one = " Lumbra rechazó {1} libro; si lo vuelve a rechazar, añádelo en la app de Lumbra.",
                .many = " Lumbra rechazó {1} de libros; si los vuelve a rechazar, añádelos en la app de Lumbra.",
                .other = " Lumbra rechazó {1} libros; si los vuelve a rechazar, añádelos en la app de Lumbra."},
    .to_match_list = " No se añadió nada para estos; vincúlalos con un libro de la biblioteca en la app de Lumbra: "
                      "{1}.",
    .added_list = " Añadidos: {1}.",
    .failed_list = " Fallidos: {1}.",
    .unchecked_list = " Sin comprobar: {1}.",
    .made_twice_list = " Otro lector electrónico añadió los mismos en el mismo momento, así que tu biblioteca los "
                        "tiene dos veces: {1}. Combínalos en la app de Lumbra.",
    .list_not_updated = " La lista de libros sin vincular no se actualizó: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "encajan varios libros de la biblioteca",
    .other_author = "la biblioteca tiene ese título de otro autor",
    .author_unknown = "ese título está, pero uno de los dos no tiene autor",
    .answered_before = "Lumbra respondió a su creación con otro libro de la biblioteca, {1}",
    .link_failed = "la vinculación con {1} falló: {2}",
    .link_refused = "Lumbra rechazó vincularlo con {1}",
    .link_shows_other = "la respuesta a la vinculación con {1} lo muestra bajo {2}",
    .link_not_shown = "la respuesta a la vinculación con {1} no lo muestra vinculado",
    .create_refused = "Lumbra rechazó crearlo",
    .create_shows_none = "la respuesta no muestra ningún libro de la biblioteca para él",
    .create_shows_several = {.one = "la respuesta lo muestra en {1} libro de la biblioteca",
                             .many = "la respuesta lo muestra en {1} de libros de la biblioteca",
                             .other = "la respuesta lo muestra en {1} libros de la biblioteca"},
    .answered_with_taken = "Lumbra respondió con {1}, el libro de la biblioteca de {2}",
    .answered_with_other = "Lumbra respondió con otro libro, {1} ({2})",
    .check_in_app = "{1}; compruébalo en la app de Lumbra",
    .answer_too_large = "respuesta no entendida: mayor de {1} MB",
    .answer_id_too_long = "respuesta no entendida: un id de libro de la biblioteca de más de {1} bytes",
    .answer_books_too_large = "respuesta no entendida: sus libros de la biblioteca ocupan más de {1} MB",
    .had_added = "Había añadido {1}.",
    .was_adding = {.one = "Estaba añadiendo {1}; el próximo «Lumbra añadir libros sin vincular» pregunta a Lumbra si "
                           "ya está allí antes de añadirlo de nuevo.",
                   .many = "Estaba añadiendo {1}; el próximo «Lumbra añadir libros sin vincular» pregunta a Lumbra "
                            "si ya están allí antes de añadirlos de nuevo.",
                   .other = "Estaba añadiendo {1}; el próximo «Lumbra añadir libros sin vincular» pregunta a Lumbra "
                             "si ya están allí antes de añadirlos de nuevo."},
    .log_already_in_library = "ya está en la biblioteca: {1} ({2})",
    .log_several_fit = "no añadido, encajan varios libros de la biblioteca: {1} ({2})",
    .log_other_author = "no añadido, la biblioteca tiene ese título de otro autor: {1} ({2})",
    .log_author_unknown = "no añadido, ese título está, pero uno de los dos no tiene autor: {1} ({2})",
    .log_answered_before = "no se crea de nuevo, Lumbra respondió a su creación con otro libro de la biblioteca: {1} "
                            "({2})",
    .log_kept_by_server = "Lumbra conservó su libro de la biblioteca en lugar de crear uno, así que se vincula con "
                           "él: {1} ({2})",
    .log_made_twice = "creado dos veces, por otro lector electrónico en el mismo momento: {1} ({2})",
    .log_linked = "vinculado con el libro de la biblioteca: {1} ({2})",
    .log_in_flight = "pedido cuando se llegó al tiempo máximo, sin confirmar: {1}",
    .log_matched_by_sync = "añadido (la sincronización lo muestra vinculado): {1} ({2})",
    .log_added = "añadido: {1} ({2})",
    .log_failed = "fallido: {1} ({2})",
    .log_as_id = " como {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_es
