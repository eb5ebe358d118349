// The Italian sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_it {

// Supplies the Italian wording for problems with the settings file and its token line, as one
// constant object that the rest of the program can refer to by name. Some members are whole
// messages, and others are pieces meant to be set inside or after another one: line prefixes,
// places in the file, hints with their own leading space. The numbered marks {1}, {2} and {3}
// stand for values filled in later, so wording and values meet only when a message is built. This
// extern declaration must come before the definition, because a namespace-scope constexpr object
// otherwise has internal linkage and other source files could not link to it.
extern const ConfigSentences config;
// Initialisers must follow the member order of ConfigSentences, or the file does not compile. A
// mark may repeat or move, but its number must keep its meaning: in later_empty_line, with 12,
// config.ini and 5, the reader sees "la riga 12 di config.ini", then "della riga 5", then "Elimina
// la riga 12". Adjacent literals join with nothing between them, so a piece that breaks between
// words needs its trailing space. The plural .many takes "di righe", the form Italian uses after
// milione, while .other takes plain "righe". Keep authorization, [Config], config.ini and lmb_
// untranslated, since the reader has to type or find them exactly.
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} è salvato in UTF-16 (il Blocco note lo chiama «Unicode»), che il programma non sa leggere. "
              "Aprilo, scegli Salva con nome, imposta la codifica UTF-8, salva e riprova.",
    .not_utf8 = "Lumbra: {1} non è salvato come testo UTF-8. Aprilo in un editor di testo, salvalo con la codifica "
                 "UTF-8 e riprova.",
    .folder = "Lumbra: {1} è una cartella, non un file. Elimina quella cartella da un computer; alla prossima scelta "
               "dal menu il file delle impostazioni viene rifatto da config.ini.example.",
    .not_a_file = "Lumbra: {1} non è un file normale, quindi il programma non lo legge. Eliminalo da un computer; "
                   "alla prossima scelta dal menu il file delle impostazioni viene rifatto da config.ini.example.",
    .too_large = "Lumbra: {1} supera 1 MB, quindi il programma non lo legge. Sostituiscilo con una copia di "
                  "config.ini.example e scrivici il tuo token.",
    .cannot_read = "Lumbra: non si riesce a leggere {1} ({2}). Copia config.ini.example al suo posto e scrivici il "
                    "tuo token.",
    .ignored_whole_file = "Lumbra: il programma ha ignorato tutto {1} e quindi non ha un token, a causa di {2}{3}.",
    .at_line = "riga {1}: ",
    .at_line_of_key = "riga {1} ({2}): ",
    .backslash_note = " Lì una barra rovesciata (\\) inizia una sequenza speciale; scrivi \\\\ per averne una.",
    .correct_and_retry = " Correggila e riprova.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (solo {3})",
    .no_file = "Lumbra: {1} non esiste. Reinstalla il pacchetto o copia config.ini.example come config.ini.",
    .byte_order_mark = "Lumbra: {1} inizia con un segno invisibile (BOM) che nasconde al programma la sua prima "
                        "riga. Salvalo come UTF-8 senza BOM (o lascia vuota la prima riga) e riprova.",
    .stray_file = "Lumbra: le tue impostazioni forse sono in {1}, accanto a {2}, ma il programma legge solo il file "
                   "che si chiama esattamente config.ini. Da un computer elimina config.ini e rinomina {3} in "
                   "config.ini (in Windows attiva «Estensioni nomi file» nel menu Visualizza di Esplora file per "
                   "vedere il nome intero), poi riprova.",
    .spaced_section = "Lumbra: la riga [{1}] di {2} ha spazi dentro le parentesi, quindi non è la sezione [Config] e "
                       "il programma non legge le righe sotto. Scrivila come [Config] e riprova.",
    .token_line_elsewhere = "Lumbra: la riga del tuo token in {1} è {2}, ma il programma legge {3}. Spostala lì e "
                             "riprova.",
    .section_twice = "Lumbra: {1} ha due volte la sezione [{2}], e il programma legge solo l'ultima; la riga del tuo "
                      "token è sotto la prima. Spostala sotto l'ultimo [{2}], o elimina la seconda riga [{2}], e "
                      "riprova.",
    .later_empty_line = "Lumbra: la riga {1} di {2} lascia authorization vuoto, e di più righe authorization il "
                         "programma usa l'ultima, quindi il tuo token della riga {3} non viene usato. Elimina la "
                         "riga {1} e riprova.",
    .found_above_config = "sopra [Config]",
    .found_in_section = "in [{1}]",
    .reads_above_first_section = "solo le righe sopra la prima riga [sezione]",
    .reads_config_section = "solo la sezione [Config]",
    .key_case = "Lumbra: scrivi la chiave authorization in minuscolo in {1}, poi riprova.",
    .blank_file = "Lumbra: {1} è vuoto. Copia config.ini.example al suo posto (o scrivi la riga authorization = "
                   "seguita dal tuo token dell'app Lumbra) e riprova.",
    .colon_line = "Lumbra: la riga {1} di {2} scrive authorization con «:»; il programma lì ha bisogno di «=» "
                   "(authorization = lmb_...). Correggila e riprova.",
    .bare_token = "Lumbra: la riga {1} di {2} contiene solo il tuo token; il programma ha bisogno di «authorization "
                   "= » davanti (authorization = lmb_...). Correggi quella riga e riprova.",
    .placeholder_left = "Lumbra: la riga del token in {1} contiene ancora {2}. Scrivici il tuo token dell'app Lumbra "
                         "(Settings → Kobo sync), senza virgolette.",
    .commented_line = "Lumbra: la riga del tuo token in {1} inizia con «;», che la rende un commento. Togli il «;» "
                       "all'inizio di quella riga e riprova.",
    .no_token_yet = "Lumbra: non c'è ancora un token di sincronizzazione. Apri {1} e nella riga «;authorization = "
                     "lmb_...» togli il «;» e scrivi il tuo token dell'app Lumbra (Settings → Kobo sync), senza "
                     "virgolette.",
    .hint_quoted = " Il tuo token è tra virgolette: toglile.",
    .hint_semicolon = " Il tuo token inizia con «;»: toglilo.",
    .hint_bearer = " La riga del tuo token inizia con «Bearer »: scrivi solo il token, che inizia con lmb_.",
    .hint_note_after = " Una nota dopo il token sulla stessa riga viene letta come parte del token: metti le note su "
                        "una riga a parte.",
    .hint_space_inside = " Il tuo token contiene uno spazio: copialo di nuovo per intero.",
    .hint_example = " Il token di {1} è ancora l'esempio lmb_...: mettici il tuo token dell'app Lumbra (Settings → "
                     "Kobo sync).",
    .hint_curly_quotes = " Il tuo token di {1} è tra virgolette tipografiche: toglile.",
    .hint_invisible = " Il tuo token di {1} contiene un carattere invisibile o non latino arrivato con la copia: "
                       "cancella il token da quella riga e incollalo o scrivilo di nuovo.",
    .hint_doubled = " Il tuo token di {1} è incollato due volte di seguito: tienilo una volta sola.",
    .hint_several_lines = {.one = " {1} ha {2} riga authorization e il programma usa l'ultima: tieni solo la riga "
                                   "con il tuo token più recente.",
                           .many = " {1} ha {2} di righe authorization e il programma usa l'ultima: tieni solo la "
                                    "riga con il tuo token più recente.",
                           .other = " {1} ha {2} righe authorization e il programma usa l'ultima: tieni solo la riga "
                                     "con il tuo token più recente."},
    .hint_commented_line = " Una riga del token che inizia con «;» è un commento e non viene usata.",
    .line_number = "la riga {1}",
    .its_line = "la sua riga",
    .certain_token_fault = "{1}: non è stato inviato nulla: il token in {2} non può funzionare così come è "
                            "scritto.{3} Correggi quella riga e riprova.\n",
    .bound_not_a_number = "(max_run_seconds = {1} in config.ini non è un numero intero di secondi, quindi si usano "
                           "{2}; scrivi solo il numero, per esempio max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_it
