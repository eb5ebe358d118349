// The Portuguese sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_pt {

// This must precede the definition: the first declaration decides the linkage, and a constexpr
// object first met without extern is internal to its file. Declared this way,
// catalogue_pt::storage is one object that other files can bind to by an extern declaration of
// their own, with the sentences compiled only here.
extern const StorageSentences storage;
// "da {2}" joins "de" and the feminine article, so both stream names have to stay feminine: "[mais
// 12 bytes da saída padrão deixados de fora; 4096 no total]". "enviados", "apagados" and "deixados
// de fora" are masculine plural after "destaques"; another noun for highlights means changing them
// together. The vocabulary is Brazilian, as in "arquivo", and new sentences should match it.
// lumbra-kobo, sync_bookmarks and selectionDigest are identifiers and stay untranslated, so that a
// reader can find the same word in the settings or the output. log_book_left_out begins with two
// spaces to indent its line, and log_book_cause with one to stand off from what precedes it.
constexpr StorageSentences storage{
    .storage_full = "o armazenamento do Kobo está cheio: apague um ou dois livros e tente de novo",
    .storage_read_only = "agora não é possível gravar no armazenamento do Kobo: se ele estiver conectado a um "
                          "computador, ejete-o e desconecte-o, depois tente de novo",
    .storage_fault = "o armazenamento do Kobo informou um erro: reinicie o Kobo e tente de novo",
    .storage_refused = "o armazenamento do Kobo recusou o arquivo ({1})",
    .file_unread = "{1}: {2}",
    .file_missing = "ele não existe",
    .file_not_regular = "não é um arquivo comum",
    .file_too_large = "ele passa de {1} bytes",
    .file_cannot_open = "não é possível abri-lo",
    .file_cannot_read = "não é possível lê-lo",
    .log_incomplete = " O registro está incompleto: {1}.",
    .log_incomplete_too = " O registro também está incompleto.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "não é possível iniciar o programa: {1}",
    .log_facts_unread = "dados da operação não lidos: {1}",
    .log_stream_cut = {.one = "[mais {1} byte da {2} deixado de fora; {3} no total]",
                       .many = "[mais {1} bytes da {2} deixados de fora; {3} no total]",
                       .other = "[mais {1} bytes da {2} deixados de fora; {3} no total]"},
    .log_standard_output = "saída padrão",
    .log_standard_error = "saída de erros",
    .log_exit_status = "código de saída: {1}",
    .log_no_status_bound = "nenhum (encerrado no tempo máximo)",
    .log_signal = "sinal",
    .log_no_status = "nenhum",
    .log_library_section = " a biblioteca",
    .log_highlights = "destaques enviados: {1}, deixados de fora: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "apagados",
    .log_cause_page_marks = "marcadores",
    .log_cause_before_2000 = "anteriores a 2000",
    .log_cause_by_setting = "não enviados por sync_bookmarks",
    .log_more_books = {.one = "  e mais {1} livro",
                       .many = "  e mais {1} de livros",
                       .other = "  e mais {1} livros"},
    .log_not_matched = "não vinculado: {1} ({2})",
    .log_added_not_matched = "adicionado antes, ainda não vinculado: {1} ({2})",
    .log_naming_no_book = "não vinculados, sem indicar nenhum livro desta biblioteca: {1}",
    .log_not_listed = "não vinculados, além dos primeiros {1} que a lista guarda: {2} (listados quando aqueles estiverem vinculados)",
    .log_unreadable_row = "linha ilegível: “{1}” ({2}){3}: {4}",
    .log_row_highlight = ", destaque {1}",
    .log_fingerprint_not_written = "impressão digital não gravada: {1}",
    .log_state_not_written = "estado dos livros não vinculados não gravado: {1}",
    .log_state_not_used = "estado dos livros não vinculados {1} não usado: {2}",
    .log_dry_run_digest_only = "simulação: as entradas que uma sincronização enviaria não foram impressas; o programa indicou apenas o seu resumo (selectionDigest), e as contagens acima vêm dos seus dados",
    .log_incomplete_summary = "o registro está incompleto: {1}.",
    .log_status_not_recorded = "não gravado (não foi possível gravar no armazenamento ao fim da operação)",
};

}  // namespace lumbra::companion::catalogue_pt
