// The French sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_fr {

extern const AutoSyncSentences auto_sync;
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra\u202F: la synchro auto n'est pas possible avec ce logiciel de la Kobo (le dossier {1} "
                    "manque ou n'accepte pas l'écriture). Rien n'a changé\u202F; choisissez «\u00A0Lumbra "
                    "synchroniser\u00A0» pour synchroniser.",
    .path_not_plain = "Lumbra\u202F: la synchro auto ne peut pas lancer le programme depuis {1}\u202F: son chemin "
                       "doit être absolu et ne contenir que des lettres, des chiffres et . _ - + / (ni espaces, ni "
                       "guillemets, ni % ou $). Rien n'a changé.",
    .no_token_yet = "Lumbra\u202F: la synchro auto n'a pas été activée, car aucun jeton de synchronisation n'est "
                     "encore indiqué. Choisissez «\u00A0Lumbra synchroniser\u00A0» pour savoir quoi écrire dans "
                     "config.ini, puis de nouveau «\u00A0Lumbra activer la synchro auto\u00A0».",
    .not_switched_on = "Lumbra\u202F: la synchro auto n'a pas été activée\u202F: {1}.",
    .on_now = "Lumbra\u202F: la synchro auto est activée\u202F: {1}",
    .on_after_restart = "Lumbra\u202F: la synchro auto est activée à partir du prochain redémarrage de la "
                         "Kobo\u202F: {1}",
    .what_on_means = "quand la Kobo se connecte au Wi-Fi, elle synchronise en arrière-plan, et seulement si quelque "
                      "chose a changé depuis la dernière synchronisation. Choisissez «\u00A0Lumbra désactiver la "
                      "synchro auto\u00A0» pour l'arrêter.",
    .cannot_switch_off = "Lumbra\u202F: la synchro auto n'a pas pu être désactivée\u202F: {1} ne peut pas être "
                          "supprimé ({2}), et le réglage n'a pas pu être enregistré ({3}). Réessayez après avoir "
                          "redémarré la Kobo.",
    .off = "Lumbra\u202F: la synchro auto est désactivée. Choisissez «\u00A0Lumbra synchroniser\u00A0» pour "
            "synchroniser.",
    .off_not_recorded = " (Son réglage n'a pas été enregistré\u202F: {1}.)",
    .rule_not_removed = " (Sa règle {1} n'a pas pu être supprimée ({2})\u202F; elle ne lance rien tant que la "
                         "synchro auto est désactivée.)",
    .off_finishes_ends_next = " La synchronisation automatique en cours va se terminer\u202F; celle qui devait la "
                               "suivre a été annulée.",
    .off_finishes = " La synchronisation automatique en cours va se terminer.",
    .off_ended_waiting = " Une synchronisation automatique en attente a été annulée.",
    .gone = "Lumbra\u202F: la synchro auto a disparu (une mise à jour du logiciel de la Kobo la supprime)\u202F: "
             "choisissez «\u00A0Lumbra activer la synchro auto\u00A0» pour la rétablir.",
    .stopped_no_folder = "Lumbra\u202F: la synchro auto s'est arrêtée\u202F: une mise à jour du logiciel de la Kobo "
                          "a supprimé sa règle, et le dossier {1} manque ou n'accepte plus l'écriture. Choisissez "
                          "«\u00A0Lumbra désactiver la synchro auto\u00A0» pour ne plus voir ce message.",
    .held_past_bound = "La synchronisation automatique n'a pas eu lieu\u202F: l'opération «\u00A0{1}\u00A0» "
                        "commencée à {2} durait encore après sa durée maximale.",
    .held_by_another = "autre",
    .wifi_not_within = "Le Wi-Fi ne s'est pas connecté en {1}\u202F: la synchronisation automatique n'a pas eu lieu.",
    .no_token_configured = "La synchronisation automatique n'a pas eu lieu\u202F: aucun jeton de synchronisation "
                            "n'est indiqué. Choisissez «\u00A0Lumbra vérifier la connexion\u00A0» pour savoir quoi "
                            "faire.",
    .library_absent = "La synchronisation automatique n'a pas eu lieu\u202F: la bibliothèque de la Kobo était "
                       "absente (elle l'est tant que la Kobo est branchée à un ordinateur).",
    .log_not_begun = "La synchronisation automatique n'a pas eu lieu\u202F: {1}.",
    .unchanged = "Rien n'avait changé depuis la dernière synchronisation\u202F: la synchronisation automatique n'a "
                  "rien envoyé.",
    .unchanged_last_sync = "Rien n'avait changé depuis la dernière synchronisation ({1})\u202F: la synchronisation "
                            "automatique n'a rien envoyé.",
    .log_line = "Synchronisation automatique du {1}, à la connexion au Wi-Fi\u202F:",
    .moment = "{2} à {1}",
    .one_sent_nothing = "Ensuite, le {1}, le Wi-Fi s'est activé. {2}",
    .some_sent_nothing = {.one = "Depuis, le Wi-Fi s'est activé {1} fois sans qu'une synchronisation automatique "
                                  "envoie quoi que ce soit\u202F; la dernière fois le {2}. {3}",
                          .many = "Depuis, le Wi-Fi s'est activé {1} de fois sans qu'une synchronisation automatique "
                                   "envoie quoi que ce soit\u202F; la dernière fois le {2}. {3}",
                          .other = "Depuis, le Wi-Fi s'est activé {1} fois sans qu'une synchronisation automatique "
                                    "envoie quoi que ce soit\u202F; la dernière fois le {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_fr
