// The French sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_fr {

// Carries the French side of the menu's talk with the reader: the entries to choose from, the
// reasons why a run did not start, and what became of a run that did. It is constant data,
// finished at compile time, with numbered gaps left for names, times and causes. The wording is
// formal (vous), and the dialogs point back to menu entries by quoting their labels in full. The
// extern declaration has to come before the definition: it gives menu external linkage, which the
// constexpr definition then keeps, so that code in other source files can refer to it.
extern const MenuSentences menu;
constexpr MenuSentences menu{
    .label_sync = "Lumbra synchroniser",
    .label_dry_run = "Lumbra simulation",
    .label_ping = "Lumbra vérifier la connexion",
    .label_add_books = "Lumbra ajouter les livres non associés",
    .label_last_result = "Lumbra dernier résultat",
    .label_auto_sync_on = "Lumbra activer la synchro auto",
    .label_auto_sync_off = "Lumbra désactiver la synchro auto",
    .automatic_sync_name = "synchronisation automatique",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off ou on-wifi",
    .needs_choice = "Lumbra\u202F: lumbra-sync a besoin d'un choix\u202F: {1}.",
    .not_a_choice = "Lumbra\u202F: «\u00A0{1}\u00A0» n'est pas un choix de lumbra-sync\u202F; il accepte {2}.",
    .another_run_going = "Lumbra\u202F: une autre opération est encore en cours. Choisissez «\u00A0Lumbra dernier "
                          "résultat\u00A0» plus tard pour voir comment elle s'est passée.",
    .run_still_going = "Lumbra\u202F: l'opération «\u00A0{1}\u00A0» commencée à {2} est encore en cours. Elle est "
                        "arrêtée au plus tard après {3}. Choisissez «\u00A0Lumbra dernier résultat\u00A0» plus tard "
                        "pour voir comment elle s'est passée.",
    .nothing_run = "Lumbra\u202F: rien n'a été lancé\u202F: {1}.",
    .tool_missing = "Lumbra\u202F: le programme {1} manque ou n'est pas exécutable.",
    .cannot_start_background = "Lumbra\u202F: impossible de lancer l'opération en arrière-plan.",
    .settings_under_other_name = "Lumbra\u202F: il n'y a pas de .adds/LumbraSync/config.ini, mais il y a {1}\u202F: "
                                  "l'éditeur de texte a peut-être allongé son nom. Depuis un ordinateur, renommez "
                                  "{2} en config.ini (sous Windows, cochez «\u00A0Extensions de noms de "
                                  "fichiers\u00A0» dans le menu Affichage de l'Explorateur pour voir le nom entier), "
                                  "puis réessayez.",
    .template_unreadable = "Lumbra\u202F: impossible de lire {1}. Copiez de nouveau le paquet sur la Kobo.",
    .settings_not_made = "Lumbra\u202F: votre fichier de réglages .adds/LumbraSync/config.ini n'a pas pu être créé, "
                          "rien n'a donc été lancé\u202F: {1}.",
    .settings_made = "Lumbra\u202F: votre fichier de réglages .adds/LumbraSync/config.ini a été créé. Branchez la "
                      "Kobo à un ordinateur, ouvrez ce fichier dans un éditeur de texte et, sur la ligne "
                      "«\u00A0;authorization = lmb_...\u00A0», supprimez le «\u00A0;\u00A0» et remplacez lmb_... par "
                      "votre jeton de l'app Lumbra, sans guillemets. Choisissez ensuite «\u00A0Lumbra vérifier la "
                      "connexion\u00A0».",
    .nothing_run_yet = "Lumbra\u202F: rien n'a encore été lancé. Choisissez «\u00A0Lumbra vérifier la "
                        "connexion\u00A0» pour vérifier votre jeton et le serveur, puis «\u00A0Lumbra "
                        "synchroniser\u00A0» pour votre première synchronisation.",
    .no_result_recorded = "Lumbra\u202F: «\u00A0{1}\u00A0» s'est terminé sans enregistrer son résultat. Voir {2}.",
    .cut_off = "Lumbra\u202F: l'opération «\u00A0{1}\u00A0» commencée à {2} a été interrompue (coupure de courant, "
                "redémarrage ou plantage) avant la fin.",
    .result_of_run_at = "(C'est le résultat de l'opération du {1}.)",
    .next_step_add_books = "Choisissez de nouveau «\u00A0Lumbra ajouter les livres non associés\u00A0» pour "
                            "continuer.",
    .next_step_sync = "Rien n'est perdu\u202F: choisissez de nouveau «\u00A0Lumbra synchroniser\u00A0».",
    .next_step_other = "Choisissez-la de nouveau.",
    .running_in_background = "Lumbra\u202F: «\u00A0{1}\u00A0» continue en arrière-plan et sera arrêté au plus tard "
                              "après {2}. Choisissez «\u00A0Lumbra dernier résultat\u00A0» plus tard pour voir "
                              "comment cela s'est passé.",
    .previous_bound = "(L'opération précédente a atteint sa durée maximale de {1} et a été arrêtée.)",
    .plain_http = "(server_url commence par http://\u202F: votre jeton voyage donc en clair jusqu'à {1}. Écrivez "
                   "https:// à la place.)",
};

}  // namespace lumbra::companion::catalogue_fr
