// The Dutch sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_nl {

// Provides what the menu says in Dutch before, during and after a run, including the first steps
// with the settings file. The texts are constants fixed at compile time; names, times and causes
// go into their numbered gaps. First use follows a path through several of them: settings_made
// asks for the token and then points to the connection test, and nothing_run_yet names that test
// first and the sync second. The extern declaration keeps the constexpr definition from getting
// internal linkage, so menu can be referred to from other source files.
extern const MenuSentences menu;
// In choices, the "of" before on-wifi is Dutch for "or", the one translated word in the list; the
// rest is what lumbra-sync takes. The quotation marks are curly characters typed directly, so they
// do not end the literal, but the file must be compiled in the encoding it was saved in. The time
// limit is {3} in run_still_going, {2} in running_in_background and {1} in previous_bound: 30
// minuten gives "uiterlijk na 30 minuten gestopt" in the first two and "tijdslimiet van 30
// minuten" in the third. The reader is addressed with je.
constexpr MenuSentences menu{
    .label_sync = "Lumbra synchroniseren",
    .label_dry_run = "Lumbra proefrun",
    .label_ping = "Lumbra verbinding testen",
    .label_add_books = "Lumbra niet-gekoppelde boeken toevoegen",
    .label_last_result = "Lumbra laatste resultaat",
    .label_auto_sync_on = "Lumbra automatisch synchroniseren aan",
    .label_auto_sync_off = "Lumbra automatisch synchroniseren uit",
    .automatic_sync_name = "automatische synchronisatie",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off of on-wifi",
    .needs_choice = "Lumbra: lumbra-sync heeft een keuze nodig: {1}.",
    .not_a_choice = "Lumbra: “{1}” is geen keuze van lumbra-sync; het kent {2}.",
    .another_run_going = "Lumbra: er loopt nog een andere taak. Kies later “Lumbra laatste resultaat” om te zien hoe "
                          "die verliep.",
    .run_still_going = "Lumbra: de taak “{1}”, gestart om {2}, loopt nog. Ze wordt uiterlijk na {3} gestopt. Kies "
                        "later “Lumbra laatste resultaat” om te zien hoe ze verliep.",
    .nothing_run = "Lumbra: er is niets gestart: {1}.",
    .tool_missing = "Lumbra: het programma {1} ontbreekt of is niet uitvoerbaar.",
    .cannot_start_background = "Lumbra: de taak kan niet op de achtergrond worden gestart.",
    .settings_under_other_name = "Lumbra: er is geen .adds/LumbraSync/config.ini, maar wel {1}: misschien heeft de "
                                  "teksteditor de naam verlengd. Hernoem vanaf een computer {2} naar config.ini (zet "
                                  "in Windows “Bestandsnaamextensies” aan in het menu Beeld van Verkenner om de hele "
                                  "naam te zien) en probeer het opnieuw.",
    .template_unreadable = "Lumbra: {1} is niet leesbaar. Kopieer het pakket opnieuw naar de Kobo.",
    .settings_not_made = "Lumbra: je instellingenbestand .adds/LumbraSync/config.ini kon niet worden gemaakt, dus er "
                          "is niets gestart: {1}.",
    .settings_made = "Lumbra: je instellingenbestand .adds/LumbraSync/config.ini is gemaakt. Sluit de Kobo aan op "
                      "een computer, open dat bestand in een teksteditor, haal in de regel “;authorization = "
                      "lmb_...” de “;” weg en vervang lmb_... door je token uit de Lumbra-app, zonder "
                      "aanhalingstekens. Kies daarna “Lumbra verbinding testen”.",
    .nothing_run_yet = "Lumbra: er is nog niets uitgevoerd. Kies “Lumbra verbinding testen” om je token en de server "
                        "te controleren, en daarna “Lumbra synchroniseren” voor je eerste synchronisatie.",
    .no_result_recorded = "Lumbra: “{1}” eindigde zonder zijn resultaat op te slaan. Zie {2}.",
    .cut_off = "Lumbra: de taak “{1}”, gestart om {2}, werd onderbroken voordat ze klaar was (stroomuitval, herstart "
                "of crash).",
    .result_of_run_at = "(Dit is het resultaat van de taak van {1}.)",
    .next_step_add_books = "Kies nog eens “Lumbra niet-gekoppelde boeken toevoegen” om verder te gaan.",
    .next_step_sync = "Er gaat niets verloren: kies nog eens “Lumbra synchroniseren”.",
    .next_step_other = "Kies het nog eens.",
    .running_in_background = "Lumbra: “{1}” loopt nog op de achtergrond en wordt uiterlijk na {2} gestopt. Kies "
                              "later “Lumbra laatste resultaat” om te zien hoe het verliep.",
    .previous_bound = "(De vorige taak bereikte haar tijdslimiet van {1} en is gestopt.)",
    .plain_http = "(server_url begint met http://, dus je token gaat onversleuteld naar {1}: schrijf daar https://.)",
};

}  // namespace lumbra::companion::catalogue_nl
