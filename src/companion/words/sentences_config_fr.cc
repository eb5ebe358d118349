// The French sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_fr {

// Contains the French wording as one compile-time object whose entries are templates and pieces of
// templates, selected by member name and completed with numbered arguments. A refused file shows
// the flow: a line label is filled first, goes into {2} of .ignored_whole_file with the error in
// {3}, and further notes can follow, which is why those begin with a space. The member names and
// argument numbers are shared with the other languages; the words and their order are free. The
// extern declaration before the definition keeps the constexpr object from having internal
// linkage, so another source file can name it.
extern const ConfigSentences config;
constexpr ConfigSentences config{
    .utf16 = "Lumbra\u202F: {1} est enregistré en UTF-16 (que le Bloc-notes appelle «\u00A0Unicode\u00A0»), que le "
              "programme ne sait pas lire. Ouvrez-le, choisissez Enregistrer sous, réglez le codage sur UTF-8, "
              "enregistrez et réessayez.",
    .not_utf8 = "Lumbra\u202F: {1} n'est pas enregistré en texte UTF-8. Ouvrez-le dans un éditeur de texte, "
                 "enregistrez-le avec le codage UTF-8 et réessayez.",
    .folder = "Lumbra\u202F: {1} est un dossier, pas un fichier. Supprimez ce dossier depuis un ordinateur\u202F; au "
               "prochain choix dans le menu, le fichier de réglages est refait à partir de config.ini.example.",
    .not_a_file = "Lumbra\u202F: {1} n'est pas un fichier ordinaire, et le programme ne le lit donc pas. "
                   "Supprimez-le depuis un ordinateur\u202F; au prochain choix dans le menu, le fichier de réglages "
                   "est refait à partir de config.ini.example.",
    .too_large = "Lumbra\u202F: {1} dépasse 1 Mo, et le programme ne le lit donc pas. Remplacez-le par une copie de "
                  "config.ini.example et mettez-y votre jeton.",
    .cannot_read = "Lumbra\u202F: {1} est illisible ({2}). Copiez config.ini.example à sa place et mettez-y votre "
                    "jeton.",
    .ignored_whole_file = "Lumbra\u202F: le programme a ignoré tout {1} et n'a donc pas de jeton, à cause de "
                           "{2}{3}.",
    .at_line = "la ligne {1}\u202F: ",
    .at_line_of_key = "la ligne {1} ({2})\u202F: ",
    .backslash_note = " Une barre oblique inverse (\\) y commence une séquence spéciale\u202F; écrivez \\\\ pour en "
                       "obtenir une.",
    .correct_and_retry = " Corrigez-la et réessayez.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}\u202F: {2} (seulement {3})",
    .no_file = "Lumbra\u202F: {1} n'existe pas. Réinstallez le paquet ou copiez config.ini.example sous le nom "
                "config.ini.",
    .byte_order_mark = "Lumbra\u202F: {1} commence par une marque invisible (BOM) qui cache sa première ligne au "
                        "programme. Enregistrez-le en UTF-8 sans BOM (ou laissez la première ligne vide) et "
                        "réessayez.",
    .stray_file = "Lumbra\u202F: vos réglages sont peut-être dans {1}, à côté de {2}, mais le programme ne lit que "
                   "le fichier nommé exactement config.ini. Depuis un ordinateur, supprimez config.ini et renommez "
                   "{3} en config.ini (sous Windows, cochez «\u00A0Extensions de noms de fichiers\u00A0» dans le "
                   "menu Affichage de l'Explorateur pour voir le nom entier), puis réessayez.",
    .spaced_section = "Lumbra\u202F: la ligne [{1}] de {2} a des espaces entre ses crochets\u202F; ce n'est donc pas "
                       "la section [Config], et le programme ne lit pas les lignes qui la suivent. Écrivez [Config] "
                       "et réessayez.",
    .token_line_elsewhere = "Lumbra\u202F: votre ligne de jeton dans {1} est {2}, mais le programme lit {3}. "
                             "Déplacez-la et réessayez.",
    .section_twice = "Lumbra\u202F: {1} contient deux fois la section [{2}], et le programme ne lit que la "
                      "dernière\u202F; votre ligne de jeton est sous la première. Déplacez-la sous le dernier [{2}], "
                      "ou supprimez la seconde ligne [{2}], et réessayez.",
    .later_empty_line = "Lumbra\u202F: la ligne {1} de {2} donne à authorization une valeur vide, et de plusieurs "
                         "lignes authorization le programme utilise la dernière\u202F: votre jeton de la ligne {3} "
                         "n'est donc pas utilisé. Supprimez la ligne {1} et réessayez.",
    .found_above_config = "au-dessus de [Config]",
    .found_in_section = "dans [{1}]",
    .reads_above_first_section = "seulement les lignes au-dessus de la première ligne [section]",
    .reads_config_section = "seulement la section [Config]",
    .key_case = "Lumbra\u202F: écrivez la clé authorization en minuscules dans {1}, puis réessayez.",
    .blank_file = "Lumbra\u202F: {1} est vide. Copiez config.ini.example à sa place (ou écrivez la ligne "
                   "authorization = suivie de votre jeton de l'app Lumbra) et réessayez.",
    .colon_line = "Lumbra\u202F: la ligne {1} de {2} écrit authorization avec «\u00A0:\u00A0»\u202F; le programme a "
                   "besoin de «\u00A0=\u00A0» à cet endroit (authorization = lmb_...). Corrigez-la et réessayez.",
    .bare_token = "Lumbra\u202F: la ligne {1} de {2} contient votre jeton seul\u202F; le programme a besoin de "
                   "«\u00A0authorization =\u00A0» devant (authorization = lmb_...). Corrigez cette ligne et "
                   "réessayez.",
    .placeholder_left = "Lumbra\u202F: la ligne du jeton dans {1} contient encore {2}. Mettez-y votre jeton de l'app "
                         "Lumbra (Settings → Kobo sync), sans guillemets.",
    .commented_line = "Lumbra\u202F: votre ligne de jeton dans {1} commence par «\u00A0;\u00A0», ce qui en fait un "
                       "commentaire. Supprimez le «\u00A0;\u00A0» au début de cette ligne et réessayez.",
    .no_token_yet = "Lumbra\u202F: aucun jeton de synchronisation n'est encore indiqué. Ouvrez {1} et, sur la ligne "
                     "«\u00A0;authorization = lmb_...\u00A0», supprimez le «\u00A0;\u00A0» et mettez votre jeton de "
                     "l'app Lumbra (Settings → Kobo sync), sans guillemets.",
    .hint_quoted = " Votre jeton est entre guillemets\u202F: supprimez-les.",
    .hint_semicolon = " Votre jeton commence par «\u00A0;\u00A0»\u202F: supprimez-le.",
    .hint_bearer = " Votre ligne de jeton commence par «\u00A0Bearer\u00A0»\u202F: écrivez seulement le jeton, qui "
                    "commence par lmb_.",
    .hint_note_after = " Une note après le jeton sur la même ligne est lue comme une partie du jeton\u202F: mettez "
                        "les notes sur une ligne à part.",
    .hint_space_inside = " Votre jeton contient une espace\u202F: copiez-le de nouveau en entier.",
    .hint_example = " Le jeton de {1} est encore l'exemple lmb_...\u202F: mettez à sa place votre propre jeton de "
                     "l'app Lumbra (Settings → Kobo sync).",
    .hint_curly_quotes = " Votre jeton de {1} est entre guillemets typographiques\u202F: supprimez-les.",
    .hint_invisible = " Votre jeton de {1} contient un caractère invisible ou non latin venu avec la copie\u202F: "
                       "effacez le jeton de cette ligne et collez-le ou tapez-le de nouveau.",
    .hint_doubled = " Votre jeton de {1} est collé deux fois de suite\u202F: gardez-le une seule fois.",
    .hint_several_lines = {.one = " {1} a {2} ligne authorization et le programme utilise la dernière\u202F: gardez "
                                   "seulement la ligne de votre jeton le plus récent.",
                           .many = " {1} a {2} de lignes authorization et le programme utilise la dernière\u202F: "
                                    "gardez seulement la ligne de votre jeton le plus récent.",
                           .other = " {1} a {2} lignes authorization et le programme utilise la dernière\u202F: "
                                     "gardez seulement la ligne de votre jeton le plus récent."},
    .hint_commented_line = " Une ligne de jeton qui commence par «\u00A0;\u00A0» est un commentaire et n'est pas "
                            "utilisée.",
    .line_number = "la ligne {1}",
    .its_line = "sa ligne",
    .certain_token_fault = "{1}\u202F: rien n'a été envoyé\u202F: le jeton dans {2} ne peut pas fonctionner tel "
                            "qu'il est écrit.{3} Corrigez cette ligne et réessayez.\n",
    .bound_not_a_number = "(max_run_seconds = {1} dans config.ini n'est pas un nombre entier de secondes\u202F; {2} "
                           "sont donc utilisées. Écrivez le nombre seul, par exemple max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_fr
