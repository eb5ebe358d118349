// The Portuguese sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_pt {

// Holds the Portuguese text of what the dialog tells the reader after an operation: refusals and
// faults, finished syncs and dry runs, highlights left out, books not yet linked. The one object
// is constant data built at compile time, so it has no start-up order to respect and nothing
// changes it later. Numbered places such as {1} are filled in by position, and several entries are
// fragments that go into another entry's place. The extern declaration comes first because a
// constexpr object at namespace scope would otherwise have internal linkage, and no other source
// file could link to it.
extern const ResultSentences result;
// Initializers must keep the order of the struct's fields, and each {n} its meaning; only its
// position in the sentence may move. The many forms put "de" before a noun, as Portuguese does
// after "milhão" ("1 milhão de livros", but "2 livros"). Fragments carry their own joints:
// highlights_sent_left_out ends without a full stop because left_out brings one, giving
// "Destaques: 5 enviados; 3 deixados de fora: 2 apagados no Kobo, 1 marcador sem texto." The
// leading spaces in unmatched_not_updated and and_more separate them from the text before. In
// token_refused_hinted, {2} must bring its own leading space. Setting names stay untranslated so
// they match config.ini.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url leva a outro servidor, {2}, que não recebe o token e recusou o pedido. "
                         "Escreva o endereço desse servidor em server_url no {3} e tente de novo.",
    .token_refused_hinted = "{1}: o servidor recusou o token.{2} Corrija essa linha no {3} e tente de novo.",
    .token_refused = "{1}: o servidor recusou o token. Crie um token novo no app Lumbra (Settings → Kobo sync) e "
                      "coloque-o no {2}.",
    .busy_retry_after = "{1}: o servidor está ocupado ({2}) e pede para tentar de novo em {3}. Nada se perdeu.",
    .too_many_requests = "{1}: o servidor recebeu pedidos demais ({2}). Nada se perdeu; tente de novo em alguns "
                          "minutos.",
    .server_problem = "{1}: o servidor teve um problema ({2}). Nada se perdeu; tente de novo mais tarde.",
    .redirect_turned_down = "{1}: server_url leva a outro servidor, {2}, que recusou o pedido ({3}). Escreva o "
                             "endereço do servidor Lumbra em server_url no {4}.",
    .turned_down = "{1}: o servidor recusou o pedido ({2}). Confira server_url no {3}.",
    .database_not_found = "{1}: não foi possível abrir o banco de dados da biblioteca do Kobo. Confira sqlite_path "
                           "no {2} (normalmente /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: o Kobo estava ocupado com a biblioteca. Tente de novo em um instante.",
    .database_unreadable = "{1}: não foi possível ler o banco de dados da biblioteca do Kobo: {2}",
    .out_of_memory = "{1}: o programa ficou sem memória. Reinicie o Kobo e tente de novo.",
    .internal_fault = "{1}: o programa parou por um erro interno ({2}).",
    .failed = "{1} falhou: {2}",
    .bad_server_url = "{1}: server_url no {2} não é um endereço utilizável (deve começar com https://).",
    .not_understood = "{1}: a resposta do servidor não foi entendida (uma página de login do Wi-Fi pode causar "
                       "isso). Tente de novo mais tarde.",
    .row_unreadable = "{1}: o programa não consegue ler {2} “{3}” ({4}) na biblioteca do Kobo (o texto está "
                       "danificado: {5}), então nada foi enviado. Remova ou conserte esse livro e tente de novo.",
    .row_book = "o livro",
    .row_highlight = "um destaque do livro",
    .library_went_away = "Lumbra sincronizar: nada foi enviado: a biblioteca do Kobo sumiu quando a sincronização "
                          "começou (o Kobo estava conectado a um computador). A sincronização acontece na próxima "
                          "conexão ao Wi-Fi.",
    .unmatched_not_updated = " A lista de livros não vinculados não foi atualizada: {1}.",
    .stopped_at_bound = "{1}: nenhum resultado dentro do tempo máximo de {2} (max_run_seconds no config.ini), então "
                         "a operação foi encerrada. Nada se perdeu; tente de novo mais tarde.",
    .cannot_start = "{1}: não foi possível iniciar o programa lumbra-kobo ({2}). Copie o pacote de novo para o "
                     "Kobo.",
    .ended_by_signal = "{1}: o programa parou inesperadamente.",
    .ended_with_status = "{1}: o programa parou inesperadamente (código {2}) sem dizer como foi a operação.",
    .upload_refused = "Lumbra sincronizar: o servidor não aceitou o envio. Nada se perdeu; tente de novo mais tarde.",
    .sync_done = "Lumbra sincronizar: concluído.",
    .sync_done_no_progress = {.one = "Lumbra sincronizar: concluído, {1} destaque aplicado; o progresso de leitura "
                                      "de nenhum livro precisava mudar.",
                              .many = "Lumbra sincronizar: concluído, {1} de destaques aplicados; o progresso de "
                                       "leitura de nenhum livro precisava mudar.",
                              .other = "Lumbra sincronizar: concluído, {1} destaques aplicados; o progresso de "
                                        "leitura de nenhum livro precisava mudar."},
    .sync_done_none_matched = {.one = "Lumbra sincronizar: concluído, {1} destaque aplicado. O Lumbra ainda não "
                                       "vinculou os livros enviados, então o progresso de leitura deles não foi "
                                       "aplicado.",
                               .many = "Lumbra sincronizar: concluído, {1} de destaques aplicados. O Lumbra ainda "
                                        "não vinculou os livros enviados, então o progresso de leitura deles não foi "
                                        "aplicado.",
                               .other = "Lumbra sincronizar: concluído, {1} destaques aplicados. O Lumbra ainda não "
                                         "vinculou os livros enviados, então o progresso de leitura deles não foi "
                                         "aplicado."},
    .sync_done_none_to_send = {.one = "Lumbra sincronizar: concluído, {1} destaque aplicado; nenhum livro tinha "
                                       "progresso de leitura para enviar.",
                               .many = "Lumbra sincronizar: concluído, {1} de destaques aplicados; nenhum livro "
                                        "tinha progresso de leitura para enviar.",
                               .other = "Lumbra sincronizar: concluído, {1} destaques aplicados; nenhum livro tinha "
                                         "progresso de leitura para enviar."},
    .sync_done_counts = "Lumbra sincronizar: concluído, {1} e {2} aplicados.",
    .sync_done_highlights = {.one = "{1} destaque",
                             .many = "{1} de destaques",
                             .other = "{1} destaques"},
    .sync_done_books = {.one = "{1} livro",
                        .many = "{1} de livros",
                        .other = "{1} livros"},
    .dry_run_done = "Lumbra simulação: concluída.",
    .dry_run_would_send = "Lumbra simulação: uma sincronização enviaria {1} com progresso de leitura e {2}. Nada foi "
                           "enviado.",
    .dry_run_books = {.one = "{1} livro",
                      .many = "{1} de livros",
                      .other = "{1} livros"},
    .dry_run_highlights = {.one = "{1} destaque",
                           .many = "{1} de destaques",
                           .other = "{1} destaques"},
    .ping_ok = "Lumbra testar conexão: tudo certo, o token e o servidor funcionam.",
    .command_done = "Lumbra: “{1}” concluído.",
    .highlights_sent_none_left_out = {.one = "Destaques: {1} enviado, nenhum deixado de fora.",
                                      .many = "Destaques: {1} enviados, nenhum deixado de fora.",
                                      .other = "Destaques: {1} enviados, nenhum deixado de fora."},
    .highlights_to_send_none_left_out = {.one = "Destaques: {1} a enviar, nenhum deixado de fora.",
                                         .many = "Destaques: {1} a enviar, nenhum deixado de fora.",
                                         .other = "Destaques: {1} a enviar, nenhum deixado de fora."},
    .highlights_sent_left_out = {.one = "Destaques: {1} enviado; {2}",
                                 .many = "Destaques: {1} enviados; {2}",
                                 .other = "Destaques: {1} enviados; {2}"},
    .highlights_to_send_left_out = {.one = "Destaques: {1} a enviar; {2}",
                                    .many = "Destaques: {1} a enviar; {2}",
                                    .other = "Destaques: {1} a enviar; {2}"},
    .left_out = {.one = "{1} deixado de fora: {2}.",
                 .many = "{1} deixados de fora: {2}.",
                 .other = "{1} deixados de fora: {2}."},
    .deleted_on_kobo = {.one = "{1} apagado no Kobo",
                        .many = "{1} apagados no Kobo",
                        .other = "{1} apagados no Kobo"},
    .page_marks_without_text = {.one = "{1} marcador sem texto",
                                .many = "{1} de marcadores sem texto",
                                .other = "{1} marcadores sem texto"},
    .dated_before_2000 = {.one = "{1} com data anterior a 2000",
                          .many = "{1} com data anterior a 2000",
                          .other = "{1} com data anterior a 2000"},
    .not_sent_by_setting = {.one = "{1} não enviado com sync_bookmarks = {2}",
                            .many = "{1} não enviados com sync_bookmarks = {2}",
                            .other = "{1} não enviados com sync_bookmarks = {2}"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} livro ainda não está vinculado a um livro do Lumbra: {2}. Escolha “Lumbra adicionar "
                          "livros não vinculados” para adicioná-lo.",
                  .many = "{1} de livros ainda não estão vinculados a um livro do Lumbra: {2}. Escolha “Lumbra "
                           "adicionar livros não vinculados” para adicioná-los.",
                  .other = "{1} livros ainda não estão vinculados a um livro do Lumbra: {2}. Escolha “Lumbra "
                            "adicionar livros não vinculados” para adicioná-los."},
    .unmatched_untitled = {.one = "{1} livro ainda não está vinculado a um livro do Lumbra. Escolha “Lumbra "
                                   "adicionar livros não vinculados” para adicioná-lo.",
                           .many = "{1} de livros ainda não estão vinculados a um livro do Lumbra. Escolha “Lumbra "
                                    "adicionar livros não vinculados” para adicioná-los.",
                           .other = "{1} livros ainda não estão vinculados a um livro do Lumbra. Escolha “Lumbra "
                                     "adicionar livros não vinculados” para adicioná-los."},
    .created_unmatched = {.one = "{1} livro adicionado com “Lumbra adicionar livros não vinculados” ainda aparece "
                                  "como não vinculado no Lumbra: {2}. Ele não é adicionado de novo; se continuar "
                                  "assim, vincule-o no app Lumbra.",
                          .many = "{1} de livros adicionados com “Lumbra adicionar livros não vinculados” ainda "
                                   "aparecem como não vinculados no Lumbra: {2}. Eles não são adicionados de novo; "
                                   "se continuar assim, vincule-os no app Lumbra.",
                          .other = "{1} livros adicionados com “Lumbra adicionar livros não vinculados” ainda "
                                    "aparecem como não vinculados no Lumbra: {2}. Eles não são adicionados de novo; "
                                    "se continuar assim, vincule-os no app Lumbra."},
    .created_unmatched_untitled = {.one = "{1} livro adicionado com “Lumbra adicionar livros não vinculados” ainda "
                                           "aparece como não vinculado no Lumbra. Ele não é adicionado de novo; se "
                                           "continuar assim, vincule-o no app Lumbra.",
                                   .many = "{1} de livros adicionados com “Lumbra adicionar livros não vinculados” "
                                            "ainda aparecem como não vinculados no Lumbra. Eles não são adicionados "
                                            "de novo; se continuar assim, vincule-os no app Lumbra.",
                                   .other = "{1} livros adicionados com “Lumbra adicionar livros não vinculados” "
                                             "ainda aparecem como não vinculados no Lumbra. Eles não são adicionados "
                                             "de novo; se continuar assim, vincule-os no app Lumbra."},
    .naming_none = {.one = "A lista de livros não vinculados do Lumbra também tem {1} item que não indica nenhum "
                            "livro deste Kobo (nada a adicionar por ele).",
                    .many = "A lista de livros não vinculados do Lumbra também tem {1} de itens que não indicam "
                             "nenhum livro deste Kobo (nada a adicionar por eles).",
                    .other = "A lista de livros não vinculados do Lumbra também tem {1} itens que não indicam nenhum "
                              "livro deste Kobo (nada a adicionar por eles)."},
    .title_separator = "; ",
    .and_more = {.one = " e mais {1}",
                 .many = " e mais {1}",
                 .other = " e mais {1}"},
    .short_bound = "encerrado no tempo máximo",
    .short_not_started = "não foi possível iniciar o programa",
    .short_stopped = "o programa foi parado",
    .short_redirect_refused = "server_url leva a {1}, que não recebe o token",
    .short_token_refused = "token recusado",
    .short_status = "o servidor respondeu {1}",
    .short_not_understood = "resposta não entendida",
    .full_log = "Registro completo: {1}",
};

}  // namespace lumbra::companion::catalogue_pt
