// The Portuguese sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_pt {

// Gives the Portuguese wording for adding unmatched books, as constant data that other code fills
// with counts, titles, limits and causes. Three kinds of text work together: whole sentences that
// open a dialog, follow-on sentences that begin with a blank, and fragments that are put inside
// another sentence. A change to one kind must therefore still read well in the sentences around
// it. Being constexpr, the object must be initialised at compile time, so no start-up order
// between translation units can expose it half built. The extern declaration first is what lets
// those units name it.
extern const AddBooksSentences add_books;
// Counted sentences have a third form, .many, for round millions, the CLDR plural category in
// which Portuguese puts "de" before the noun: "{1} de livros" against "{1} livros" in .other. In
// was_adding no noun follows {1}, so .many and .other are the same text there, while .one differs
// in its pronouns (ele, adicioná-lo). When editing a counted sentence, change each form and keep
// the same placeholders in them: left_at_bound needs both {1} and {2} in all three.
// title_with_cause nests a fragment: title A with several_fit reads "A (vários livros da
// biblioteca correspondem)".
constexpr AddBooksSentences add_books{
    .state_not_json = "o texto dele está danificado",
    .state_not_object = "não é um objeto de estado",
    .state_book_without_id = "um livro não vinculado sem contentId",
    .state_creation_without_id = "uma criação sem contentId",
    .state_created_not_text = "um livro criado que não é um texto",
    .state_unknown_creation = "uma criação em estado desconhecido",
    .state_time_out_of_range = "uma hora que não é um momento entre 1970 e 9999",
    .state_too_many = {.one = "mais de {1} livro",
                       .many = "mais de {1} de livros",
                       .other = "mais de {1} livros"},
    .state_unreadable = "Lumbra adicionar livros não vinculados: nada foi adicionado, porque não é possível ler o "
                         "arquivo {1} ({2}). Esse arquivo também registra os livros já adicionados, então uma "
                         "sincronização o deixa como está. Conecte o Kobo a um computador e apague o arquivo; depois "
                         "escolha “Lumbra sincronizar” e, antes de adicionar os livros da lista, confira no app "
                         "Lumbra que eles ainda não estão lá.",
    .no_sync_yet = "Lumbra adicionar livros não vinculados: ainda não houve sincronização. Escolha primeiro “Lumbra "
                    "sincronizar”.",
    .nothing_to_add = "Lumbra adicionar livros não vinculados: nada para adicionar. {1}",
    .no_unmatched_books = "Lumbra adicionar livros não vinculados: a última sincronização não deixou livros não "
                           "vinculados para adicionar.",
    .confirm_within = {.one = "Lumbra adicionar livros não vinculados: para adicionar {1} livro à sua biblioteca "
                               "Lumbra, escolha de novo “Lumbra adicionar livros não vinculados” em até dois "
                               "minutos: ",
                       .many = "Lumbra adicionar livros não vinculados: para adicionar {1} de livros à sua "
                                "biblioteca Lumbra, escolha de novo “Lumbra adicionar livros não vinculados” em até "
                                "dois minutos: ",
                       .other = "Lumbra adicionar livros não vinculados: para adicionar {1} livros à sua biblioteca "
                                 "Lumbra, escolha de novo “Lumbra adicionar livros não vinculados” em até dois "
                                 "minutos: "},
    .confirm_end = ".",
    .nothing_added = "Lumbra adicionar livros não vinculados: nada foi adicionado: {1}.",
    .sync_before_stopped = "“Lumbra adicionar livros não vinculados” sincroniza primeiro, e essa sincronização "
                            "atingiu o tempo máximo ({1}), então nada foi adicionado. Nada se perdeu; tente de novo "
                            "mais tarde.",
    .sync_before_failed = "“Lumbra adicionar livros não vinculados” sincroniza primeiro, e essa sincronização não "
                           "funcionou, então nada foi adicionado. {1}",
    .library_unreadable = "Lumbra adicionar livros não vinculados: nada foi adicionado: não foi possível ler a "
                           "biblioteca do Kobo (o Kobo está conectado a um computador?). A lista de livros não "
                           "vinculados foi mantida; tente de novo mais tarde.",
    .none_added = "Lumbra adicionar livros não vinculados: nenhum livro foi adicionado.",
    .added = {.one = "Lumbra adicionar livros não vinculados: {1} livro adicionado.",
              .many = "Lumbra adicionar livros não vinculados: {1} de livros adicionados.",
              .other = "Lumbra adicionar livros não vinculados: {1} livros adicionados."},
    .failed_count = {.one = " {1} livro não pôde ser adicionado.",
                     .many = " {1} de livros não puderam ser adicionados.",
                     .other = " {1} livros não puderam ser adicionados."},
    .to_match_count = {.one = " {1} livro precisa ser vinculado no app Lumbra.",
                       .many = " {1} de livros precisam ser vinculados no app Lumbra.",
                       .other = " {1} livros precisam ser vinculados no app Lumbra."},
    .unchecked_count = {.one = " {1} livro não foi adicionado porque não foi possível perguntar ao Lumbra se ele já "
                                "está lá.",
                        .many = " {1} de livros não foram adicionados porque não foi possível perguntar ao Lumbra se "
                                 "eles já estão lá.",
                        .other = " {1} livros não foram adicionados porque não foi possível perguntar ao Lumbra se "
                                  "eles já estão lá."},
    .left_at_bound = {.one = " {1} livro ficou para depois porque o tempo máximo ({2}) foi atingido.",
                      .many = " {1} de livros ficaram para depois porque o tempo máximo ({2}) foi atingido.",
                      .other = " {1} livros ficaram para depois porque o tempo máximo ({2}) foi atingido."},
    .stopped_by_storage = " Interrompido: {1}.",
    .go_on = " Escolha de novo “Lumbra adicionar livros não vinculados” para continuar.",
    .in_flight = " O tempo máximo ({1}) foi atingido enquanto o Lumbra adicionava {2}: o próximo “Lumbra adicionar "
                  "livros não vinculados” pergunta ao Lumbra se isso foi feito e então o conta.",
    .other_host = " server_url leva a outro servidor, {1}, que não recebe o token e recusou: escreva o endereço do "
                   "servidor Lumbra em server_url no config.ini.",
    .refused = {.one = " O Lumbra recusou {1} livro; se recusar de novo, adicione-o no app Lumbra.",
                .many = " O Lumbra recusou {1} de livros; se recusar de novo, adicione-os no app Lumbra.",
                .other = " O Lumbra recusou {1} livros; se recusar de novo, adicione-os no app Lumbra."},
    .to_match_list = " Nada foi adicionado para estes; vincule-os a um livro da biblioteca no app Lumbra: {1}.",
    .added_list = " Adicionados: {1}.",
    .failed_list = " Com falha: {1}.",
    .unchecked_list = " Não verificados: {1}.",
    .made_twice_list = " Outro leitor digital adicionou os mesmos no mesmo momento, então sua biblioteca os tem duas "
                        "vezes: {1}. Junte-os no app Lumbra.",
    .list_not_updated = " A lista de livros não vinculados não foi atualizada: {1}.",
    .title_with_cause = "{1} ({2})",
    .several_fit = "vários livros da biblioteca correspondem",
    .other_author = "a biblioteca tem esse título de outro autor",
    .author_unknown = "esse título está lá, mas um dos dois não tem autor",
    .answered_before = "O Lumbra respondeu à criação com outro livro da biblioteca, {1}",
    .link_failed = "o vínculo com {1} falhou: {2}",
    .link_refused = "o Lumbra recusou vinculá-lo a {1}",
    .link_shows_other = "a resposta ao vínculo com {1} o mostra sob {2}",
    .link_not_shown = "a resposta ao vínculo com {1} não o mostra vinculado",
    .create_refused = "o Lumbra recusou criá-lo",
    .create_shows_none = "a resposta não mostra nenhum livro da biblioteca para ele",
    .create_shows_several = {.one = "a resposta o mostra em {1} livro da biblioteca",
                             .many = "a resposta o mostra em {1} de livros da biblioteca",
                             .other = "a resposta o mostra em {1} livros da biblioteca"},
    .answered_with_taken = "o Lumbra respondeu com {1}, o livro da biblioteca de {2}",
    .answered_with_other = "o Lumbra respondeu com outro livro, {1} ({2})",
    .check_in_app = "{1}; confira no app Lumbra",
    .answer_too_large = "resposta não entendida: maior que {1} MB",
    .answer_id_too_long = "resposta não entendida: um id de livro da biblioteca com mais de {1} bytes",
    .answer_books_too_large = "resposta não entendida: seus livros da biblioteca passam de {1} MB",
    .had_added = "Ele tinha adicionado {1}.",
    .was_adding = {.one = "Ele estava adicionando {1}; o próximo “Lumbra adicionar livros não vinculados” pergunta "
                           "ao Lumbra se ele está lá antes de adicioná-lo de novo.",
                   .many = "Ele estava adicionando {1}; o próximo “Lumbra adicionar livros não vinculados” pergunta "
                            "ao Lumbra se eles estão lá antes de adicioná-los de novo.",
                   .other = "Ele estava adicionando {1}; o próximo “Lumbra adicionar livros não vinculados” pergunta "
                             "ao Lumbra se eles estão lá antes de adicioná-los de novo."},
    .log_already_in_library = "já está na biblioteca: {1} ({2})",
    .log_several_fit = "não adicionado, vários livros da biblioteca correspondem: {1} ({2})",
    .log_other_author = "não adicionado, a biblioteca tem esse título de outro autor: {1} ({2})",
    .log_author_unknown = "não adicionado, esse título está lá, mas um dos dois não tem autor: {1} ({2})",
    .log_answered_before = "não criado de novo, o Lumbra respondeu à criação com outro livro da biblioteca: {1} "
                            "({2})",
    .log_kept_by_server = "o Lumbra manteve o livro da biblioteca em vez de criar um, então ele foi vinculado a "
                           "esse: {1} ({2})",
    .log_made_twice = "criado duas vezes, por outro leitor digital no mesmo momento: {1} ({2})",
    .log_linked = "vinculado ao livro da biblioteca: {1} ({2})",
    .log_in_flight = "pedido quando o tempo máximo foi atingido, não confirmado: {1}",
    .log_matched_by_sync = "adicionado (a sincronização o mostra vinculado): {1} ({2})",
    .log_added = "adicionado: {1} ({2})",
    .log_failed = "com falha: {1} ({2})",
    .log_as_id = " como {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_pt
