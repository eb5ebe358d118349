// The German sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_de {

// Holds the German wording as one constant ConfigSentences object with no logic of its own: a
// message is made by taking a member and filling its numbered slots. Some members are whole
// messages that open with "Lumbra:", others are pieces for a slot in a larger one, such as a line
// label, a place in the file or a hint. Being constexpr, the object is ready before any run-time
// initialisation. A namespace-scope constexpr object would have internal linkage by itself, so the
// extern declaration has to come first for other source files to be able to refer to config.
extern const ConfigSentences config;
// Designated initialisers must follow the member order of ConfigSentences, so a sentence added
// there goes in at the same place here. Pieces must fit the German grammar around their slot:
// .line_number with 3 gives "Zeile 3", which .hint_example turns into "Das Token in Zeile 3",
// while .its_line gives "in ihrer Zeile", already in the dative. Hints start with a space because
// .certain_token_fault puts {3} straight after a full stop. Quoted words use „ and “, since a
// plain double quote would end the literal. In .bound_not_a_number the verb "gelten" needs a
// plural phrase in {2}.
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} ist als UTF-16 gespeichert (der Editor nennt es „Unicode“), das das Programm nicht lesen "
              "kann. Öffnen Sie die Datei, wählen Sie Speichern unter, stellen Sie die Codierung auf UTF-8, "
              "speichern Sie und versuchen Sie es noch einmal.",
    .not_utf8 = "Lumbra: {1} ist nicht als UTF-8-Text gespeichert. Öffnen Sie die Datei in einem Texteditor, "
                 "speichern Sie sie mit der Codierung UTF-8 und versuchen Sie es noch einmal.",
    .folder = "Lumbra: {1} ist ein Ordner, keine Datei. Löschen Sie diesen Ordner an einem Computer; beim nächsten "
               "Menüaufruf wird die Einstellungsdatei aus config.ini.example neu angelegt.",
    .not_a_file = "Lumbra: {1} ist keine gewöhnliche Datei, daher liest das Programm sie nicht. Löschen Sie sie an "
                   "einem Computer; beim nächsten Menüaufruf wird die Einstellungsdatei aus config.ini.example neu "
                   "angelegt.",
    .too_large = "Lumbra: {1} ist größer als 1 MB, daher liest das Programm sie nicht. Ersetzen Sie sie durch eine "
                  "Kopie von config.ini.example und tragen Sie Ihr Token ein.",
    .cannot_read = "Lumbra: {1} ist nicht lesbar ({2}). Kopieren Sie config.ini.example darüber und tragen Sie Ihr "
                    "Token ein.",
    .ignored_whole_file = "Lumbra: Das Programm hat {1} ganz ignoriert und hat daher kein Token, wegen {2}{3}.",
    .at_line = "Zeile {1}: ",
    .at_line_of_key = "Zeile {1} ({2}): ",
    .backslash_note = " Ein Backslash (\\) leitet dort eine Sonderfolge ein; schreiben Sie \\\\ für einen.",
    .correct_and_retry = " Korrigieren Sie das und versuchen Sie es noch einmal.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (nur {3})",
    .no_file = "Lumbra: {1} gibt es nicht. Installieren Sie das Paket neu oder kopieren Sie config.ini.example als "
                "config.ini.",
    .byte_order_mark = "Lumbra: {1} beginnt mit einer unsichtbaren Markierung (BOM), die seine erste Zeile vor dem "
                        "Programm verbirgt. Speichern Sie die Datei als UTF-8 ohne BOM (oder lassen Sie die erste "
                        "Zeile leer) und versuchen Sie es noch einmal.",
    .stray_file = "Lumbra: Ihre Einstellungen stehen vielleicht in {1}, neben {2}, aber das Programm liest nur die "
                   "Datei mit genau dem Namen config.ini. Löschen Sie an einem Computer config.ini und benennen Sie "
                   "{3} in config.ini um (unter Windows im Explorer-Menü Ansicht „Dateinamenerweiterungen“ "
                   "einschalten, um den ganzen Namen zu sehen); versuchen Sie es dann noch einmal.",
    .spaced_section = "Lumbra: Die Zeile [{1}] in {2} hat Leerzeichen in den Klammern, daher ist sie nicht der "
                       "Abschnitt [Config], und das Programm liest die Zeilen darunter nicht. Schreiben Sie [Config] "
                       "und versuchen Sie es noch einmal.",
    .token_line_elsewhere = "Lumbra: Ihre Token-Zeile in {1} steht {2}, aber das Programm liest {3}. Verschieben Sie "
                             "sie dorthin und versuchen Sie es noch einmal.",
    .section_twice = "Lumbra: {1} enthält den Abschnitt [{2}] zweimal, und das Programm liest nur den letzten; Ihre "
                      "Token-Zeile steht unter dem ersten. Verschieben Sie sie unter das letzte [{2}] oder löschen "
                      "Sie die zweite [{2}]-Zeile und versuchen Sie es noch einmal.",
    .later_empty_line = "Lumbra: Zeile {1} von {2} setzt authorization auf nichts, und von mehreren "
                         "authorization-Zeilen nimmt das Programm die letzte, daher wird Ihr Token in Zeile {3} "
                         "nicht verwendet. Löschen Sie Zeile {1} und versuchen Sie es noch einmal.",
    .found_above_config = "über [Config]",
    .found_in_section = "in [{1}]",
    .reads_above_first_section = "nur die Zeilen über der ersten [Abschnitt]-Zeile",
    .reads_config_section = "nur den Abschnitt [Config]",
    .key_case = "Lumbra: Schreiben Sie den Schlüssel authorization in {1} klein und versuchen Sie es dann noch "
                 "einmal.",
    .blank_file = "Lumbra: {1} ist leer. Kopieren Sie config.ini.example darüber (oder schreiben Sie die Zeile "
                   "authorization = gefolgt von Ihrem Token aus der Lumbra-App) und versuchen Sie es noch einmal.",
    .colon_line = "Lumbra: Zeile {1} von {2} schreibt authorization mit „:“; das Programm braucht dort „=“ "
                   "(authorization = lmb_...). Korrigieren Sie das und versuchen Sie es noch einmal.",
    .bare_token = "Lumbra: Zeile {1} von {2} enthält nur Ihr Token; das Programm braucht „authorization = “ davor "
                   "(authorization = lmb_...). Korrigieren Sie diese Zeile und versuchen Sie es noch einmal.",
    .placeholder_left = "Lumbra: Die Token-Zeile in {1} enthält noch {2}. Tragen Sie dort Ihr Token aus der "
                         "Lumbra-App (Settings → Kobo sync) ein, ohne Anführungszeichen.",
    .commented_line = "Lumbra: Ihre Token-Zeile in {1} beginnt mit „;“, das macht sie zu einem Kommentar. Entfernen "
                       "Sie das „;“ am Anfang der Zeile und versuchen Sie es noch einmal.",
    .no_token_yet = "Lumbra: Es ist noch kein Sync-Token eingetragen. Öffnen Sie {1}, entfernen Sie in der Zeile "
                     "„;authorization = lmb_...“ das „;“ und tragen Sie Ihr Token aus der Lumbra-App (Settings → "
                     "Kobo sync) ein, ohne Anführungszeichen.",
    .hint_quoted = " Ihr Token steht in Anführungszeichen: Entfernen Sie sie.",
    .hint_semicolon = " Ihr Token beginnt mit „;“: Entfernen Sie es.",
    .hint_bearer = " Ihre Token-Zeile beginnt mit „Bearer “: Schreiben Sie nur das Token selbst, das mit lmb_ "
                    "beginnt.",
    .hint_note_after = " Eine Notiz hinter dem Token in derselben Zeile wird als Teil des Tokens gelesen: Schreiben "
                        "Sie Notizen in eine eigene Zeile.",
    .hint_space_inside = " Ihr Token enthält ein Leerzeichen: Kopieren Sie es noch einmal vollständig.",
    .hint_example = " Das Token in {1} ist noch das Beispiel lmb_...: Tragen Sie stattdessen Ihr eigenes Token aus "
                     "der Lumbra-App (Settings → Kobo sync) ein.",
    .hint_curly_quotes = " Ihr Token in {1} steht in typografischen Anführungszeichen: Entfernen Sie sie.",
    .hint_invisible = " Ihr Token in {1} enthält ein unsichtbares oder nicht lateinisches Zeichen aus dem Kopieren: "
                       "Löschen Sie das Token in dieser Zeile und fügen Sie es erneut ein oder tippen Sie es.",
    .hint_doubled = " Ihr Token in {1} ist zweimal hintereinander eingefügt: Behalten Sie es einmal.",
    .hint_several_lines = {.one = " {1} hat {2} authorization-Zeile, und das Programm nimmt die letzte: Behalten Sie "
                                   "nur die Zeile mit Ihrem neuesten Token.",
                           .other = " {1} hat {2} authorization-Zeilen, und das Programm nimmt die letzte: Behalten "
                                     "Sie nur die Zeile mit Ihrem neuesten Token."},
    .hint_commented_line = " Eine Token-Zeile, die mit „;“ beginnt, ist ein Kommentar und wird nicht verwendet.",
    .line_number = "Zeile {1}",
    .its_line = "ihrer Zeile",
    .certain_token_fault = "{1}: Es wurde nichts gesendet: Das Token in {2} kann so, wie es geschrieben ist, nicht "
                            "funktionieren.{3} Korrigieren Sie diese Zeile und versuchen Sie es noch einmal.\n",
    .bound_not_a_number = "(max_run_seconds = {1} in config.ini ist keine ganze Zahl von Sekunden, daher gelten {2}; "
                           "schreiben Sie nur die Zahl, zum Beispiel max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_de
