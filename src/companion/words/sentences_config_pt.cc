// The Portuguese sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_pt {

// Supplies the Portuguese wording, in Brazilian usage (arquivo, salvo, app), for problems with the
// settings file and its token line. It holds both complete messages and fragments, joined through
// numbered marks when a message is built, so a change to a fragment also changes how the sentences
// that take it in read. The object is constant and lives for the whole run, so references to it do
// not expire. Declaring it extern first is what lets other source files link to a constexpr object
// at namespace scope.
extern const ConfigSentences config;
// In ignored_whole_file, {2} and {3} stand side by side with no separator, so a prefix must bring
// its own: at_line with 4 gives "linha 4: ", and the message then ends "por causa de linha 4: "
// plus the error and a full stop. Backslashes are escaped for C++, so backslash_note shows the
// reader one backslash in the parentheses and two after "escreva". Of these members,
// certain_token_fault alone ends with a line feed; adding one to another member would put a break
// inside or after its message. The plural .many takes "de linhas", the form used after milhão, and
// .other takes plain "linhas".
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} está salvo em UTF-16 (o Bloco de Notas chama de “Unicode”), que o programa não consegue "
              "ler. Abra o arquivo, escolha Salvar como, defina a codificação como UTF-8, salve e tente de novo.",
    .not_utf8 = "Lumbra: {1} não está salvo como texto UTF-8. Abra-o em um editor de texto, salve com a codificação "
                 "UTF-8 e tente de novo.",
    .folder = "Lumbra: {1} é uma pasta, não um arquivo. Apague essa pasta a partir de um computador; na próxima "
               "escolha no menu, o arquivo de configurações é criado de novo a partir do config.ini.example.",
    .not_a_file = "Lumbra: {1} não é um arquivo comum, então o programa não o lê. Apague-o a partir de um "
                   "computador; na próxima escolha no menu, o arquivo de configurações é criado de novo a partir do "
                   "config.ini.example.",
    .too_large = "Lumbra: {1} passa de 1 MB, então o programa não o lê. Substitua-o por uma cópia do "
                  "config.ini.example e coloque nele o seu token.",
    .cannot_read = "Lumbra: não é possível ler {1} ({2}). Copie o config.ini.example por cima dele e coloque nele o "
                    "seu token.",
    .ignored_whole_file = "Lumbra: o programa ignorou todo o {1} e por isso não tem token, por causa de {2}{3}.",
    .at_line = "linha {1}: ",
    .at_line_of_key = "linha {1} ({2}): ",
    .backslash_note = " Ali uma barra invertida (\\) inicia uma sequência especial; escreva \\\\ para ter uma.",
    .correct_and_retry = " Corrija isso e tente de novo.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (só {3})",
    .no_file = "Lumbra: {1} não existe. Reinstale o pacote ou copie o config.ini.example como config.ini.",
    .byte_order_mark = "Lumbra: {1} começa com uma marca invisível (BOM) que esconde a primeira linha do programa. "
                        "Salve-o como UTF-8 sem BOM (ou deixe a primeira linha vazia) e tente de novo.",
    .stray_file = "Lumbra: suas configurações talvez estejam em {1}, ao lado de {2}, mas o programa só lê o arquivo "
                   "chamado exatamente config.ini. A partir de um computador, apague o config.ini e renomeie {3} "
                   "para config.ini (no Windows, ative “Extensões de nomes de arquivos” no menu Exibir do Explorador "
                   "de Arquivos para ver o nome inteiro); depois tente de novo.",
    .spaced_section = "Lumbra: a linha [{1}] em {2} tem espaços dentro dos colchetes, então não é a seção [Config] e "
                       "o programa não lê as linhas abaixo dela. Escreva [Config] e tente de novo.",
    .token_line_elsewhere = "Lumbra: a linha do seu token em {1} está {2}, mas o programa lê {3}. Mova-a para lá e "
                             "tente de novo.",
    .section_twice = "Lumbra: {1} tem a seção [{2}] duas vezes, e o programa só lê a última; a linha do seu token "
                      "está sob a primeira. Mova-a para baixo do último [{2}], ou apague a segunda linha [{2}], e "
                      "tente de novo.",
    .later_empty_line = "Lumbra: a linha {1} de {2} deixa authorization vazio, e de várias linhas authorization o "
                         "programa usa a última, então o seu token da linha {3} não é usado. Apague a linha {1} e "
                         "tente de novo.",
    .found_above_config = "acima de [Config]",
    .found_in_section = "em [{1}]",
    .reads_above_first_section = "só as linhas acima da primeira linha [seção]",
    .reads_config_section = "só a seção [Config]",
    .key_case = "Lumbra: escreva a chave authorization em minúsculas em {1} e tente de novo.",
    .blank_file = "Lumbra: {1} está vazio. Copie o config.ini.example por cima dele (ou escreva a linha "
                   "authorization = seguida do seu token do app Lumbra) e tente de novo.",
    .colon_line = "Lumbra: a linha {1} de {2} escreve authorization com “:”; o programa precisa de “=” ali "
                   "(authorization = lmb_...). Corrija e tente de novo.",
    .bare_token = "Lumbra: a linha {1} de {2} tem só o seu token; o programa precisa de “authorization = ” antes "
                   "dele (authorization = lmb_...). Corrija essa linha e tente de novo.",
    .placeholder_left = "Lumbra: a linha do token em {1} ainda tem {2}. Coloque ali o seu token do app Lumbra "
                         "(Settings → Kobo sync), sem aspas.",
    .commented_line = "Lumbra: a linha do seu token em {1} começa com “;”, o que a torna um comentário. Tire o “;” "
                       "do começo dessa linha e tente de novo.",
    .no_token_yet = "Lumbra: ainda não há um token de sincronização. Abra {1} e, na linha “;authorization = "
                     "lmb_...”, tire o “;” e coloque o seu token do app Lumbra (Settings → Kobo sync), sem "
                     "aspas.",
    .hint_quoted = " Seu token está entre aspas: tire-as.",
    .hint_semicolon = " Seu token começa com “;”: tire-o.",
    .hint_bearer = " A linha do seu token começa com “Bearer ”: escreva só o token, que começa com lmb_.",
    .hint_note_after = " Uma nota depois do token na mesma linha é lida como parte do token: coloque as notas em uma "
                        "linha própria.",
    .hint_space_inside = " Seu token tem um espaço: copie-o de novo inteiro.",
    .hint_example = " O token em {1} ainda é o exemplo lmb_...: coloque no lugar o seu próprio token do app Lumbra "
                     "(Settings → Kobo sync).",
    .hint_curly_quotes = " Seu token em {1} está entre aspas tipográficas: tire-as.",
    .hint_invisible = " Seu token em {1} tem um caractere invisível ou não latino que veio com a cópia: apague o "
                       "token dessa linha e cole ou digite de novo.",
    .hint_doubled = " Seu token em {1} foi colado duas vezes seguidas: deixe-o uma vez só.",
    .hint_several_lines = {.one = " {1} tem {2} linha authorization e o programa usa a última: deixe só a linha com "
                                   "o seu token mais recente.",
                           .many = " {1} tem {2} de linhas authorization e o programa usa a última: deixe só a linha "
                                    "com o seu token mais recente.",
                           .other = " {1} tem {2} linhas authorization e o programa usa a última: deixe só a linha "
                                     "com o seu token mais recente."},
    .hint_commented_line = " Uma linha de token que começa com “;” é um comentário e não é usada.",
    .line_number = "a linha {1}",
    .its_line = "a linha dele",
    .certain_token_fault = "{1}: nada foi enviado: o token em {2} não pode funcionar do jeito que está escrito.{3} "
                            "Corrija essa linha e tente de novo.\n",
    .bound_not_a_number = "(max_run_seconds = {1} no config.ini não é um número inteiro de segundos, então são "
                           "usados {2}; escreva só o número, por exemplo max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_pt
