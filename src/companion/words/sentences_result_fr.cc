// The French sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_fr {

// Gives the French text for the results of a run, laid out member for member like the English and
// Spanish tables so that the reading code can treat the three alike. What sets it apart is spacing
// and grammar: French punctuation needs special spaces, and its plural forms change more of the
// words around a number. Messages about left-out highlights and unmatched books are put together
// from several entries, so spaces, full stops and agreement are shared out between the outer
// sentence and its pieces. The text is constant, and nothing here selects or fills it.
extern const ResultSentences result;
constexpr ResultSentences result{
    .redirect_refused = "{1}\u202F: server_url mène à un autre serveur, {2}, qui ne reçoit pas le jeton et a refusé "
                         "la demande. Écrivez l'adresse de ce serveur dans server_url de {3} et réessayez.",
    .token_refused_hinted = "{1}\u202F: le serveur a refusé le jeton.{2} Corrigez cette ligne dans {3} et "
                             "réessayez.",
    .token_refused = "{1}\u202F: le serveur a refusé le jeton. Créez un nouveau jeton dans l'app Lumbra (Settings → "
                      "Kobo sync) et mettez-le dans {2}.",
    .busy_retry_after = "{1}\u202F: le serveur est occupé ({2}) et demande de réessayer dans {3}. Rien n'est perdu.",
    .too_many_requests = "{1}\u202F: le serveur a reçu trop de demandes ({2}). Rien n'est perdu\u202F; réessayez "
                          "dans quelques minutes.",
    .server_problem = "{1}\u202F: le serveur a rencontré un problème ({2}). Rien n'est perdu\u202F; réessayez plus "
                       "tard.",
    .redirect_turned_down = "{1}\u202F: server_url mène à un autre serveur, {2}, qui a refusé la demande ({3}). "
                             "Écrivez l'adresse du serveur Lumbra dans server_url de {4}.",
    .turned_down = "{1}\u202F: le serveur a refusé la demande ({2}). Vérifiez server_url dans {3}.",
    .database_not_found = "{1}\u202F: la base de données de la bibliothèque de la Kobo n'a pas pu être ouverte. "
                           "Vérifiez sqlite_path dans {2} (en général /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}\u202F: la Kobo était occupée avec sa bibliothèque. Réessayez dans un instant.",
    .database_unreadable = "{1}\u202F: la base de données de la bibliothèque de la Kobo est illisible\u202F: {2}",
    .out_of_memory = "{1}\u202F: le programme a manqué de mémoire. Redémarrez la Kobo et réessayez.",
    .internal_fault = "{1}\u202F: le programme s'est arrêté sur une erreur interne ({2}).",
    .failed = "{1}\u202F: échec\u202F: {2}",
    .bad_server_url = "{1}\u202F: server_url dans {2} n'est pas une adresse utilisable (elle doit commencer par "
                       "https://).",
    .not_understood = "{1}\u202F: la réponse du serveur est incompréhensible (une page de connexion au Wi-Fi peut en "
                       "être la cause). Réessayez plus tard.",
    .row_unreadable = "{1}\u202F: le programme ne peut pas lire {2} «\u00A0{3}\u00A0» ({4}) dans la bibliothèque de "
                       "la Kobo (son texte est endommagé\u202F: {5})\u202F: rien n'a été envoyé. Supprimez ou "
                       "réparez ce livre et réessayez.",
    .row_book = "le livre",
    .row_highlight = "un surlignement du livre",
    .library_went_away = "Lumbra synchroniser\u202F: rien n'a été envoyé\u202F: la bibliothèque de la Kobo a disparu "
                          "au début de la synchronisation (la Kobo était branchée à un ordinateur). La "
                          "synchronisation aura lieu à la prochaine connexion au Wi-Fi.",
    .unmatched_not_updated = " La liste des livres non associés n'a pas été mise à jour\u202F: {1}.",
    .stopped_at_bound = "{1}\u202F: aucun résultat dans la durée maximale de {2} (max_run_seconds dans "
                         "config.ini)\u202F: l'opération a été arrêtée. Rien n'est perdu\u202F; réessayez plus "
                         "tard.",
    .cannot_start = "{1}\u202F: le programme lumbra-kobo n'a pas pu être lancé ({2}). Copiez de nouveau le paquet "
                     "sur la Kobo.",
    .ended_by_signal = "{1}\u202F: le programme s'est arrêté de façon inattendue.",
    .ended_with_status = "{1}\u202F: le programme s'est arrêté de façon inattendue (code {2}) sans dire comment "
                          "s'est passée l'opération.",
    .upload_refused = "Lumbra synchroniser\u202F: le serveur n'a pas accepté l'envoi. Rien n'est perdu\u202F; "
                       "réessayez plus tard.",
    .sync_done = "Lumbra synchroniser\u202F: terminé.",
    .sync_done_no_progress = {.one = "Lumbra synchroniser\u202F: terminé, {1} surlignement appliqué\u202F; la "
                                      "progression de lecture d'aucun livre n'avait besoin de changer.",
                              .many = "Lumbra synchroniser\u202F: terminé, {1} de surlignements appliqués\u202F; la "
                                       "progression de lecture d'aucun livre n'avait besoin de changer.",
                              .other = "Lumbra synchroniser\u202F: terminé, {1} surlignements appliqués\u202F; la "
                                        "progression de lecture d'aucun livre n'avait besoin de changer."},
    .sync_done_none_matched = {.one = "Lumbra synchroniser\u202F: terminé, {1} surlignement appliqué. Lumbra n'a pas "
                                       "encore associé les livres envoyés\u202F: leur progression de lecture n'est "
                                       "donc pas appliquée.",
                               .many = "Lumbra synchroniser\u202F: terminé, {1} de surlignements appliqués. Lumbra "
                                        "n'a pas encore associé les livres envoyés\u202F: leur progression de "
                                        "lecture n'est donc pas appliquée.",
                               .other = "Lumbra synchroniser\u202F: terminé, {1} surlignements appliqués. Lumbra n'a "
                                         "pas encore associé les livres envoyés\u202F: leur progression de lecture "
                                         "n'est donc pas appliquée."},
    .sync_done_none_to_send = {.one = "Lumbra synchroniser\u202F: terminé, {1} surlignement appliqué\u202F; aucun "
                                       "livre n'avait de progression de lecture à envoyer.",
                               .many = "Lumbra synchroniser\u202F: terminé, {1} de surlignements appliqués\u202F; "
                                        "aucun livre n'avait de progression de lecture à envoyer.",
                               .other = "Lumbra synchroniser\u202F: terminé, {1} surlignements appliqués\u202F; "
                                         "aucun livre n'avait de progression de lecture à envoyer."},
    .sync_done_counts = "Lumbra synchroniser\u202F: terminé, {1} et {2} appliqués.",
    .sync_done_highlights = {.one = "{1} surlignement",
                             .many = "{1} de surlignements",
                             .other = "{1} surlignements"},
    .sync_done_books = {.one = "{1} livre",
                        .many = "{1} de livres",
                        .other = "{1} livres"},
    .dry_run_done = "Lumbra simulation\u202F: terminé.",
    .dry_run_would_send = "Lumbra simulation\u202F: une synchronisation enverrait {1} avec leur progression de "
                           "lecture et {2}. Rien n'a été envoyé.",
    .dry_run_books = {.one = "{1} livre",
                      .many = "{1} de livres",
                      .other = "{1} livres"},
    .dry_run_highlights = {.one = "{1} surlignement",
                           .many = "{1} de surlignements",
                           .other = "{1} surlignements"},
    .ping_ok = "Lumbra vérifier la connexion\u202F: tout fonctionne, le jeton comme le serveur.",
    .command_done = "Lumbra\u202F: «\u00A0{1}\u00A0» terminé.",
    .highlights_sent_none_left_out = {.one = "Surlignements\u202F: {1} envoyé, aucun laissé de côté.",
                                      .many = "Surlignements\u202F: {1} d'envoyés, aucun laissé de côté.",
                                      .other = "Surlignements\u202F: {1} envoyés, aucun laissé de côté."},
    .highlights_to_send_none_left_out = {.one = "Surlignements\u202F: {1} à envoyer, aucun laissé de côté.",
                                         .many = "Surlignements\u202F: {1} à envoyer, aucun laissé de côté.",
                                         .other = "Surlignements\u202F: {1} à envoyer, aucun laissé de côté."},
    .highlights_sent_left_out = {.one = "Surlignements\u202F: {1} envoyé\u202F; {2}",
                                 .many = "Surlignements\u202F: {1} d'envoyés\u202F; {2}",
                                 .other = "Surlignements\u202F: {1} envoyés\u202F; {2}"},
    .highlights_to_send_left_out = {.one = "Surlignements\u202F: {1} à envoyer\u202F; {2}",
                                    .many = "Surlignements\u202F: {1} à envoyer\u202F; {2}",
                                    .other = "Surlignements\u202F: {1} à envoyer\u202F; {2}"},
    .left_out = {.one = "{1} laissé de côté\u202F: {2}.",
                 .many = "{1} de laissés de côté\u202F: {2}.",
                 .other = "{1} laissés de côté\u202F: {2}."},
    .deleted_on_kobo = {.one = "{1} supprimé sur la Kobo",
                        .many = "{1} de supprimés sur la Kobo",
                        .other = "{1} supprimés sur la Kobo"},
    .page_marks_without_text = {.one = "{1} marque-page sans texte",
                                .many = "{1} de marque-pages sans texte",
                                .other = "{1} marque-pages sans texte"},
    .dated_before_2000 = {.one = "{1} daté d'avant 2000",
                          .many = "{1} de datés d'avant 2000",
                          .other = "{1} datés d'avant 2000"},
    .not_sent_by_setting = {.one = "{1} non envoyé avec sync_bookmarks = {2}",
                            .many = "{1} de non envoyés avec sync_bookmarks = {2}",
                            .other = "{1} non envoyés avec sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} livre n'est pas encore associé à un livre Lumbra\u202F: {2}. Choisissez «\u00A0Lumbra "
                          "ajouter les livres non associés\u00A0» pour l'ajouter.",
                  .many = "{1} de livres ne sont pas encore associés à un livre Lumbra\u202F: {2}. Choisissez "
                           "«\u00A0Lumbra ajouter les livres non associés\u00A0» pour les ajouter.",
                  .other = "{1} livres ne sont pas encore associés à un livre Lumbra\u202F: {2}. Choisissez "
                            "«\u00A0Lumbra ajouter les livres non associés\u00A0» pour les ajouter."},
    .unmatched_untitled = {.one = "{1} livre n'est pas encore associé à un livre Lumbra. Choisissez «\u00A0Lumbra "
                                   "ajouter les livres non associés\u00A0» pour l'ajouter.",
                           .many = "{1} de livres ne sont pas encore associés à un livre Lumbra. Choisissez "
                                    "«\u00A0Lumbra ajouter les livres non associés\u00A0» pour les ajouter.",
                           .other = "{1} livres ne sont pas encore associés à un livre Lumbra. Choisissez "
                                     "«\u00A0Lumbra ajouter les livres non associés\u00A0» pour les ajouter."},
    .created_unmatched = {.one = "{1} livre ajouté par «\u00A0Lumbra ajouter les livres non associés\u00A0» est "
                                  "encore signalé comme non associé par Lumbra\u202F: {2}. Il n'est pas ajouté de "
                                  "nouveau\u202F; si cela dure, associez-le dans l'app Lumbra.",
                          .many = "{1} de livres ajoutés par «\u00A0Lumbra ajouter les livres non associés\u00A0» "
                                   "sont encore signalés comme non associés par Lumbra\u202F: {2}. Ils ne sont pas "
                                   "ajoutés de nouveau\u202F; si cela dure, associez-les dans l'app Lumbra.",
                          .other = "{1} livres ajoutés par «\u00A0Lumbra ajouter les livres non associés\u00A0» sont "
                                    "encore signalés comme non associés par Lumbra\u202F: {2}. Ils ne sont pas "
                                    "ajoutés de nouveau\u202F; si cela dure, associez-les dans l'app Lumbra."},
    .created_unmatched_untitled = {.one = "{1} livre ajouté par «\u00A0Lumbra ajouter les livres non associés\u00A0» "
                                           "est encore signalé comme non associé par Lumbra. Il n'est pas ajouté de "
                                           "nouveau\u202F; si cela dure, associez-le dans l'app Lumbra.",
                                   .many = "{1} de livres ajoutés par «\u00A0Lumbra ajouter les livres non "
                                            "associés\u00A0» sont encore signalés comme non associés par Lumbra. Ils "
                                            "ne sont pas ajoutés de nouveau\u202F; si cela dure, associez-les dans "
                                            "l'app Lumbra.",
                                   .other = "{1} livres ajoutés par «\u00A0Lumbra ajouter les livres non "
                                             "associés\u00A0» sont encore signalés comme non associés par Lumbra. "
                                             "Ils ne sont pas ajoutés de nouveau\u202F; si cela dure, associez-les "
                                             "dans l'app Lumbra."},
    .naming_none = {.one = "La liste des livres non associés de Lumbra contient aussi {1} entrée qui ne désigne "
                            "aucun livre de cette Kobo (rien à ajouter pour elle).",
                    .many = "La liste des livres non associés de Lumbra contient aussi {1} d'entrées qui ne "
                             "désignent aucun livre de cette Kobo (rien à ajouter pour elles).",
                    .other = "La liste des livres non associés de Lumbra contient aussi {1} entrées qui ne désignent "
                              "aucun livre de cette Kobo (rien à ajouter pour elles)."},
    .title_separator = "\u202F; ",
    .and_more = {.one = " et {1} autre",
                 .many = " et {1} d'autres",
                 .other = " et {1} autres"},
    .short_bound = "arrêté à la durée maximale",
    .short_not_started = "le programme n'a pas pu être lancé",
    .short_stopped = "le programme a été arrêté",
    .short_redirect_refused = "server_url mène à {1}, qui ne reçoit pas le jeton",
    .short_token_refused = "jeton refusé",
    .short_status = "le serveur a répondu {1}",
    .short_not_understood = "réponse incomprise",
    .full_log = "Journal complet\u202F: {1}",
};

}  // namespace lumbra::companion::catalogue_fr
