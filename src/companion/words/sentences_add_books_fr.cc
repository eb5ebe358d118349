// The French sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_fr {

// Holds the French wording for the add-books command: why the saved state cannot be read, the
// request to choose the command again, the result with its counts and lists, the cause for a
// single book, and the log lines. It is constant data whose entries are meant to be filled in and
// joined, so leading spaces, missing full stops and numbered marks are part of how they fit
// together. Declaring the variable extern first gives the constexpr definition external linkage,
// which lets code in other translation units refer to it; the definition alone would be private to
// this one.
extern const AddBooksSentences add_books;
constexpr AddBooksSentences add_books{
    .state_not_json = "son texte est endommagé",
    .state_not_object = "ce n'est pas un objet d'état",
    .state_book_without_id = "un livre non associé sans contentId",
    .state_creation_without_id = "une création sans contentId",
    .state_created_not_text = "un livre créé qui n'est pas un texte",
    .state_unknown_creation = "une création dans un état inconnu",
    .state_time_out_of_range = "une date qui n'est pas un instant entre 1970 et 9999",
    .state_too_many = {.one = "il contient plus de {1} livre",
                       .many = "il contient plus de {1} de livres",
                       .other = "il contient plus de {1} livres"},
    .state_unreadable = "Lumbra ajouter les livres non associés\u202F: aucun livre n'a été ajouté, car le fichier "
                         "{1} est illisible ({2}). Ce fichier contient aussi les livres déjà ajoutés\u202F; une "
                         "synchronisation le laisse donc tel quel. Branchez la Kobo à un ordinateur et supprimez le "
                         "fichier, puis choisissez «\u00A0Lumbra synchroniser\u00A0» et, avant d'ajouter les livres "
                         "qu'elle liste, vérifiez dans l'app Lumbra qu'ils n'y sont pas déjà.",
    .no_sync_yet = "Lumbra ajouter les livres non associés\u202F: aucune synchronisation n'a encore eu lieu. "
                    "Choisissez d'abord «\u00A0Lumbra synchroniser\u00A0».",
    .nothing_to_add = "Lumbra ajouter les livres non associés\u202F: rien à ajouter. {1}",
    .no_unmatched_books = "Lumbra ajouter les livres non associés\u202F: la dernière synchronisation n'a laissé "
                           "aucun livre non associé à ajouter.",
    .confirm_within = {.one = "Lumbra ajouter les livres non associés\u202F: pour ajouter {1} livre à votre "
                               "bibliothèque Lumbra, choisissez de nouveau «\u00A0Lumbra ajouter les livres non "
                               "associés\u00A0» dans les deux minutes\u202F: ",
                       .many = "Lumbra ajouter les livres non associés\u202F: pour ajouter {1} de livres à votre "
                                "bibliothèque Lumbra, choisissez de nouveau «\u00A0Lumbra ajouter les livres non "
                                "associés\u00A0» dans les deux minutes\u202F: ",
                       .other = "Lumbra ajouter les livres non associés\u202F: pour ajouter {1} livres à votre "
                                 "bibliothèque Lumbra, choisissez de nouveau «\u00A0Lumbra ajouter les livres non "
                                 "associés\u00A0» dans les deux minutes\u202F: "},
    .confirm_end = ".",
    .nothing_added = "Lumbra ajouter les livres non associés\u202F: aucun livre n'a été ajouté\u202F: {1}.",
    .sync_before_stopped = "«\u00A0Lumbra ajouter les livres non associés\u00A0» synchronise d'abord, et cette "
                            "synchronisation a atteint la durée maximale ({1})\u202F: aucun livre n'a été ajouté. "
                            "Rien n'est perdu\u202F; réessayez plus tard.",
    .sync_before_failed = "«\u00A0Lumbra ajouter les livres non associés\u00A0» synchronise d'abord, et cette "
                           "synchronisation a échoué\u202F: aucun livre n'a été ajouté. {1}",
    .library_unreadable = "Lumbra ajouter les livres non associés\u202F: aucun livre n'a été ajouté\u202F: la "
                           "bibliothèque de la Kobo est illisible (la Kobo est-elle branchée à un "
                           "ordinateur\u202F?). La liste des livres non associés est conservée\u202F; réessayez plus "
                           "tard.",
    .none_added = "Lumbra ajouter les livres non associés\u202F: aucun livre n'a été ajouté.",
    .added = {.one = "Lumbra ajouter les livres non associés\u202F: {1} livre ajouté.",
              .many = "Lumbra ajouter les livres non associés\u202F: {1} de livres ajoutés.",
              .other = "Lumbra ajouter les livres non associés\u202F: {1} livres ajoutés."},
    .failed_count = {.one = " {1} livre n'a pas pu être ajouté.",
                     .many = " {1} de livres n'ont pas pu être ajoutés.",
                     .other = " {1} livres n'ont pas pu être ajoutés."},
    .to_match_count = {.one = " {1} livre est à associer dans l'app Lumbra.",
                       .many = " {1} de livres sont à associer dans l'app Lumbra.",
                       .other = " {1} livres sont à associer dans l'app Lumbra."},
    .unchecked_count = {.one = " {1} livre n'a pas été ajouté, car Lumbra n'a pas pu dire s'il s'y trouve déjà.",
                        .many = " {1} de livres n'ont pas été ajoutés, car Lumbra n'a pas pu dire s'ils s'y trouvent "
                                 "déjà.",
                        .other = " {1} livres n'ont pas été ajoutés, car Lumbra n'a pas pu dire s'ils s'y trouvent "
                                  "déjà."},
    .left_at_bound = {.one = " {1} livre reste à ajouter, car la durée maximale ({2}) a été atteinte.",
                      .many = " {1} de livres restent à ajouter, car la durée maximale ({2}) a été atteinte.",
                      .other = " {1} livres restent à ajouter, car la durée maximale ({2}) a été atteinte."},
    .stopped_by_storage = " Arrêt\u202F: {1}.",
    .go_on = " Choisissez de nouveau «\u00A0Lumbra ajouter les livres non associés\u00A0» pour continuer.",
    .in_flight = " La durée maximale ({1}) a été atteinte alors que Lumbra ajoutait {2}\u202F: le prochain "
                  "«\u00A0Lumbra ajouter les livres non associés\u00A0» demande à Lumbra si c'est fait, et le compte "
                  "alors.",
    .other_host = " server_url mène à un autre serveur, {1}, qui ne reçoit pas le jeton et a refusé\u202F: écrivez "
                   "l'adresse du serveur Lumbra dans server_url de config.ini.",
    .refused = {.one = " Lumbra a refusé {1} livre\u202F; s'il le refuse encore, ajoutez-le dans l'app Lumbra.",
                .many = " Lumbra a refusé {1} de livres\u202F; s'il les refuse encore, ajoutez-les dans l'app "
                         "Lumbra.",
                .other = " Lumbra a refusé {1} livres\u202F; s'il les refuse encore, ajoutez-les dans l'app Lumbra."},
    .to_match_list = " Rien n'a été ajouté pour ceux-ci\u202F; associez-les à un livre de la bibliothèque dans l'app "
                      "Lumbra\u202F: {1}.",
    .added_list = " Ajoutés\u202F: {1}.",
    .failed_list = " Échecs\u202F: {1}.",
    .unchecked_list = " Non vérifiés\u202F: {1}.",
    .made_twice_list = " Une autre liseuse a ajouté les mêmes au même moment, et votre bibliothèque les a donc en "
                        "double\u202F: {1}. Fusionnez-les dans l'app Lumbra.",
    .list_not_updated = " La liste des livres non associés n'a pas été mise à jour\u202F: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "plusieurs livres de la bibliothèque correspondent",
    .other_author = "la bibliothèque a ce titre d'un autre auteur",
    .author_unknown = "ce titre y est, mais l'un des deux n'a pas d'auteur",
    .answered_before = "Lumbra a répondu à sa création avec un autre livre de la bibliothèque, {1}",
    .link_failed = "l'association à {1} a échoué\u202F: {2}",
    .link_refused = "Lumbra a refusé de l'associer à {1}",
    .link_shows_other = "la réponse à l'association à {1} le montre sous {2}",
    .link_not_shown = "la réponse à l'association à {1} ne le montre pas associé",
    .create_refused = "Lumbra a refusé de le créer",
    .create_shows_none = "la réponse ne montre aucun livre de la bibliothèque pour lui",
    .create_shows_several = {.one = "la réponse le montre dans {1} livre de la bibliothèque",
                             .many = "la réponse le montre dans {1} de livres de la bibliothèque",
                             .other = "la réponse le montre dans {1} livres de la bibliothèque"},
    .answered_with_taken = "Lumbra a répondu avec {1}, le livre de la bibliothèque de {2}",
    .answered_with_other = "Lumbra a répondu avec un autre livre, {1} ({2})",
    .check_in_app = "{1}\u202F; vérifiez-le dans l'app Lumbra",
    .answer_too_large = "réponse incomprise\u202F: plus de {1} Mo",
    .answer_id_too_long = "réponse incomprise\u202F: un identifiant de livre de plus de {1} octets",
    .answer_books_too_large = "réponse incomprise\u202F: ses livres occupent plus de {1} Mo",
    .had_added = "Il avait ajouté {1}.",
    .was_adding = {.one = "Il ajoutait {1}\u202F; le prochain «\u00A0Lumbra ajouter les livres non associés\u00A0» "
                           "demande à Lumbra s'il s'y trouve avant de l'ajouter de nouveau.",
                   .many = "Il ajoutait {1}\u202F; le prochain «\u00A0Lumbra ajouter les livres non associés\u00A0» "
                            "demande à Lumbra s'ils s'y trouvent avant de les ajouter de nouveau.",
                   .other = "Il ajoutait {1}\u202F; le prochain «\u00A0Lumbra ajouter les livres non associés\u00A0» "
                             "demande à Lumbra s'ils s'y trouvent avant de les ajouter de nouveau."},
    .log_already_in_library = "déjà dans la bibliothèque\u202F: {1} ({2})",
    .log_several_fit = "non ajouté, plusieurs livres de la bibliothèque correspondent\u202F: {1} ({2})",
    .log_other_author = "non ajouté, la bibliothèque a ce titre d'un autre auteur\u202F: {1} ({2})",
    .log_author_unknown = "non ajouté, ce titre y est, mais l'un des deux n'a pas d'auteur\u202F: {1} ({2})",
    .log_answered_before = "non recréé, Lumbra a répondu à sa création avec un autre livre de la bibliothèque\u202F: "
                            "{1} ({2})",
    .log_kept_by_server = "Lumbra a gardé son livre de la bibliothèque au lieu d'en créer un, il y est donc "
                           "associé\u202F: {1} ({2})",
    .log_made_twice = "créé deux fois, par une autre liseuse au même moment\u202F: {1} ({2})",
    .log_linked = "associé au livre de la bibliothèque\u202F: {1} ({2})",
    .log_in_flight = "demandé quand la durée maximale a été atteinte, non confirmé\u202F: {1}",
    .log_matched_by_sync = "ajouté (la synchronisation le montre associé)\u202F: {1} ({2})",
    .log_added = "ajouté\u202F: {1} ({2})",
    .log_failed = "échec\u202F: {1} ({2})",
    .log_as_id = " sous {1}",
    .log_cause = "\u202F: {1}",
};

}  // namespace lumbra::companion::catalogue_fr
