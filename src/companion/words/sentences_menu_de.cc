// The German sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_de {

// Supplies the menu labels and dialog texts that a German reader sees when starting a Lumbra run
// or asking how the last one went. It is constant data: the object is built at compile time, and
// the texts have numbered gaps such as {1} for what is known only at run time. The texts lean on
// one another, since a dialog sends the reader to a menu entry by its label. A constexpr variable
// at namespace scope has internal linkage by default, so this extern declaration must stand before
// the definition; without it other source files could not link to catalogue_de::menu.
extern const MenuSentences menu;
// Labels quoted inside dialogs are typed out again, not taken from the label fields: a new
// label_last_result must also go into another_run_going, run_still_going and
// running_in_background, or they name an entry the menu does not show. The numbers have a meaning
// per sentence: in run_still_going {2} is the start and {3} the time limit, while in
// running_in_background {2} is the limit. With sync, 14:05 and 30 Minuten the first reads: Der
// Vorgang „sync“, gestartet um 14:05, läuft noch. Er wird spätestens nach 30 Minuten beendet. The
// reader is addressed as Sie.
constexpr MenuSentences menu{
    .label_sync = "Lumbra synchronisieren",
    .label_dry_run = "Lumbra Probelauf",
    .label_ping = "Lumbra Verbindung prüfen",
    .label_add_books = "Lumbra nicht zugeordnete Bücher hinzufügen",
    .label_last_result = "Lumbra letztes Ergebnis",
    .label_auto_sync_on = "Lumbra Auto-Sync einschalten",
    .label_auto_sync_off = "Lumbra Auto-Sync ausschalten",
    .automatic_sync_name = "automatische Synchronisierung",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off oder on-wifi",
    .needs_choice = "Lumbra: lumbra-sync braucht eine Auswahl: {1}.",
    .not_a_choice = "Lumbra: „{1}“ ist keine Auswahl von lumbra-sync; möglich sind {2}.",
    .another_run_going = "Lumbra: Ein anderer Vorgang läuft noch. Wählen Sie später „Lumbra letztes Ergebnis“, um zu "
                          "sehen, wie er ausging.",
    .run_still_going = "Lumbra: Der Vorgang „{1}“, gestartet um {2}, läuft noch. Er wird spätestens nach {3} "
                        "beendet. Wählen Sie später „Lumbra letztes Ergebnis“, um zu sehen, wie er ausging.",
    .nothing_run = "Lumbra: Es wurde nichts gestartet: {1}.",
    .tool_missing = "Lumbra: Das Programm {1} fehlt oder ist nicht ausführbar.",
    .cannot_start_background = "Lumbra: Der Vorgang lässt sich nicht im Hintergrund starten.",
    .settings_under_other_name = "Lumbra: Es gibt keine .adds/LumbraSync/config.ini, aber {1}: Vielleicht hat der "
                                  "Texteditor den Namen verlängert. Benennen Sie an einem Computer {2} in config.ini "
                                  "um (unter Windows im Explorer-Menü Ansicht „Dateinamenerweiterungen“ einschalten, "
                                  "um den ganzen Namen zu sehen) und versuchen Sie es dann noch einmal.",
    .template_unreadable = "Lumbra: {1} ist nicht lesbar. Kopieren Sie das Paket noch einmal auf den Kobo.",
    .settings_not_made = "Lumbra: Ihre Einstellungsdatei .adds/LumbraSync/config.ini ließ sich nicht anlegen, daher "
                          "wurde nichts gestartet: {1}.",
    .settings_made = "Lumbra: Ihre Einstellungsdatei .adds/LumbraSync/config.ini ist angelegt. Schließen Sie den "
                      "Kobo an einen Computer an, öffnen Sie die Datei in einem Texteditor, entfernen Sie in der "
                      "Zeile „;authorization = lmb_...“ das „;“ und ersetzen Sie lmb_... ohne Anführungszeichen "
                      "durch Ihr Token aus der Lumbra-App. Wählen Sie dann „Lumbra Verbindung prüfen“.",
    .nothing_run_yet = "Lumbra: Bisher lief noch nichts. Wählen Sie „Lumbra Verbindung prüfen“, um Token und Server "
                        "zu prüfen, dann „Lumbra synchronisieren“ für die erste Synchronisierung.",
    .no_result_recorded = "Lumbra: „{1}“ endete, ohne sein Ergebnis zu speichern. Siehe {2}.",
    .cut_off = "Lumbra: Der Vorgang „{1}“, gestartet um {2}, wurde vor seinem Ende unterbrochen (Stromausfall, "
                "Neustart oder Absturz).",
    .result_of_run_at = "(Das ist das Ergebnis des Vorgangs vom {1}.)",
    .next_step_add_books = "Wählen Sie noch einmal „Lumbra nicht zugeordnete Bücher hinzufügen“, um "
                            "fortzufahren.",
    .next_step_sync = "Es geht nichts verloren: Wählen Sie noch einmal „Lumbra synchronisieren“.",
    .next_step_other = "Wählen Sie es noch einmal.",
    .running_in_background = "Lumbra: „{1}“ läuft im Hintergrund weiter und wird spätestens nach {2} beendet. Wählen "
                              "Sie später „Lumbra letztes Ergebnis“, um zu sehen, wie es ausging.",
    .previous_bound = "(Der vorige Vorgang hat seine Zeitgrenze von {1} erreicht und wurde beendet.)",
    .plain_http = "(server_url beginnt mit http://, daher wird Ihr Token unverschlüsselt an {1} übertragen: "
                   "Schreiben Sie dort https://.)",
};

}  // namespace lumbra::companion::catalogue_de
