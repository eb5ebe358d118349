// The Dutch sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_nl {

// Holds the Dutch text for adding unmatched books as one constant object, from the request to
// confirm, through the summary of what was added, refused or left, to the log lines. A summary is
// built by joining pieces: an opening sentence, then counts and lists that each bring their own
// leading blank. Causes start in lower case, unless a name comes first, and carry no full stop,
// because they are set after a colon or in brackets. The extern declaration gives the constexpr
// object below external linkage; without it the name would be private to this translation unit.
extern const AddBooksSentences add_books;
// Counted sentences need .one and .other, as verb and pronoun change along with the noun: 1 gives
// " 1 boek kon niet worden toegevoegd." and 3 gives " 3 boeken konden niet worden toegevoegd."
// Keep the leading blank, or that sentence runs into the full stop before it. confirm_within ends
// in a colon and a blank so that titles can follow, and confirm_end closes them. In nothing_to_add
// and sync_before_failed, {1} comes after a full stop and so needs a whole sentence; in
// nothing_added it comes before one and needs a cause without its own. The curly quotes need no
// escape, unlike a plain one.
constexpr AddBooksSentences add_books{
    .state_not_json = "de tekst ervan is beschadigd",
    .state_not_object = "geen statusobject",
    .state_book_without_id = "een niet-gekoppeld boek zonder contentId",
    .state_creation_without_id = "een aanmaak zonder contentId",
    .state_created_not_text = "een aangemaakt boek dat geen tekst is",
    .state_unknown_creation = "een aanmaak in een onbekende toestand",
    .state_time_out_of_range = "een tijd die geen moment tussen 1970 en 9999 is",
    .state_too_many = {.one = "er staat meer dan {1} boek in",
                       .other = "er staan meer dan {1} boeken in"},
    .state_unreadable = "Lumbra niet-gekoppelde boeken toevoegen: er is niets toegevoegd, omdat het bestand {1} niet "
                         "leesbaar is ({2}). Dat bestand houdt ook de al toegevoegde boeken bij, dus een "
                         "synchronisatie laat het zoals het is. Sluit de Kobo aan op een computer en verwijder het "
                         "bestand; kies dan “Lumbra synchroniseren” en controleer, voordat je de boeken in de lijst "
                         "toevoegt, in de Lumbra-app dat ze er nog niet zijn.",
    .no_sync_yet = "Lumbra niet-gekoppelde boeken toevoegen: er is nog niet gesynchroniseerd. Kies eerst “Lumbra "
                    "synchroniseren”.",
    .nothing_to_add = "Lumbra niet-gekoppelde boeken toevoegen: niets toe te voegen. {1}",
    .no_unmatched_books = "Lumbra niet-gekoppelde boeken toevoegen: de laatste synchronisatie liet geen "
                           "niet-gekoppelde boeken over om toe te voegen.",
    .confirm_within = {.one = "Lumbra niet-gekoppelde boeken toevoegen: om {1} boek aan je Lumbra-bibliotheek toe te "
                               "voegen, kies je binnen twee minuten nog eens “Lumbra niet-gekoppelde boeken "
                               "toevoegen”: ",
                       .other = "Lumbra niet-gekoppelde boeken toevoegen: om {1} boeken aan je Lumbra-bibliotheek "
                                 "toe te voegen, kies je binnen twee minuten nog eens “Lumbra niet-gekoppelde boeken "
                                 "toevoegen”: "},
    .confirm_end = ".",
    .nothing_added = "Lumbra niet-gekoppelde boeken toevoegen: er is niets toegevoegd: {1}.",
    .sync_before_stopped = "“Lumbra niet-gekoppelde boeken toevoegen” synchroniseert eerst, en die synchronisatie "
                            "bereikte de tijdslimiet ({1}), dus er is niets toegevoegd. Er gaat niets verloren; "
                            "probeer het later opnieuw.",
    .sync_before_failed = "“Lumbra niet-gekoppelde boeken toevoegen” synchroniseert eerst, en die synchronisatie is "
                           "mislukt, dus er is niets toegevoegd. {1}",
    .library_unreadable = "Lumbra niet-gekoppelde boeken toevoegen: er is niets toegevoegd: de Kobo-bibliotheek was "
                           "niet leesbaar (is de Kobo aangesloten op een computer?). De lijst met niet-gekoppelde "
                           "boeken blijft bewaard; probeer het later opnieuw.",
    .none_added = "Lumbra niet-gekoppelde boeken toevoegen: er is geen boek toegevoegd.",
    .added = {.one = "Lumbra niet-gekoppelde boeken toevoegen: {1} boek toegevoegd.",
              .other = "Lumbra niet-gekoppelde boeken toevoegen: {1} boeken toegevoegd."},
    .failed_count = {.one = " {1} boek kon niet worden toegevoegd.",
                     .other = " {1} boeken konden niet worden toegevoegd."},
    .to_match_count = {.one = " {1} boek moet in de Lumbra-app worden gekoppeld.",
                       .other = " {1} boeken moeten in de Lumbra-app worden gekoppeld."},
    .unchecked_count = {.one = " {1} boek is niet toegevoegd, omdat Lumbra niet kon worden gevraagd of het er al is.",
                        .other = " {1} boeken zijn niet toegevoegd, omdat Lumbra niet kon worden gevraagd of ze er "
                                  "al zijn."},
    .left_at_bound = {.one = " {1} boek is blijven liggen, omdat de tijdslimiet ({2}) werd bereikt.",
                      .other = " {1} boeken zijn blijven liggen, omdat de tijdslimiet ({2}) werd bereikt."},
    .stopped_by_storage = " Gestopt: {1}.",
    .go_on = " Kies nog eens “Lumbra niet-gekoppelde boeken toevoegen” om verder te gaan.",
    .in_flight = " De tijdslimiet ({1}) werd bereikt terwijl Lumbra {2} moest toevoegen: de volgende “Lumbra "
                  "niet-gekoppelde boeken toevoegen” vraagt Lumbra of dat gebeurd is en telt het dan mee.",
    .other_host = " server_url leidt naar een andere server, {1}, die het token niet krijgt en weigerde: zet het "
                   "adres van de Lumbra-server bij server_url in config.ini.",
    .refused = {.one = " Lumbra weigerde {1} boek; weigert het opnieuw, voeg het dan toe in de Lumbra-app.",
                .other = " Lumbra weigerde {1} boeken; weigert het opnieuw, voeg ze dan toe in de Lumbra-app."},
    .to_match_list = " Hiervoor is niets toegevoegd; koppel ze in de Lumbra-app aan een bibliotheekboek: {1}.",
    .added_list = " Toegevoegd: {1}.",
    .failed_list = " Mislukt: {1}.",
    .unchecked_list = " Niet gecontroleerd: {1}.",
    .made_twice_list = " Een andere e-reader voegde dezelfde op hetzelfde moment toe, dus je bibliotheek heeft ze "
                        "dubbel: {1}. Voeg ze samen in de Lumbra-app.",
    .list_not_updated = " De lijst met niet-gekoppelde boeken is niet bijgewerkt: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "er passen meerdere bibliotheekboeken",
    .other_author = "de bibliotheek heeft die titel van een andere auteur",
    .author_unknown = "die titel is er, maar bij een van de twee ontbreekt de auteur",
    .answered_before = "Lumbra antwoordde op het aanmaken met een ander bibliotheekboek, {1}",
    .link_failed = "koppelen aan {1} is mislukt: {2}",
    .link_refused = "Lumbra weigerde het aan {1} te koppelen",
    .link_shows_other = "het antwoord op het koppelen aan {1} toont het onder {2}",
    .link_not_shown = "het antwoord op het koppelen aan {1} toont het niet gekoppeld",
    .create_refused = "Lumbra weigerde het aan te maken",
    .create_shows_none = "het antwoord toont er geen bibliotheekboek voor",
    .create_shows_several = {.one = "het antwoord toont het in {1} bibliotheekboek",
                             .other = "het antwoord toont het in {1} bibliotheekboeken"},
    .answered_with_taken = "Lumbra antwoordde met {1}, het bibliotheekboek van {2}",
    .answered_with_other = "Lumbra antwoordde met een ander boek, {1} ({2})",
    .check_in_app = "{1}; controleer het in de Lumbra-app",
    .answer_too_large = "antwoord niet begrepen: groter dan {1} MB",
    .answer_id_too_long = "antwoord niet begrepen: een id van een bibliotheekboek langer dan {1} bytes",
    .answer_books_too_large = "antwoord niet begrepen: de bibliotheekboeken erin zijn groter dan {1} MB",
    .had_added = "Er was al {1} toegevoegd.",
    .was_adding = {.one = "Er werd {1} toegevoegd; de volgende “Lumbra niet-gekoppelde boeken toevoegen” vraagt "
                           "Lumbra of het er is voordat het opnieuw wordt toegevoegd.",
                   .other = "Er werden {1} toegevoegd; de volgende “Lumbra niet-gekoppelde boeken toevoegen” vraagt "
                             "Lumbra of ze er zijn voordat ze opnieuw worden toegevoegd."},
    .log_already_in_library = "al in de bibliotheek: {1} ({2})",
    .log_several_fit = "niet toegevoegd, er passen meerdere bibliotheekboeken: {1} ({2})",
    .log_other_author = "niet toegevoegd, de bibliotheek heeft die titel van een andere auteur: {1} ({2})",
    .log_author_unknown = "niet toegevoegd, die titel is er, maar bij een van de twee ontbreekt de auteur: {1} ({2})",
    .log_answered_before = "niet opnieuw aangemaakt, Lumbra antwoordde op het aanmaken met een ander "
                            "bibliotheekboek: {1} ({2})",
    .log_kept_by_server = "Lumbra hield zijn bibliotheekboek in plaats van er een aan te maken, dus het is daaraan "
                           "gekoppeld: {1} ({2})",
    .log_made_twice = "twee keer aangemaakt, door een andere e-reader op hetzelfde moment: {1} ({2})",
    .log_linked = "gekoppeld aan het bibliotheekboek: {1} ({2})",
    .log_in_flight = "gevraagd toen de tijdslimiet werd bereikt, niet bevestigd: {1}",
    .log_matched_by_sync = "toegevoegd (de synchronisatie toont het nu gekoppeld): {1} ({2})",
    .log_added = "toegevoegd: {1} ({2})",
    .log_failed = "mislukt: {1} ({2})",
    .log_as_id = " als {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_nl
