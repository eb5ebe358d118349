// The Portuguese sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_pt {

// This declaration has to stand in the same namespace as the definition, since in another one it
// would declare a different object and leave the one below with internal linkage. Together they
// form catalogue_pt::network, an object with external linkage whose value the compiler computes.
// Being const, it can be read from several places at once without locking.
extern const NetworkSentences network;
// The tense of the reassurance differs on purpose of meaning: the two wifi_ sentences say "Nada se
// perde" and go on to what the next sync will send, while the later ones close with "Nada se
// perdeu". "o envia" and "tê-lo recebido" refer to the masculine "pedido" and must change with it.
// connection_broke_off keeps both ends of its window, after the request left and before the whole
// answer came, because that is what makes the server's receipt uncertain.
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: o Wi-Fi não está conectado, então nada foi enviado. Ligue o Wi-Fi, conecte-se a "
                           "uma rede e tente de novo. Nada se perde: a próxima sincronização envia tudo.",
    .wifi_went_away = "Lumbra: o Wi-Fi não está conectado: ele caiu durante “{1}”, e o servidor pode ter recebido o "
                       "pedido. Nada se perde: a próxima sincronização o envia de novo.",
    .name_not_found = "{1}: o nome do servidor {2} não foi encontrado. Confira se o Wi-Fi chega à internet e se "
                       "server_url está bem escrito no config.ini; depois tente de novo. Nada se perdeu.",
    .connection_refused = "{1}: o servidor {2} não aceitou a conexão. Confira server_url no config.ini (a porta) ou "
                           "tente de novo mais tarde. Nada se perdeu.",
    .timed_out = "{1}: o servidor {2} não respondeu a tempo; ele pode ter recebido o pedido mesmo assim. Confira o "
                  "Wi-Fi e tente de novo. Nada se perdeu.",
    .secure_connection_failed = "{1}: a conexão segura com {2} falhou. Confira se a data e a hora do Kobo estão "
                                 "certas (Configurações → Data e hora) e tente de novo. Nada se perdeu.",
    .redirect_not_followed = "{1}: server_url ({2}) leva a um endereço que o programa não segue (http sem "
                              "criptografia ou redirecionamentos demais). Escreva o endereço https:// do servidor em "
                              "server_url no config.ini.",
    .connection_broke_off = "{1}: a conexão caiu depois que o pedido saiu e antes de chegar a resposta completa do "
                             "servidor, então ele pode tê-lo recebido. Confira o Wi-Fi e tente de novo. Nada se "
                             "perdeu.",
    .answer_too_large = "{1}: a resposta do servidor era maior do que o programa aceita. Confira server_url no "
                         "config.ini. Nada se perdeu.",
    .not_reachable = "{1}: não foi possível alcançar o servidor {2}. Confira o Wi-Fi, a data do Kobo e server_url no "
                      "config.ini; depois tente de novo. Nada se perdeu.",
    .server_unnamed = "de server_url",
    .short_not_reachable = "servidor inacessível",
    .short_connection_broke_off = "a conexão caiu; o Lumbra pode ter recebido o pedido",
    .short_redirect_not_followed = "server_url passa por redirecionamentos demais ou leva a http sem criptografia",
    .short_timed_out = "o Lumbra não respondeu a tempo; ele pode ter recebido o pedido",
};

}  // namespace lumbra::companion::catalogue_pt
