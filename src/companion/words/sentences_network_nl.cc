// The Dutch sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_nl {

// Makes the constexpr object below visible to the linker as catalogue_nl::network; a constexpr
// variable at namespace scope is otherwise local to its .cc file. The other languages define an
// object of the same type, so a field added to NetworkSentences needs its text in each of those
// files as well as here. Designated initializers have to follow the order in which the struct
// declares its members, so a new entry goes in at its field's place, not simply at the end.
extern const NetworkSentences network;
// The number in a placeholder, not its position, says which value goes there, so a translation may
// move {2} within a sentence but must not swap it with {1}. Here {2} follows "de server" or "de
// servernaam", and server_unnamed fits the first: "de server uit server_url was niet bereikbaar".
// Two sentences start with a fixed "Lumbra:" instead of {1}: wifi_not_connected, which has no
// placeholder, and wifi_went_away, which uses {1} further on, between curly quotes that need no
// escape.
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: de wifi is niet verbonden, dus er is niets verstuurd. Zet de wifi aan, maak "
                           "verbinding met een netwerk en probeer het opnieuw. Er gaat niets verloren: de volgende "
                           "synchronisatie verstuurt alles.",
    .wifi_went_away = "Lumbra: de wifi is niet verbonden: die viel weg tijdens “{1}”, en de server heeft het verzoek "
                       "misschien ontvangen. Er gaat niets verloren: de volgende synchronisatie verstuurt het "
                       "opnieuw.",
    .name_not_found = "{1}: de servernaam {2} is niet gevonden. Controleer of de wifi internet bereikt en of "
                       "server_url in config.ini goed gespeld is; probeer het dan opnieuw. Er gaat niets verloren.",
    .connection_refused = "{1}: de server {2} nam de verbinding niet aan. Controleer server_url in config.ini (de "
                           "poort) of probeer het later opnieuw. Er gaat niets verloren.",
    .timed_out = "{1}: de server {2} antwoordde niet op tijd; misschien heeft hij het verzoek toch ontvangen. "
                  "Controleer de wifi en probeer het opnieuw. Er gaat niets verloren.",
    .secure_connection_failed = "{1}: de beveiligde verbinding met {2} is mislukt. Controleer of de datum en tijd "
                                 "van de Kobo kloppen (Instellingen → Datum en tijd) en probeer het dan opnieuw. Er "
                                 "gaat niets verloren.",
    .redirect_not_followed = "{1}: server_url ({2}) leidt naar een adres dat het programma niet volgt (onversleuteld "
                              "http of te veel doorverwijzingen). Zet het https://-adres van de server bij "
                              "server_url in config.ini.",
    .connection_broke_off = "{1}: de verbinding viel weg nadat het verzoek verstuurd was en voordat het hele "
                             "antwoord van de server binnen was, dus de server heeft het misschien ontvangen. "
                             "Controleer de wifi en probeer het opnieuw. Er gaat niets verloren.",
    .answer_too_large = "{1}: het antwoord van de server was groter dan het programma aanneemt. Controleer "
                         "server_url in config.ini. Er gaat niets verloren.",
    .not_reachable = "{1}: de server {2} was niet bereikbaar. Controleer de wifi, de datum van de Kobo en server_url "
                      "in config.ini; probeer het dan opnieuw. Er gaat niets verloren.",
    .server_unnamed = "uit server_url",
    .short_not_reachable = "server niet bereikbaar",
    .short_connection_broke_off = "de verbinding viel weg; Lumbra heeft het verzoek misschien ontvangen",
    .short_redirect_not_followed = "server_url loopt via te veel doorverwijzingen of naar onversleuteld http",
    .short_timed_out = "Lumbra antwoordde niet op tijd; misschien is het verzoek ontvangen",
};

}  // namespace lumbra::companion::catalogue_nl
