// The Spanish sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_es {

// Gives the menu and the messages around a run their Spanish wording, so that the reader can start
// a run, set up the settings file and learn the outcome in that language. The values are fixed at
// compile time and hold no logic of their own. What is fixed outside the text stays untranslated:
// the words lumbra-sync takes, the path .adds/LumbraSync/config.ini and the key names in that
// file. Declaring menu extern first matters, because constexpr implies const, and a const variable
// at namespace scope is otherwise visible only in its own source file.
extern const MenuSentences menu;
// The list in choices ends in "u on-wifi" because Spanish turns "o" into "u" before a word that
// begins with an o sound; if another word comes last, it may have to be "o" again. The list
// carries no full stop, as needs_choice and not_a_choice put one after the gap it fits. "a las
// {2}" expects a clock time and "del {1}" in result_of_run_at a date. Elígela in next_step_other
// is feminine to agree with operación. Designated initializers have to follow the order in which
// MenuSentences declares its members, so a new field goes in at its declared place.
constexpr MenuSentences menu{
    .label_sync = "Lumbra sincronizar",
    .label_dry_run = "Lumbra simulacro",
    .label_ping = "Lumbra comprobar conexión",
    .label_add_books = "Lumbra añadir libros sin vincular",
    .label_last_result = "Lumbra último resultado",
    .label_auto_sync_on = "Lumbra activar sincronización automática",
    .label_auto_sync_off = "Lumbra desactivar sincronización automática",
    .automatic_sync_name = "sincronización automática",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off u on-wifi",
    .needs_choice = "Lumbra: lumbra-sync necesita una opción: {1}.",
    .not_a_choice = "Lumbra: «{1}» no es una opción de lumbra-sync; admite {2}.",
    .another_run_going = "Lumbra: otra operación sigue en curso. Elige «Lumbra último resultado» más tarde para ver "
                          "cómo fue.",
    .run_still_going = "Lumbra: la operación «{1}» iniciada a las {2} sigue en curso. Se detiene como muy tarde tras "
                        "{3}. Elige «Lumbra último resultado» más tarde para ver cómo fue.",
    .nothing_run = "Lumbra: no se inició nada: {1}.",
    .tool_missing = "Lumbra: el programa {1} falta o no es ejecutable.",
    .cannot_start_background = "Lumbra: no se puede iniciar la operación en segundo plano.",
    .settings_under_other_name = "Lumbra: no hay .adds/LumbraSync/config.ini, pero hay {1}: puede que el editor de "
                                  "texto alargara su nombre. Desde un ordenador, cambia el nombre de {2} a "
                                  "config.ini (en Windows, activa «Extensiones de nombre de archivo» en el menú "
                                  "Vista del Explorador para ver el nombre completo); luego inténtalo de nuevo.",
    .template_unreadable = "Lumbra: no se puede leer {1}. Copia de nuevo el paquete en el Kobo.",
    .settings_not_made = "Lumbra: no se pudo crear tu archivo de ajustes .adds/LumbraSync/config.ini, así que no se "
                          "inició nada: {1}.",
    .settings_made = "Lumbra: se creó tu archivo de ajustes .adds/LumbraSync/config.ini. Conecta el Kobo a un "
                      "ordenador, abre ese archivo en un editor de texto y, en la línea «;authorization = lmb_...», "
                      "quita el «;» y sustituye lmb_... por tu token de la app de Lumbra, sin comillas. Luego elige "
                      "«Lumbra comprobar conexión».",
    .nothing_run_yet = "Lumbra: aún no se ha hecho nada. Elige «Lumbra comprobar conexión» para comprobar tu token y "
                        "el servidor, y luego «Lumbra sincronizar» para tu primera sincronización.",
    .no_result_recorded = "Lumbra: «{1}» terminó sin guardar su resultado. Consulta {2}.",
    .cut_off = "Lumbra: la operación «{1}» iniciada a las {2} se interrumpió antes de terminar (corte de corriente, "
                "reinicio o fallo).",
    .result_of_run_at = "(Es el resultado de la operación del {1}.)",
    .next_step_add_books = "Elige de nuevo «Lumbra añadir libros sin vincular» para continuar.",
    .next_step_sync = "No se pierde nada: elige de nuevo «Lumbra sincronizar».",
    .next_step_other = "Elígela de nuevo.",
    .running_in_background = "Lumbra: «{1}» sigue en segundo plano y se detiene como muy tarde tras {2}. Elige "
                              "«Lumbra último resultado» más tarde para ver cómo fue.",
    .previous_bound = "(La operación anterior llegó a su tiempo máximo de {1} y se detuvo.)",
    .plain_http = "(server_url empieza por http://, así que tu token viaja sin cifrar hasta {1}: escribe https:// "
                   "ahí.)",
};

}  // namespace lumbra::companion::catalogue_es
