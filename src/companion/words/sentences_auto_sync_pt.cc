// The Portuguese sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_pt {

// Gives the Portuguese wording of the auto sync messages, as one constant shared by name with the
// other languages and set apart by its namespace. Many of the later fields explain why an
// automatic run sent nothing: Wi-Fi too slow, no token, no library, a log that could not be begun,
// another run still going, or nothing changed. They are full sentences with their own full stop,
// so they fit the last slot of one_sent_nothing, {2}, and of some_sent_nothing, {3}, which have no
// punctuation after them. unchanged_last_sync is the form of unchanged for when the time of the
// last sync can be given.
extern const AutoSyncSentences auto_sync;
// In some_sent_nothing {1} is the count, {2} the moment and {3} the reason, while one_sent_nothing
// has no count and so uses {1} for the moment and {2} for the reason. The numbers shift between
// the two, and a sentence moved from one to the other must be renumbered. With {1} as 14:05 and
// {2} as 3 de maio, moment reads “3 de maio às 14:05”, which suits the “em” before it. many adds
// “de” for whole millions, “1 milhão de vezes” against “5 vezes”. The % in path_not_plain is plain
// text, so that sentence must not be used as a printf format.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra: a sincronização automática não é possível com este software do Kobo (a pasta {1} não "
                    "existe ou não aceita gravação). Nada foi alterado; escolha “Lumbra sincronizar” para "
                    "sincronizar.",
    .path_not_plain = "Lumbra: a sincronização automática não pode executar o programa a partir de {1}: o caminho "
                       "deve ser absoluto e ter só letras, números e . _ - + / (sem espaços, aspas, % ou $). Nada "
                       "foi alterado.",
    .no_token_yet = "Lumbra: a sincronização automática não foi ativada porque ainda não há um token de "
                     "sincronização. Escolha “Lumbra sincronizar” para ver o que colocar no config.ini e depois "
                     "escolha de novo “Lumbra ativar sincronização automática”.",
    .not_switched_on = "Lumbra: a sincronização automática não foi ativada: {1}.",
    .on_now = "Lumbra: a sincronização automática está ativada: {1}",
    .on_after_restart = "Lumbra: a sincronização automática fica ativada a partir da próxima reinicialização do "
                         "Kobo: {1}",
    .what_on_means = "quando o Kobo se conecta ao Wi-Fi, ele sincroniza em segundo plano, e só se algo mudou desde a "
                      "última sincronização. Escolha “Lumbra desativar sincronização automática” para "
                      "parar.",
    .cannot_switch_off = "Lumbra: não foi possível desativar a sincronização automática: {1} não pode ser removido "
                          "({2}) e a configuração não pôde ser gravada ({3}). Tente de novo depois de reiniciar o "
                          "Kobo.",
    .off = "Lumbra: a sincronização automática está desativada. Escolha “Lumbra sincronizar” para "
            "sincronizar.",
    .off_not_recorded = " (A configuração não foi gravada: {1}.)",
    .rule_not_removed = " (A regra {1} não pôde ser removida ({2}); ela não inicia nada enquanto a sincronização "
                         "automática estiver desativada.)",
    .off_finishes_ends_next = " A sincronização automática em andamento vai terminar; a que viria depois dela foi "
                               "cancelada.",
    .off_finishes = " A sincronização automática em andamento vai terminar.",
    .off_ended_waiting = " Uma sincronização automática que estava esperando foi cancelada.",
    .gone = "Lumbra: a sincronização automática sumiu (uma atualização do software do Kobo a remove): escolha "
             "“Lumbra ativar sincronização automática” para configurá-la de novo.",
    .stopped_no_folder = "Lumbra: a sincronização automática parou: uma atualização do software do Kobo removeu a "
                          "regra, e a pasta {1} agora não existe ou não aceita gravação. Escolha “Lumbra desativar "
                          "sincronização automática” para não ver mais este aviso.",
    .held_past_bound = "A sincronização automática não foi feita: a operação “{1}” iniciada às {2} ainda continuava "
                        "após o tempo máximo.",
    .held_by_another = "outra",
    .wifi_not_within = "O Wi-Fi não se conectou em {1}, então a sincronização automática não foi feita.",
    .no_token_configured = "A sincronização automática não foi feita: não há um token de sincronização. Escolha "
                            "“Lumbra testar conexão” para ver o que fazer.",
    .library_absent = "A sincronização automática não foi feita: a biblioteca do Kobo não estava lá (ela não está "
                       "enquanto o Kobo está conectado a um computador).",
    .log_not_begun = "A sincronização automática não foi feita: {1}.",
    .unchanged = "Nada tinha mudado desde a última sincronização, então a sincronização automática não enviou "
                  "nada.",
    .unchanged_last_sync = "Nada tinha mudado desde a última sincronização ({1}), então a sincronização automática "
                            "não enviou nada.",
    .log_line = "Sincronização automática de {1}, ao conectar o Wi-Fi:",
    .moment = "{2} às {1}",
    .one_sent_nothing = "Depois, em {1}, o Wi-Fi foi ligado. {2}",
    .some_sent_nothing = {.one = "Desde então, o Wi-Fi foi ligado {1} vez sem que uma sincronização automática "
                                  "enviasse algo; a última em {2}. {3}",
                          .many = "Desde então, o Wi-Fi foi ligado {1} de vezes sem que uma sincronização automática "
                                   "enviasse algo; a última em {2}. {3}",
                          .other = "Desde então, o Wi-Fi foi ligado {1} vezes sem que uma sincronização automática "
                                    "enviasse algo; a última em {2}. {3}"},
};

}  // namespace lumbra::companion::catalogue_pt
