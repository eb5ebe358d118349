// The Dutch sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_nl {

// Provides the Dutch wording of the run results as a compile-time constant, with separate one and
// other forms for counted entries. Full sentences leave numbered slots for names, reasons and
// counts, while fragments such as row_book, left_out, title_separator and the short_ reasons are
// shaped to sit inside or after them. The short_ reasons mostly start in lower case and have no
// full stop, so they can end a sentence that brings its own, as unmatched_not_updated does.
// Declaring the constant extern first lets code in other source files link to it.
extern const ResultSentences result;
// Whole sentences are repeated per form because verb and pronoun change with the noun: "1 boek is
// ... om het toe te voegen" against "3 boeken zijn ... om ze toe te voegen". Where nothing
// changes, as in left_out, both forms are still filled with equal text; many is not named and
// keeps its default. In unmatched, {2} is the title list without a final stop: A and B with 4 more
// give "A; B en nog 4", the space coming from and_more. The _untitled variants drop that slot and
// its colon. The quoted “Lumbra niet-gekoppelde boeken toevoegen” recurs in several entries and
// must stay identical in them.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url leidt naar een andere server, {2}, die het token niet krijgt en het verzoek "
                         "weigerde. Zet het adres van die server bij server_url in {3} en probeer het opnieuw.",
    .token_refused_hinted = "{1}: de server weigerde het token.{2} Verbeter die regel in {3} en probeer het opnieuw.",
    .token_refused = "{1}: de server weigerde het token. Maak een nieuw token in de Lumbra-app (Settings → Kobo "
                      "sync) en zet het in {2}.",
    .busy_retry_after = "{1}: de server is druk ({2}) en vraagt het over {3} opnieuw te proberen. Er gaat niets "
                         "verloren.",
    .too_many_requests = "{1}: de server kreeg te veel verzoeken ({2}). Er gaat niets verloren; probeer het over een "
                          "paar minuten opnieuw.",
    .server_problem = "{1}: de server had een probleem ({2}). Er gaat niets verloren; probeer het later opnieuw.",
    .redirect_turned_down = "{1}: server_url leidt naar een andere server, {2}, die het verzoek afwees ({3}). Zet "
                             "het adres van de Lumbra-server bij server_url in {4}.",
    .turned_down = "{1}: de server wees het verzoek af ({2}). Controleer server_url in {3}.",
    .database_not_found = "{1}: de database van de Kobo-bibliotheek kon niet worden geopend. Controleer sqlite_path "
                           "in {2} (meestal /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: de Kobo was bezig met zijn bibliotheek. Probeer het zo opnieuw.",
    .database_unreadable = "{1}: de database van de Kobo-bibliotheek was niet leesbaar: {2}",
    .out_of_memory = "{1}: het programma had te weinig geheugen. Start de Kobo opnieuw op en probeer het opnieuw.",
    .internal_fault = "{1}: het programma stopte door een interne fout ({2}).",
    .failed = "{1} mislukt: {2}",
    .bad_server_url = "{1}: server_url in {2} is geen bruikbaar adres (het moet beginnen met https://).",
    .not_understood = "{1}: het antwoord van de server werd niet begrepen (een aanmeldpagina van een wifinetwerk kan "
                       "de oorzaak zijn). Probeer het later opnieuw.",
    .row_unreadable = "{1}: het programma kan {2} “{3}” ({4}) in de Kobo-bibliotheek niet lezen (de tekst is "
                       "beschadigd: {5}), dus er is niets verstuurd. Verwijder of herstel dat boek en probeer het "
                       "opnieuw.",
    .row_book = "het boek",
    .row_highlight = "een markering van het boek",
    .library_went_away = "Lumbra synchroniseren: er is niets verstuurd: de Kobo-bibliotheek verdween toen de "
                          "synchronisatie begon (de Kobo was aangesloten op een computer). Er wordt gesynchroniseerd "
                          "bij de volgende wifiverbinding.",
    .unmatched_not_updated = " De lijst met niet-gekoppelde boeken is niet bijgewerkt: {1}.",
    .stopped_at_bound = "{1}: geen resultaat binnen de tijdslimiet van {2} (max_run_seconds in config.ini), dus de "
                         "taak is gestopt. Er gaat niets verloren; probeer het later opnieuw.",
    .cannot_start = "{1}: het programma lumbra-kobo kon niet worden gestart ({2}). Kopieer het pakket opnieuw naar "
                     "de Kobo.",
    .ended_by_signal = "{1}: het programma stopte onverwacht.",
    .ended_with_status = "{1}: het programma stopte onverwacht (code {2}) zonder te zeggen hoe de taak verliep.",
    .upload_refused = "Lumbra synchroniseren: de server nam het verzenden niet aan. Er gaat niets verloren; probeer "
                       "het later opnieuw.",
    .sync_done = "Lumbra synchroniseren: klaar.",
    .sync_done_no_progress = {.one = "Lumbra synchroniseren: klaar, {1} markering verwerkt; bij geen enkel boek "
                                      "hoefde de leesvoortgang te veranderen.",
                              .other = "Lumbra synchroniseren: klaar, {1} markeringen verwerkt; bij geen enkel boek "
                                        "hoefde de leesvoortgang te veranderen."},
    .sync_done_none_matched = {.one = "Lumbra synchroniseren: klaar, {1} markering verwerkt. Lumbra heeft de "
                                       "verstuurde boeken nog niet gekoppeld, dus hun leesvoortgang is niet verwerkt.",
                               .other = "Lumbra synchroniseren: klaar, {1} markeringen verwerkt. Lumbra heeft de "
                                         "verstuurde boeken nog niet gekoppeld, dus hun leesvoortgang is niet "
                                         "verwerkt."},
    .sync_done_none_to_send = {.one = "Lumbra synchroniseren: klaar, {1} markering verwerkt; geen enkel boek had "
                                       "leesvoortgang om te versturen.",
                               .other = "Lumbra synchroniseren: klaar, {1} markeringen verwerkt; geen enkel boek had "
                                         "leesvoortgang om te versturen."},
    .sync_done_counts = "Lumbra synchroniseren: klaar, {1} en {2} verwerkt.",
    .sync_done_highlights = {.one = "{1} markering",
                             .other = "{1} markeringen"},
    .sync_done_books = {.one = "{1} boek",
                        .other = "{1} boeken"},
    .dry_run_done = "Lumbra proefrun: klaar.",
    .dry_run_would_send = "Lumbra proefrun: een synchronisatie zou {1} met leesvoortgang en {2} versturen. Er is "
                           "niets verstuurd.",
    .dry_run_books = {.one = "{1} boek",
                      .other = "{1} boeken"},
    .dry_run_highlights = {.one = "{1} markering",
                           .other = "{1} markeringen"},
    .ping_ok = "Lumbra verbinding testen: alles in orde, het token en de server werken.",
    .command_done = "Lumbra: “{1}” klaar.",
    .highlights_sent_none_left_out = {.one = "Markeringen: {1} verstuurd, geen weggelaten.",
                                      .other = "Markeringen: {1} verstuurd, geen weggelaten."},
    .highlights_to_send_none_left_out = {.one = "Markeringen: {1} te versturen, geen weggelaten.",
                                         .other = "Markeringen: {1} te versturen, geen weggelaten."},
    .highlights_sent_left_out = {.one = "Markeringen: {1} verstuurd; {2}",
                                 .other = "Markeringen: {1} verstuurd; {2}"},
    .highlights_to_send_left_out = {.one = "Markeringen: {1} te versturen; {2}",
                                    .other = "Markeringen: {1} te versturen; {2}"},
    .left_out = {.one = "{1} weggelaten: {2}.",
                 .other = "{1} weggelaten: {2}."},
    .deleted_on_kobo = {.one = "{1} verwijderd op de Kobo",
                        .other = "{1} verwijderd op de Kobo"},
    .page_marks_without_text = {.one = "{1} bladwijzer zonder tekst",
                                .other = "{1} bladwijzers zonder tekst"},
    .dated_before_2000 = {.one = "{1} gedateerd vóór 2000",
                          .other = "{1} gedateerd vóór 2000"},
    .not_sent_by_setting = {.one = "{1} niet verstuurd met sync_bookmarks = {2}",
                            .other = "{1} niet verstuurd met sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} boek is nog niet gekoppeld aan een Lumbra-boek: {2}. Kies “Lumbra niet-gekoppelde "
                          "boeken toevoegen” om het toe te voegen.",
                  .other = "{1} boeken zijn nog niet gekoppeld aan een Lumbra-boek: {2}. Kies “Lumbra "
                            "niet-gekoppelde boeken toevoegen” om ze toe te voegen."},
    .unmatched_untitled = {.one = "{1} boek is nog niet gekoppeld aan een Lumbra-boek. Kies “Lumbra niet-gekoppelde "
                                   "boeken toevoegen” om het toe te voegen.",
                           .other = "{1} boeken zijn nog niet gekoppeld aan een Lumbra-boek. Kies “Lumbra "
                                     "niet-gekoppelde boeken toevoegen” om ze toe te voegen."},
    .created_unmatched = {.one = "{1} boek dat met “Lumbra niet-gekoppelde boeken toevoegen” is toegevoegd, meldt "
                                  "Lumbra nog als niet gekoppeld: {2}. Het wordt niet opnieuw toegevoegd; blijft het "
                                  "zo, koppel het dan in de Lumbra-app.",
                          .other = "{1} boeken die met “Lumbra niet-gekoppelde boeken toevoegen” zijn toegevoegd, "
                                    "meldt Lumbra nog als niet gekoppeld: {2}. Ze worden niet opnieuw toegevoegd; "
                                    "blijft het zo, koppel ze dan in de Lumbra-app."},
    .created_unmatched_untitled = {.one = "{1} boek dat met “Lumbra niet-gekoppelde boeken toevoegen” is toegevoegd, "
                                           "meldt Lumbra nog als niet gekoppeld. Het wordt niet opnieuw toegevoegd; "
                                           "blijft het zo, koppel het dan in de Lumbra-app.",
                                   .other = "{1} boeken die met “Lumbra niet-gekoppelde boeken toevoegen” zijn "
                                             "toegevoegd, meldt Lumbra nog als niet gekoppeld. Ze worden niet "
                                             "opnieuw toegevoegd; blijft het zo, koppel ze dan in de Lumbra-app."},
    .naming_none = {.one = "Lumbra's lijst met niet-gekoppelde boeken heeft ook {1} vermelding die geen boek van "
                            "deze Kobo noemt (daarvoor valt niets toe te voegen).",
                    .other = "Lumbra's lijst met niet-gekoppelde boeken heeft ook {1} vermeldingen die geen boek van "
                              "deze Kobo noemen (daarvoor valt niets toe te voegen)."},
    .title_separator = "; ",
    .and_more = {.one = " en nog {1}",
                 .other = " en nog {1}"},
    .short_bound = "gestopt bij de tijdslimiet",
    .short_not_started = "het programma kon niet worden gestart",
    .short_stopped = "het programma is gestopt",
    .short_redirect_refused = "server_url leidt naar {1}, dat het token niet krijgt",
    .short_token_refused = "token geweigerd",
    .short_status = "server antwoordde {1}",
    .short_not_understood = "antwoord niet begrepen",
    .full_log = "Volledig logboek: {1}",
};

}  // namespace lumbra::companion::catalogue_nl
