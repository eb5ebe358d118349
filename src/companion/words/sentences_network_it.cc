// The Italian sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_it {

// External linkage lets other .cc files name this object, and it is also why the initializer
// belongs in a .cc file: the same non-inline definition in a header included twice would give the
// linker two definitions of catalogue_it::network. The declaration carries no value, so it can be
// repeated without harm as long as the type stays const NetworkSentences and it sits in this
// namespace.
extern const NetworkSentences network;
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: il Wi-Fi non è collegato, quindi non è stato inviato nulla. Attiva il Wi-Fi, "
                           "collegati a una rete e riprova. Non si perde nulla: la prossima sincronizzazione invia "
                           "tutto.",
    .wifi_went_away = "Lumbra: il Wi-Fi non è collegato: è caduto durante «{1}», e il server potrebbe aver ricevuto "
                       "la richiesta. Non si perde nulla: la prossima sincronizzazione la invia di nuovo.",
    .name_not_found = "{1}: il nome del server {2} non è stato trovato. Controlla che il Wi-Fi raggiunga internet e "
                       "che server_url sia scritto bene in config.ini; poi riprova. Non si perde nulla.",
    .connection_refused = "{1}: il server {2} non ha accettato la connessione. Controlla server_url in config.ini "
                           "(la porta) o riprova più tardi. Non si perde nulla.",
    .timed_out = "{1}: il server {2} non ha risposto in tempo; potrebbe aver ricevuto comunque la richiesta. "
                  "Controlla il Wi-Fi e riprova. Non si perde nulla.",
    .secure_connection_failed = "{1}: la connessione sicura a {2} non è riuscita. Controlla che data e ora del Kobo "
                                 "siano giuste (Impostazioni → Data e ora), poi riprova. Non si perde nulla.",
    .redirect_not_followed = "{1}: server_url ({2}) porta a un indirizzo che il programma non segue (http non "
                              "cifrato o troppi reindirizzamenti). Scrivi l'indirizzo https:// del server in "
                              "server_url in config.ini.",
    .connection_broke_off = "{1}: la connessione si è interrotta dopo l'invio della richiesta e prima della risposta "
                             "completa del server, che quindi potrebbe averla ricevuta. Controlla il Wi-Fi e "
                             "riprova. Non si perde nulla.",
    .answer_too_large = "{1}: la risposta del server era più grande di quanto il programma accetta. Controlla "
                         "server_url in config.ini. Non si perde nulla.",
    .not_reachable = "{1}: il server {2} non è raggiungibile. Controlla il Wi-Fi, la data del Kobo e server_url in "
                      "config.ini; poi riprova. Non si perde nulla.",
    .server_unnamed = "di server_url",
    .short_not_reachable = "server non raggiungibile",
    .short_connection_broke_off = "la connessione si è interrotta; Lumbra potrebbe aver ricevuto la richiesta",
    .short_redirect_not_followed = "server_url passa per troppi reindirizzamenti o porta a http non cifrato",
    .short_timed_out = "Lumbra non ha risposto in tempo; potrebbe aver ricevuto la richiesta",
};

}  // namespace lumbra::companion::catalogue_it
