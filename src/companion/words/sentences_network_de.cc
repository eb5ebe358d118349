// The German sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_de {

// A const object at namespace scope has internal linkage unless an earlier declaration makes it
// extern, and constexpr implies const. Because this declaration comes first, the definition below
// keeps external linkage and can be named from another .cc file as catalogue_de::network. Without
// any such extern declaration ahead of it, the object would still compile here, but a use from
// elsewhere would stay unresolved at link time. The namespace is what sets it apart from the
// objects of the same name and type in the other languages.
extern const NetworkSentences network;
// Adjacent literals join with nothing between them, so the space at the end of a piece belongs to
// the sentence: without it "WLAN " and "ein" would read "WLANein". The marks „ and “ around {1}
// are not the ASCII quote, so they need no escape. server_unnamed is worded to follow the noun, as
// in "Der Server aus server_url war nicht erreichbar". The readers are addressed with the formal
// Sie throughout, and "sie" in wifi_went_away refers to the feminine "Anfrage", so another noun
// there needs another pronoun.
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: Das WLAN ist nicht verbunden, daher wurde nichts gesendet. Schalten Sie das WLAN "
                           "ein, verbinden Sie sich mit einem Netzwerk und versuchen Sie es noch einmal. Es geht "
                           "nichts verloren: Die nächste Synchronisierung sendet alles.",
    .wifi_went_away = "Lumbra: Das WLAN ist nicht verbunden: Es ist während „{1}“ weggefallen, und der Server hat "
                       "die Anfrage vielleicht erhalten. Es geht nichts verloren: Die nächste Synchronisierung "
                       "sendet sie erneut.",
    .name_not_found = "{1}: Der Servername {2} wurde nicht gefunden. Prüfen Sie, ob das WLAN das Internet erreicht "
                       "und server_url in config.ini richtig geschrieben ist; versuchen Sie es dann noch einmal. Es "
                       "geht nichts verloren.",
    .connection_refused = "{1}: Der Server {2} hat die Verbindung nicht angenommen. Prüfen Sie server_url in "
                           "config.ini (den Port) oder versuchen Sie es später noch einmal. Es geht nichts verloren.",
    .timed_out = "{1}: Der Server {2} hat nicht rechtzeitig geantwortet; vielleicht hat er die Anfrage trotzdem "
                  "erhalten. Prüfen Sie das WLAN und versuchen Sie es noch einmal. Es geht nichts verloren.",
    .secure_connection_failed = "{1}: Die sichere Verbindung zu {2} ist fehlgeschlagen. Prüfen Sie, ob Datum und "
                                 "Uhrzeit des Kobo stimmen (Einstellungen → Datum und Uhrzeit), und versuchen Sie es "
                                 "dann noch einmal. Es geht nichts verloren.",
    .redirect_not_followed = "{1}: server_url ({2}) führt zu einer Adresse, der das Programm nicht folgt "
                              "(unverschlüsseltes http oder zu viele Weiterleitungen). Tragen Sie die "
                              "https://-Adresse des Servers bei server_url in config.ini ein.",
    .connection_broke_off = "{1}: Die Verbindung brach ab, nachdem die Anfrage gesendet war und bevor die ganze "
                             "Antwort des Servers kam; der Server hat sie also vielleicht erhalten. Prüfen Sie das "
                             "WLAN und versuchen Sie es noch einmal. Es geht nichts verloren.",
    .answer_too_large = "{1}: Die Antwort des Servers war größer, als das Programm annimmt. Prüfen Sie server_url in "
                         "config.ini. Es geht nichts verloren.",
    .not_reachable = "{1}: Der Server {2} war nicht erreichbar. Prüfen Sie das WLAN, das Datum des Kobo und "
                      "server_url in config.ini; versuchen Sie es dann noch einmal. Es geht nichts verloren.",
    .server_unnamed = "aus server_url",
    .short_not_reachable = "Server nicht erreichbar",
    .short_connection_broke_off = "die Verbindung brach ab; Lumbra hat die Anfrage vielleicht erhalten",
    .short_redirect_not_followed = "server_url führt über zu viele Weiterleitungen oder zu unverschlüsseltem http",
    .short_timed_out = "Lumbra hat nicht rechtzeitig geantwortet; vielleicht hat es die Anfrage erhalten",
};

}  // namespace lumbra::companion::catalogue_de
