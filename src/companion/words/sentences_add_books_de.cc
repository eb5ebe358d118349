// The German sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_de {

// Supplies the German wording for adding unmatched books: why the state file cannot be read, the
// first tap, the outcome, the cause for a single book, and the log lines. It is constant data
// without functions: a Sentence is used directly, a Counted first yields the form its plural rule
// picks, and fill() then puts the words into the holes. Many texts are pieces that are joined or
// set into one another, so their spaces and punctuation matter as much as their words. The extern
// declaration must come first: a constexpr variable at namespace scope otherwise has internal
// linkage, and no other source file could link to it.
extern const AddBooksSentences add_books;
// German has two forms: plural_german gives One for 1 and -1 and Other for the rest, so 0 reads "0
// Bücher". Outcome pieces start with a space because they follow another sentence: added with 2,
// then failed_count with 1, ends "2 Bücher hinzugefügt. 1 Buch konnte nicht hinzugefügt werden."
// The compiler checks that each hole is present, not what it means: answered_with_taken has the id
// in {1} and the title in {2}, answered_with_other the reverse, and a swap would still compile.
// Initializers must keep the order of the struct's members. The closing quote “ is not the ASCII
// one, which would end the literal.
constexpr AddBooksSentences add_books{
    .state_not_json = "ihr Text ist beschädigt",
    .state_not_object = "kein Zustandsobjekt",
    .state_book_without_id = "ein nicht zugeordnetes Buch ohne contentId",
    .state_creation_without_id = "eine Erstellung ohne contentId",
    .state_created_not_text = "ein erstelltes Buch, das kein Text ist",
    .state_unknown_creation = "eine Erstellung in unbekanntem Zustand",
    .state_time_out_of_range = "eine Zeit, die kein Zeitpunkt zwischen 1970 und 9999 ist",
    .state_too_many = {.one = "mehr als {1} Buch darin",
                       .other = "mehr als {1} Bücher darin"},
    .state_unreadable = "Lumbra nicht zugeordnete Bücher hinzufügen: Es wurde nichts hinzugefügt, weil die Datei {1} "
                         "nicht lesbar ist ({2}). Diese Datei verzeichnet auch die schon hinzugefügten Bücher, daher "
                         "lässt eine Synchronisierung sie, wie sie ist. Schließen Sie den Kobo an einen Computer an "
                         "und löschen Sie die Datei; wählen Sie dann „Lumbra synchronisieren“ und prüfen Sie, bevor "
                         "Sie die aufgelisteten Bücher hinzufügen, in der Lumbra-App, dass sie nicht schon dort "
                         "sind.",
    .no_sync_yet = "Lumbra nicht zugeordnete Bücher hinzufügen: Es wurde noch nicht synchronisiert. Wählen Sie "
                    "zuerst „Lumbra synchronisieren“.",
    .nothing_to_add = "Lumbra nicht zugeordnete Bücher hinzufügen: Nichts hinzuzufügen. {1}",
    .no_unmatched_books = "Lumbra nicht zugeordnete Bücher hinzufügen: Die letzte Synchronisierung hat keine nicht "
                           "zugeordneten Bücher zum Hinzufügen hinterlassen.",
    .confirm_within = {.one = "Lumbra nicht zugeordnete Bücher hinzufügen: Um {1} Buch zu Ihrer Lumbra-Bibliothek "
                               "hinzuzufügen, wählen Sie innerhalb von zwei Minuten noch einmal „Lumbra nicht "
                               "zugeordnete Bücher hinzufügen“: ",
                       .other = "Lumbra nicht zugeordnete Bücher hinzufügen: Um {1} Bücher zu Ihrer "
                                 "Lumbra-Bibliothek hinzuzufügen, wählen Sie innerhalb von zwei Minuten noch einmal "
                                 "„Lumbra nicht zugeordnete Bücher hinzufügen“: "},
    .confirm_end = ".",
    .nothing_added = "Lumbra nicht zugeordnete Bücher hinzufügen: Es wurde nichts hinzugefügt: {1}.",
    .sync_before_stopped = "„Lumbra nicht zugeordnete Bücher hinzufügen“ synchronisiert zuerst, und diese "
                            "Synchronisierung hat die Zeitgrenze erreicht ({1}), daher wurde nichts hinzugefügt. Es "
                            "geht nichts verloren; versuchen Sie es später noch einmal.",
    .sync_before_failed = "„Lumbra nicht zugeordnete Bücher hinzufügen“ synchronisiert zuerst, und diese "
                           "Synchronisierung hat nicht geklappt, daher wurde nichts hinzugefügt. {1}",
    .library_unreadable = "Lumbra nicht zugeordnete Bücher hinzufügen: Es wurde nichts hinzugefügt: Die "
                           "Kobo-Bibliothek war nicht lesbar (ist der Kobo mit einem Computer verbunden?). Die Liste "
                           "der nicht zugeordneten Bücher bleibt erhalten; versuchen Sie es später noch einmal.",
    .none_added = "Lumbra nicht zugeordnete Bücher hinzufügen: Es wurde kein Buch hinzugefügt.",
    .added = {.one = "Lumbra nicht zugeordnete Bücher hinzufügen: {1} Buch hinzugefügt.",
              .other = "Lumbra nicht zugeordnete Bücher hinzufügen: {1} Bücher hinzugefügt."},
    .failed_count = {.one = " {1} Buch konnte nicht hinzugefügt werden.",
                     .other = " {1} Bücher konnten nicht hinzugefügt werden."},
    .to_match_count = {.one = " {1} Buch ist in der Lumbra-App zuzuordnen.",
                       .other = " {1} Bücher sind in der Lumbra-App zuzuordnen."},
    .unchecked_count = {.one = " {1} Buch wurde nicht hinzugefügt, weil Lumbra nicht gefragt werden konnte, ob es "
                                "schon dort ist.",
                        .other = " {1} Bücher wurden nicht hinzugefügt, weil Lumbra nicht gefragt werden konnte, ob "
                                  "sie schon dort sind."},
    .left_at_bound = {.one = " {1} Buch blieb übrig, weil die Zeitgrenze ({2}) erreicht wurde.",
                      .other = " {1} Bücher blieben übrig, weil die Zeitgrenze ({2}) erreicht wurde."},
    .stopped_by_storage = " Abgebrochen: {1}.",
    .go_on = " Wählen Sie noch einmal „Lumbra nicht zugeordnete Bücher hinzufügen“, um fortzufahren.",
    .in_flight = " Die Zeitgrenze ({1}) wurde erreicht, während Lumbra {2} hinzufügen sollte: Das nächste „Lumbra "
                  "nicht zugeordnete Bücher hinzufügen“ fragt Lumbra, ob es geschehen ist, und zählt es dann.",
    .other_host = " server_url führt zu einem anderen Server, {1}, der das Token nicht erhält und abgelehnt hat: "
                   "Tragen Sie die Adresse des Lumbra-Servers bei server_url in config.ini ein.",
    .refused = {.one = " Lumbra hat {1} Buch abgelehnt; wenn es erneut abgelehnt wird, fügen Sie es in der "
                        "Lumbra-App hinzu.",
                .other = " Lumbra hat {1} Bücher abgelehnt; wenn sie erneut abgelehnt werden, fügen Sie sie in der "
                          "Lumbra-App hinzu."},
    .to_match_list = " Für diese wurde nichts hinzugefügt; ordnen Sie sie in der Lumbra-App einem Bibliotheksbuch "
                      "zu: {1}.",
    .added_list = " Hinzugefügt: {1}.",
    .failed_list = " Fehlgeschlagen: {1}.",
    .unchecked_list = " Nicht geprüft: {1}.",
    .made_twice_list = " Ein anderer E-Reader hat dieselben im selben Moment hinzugefügt, daher steht jedes zweimal "
                        "in Ihrer Bibliothek: {1}. Führen Sie sie in der Lumbra-App zusammen.",
    .list_not_updated = " Die Liste der nicht zugeordneten Bücher wurde nicht aktualisiert: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "mehrere Bibliotheksbücher passen",
    .other_author = "die Bibliothek hat diesen Titel von einem anderen Autor",
    .author_unknown = "der Titel ist vorhanden, aber bei einem der beiden fehlt der Autor",
    .answered_before = "Lumbra hat auf seine Erstellung mit einem anderen Bibliotheksbuch geantwortet, {1}",
    .link_failed = "die Verknüpfung mit {1} ist fehlgeschlagen: {2}",
    .link_refused = "Lumbra hat die Verknüpfung mit {1} abgelehnt",
    .link_shows_other = "die Antwort auf die Verknüpfung mit {1} zeigt es unter {2}",
    .link_not_shown = "die Antwort auf die Verknüpfung mit {1} zeigt es nicht verknüpft",
    .create_refused = "Lumbra hat die Erstellung abgelehnt",
    .create_shows_none = "die Antwort zeigt kein Bibliotheksbuch dafür",
    .create_shows_several = {.one = "die Antwort zeigt es in {1} Bibliotheksbuch",
                             .other = "die Antwort zeigt es in {1} Bibliotheksbüchern"},
    .answered_with_taken = "Lumbra hat mit {1} geantwortet, dem Bibliotheksbuch von {2}",
    .answered_with_other = "Lumbra hat mit einem anderen Buch geantwortet, {1} ({2})",
    .check_in_app = "{1}; prüfen Sie es in der Lumbra-App",
    .answer_too_large = "Antwort nicht verstanden: größer als {1} MB",
    .answer_id_too_long = "Antwort nicht verstanden: eine Bibliotheksbuch-ID länger als {1} Byte",
    .answer_books_too_large = "Antwort nicht verstanden: ihre Bibliotheksbücher umfassen mehr als {1} MB",
    .had_added = "Es hatte {1} hinzugefügt.",
    .was_adding = {.one = "Es fügte gerade {1} hinzu; das nächste „Lumbra nicht zugeordnete Bücher hinzufügen“ fragt "
                           "Lumbra, ob es dort ist, bevor es erneut hinzugefügt wird.",
                   .other = "Es fügte gerade {1} hinzu; das nächste „Lumbra nicht zugeordnete Bücher hinzufügen“ "
                             "fragt Lumbra, ob sie dort sind, bevor sie erneut hinzugefügt werden."},
    .log_already_in_library = "schon in der Bibliothek: {1} ({2})",
    .log_several_fit = "nicht hinzugefügt, mehrere Bibliotheksbücher passen: {1} ({2})",
    .log_other_author = "nicht hinzugefügt, die Bibliothek hat diesen Titel von einem anderen Autor: {1} ({2})",
    .log_author_unknown = "nicht hinzugefügt, der Titel ist vorhanden, aber bei einem der beiden fehlt der Autor: "
                           "{1} ({2})",
    .log_answered_before = "nicht erneut erstellt, Lumbra hat auf seine Erstellung mit einem anderen Bibliotheksbuch "
                            "geantwortet: {1} ({2})",
    .log_kept_by_server = "Lumbra hat sein Bibliotheksbuch behalten, statt eines zu erstellen, daher ist es damit "
                           "verknüpft: {1} ({2})",
    .log_made_twice = "zweimal erstellt, von einem anderen E-Reader im selben Moment: {1} ({2})",
    .log_linked = "mit dem Bibliotheksbuch verknüpft: {1} ({2})",
    .log_in_flight = "bei Erreichen der Zeitgrenze angefragt, nicht bestätigt: {1}",
    .log_matched_by_sync = "hinzugefügt (die Synchronisierung zeigt es jetzt zugeordnet): {1} ({2})",
    .log_added = "hinzugefügt: {1} ({2})",
    .log_failed = "fehlgeschlagen: {1} ({2})",
    .log_as_id = " als {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_de
