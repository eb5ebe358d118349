// The Spanish sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_es {

// Gives the Spanish wording of the auto sync messages as one compile-time constant, with the same
// fields and slot numbers as the English. The pieces depend on each other's grammar and
// punctuation. what_on_means starts in lower case and ends with its own full stop, because on_now
// and on_after_restart stop at a colon and a bare {1}. not_switched_on and log_not_begun put a
// full stop after {1}, so the reason filled in there should come without one. held_by_another is a
// single word for the quoted {1} of held_past_bound, feminine to agree with “operación”.
extern const AutoSyncSentences auto_sync;
// Spanish puts the date first, so moment swaps its slots while their meaning stays: with {1} as
// 14:05 and {2} as 3 de mayo it reads “3 de mayo a las 14:05”. That is why log_line has “del” and
// the sent-nothing sentences have “el” before it. held_past_bound already says “a las” before {2},
// so that slot fits a bare time and not a whole moment. The many form of some_sent_nothing adds
// “de”, which Spanish needs after a count in whole millions: “1 millón de veces” but “5 veces”.
// The earlier extern declaration keeps this constant visible to the linker.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: la sincronización automática no es posible con este software del Kobo (falta la carpeta "
                    "{1} o no se puede escribir en ella). No se cambió nada; elige «Lumbra sincronizar» para "
                    "sincronizar.",
    .path_not_plain = "Lumbra: la sincronización automática no puede ejecutar el programa desde {1}: su ruta debe "
                       "ser absoluta y tener solo letras, cifras y . _ - + / (sin espacios, comillas, % ni $). No se "
                       "cambió nada.",
    .no_token_yet = "Lumbra: la sincronización automática no se activó porque aún no hay un token de sincronización. "
                     "Elige «Lumbra sincronizar» para ver qué poner en config.ini y luego otra vez «Lumbra activar "
                     "sincronización automática».",
    .not_switched_on = "Lumbra: la sincronización automática no se activó: {1}.",
    .on_now = "Lumbra: la sincronización automática está activada: {1}",
    .on_after_restart = "Lumbra: la sincronización automática se activa a partir del próximo reinicio del Kobo: "
                         "{1}",
    .what_on_means = "cuando el Kobo se conecta a la wifi, sincroniza en segundo plano, y solo si algo cambió desde "
                      "la última sincronización. Elige «Lumbra desactivar sincronización automática» para "
                      "pararla.",
    .cannot_switch_off = "Lumbra: la sincronización automática no se pudo desactivar: no se puede quitar {1} ({2}) y "
                          "el ajuste no se pudo guardar ({3}). Inténtalo de nuevo después de reiniciar el Kobo.",
    .off = "Lumbra: la sincronización automática está desactivada. Elige «Lumbra sincronizar» para sincronizar.",
    .off_not_recorded = " (Su ajuste no se guardó: {1}.)",
    .rule_not_removed = " (Su regla {1} no se pudo quitar ({2}); no inicia nada mientras la sincronización "
                         "automática esté desactivada.)",
    .off_finishes_ends_next = " La sincronización automática en curso terminará; la que iba a seguirla se "
                               "canceló.",
    .off_finishes = " La sincronización automática en curso terminará.",
    .off_ended_waiting = " Se canceló una sincronización automática que estaba esperando.",
    .gone = "Lumbra: la sincronización automática ha desaparecido (una actualización del software del Kobo la "
             "quita): elige «Lumbra activar sincronización automática» para volver a ponerla.",
    .stopped_no_folder = "Lumbra: la sincronización automática se ha detenido: una actualización del software del "
                          "Kobo quitó su regla, y ahora falta la carpeta {1} o no se puede escribir en ella. Elige "
                          "«Lumbra desactivar sincronización automática» para dejar de ver este aviso.",
    .held_past_bound = "La sincronización automática no se hizo: la operación «{1}» iniciada a las {2} seguía "
                        "después de su tiempo máximo.",
    .held_by_another = "otra",
    .wifi_not_within = "La wifi no se conectó en {1}, así que la sincronización automática no se hizo.",
    .no_token_configured = "La sincronización automática no se hizo: no hay un token de sincronización. Elige "
                            "«Lumbra comprobar conexión» para ver qué hacer.",
    .library_absent = "La sincronización automática no se hizo: la biblioteca del Kobo no estaba (no está mientras "
                       "el Kobo está conectado a un ordenador).",
    .log_not_begun = "La sincronización automática no se hizo: {1}.",
    .unchanged = "Nada había cambiado desde la última sincronización, así que la sincronización automática no envió "
                  "nada.",
    .unchanged_last_sync = "Nada había cambiado desde la última sincronización ({1}), así que la sincronización "
                            "automática no envió nada.",
    .log_line = "Sincronización automática del {1}, al conectarse la wifi:",
    .moment = "{2} a las {1}",
    .one_sent_nothing = "Después, el {1}, se encendió la wifi. {2}",
    .some_sent_nothing = {.one = "Desde entonces, la wifi se encendió {1} vez sin que una sincronización automática "
                                  "enviara nada; la última, el {2}. {3}",
                          .many = "Desde entonces, la wifi se encendió {1} de veces sin que una sincronización "
                                   "automática enviara nada; la última, el {2}. {3}",
                          .other = "Desde entonces, la wifi se encendió {1} veces sin que una sincronización "
                                    "automática enviara nada; la última, el {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_es
