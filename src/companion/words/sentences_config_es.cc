// The Spanish sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_es {

// Provides the Spanish wording as a single constant object of templates, with the same members and
// argument numbers as the other languages, so the code that fills them need not know which
// language is in use. Because slots are numbered, a sentence can put its arguments where Spanish
// wants them. Short entries such as .found_in_section and .reads_config_section are not messages
// by themselves but complete .token_line_elsewhere. The extern line must precede the constexpr
// definition: it gives config external linkage, without which a reference from another source file
// would not link.
extern const ConfigSentences config;
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} está guardado en UTF-16 (el Bloc de notas lo llama «Unicode»), que el programa no puede "
              "leer. Ábrelo, elige Guardar como, pon la codificación en UTF-8, guárdalo e inténtalo de nuevo.",
    .not_utf8 = "Lumbra: {1} no está guardado como texto UTF-8. Ábrelo en un editor de texto, guárdalo con la "
                 "codificación UTF-8 e inténtalo de nuevo.",
    .folder = "Lumbra: {1} es una carpeta, no un archivo. Borra esa carpeta desde un ordenador; la próxima vez que "
               "elijas una opción del menú, el archivo de ajustes se crea de nuevo a partir de config.ini.example.",
    .not_a_file = "Lumbra: {1} no es un archivo normal, así que el programa no lo lee. Bórralo desde un ordenador; "
                   "la próxima vez que elijas una opción del menú, el archivo de ajustes se crea de nuevo a partir "
                   "de config.ini.example.",
    .too_large = "Lumbra: {1} ocupa más de 1 MB, así que el programa no lo lee. Sustitúyelo por una copia de "
                  "config.ini.example y pon en ella tu token.",
    .cannot_read = "Lumbra: no se puede leer {1} ({2}). Copia config.ini.example encima y pon en él tu token.",
    .ignored_whole_file = "Lumbra: el programa ignoró todo {1} y por eso no tiene token, a causa de {2}{3}.",
    .at_line = "la línea {1}: ",
    .at_line_of_key = "la línea {1} ({2}): ",
    .backslash_note = " Una barra invertida (\\) inicia allí una secuencia especial; escribe \\\\ para poner una.",
    .correct_and_retry = " Corrígelo e inténtalo de nuevo.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (solo {3})",
    .no_file = "Lumbra: no existe {1}. Vuelve a instalar el paquete o copia config.ini.example como config.ini.",
    .byte_order_mark = "Lumbra: {1} empieza con una marca invisible (BOM) que oculta su primera línea al programa. "
                        "Guárdalo como UTF-8 sin BOM (o deja vacía la primera línea) e inténtalo de nuevo.",
    .stray_file = "Lumbra: tus ajustes quizá estén en {1}, junto a {2}, pero el programa solo lee el archivo llamado "
                   "exactamente config.ini. Desde un ordenador, borra config.ini y cambia el nombre de {3} a "
                   "config.ini (en Windows, activa «Extensiones de nombre de archivo» en el menú Vista del "
                   "Explorador para ver el nombre completo); luego inténtalo de nuevo.",
    .spaced_section = "Lumbra: la línea [{1}] de {2} tiene espacios dentro de los corchetes, así que no es la "
                       "sección [Config] y el programa no lee las líneas que la siguen. Escríbela como [Config] e "
                       "inténtalo de nuevo.",
    .token_line_elsewhere = "Lumbra: tu línea del token en {1} está {2}, pero el programa lee {3}. Muévela allí e "
                             "inténtalo de nuevo.",
    .section_twice = "Lumbra: {1} tiene dos veces la sección [{2}], y el programa solo lee la última; tu línea del "
                      "token está bajo la primera. Muévela bajo el último [{2}], o borra la segunda línea [{2}], e "
                      "inténtalo de nuevo.",
    .later_empty_line = "Lumbra: la línea {1} de {2} deja authorization vacío, y de varias líneas authorization el "
                         "programa usa la última, así que tu token de la línea {3} no se usa. Borra la línea {1} e "
                         "inténtalo de nuevo.",
    .found_above_config = "encima de [Config]",
    .found_in_section = "en [{1}]",
    .reads_above_first_section = "solo las líneas por encima de la primera línea [sección]",
    .reads_config_section = "solo la sección [Config]",
    .key_case = "Lumbra: escribe la clave authorization en minúsculas en {1} e inténtalo de nuevo.",
    .blank_file = "Lumbra: {1} está vacío. Copia config.ini.example encima (o escribe la línea authorization = "
                   "seguida de tu token de la app de Lumbra) e inténtalo de nuevo.",
    .colon_line = "Lumbra: la línea {1} de {2} escribe authorization con «:»; el programa necesita «=» ahí "
                   "(authorization = lmb_...). Corrígela e inténtalo de nuevo.",
    .bare_token = "Lumbra: la línea {1} de {2} tiene tu token solo; el programa necesita «authorization = » delante "
                   "(authorization = lmb_...). Corrige esa línea e inténtalo de nuevo.",
    .placeholder_left = "Lumbra: la línea del token en {1} aún tiene {2}. Pon ahí tu token de la app de Lumbra "
                         "(Settings → Kobo sync), sin comillas.",
    .commented_line = "Lumbra: tu línea del token en {1} empieza por «;», lo que la convierte en un comentario. "
                       "Quita el «;» del principio de esa línea e inténtalo de nuevo.",
    .no_token_yet = "Lumbra: aún no hay un token de sincronización. Abre {1} y, en la línea «;authorization = "
                     "lmb_...», quita el «;» y pon tu token de la app de Lumbra (Settings → Kobo sync), sin "
                     "comillas.",
    .hint_quoted = " Tu token está entre comillas: quítalas.",
    .hint_semicolon = " Tu token empieza por «;»: quítalo.",
    .hint_bearer = " Tu línea del token empieza por «Bearer »: escribe solo el token, que empieza por lmb_.",
    .hint_note_after = " Una nota después del token en la misma línea se lee como parte del token: pon las notas en "
                        "una línea aparte.",
    .hint_space_inside = " Tu token tiene un espacio: cópialo de nuevo entero.",
    .hint_example = " El token de {1} sigue siendo el ejemplo lmb_...: pon en su lugar tu propio token de la app de "
                     "Lumbra (Settings → Kobo sync).",
    .hint_curly_quotes = " Tu token de {1} está entre comillas tipográficas: quítalas.",
    .hint_invisible = " Tu token de {1} tiene un carácter invisible o no latino que vino con la copia: borra el "
                       "token de esa línea y pégalo o escríbelo de nuevo.",
    .hint_doubled = " Tu token de {1} está pegado dos veces seguidas: déjalo una sola vez.",
    .hint_several_lines = {.one = " {1} tiene {2} línea authorization y el programa usa la última: deja solo la "
                                   "línea con tu token más reciente.",
                           .many = " {1} tiene {2} de líneas authorization y el programa usa la última: deja solo la "
                                    "línea con tu token más reciente.",
                           .other = " {1} tiene {2} líneas authorization y el programa usa la última: deja solo la "
                                     "línea con tu token más reciente."},
    .hint_commented_line = " Una línea del token que empieza por «;» es un comentario y no se usa.",
    .line_number = "la línea {1}",
    .its_line = "su línea",
    .certain_token_fault = "{1}: no se envió nada: el token de {2} no puede funcionar tal como está escrito.{3} "
                            "Corrige esa línea e inténtalo de nuevo.\n",
    .bound_not_a_number = "(max_run_seconds = {1} en config.ini no es un número entero de segundos, así que se usan "
                           "{2}; escribe solo el número, por ejemplo max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_es
