// The Dutch sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_nl {

// Supplies the Dutch wording for problems with the settings file and its token line, as one object
// built at compile time, so it is ready before any code runs and needs no start-up order. Full
// messages leave numbered marks open for file names, line numbers and other pieces of text. Short
// members fill such gaps or follow a finished sentence, so their grammar, spacing and closing
// punctuation have to fit the sentence around them. The extern declaration gives the object
// external linkage, which the constexpr definition below then keeps.
extern const ConfigSentences config;
// The place fragments complete token_line_elsewhere: found_in_section with Wifi gives "in [Wifi]",
// and with reads_config_section the message reads "staat in [Wifi], maar het programma leest
// alleen de sectie [Config]". The word "alleen" sits in the fragment, so adding it to the outer
// sentence would double it. In certain_token_fault, {3} touches the full stop before it: a hint
// brings its own leading space, and an empty {3} still leaves one space before "Verbeter". The
// plural has .one for "regel" and .other for "regels"; .many is left at its default, as Dutch has
// no separate form for it.
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} is opgeslagen als UTF-16 (Kladblok noemt dat “Unicode”), dat het programma niet kan lezen. "
              "Open het bestand, kies Opslaan als, zet de codering op UTF-8, sla op en probeer het opnieuw.",
    .not_utf8 = "Lumbra: {1} is niet opgeslagen als UTF-8-tekst. Open het in een teksteditor, sla het op met de "
                 "codering UTF-8 en probeer het opnieuw.",
    .folder = "Lumbra: {1} is een map, geen bestand. Verwijder die map vanaf een computer; bij de volgende keuze in "
               "het menu wordt het instellingenbestand opnieuw gemaakt uit config.ini.example.",
    .not_a_file = "Lumbra: {1} is geen gewoon bestand, dus het programma leest het niet. Verwijder het vanaf een "
                   "computer; bij de volgende keuze in het menu wordt het instellingenbestand opnieuw gemaakt uit "
                   "config.ini.example.",
    .too_large = "Lumbra: {1} is groter dan 1 MB, dus het programma leest het niet. Vervang het door een kopie van "
                  "config.ini.example en zet je token erin.",
    .cannot_read = "Lumbra: {1} is niet leesbaar ({2}). Kopieer config.ini.example eroverheen en zet je token erin.",
    .ignored_whole_file = "Lumbra: het programma negeerde heel {1} en heeft dus geen token, vanwege {2}{3}.",
    .at_line = "regel {1}: ",
    .at_line_of_key = "regel {1} ({2}): ",
    .backslash_note = " Een backslash (\\) begint daar een speciale reeks; schrijf \\\\ voor één backslash.",
    .correct_and_retry = " Verbeter dat en probeer het opnieuw.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (alleen {3})",
    .no_file = "Lumbra: {1} bestaat niet. Installeer het pakket opnieuw of kopieer config.ini.example als config.ini.",
    .byte_order_mark = "Lumbra: {1} begint met een onzichtbaar teken (BOM) dat de eerste regel voor het programma "
                        "verbergt. Sla het op als UTF-8 zonder BOM (of laat de eerste regel leeg) en probeer het "
                        "opnieuw.",
    .stray_file = "Lumbra: je instellingen staan misschien in {1}, naast {2}, maar het programma leest alleen het "
                   "bestand dat precies config.ini heet. Verwijder vanaf een computer config.ini en hernoem {3} naar "
                   "config.ini (zet in Windows “Bestandsnaamextensies” aan in het menu Beeld van Verkenner om de "
                   "hele naam te zien); probeer het dan opnieuw.",
    .spaced_section = "Lumbra: de regel [{1}] in {2} heeft spaties binnen de haken, dus het is niet de sectie "
                       "[Config] en het programma leest de regels eronder niet. Schrijf [Config] en probeer het "
                       "opnieuw.",
    .token_line_elsewhere = "Lumbra: je tokenregel in {1} staat {2}, maar het programma leest {3}. Zet hem daar en "
                             "probeer het opnieuw.",
    .section_twice = "Lumbra: {1} heeft de sectie [{2}] twee keer, en het programma leest alleen de laatste; je "
                      "tokenregel staat onder de eerste. Zet hem onder de laatste [{2}], of verwijder de tweede "
                      "[{2}]-regel, en probeer het opnieuw.",
    .later_empty_line = "Lumbra: regel {1} van {2} zet authorization op niets, en van meerdere authorization-regels "
                         "gebruikt het programma de laatste, dus je token op regel {3} wordt niet gebruikt. "
                         "Verwijder regel {1} en probeer het opnieuw.",
    .found_above_config = "boven [Config]",
    .found_in_section = "in [{1}]",
    .reads_above_first_section = "alleen de regels boven de eerste [sectie]-regel",
    .reads_config_section = "alleen de sectie [Config]",
    .key_case = "Lumbra: schrijf de sleutel authorization in kleine letters in {1} en probeer het opnieuw.",
    .blank_file = "Lumbra: {1} is leeg. Kopieer config.ini.example eroverheen (of schrijf de regel authorization = "
                   "gevolgd door je token uit de Lumbra-app) en probeer het opnieuw.",
    .colon_line = "Lumbra: regel {1} van {2} schrijft authorization met “:”; het programma heeft daar “=” nodig "
                   "(authorization = lmb_...). Verbeter dat en probeer het opnieuw.",
    .bare_token = "Lumbra: regel {1} van {2} bevat alleen je token; het programma heeft “authorization = ” ervoor "
                   "nodig (authorization = lmb_...). Verbeter die regel en probeer het opnieuw.",
    .placeholder_left = "Lumbra: de tokenregel in {1} bevat nog {2}. Zet daar je token uit de Lumbra-app (Settings → "
                         "Kobo sync), zonder aanhalingstekens.",
    .commented_line = "Lumbra: je tokenregel in {1} begint met “;”, waardoor hij commentaar is. Haal de “;” aan het "
                       "begin van die regel weg en probeer het opnieuw.",
    .no_token_yet = "Lumbra: er is nog geen synchronisatietoken ingesteld. Open {1}, haal in de regel "
                     "“;authorization = lmb_...” de “;” weg en zet je token uit de Lumbra-app (Settings → Kobo sync) "
                     "erin, zonder aanhalingstekens.",
    .hint_quoted = " Je token staat tussen aanhalingstekens: haal ze weg.",
    .hint_semicolon = " Je token begint met “;”: haal die weg.",
    .hint_bearer = " Je tokenregel begint met “Bearer ”: schrijf alleen het token zelf, dat begint met lmb_.",
    .hint_note_after = " Een notitie na het token op dezelfde regel wordt gelezen als deel van het token: zet "
                        "notities op een eigen regel.",
    .hint_space_inside = " Je token bevat een spatie: kopieer het opnieuw in zijn geheel.",
    .hint_example = " Het token op {1} is nog het voorbeeld lmb_...: zet er je eigen token uit de Lumbra-app "
                     "(Settings → Kobo sync) voor in de plaats.",
    .hint_curly_quotes = " Je token op {1} staat tussen typografische aanhalingstekens: haal ze weg.",
    .hint_invisible = " Je token op {1} bevat een onzichtbaar of niet-Latijns teken dat met het kopiëren meekwam: "
                       "wis het token op die regel en plak of typ het opnieuw.",
    .hint_doubled = " Je token op {1} is twee keer achter elkaar geplakt: houd het één keer over.",
    .hint_several_lines = {.one = " {1} heeft {2} authorization-regel en het programma gebruikt de laatste: houd "
                                   "alleen de regel met je nieuwste token over.",
                           .other = " {1} heeft {2} authorization-regels en het programma gebruikt de laatste: houd "
                                     "alleen de regel met je nieuwste token over."},
    .hint_commented_line = " Een tokenregel die met “;” begint, is commentaar en wordt niet gebruikt.",
    .line_number = "regel {1}",
    .its_line = "zijn regel",
    .certain_token_fault = "{1}: er is niets verstuurd: het token in {2} kan zoals het geschreven is niet werken.{3} "
                            "Verbeter die regel en probeer het opnieuw.\n",
    .bound_not_a_number = "(max_run_seconds = {1} in config.ini is geen geheel aantal seconden, dus geldt {2}; "
                           "schrijf alleen het getal, bijvoorbeeld max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_nl
