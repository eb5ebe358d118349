// The Portuguese sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_pt {

// Gives the menu its Portuguese wording, in Brazilian usage such as arquivo, from the entry labels
// to the reports on a run. It is data alone, settled at compile time, with numbered gaps for what
// differs from run to run. Several dialogs end by sending the reader to another entry, to the last
// result for the outcome or to the connection test for the token, so the labels form part of the
// messages. Because constexpr makes a namespace-scope variable const and thus internal, the extern
// declaration comes first to make menu linkable from other source files.
extern const MenuSentences menu;
// A renamed entry has to be changed in its label and in the dialogs that quote it: label_ping
// comes back in settings_made and nothing_run_yet, label_sync in nothing_run_yet and
// next_step_sync. In cut_off {1} is the run and {2} its start: sync and 14:05 give "a operação
// “sync” iniciada às 14:05 foi interrompida". The "às" expects a clock time, whereas "de" in
// result_of_run_at also goes with a date. In plain_http {1} is where the token travels to, and
// server_url stays untranslated because it is a key the reader has to find. Escolha-a is feminine
// to agree with operação.
constexpr MenuSentences menu{
    .label_sync = "Lumbra sincronizar",
    .label_dry_run = "Lumbra simulação",
    .label_ping = "Lumbra testar conexão",
    .label_add_books = "Lumbra adicionar livros não vinculados",
    .label_last_result = "Lumbra último resultado",
    .label_auto_sync_on = "Lumbra ativar sincronização automática",
    .label_auto_sync_off = "Lumbra desativar sincronização automática",
    .automatic_sync_name = "sincronização automática",
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off ou on-wifi",
    .needs_choice = "Lumbra: o lumbra-sync precisa de uma opção: {1}.",
    .not_a_choice = "Lumbra: “{1}” não é uma opção do lumbra-sync; ele aceita {2}.",
    .another_run_going = "Lumbra: outra operação ainda está em andamento. Escolha “Lumbra último resultado” mais "
                          "tarde para ver como foi.",
    .run_still_going = "Lumbra: a operação “{1}” iniciada às {2} ainda está em andamento. Ela é encerrada no máximo "
                        "após {3}. Escolha “Lumbra último resultado” mais tarde para ver como foi.",
    .nothing_run = "Lumbra: nada foi iniciado: {1}.",
    .tool_missing = "Lumbra: o programa {1} não existe ou não é executável.",
    .cannot_start_background = "Lumbra: não é possível iniciar a operação em segundo plano.",
    .settings_under_other_name = "Lumbra: não há .adds/LumbraSync/config.ini, mas há {1}: talvez o editor de texto "
                                  "tenha aumentado o nome. A partir de um computador, renomeie {2} para config.ini "
                                  "(no Windows, ative “Extensões de nomes de arquivos” no menu Exibir do Explorador "
                                  "de Arquivos para ver o nome inteiro) e tente de novo.",
    .template_unreadable = "Lumbra: não é possível ler {1}. Copie o pacote de novo para o Kobo.",
    .settings_not_made = "Lumbra: não foi possível criar o seu arquivo de configurações .adds/LumbraSync/config.ini, "
                          "então nada foi iniciado: {1}.",
    .settings_made = "Lumbra: o seu arquivo de configurações .adds/LumbraSync/config.ini foi criado. Conecte o Kobo "
                      "a um computador, abra esse arquivo em um editor de texto e, na linha “;authorization = "
                      "lmb_...”, tire o “;” e troque lmb_... pelo seu token do app Lumbra, sem aspas. Depois escolha "
                      "“Lumbra testar conexão”.",
    .nothing_run_yet = "Lumbra: nada foi executado ainda. Escolha “Lumbra testar conexão” para testar o seu token e "
                        "o servidor, e depois “Lumbra sincronizar” para a primeira sincronização.",
    .no_result_recorded = "Lumbra: “{1}” terminou sem gravar o resultado. Veja {2}.",
    .cut_off = "Lumbra: a operação “{1}” iniciada às {2} foi interrompida antes de terminar (falta de energia, "
                "reinicialização ou falha).",
    .result_of_run_at = "(Este é o resultado da operação de {1}.)",
    .next_step_add_books = "Escolha de novo “Lumbra adicionar livros não vinculados” para continuar.",
    .next_step_sync = "Nada se perdeu: escolha de novo “Lumbra sincronizar”.",
    .next_step_other = "Escolha-a de novo.",
    .running_in_background = "Lumbra: “{1}” continua em segundo plano e é encerrada no máximo após {2}. Escolha "
                              "“Lumbra último resultado” mais tarde para ver como foi.",
    .previous_bound = "(A operação anterior atingiu o tempo máximo de {1} e foi encerrada.)",
    .plain_http = "(server_url começa com http://, então o seu token vai sem criptografia até {1}: escreva https:// "
                   "ali.)",
};

}  // namespace lumbra::companion::catalogue_pt
