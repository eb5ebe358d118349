// The Spanish sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_es {

extern const NetworkSentences network;
// Pronouns hang on the nouns chosen: "la envía" and "la recibiera" refer to the feminine
// "petición", so replacing that noun means changing them in wifi_went_away and
// connection_broke_off too. The reader is addressed informally (Activa, Comprueba, Escribe), and a
// new sentence should keep to that. The short_ entries start in lower case, hold no placeholder
// and end without a full stop, so they can be quoted inside another sentence that brings its own
// punctuation.
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: la wifi no está conectada, así que no se envió nada. Activa la wifi, conéctate a "
                           "una red e inténtalo de nuevo. No se pierde nada: la próxima sincronización lo envía "
                           "todo.",
    .wifi_went_away = "Lumbra: la wifi no está conectada: se cortó durante «{1}», y puede que el servidor recibiera "
                       "la petición. No se pierde nada: la próxima sincronización la envía de nuevo.",
    .name_not_found = "{1}: no se encontró el nombre del servidor {2}. Comprueba que la wifi llega a internet y que "
                       "server_url está bien escrito en config.ini; luego inténtalo de nuevo. No se pierde nada.",
    .connection_refused = "{1}: el servidor {2} no aceptó la conexión. Comprueba server_url en config.ini (su "
                           "puerto) o inténtalo más tarde. No se pierde nada.",
    .timed_out = "{1}: el servidor {2} no respondió a tiempo; puede que recibiera la petición de todos modos. "
                  "Comprueba la wifi e inténtalo de nuevo. No se pierde nada.",
    .secure_connection_failed = "{1}: falló la conexión segura con {2}. Comprueba que la fecha y la hora del Kobo "
                                 "son correctas (Ajustes → Fecha y hora) e inténtalo de nuevo. No se pierde nada.",
    .redirect_not_followed = "{1}: server_url ({2}) lleva a una dirección que el programa no sigue (http sin cifrar "
                              "o demasiadas redirecciones). Escribe la dirección https:// del servidor en server_url "
                              "en config.ini.",
    .connection_broke_off = "{1}: la conexión se cortó después de enviar la petición y antes de llegar la respuesta "
                             "completa del servidor, así que puede que la recibiera. Comprueba la wifi e inténtalo "
                             "de nuevo. No se pierde nada.",
    .answer_too_large = "{1}: la respuesta del servidor era mayor de lo que el programa acepta. Comprueba server_url "
                         "en config.ini. No se pierde nada.",
    .not_reachable = "{1}: no se pudo llegar al servidor {2}. Comprueba la wifi, la fecha del Kobo y server_url en "
                      "config.ini; luego inténtalo de nuevo. No se pierde nada.",
    .server_unnamed = "de server_url",
    .short_not_reachable = "servidor inaccesible",
    .short_connection_broke_off = "la conexión se cortó; puede que Lumbra recibiera la petición",
    .short_redirect_not_followed = "server_url pasa por demasiadas redirecciones o lleva a http sin cifrar",
    .short_timed_out = "Lumbra no respondió a tiempo; puede que recibiera la petición",
};

}  // namespace lumbra::companion::catalogue_es
