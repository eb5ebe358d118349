// The French sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_fr {

// The order of these two declarations matters. A name's linkage is settled where it is first
// declared, so extern has to come before the constexpr definition; the same line placed after it
// would come too late, and the object would stay private to this .cc file. Declared this way,
// catalogue_fr::network is a single object that other code can name, and its text is fixed at
// compile time, with no constructor left to run at start-up.
extern const NetworkSentences network;
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra\u202F: le Wi-Fi n'est pas connecté, rien n'a donc été envoyé. Activez le Wi-Fi, "
                           "connectez-vous à un réseau et réessayez. Rien n'est perdu\u202F: la prochaine "
                           "synchronisation envoie tout.",
    .wifi_went_away = "Lumbra\u202F: le Wi-Fi n'est pas connecté\u202F: il s'est coupé pendant «\u00A0{1}\u00A0», et "
                       "le serveur a peut-être reçu la demande. Rien n'est perdu\u202F: la prochaine synchronisation "
                       "l'envoie de nouveau.",
    .name_not_found = "{1}\u202F: le nom de serveur {2} est introuvable. Vérifiez que le Wi-Fi donne accès à "
                       "Internet et que server_url est bien écrit dans config.ini, puis réessayez. Rien n'est "
                       "perdu.",
    .connection_refused = "{1}\u202F: le serveur {2} n'a pas accepté la connexion. Vérifiez server_url dans "
                           "config.ini (son port), ou réessayez plus tard. Rien n'est perdu.",
    .timed_out = "{1}\u202F: le serveur {2} n'a pas répondu à temps\u202F; il a peut-être reçu la demande quand "
                  "même. Vérifiez que le Wi-Fi fonctionne et réessayez. Rien n'est perdu.",
    .secure_connection_failed = "{1}\u202F: la connexion sécurisée à {2} a échoué. Vérifiez que la date et l'heure "
                                 "de la Kobo sont justes (Paramètres → Date et heure), puis réessayez. Rien n'est "
                                 "perdu.",
    .redirect_not_followed = "{1}\u202F: server_url ({2}) mène à une adresse que le programme ne suit pas (http non "
                              "chiffré ou trop de redirections). Écrivez l'adresse https:// du serveur dans "
                              "server_url de config.ini.",
    .connection_broke_off = "{1}\u202F: la connexion s'est coupée après l'envoi de la demande et avant la réponse "
                             "complète du serveur, qui l'a donc peut-être reçue. Vérifiez que le Wi-Fi fonctionne et "
                             "réessayez. Rien n'est perdu.",
    .answer_too_large = "{1}\u202F: la réponse du serveur était plus grande que ce que le programme accepte. "
                         "Vérifiez server_url dans config.ini. Rien n'est perdu.",
    .not_reachable = "{1}\u202F: le serveur {2} est injoignable. Vérifiez que le Wi-Fi fonctionne, que la date de la "
                      "Kobo est juste et server_url dans config.ini, puis réessayez. Rien n'est perdu.",
    .server_unnamed = "de server_url",
    .short_not_reachable = "serveur injoignable",
    .short_connection_broke_off = "la connexion s'est coupée\u202F; Lumbra a peut-être reçu la demande",
    .short_redirect_not_followed = "server_url mène à trop de redirections ou à du http non chiffré",
    .short_timed_out = "Lumbra n'a pas répondu à temps\u202F; il a peut-être reçu la demande",
};

}  // namespace lumbra::companion::catalogue_fr
