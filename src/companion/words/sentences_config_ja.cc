// The Japanese sentences: config (English beside them in sentences_config_en.cc).

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_ja {

// Supplies the Japanese wording for problems with the settings file and its token line, as one
// constant object with external linkage. Whole messages carry numbered marks for values, and
// shorter members are pieces to be set into them or after them. Japanese puts no space between
// sentences, so the hints and the closing request start without the leading space a spaced
// language needs. Without this declaration ahead of the definition, constexpr would make the
// object local to this source file.
extern const ConfigSentences config;
// Marks follow Japanese word order, not numeric order: later_empty_line with 12, config.ini and 5
// opens "config.iniの12行目は", so {2} comes before {1}. Renumbering them by position would swap the
// file and the line. 行目 names a line by its number, while 行 after a number counts lines, as in
// hint_several_lines. That plural gives just .other, since Japanese nouns do not change with
// number; .one and .many keep their defaults. Punctuation is full width, but the characters the
// reader must type, such as = and ; and [Config], stay ASCII. Where a literal is split, as in "1 "
// and "MB", the space belongs to the text.
constexpr ConfigSentences config{
    .utf16 = "Lumbra：{1}はUTF-16（メモ帳では「Unicode」）で保存されているため、プログラムが読めません。ファイルを開き、「名前を付けて保存」で文字コードをUTF-8にして保存し、もう一度お試しください。",
    .not_utf8 = "Lumbra：{1}はUTF-8のテキストとして保存されていません。テキストエディターで開き、文字コードUTF-8で保存して、もう一度お試しください。",
    .folder = "Lumbra：{1}はファイルではなくフォルダーです。パソコンからそのフォルダーを削除してください。次にメニューを選ぶと、config.ini.exampleから設定ファイルを作り直します。",
    .not_a_file = "Lumbra：{1}は通常のファイルではないため、プログラムは読みません。パソコンから削除してください。次にメニューを選ぶと、config.ini.exampleから設定ファイルを作り直します。",
    .too_large = "Lumbra：{1}は1 "
                  "MBを超えているため、プログラムは読みません。config.ini.exampleのコピーに置き換えて、トークンを書いてください。",
    .cannot_read = "Lumbra：{1}を読めません（{2}）。config.ini.exampleを上書きコピーして、トークンを書いてください。",
    .ignored_whole_file = "Lumbra：{2}{3}のため、プログラムは{1}全体を無視し、トークンがありません。",
    .at_line = "{1}行目：",
    .at_line_of_key = "{1}行目（{2}）：",
    .backslash_note = "そこではバックスラッシュ（\\）が特別な書き方の始まりになります。1つ書くには\\\\と書いてください。",
    .correct_and_retry = "直して、もう一度お試しください。",
    .error_with_values = "{1}（{2}）",
    .key_error_with_values = "{1}：{2}（{3}のみ）",
    .no_file = "Lumbra：{1}がありません。パッケージを入れ直すか、config.ini.exampleをconfig.iniという名前でコピーしてください。",
    .byte_order_mark = "Lumbra：{1}の先頭に見えない印（BOM）があり、プログラムから1行目が隠れています。BOMなしのUTF-8で保存し直して（または1行目を空けて）、もう一度お試しください。",
    .stray_file = "Lumbra：設定は{2}の隣の{1}にあるかもしれませんが、プログラムが読むのはconfig.iniという名前のファイルだけです。パソコンからconfig.iniを削除し、{3}の名前をconfig.iniに変えて（Windowsではエクスプローラーの「表示」で「ファイル名拡張子」をオンにすると名前全体が見えます）、もう一度お試しください。",
    .spaced_section = "Lumbra：{2}の行[{1}]は角かっこの内側にスペースがあるため[Config]セクションにならず、その下の行は読まれません。[Config]と書いて、もう一度お試しください。",
    .token_line_elsewhere = "Lumbra：{1}のトークンの行は{2}にありますが、プログラムが読むのは{3}です。そこへ移して、もう一度お試しください。",
    .section_twice = "Lumbra：{1}には[{2}]セクションが2つあり、プログラムは最後の1つだけを読みます。トークンの行は最初の方にあります。最後の[{2}]の下へ移すか、2つ目の[{2}]の行を消して、もう一度お試しください。",
    .later_empty_line = "Lumbra：{2}の{1}行目はauthorizationを空にしています。authorizationの行が複数あるとプログラムは最後の行を使うため、{3}行目のトークンは使われていません。{1}行目を消して、もう一度お試しください。",
    .found_above_config = "[Config]より上",
    .found_in_section = "[{1}]の中",
    .reads_above_first_section = "最初の[セクション]の行より上の行だけ",
    .reads_config_section = "[Config]セクションだけ",
    .key_case = "Lumbra：{1}では、キーをauthorizationと小文字で書いて、もう一度お試しください。",
    .blank_file = "Lumbra：{1}は空です。config.ini.exampleを上書きコピーして（またはauthorization = "
                   "に続けてLumbraアプリのトークンを書いて）、もう一度お試しください。",
    .colon_line = "Lumbra：{2}の{1}行目はauthorizationを「:」で書いています。そこには「=」が必要です（authorization = "
                   "lmb_...）。直して、もう一度お試しください。",
    .bare_token = "Lumbra：{2}の{1}行目にはトークンだけが書かれています。前に「authorization = 」が必要です（authorization = "
                   "lmb_...）。その行を直して、もう一度お試しください。",
    .placeholder_left = "Lumbra：{1}のトークンの行はまだ{2}のままです。そこにLumbraアプリ（Settings → Kobo "
                         "sync）のトークンを、引用符なしで書いてください。",
    .commented_line = "Lumbra：{1}のトークンの行は「;」で始まっているため、コメントになっています。その行の先頭の「;」を消して、もう一度お試しください。",
    .no_token_yet = "Lumbra：同期トークンがまだ設定されていません。{1}を開き、「;authorization = lmb_...」の行で「;」を消して、Lumbraアプリ（Settings → Kobo "
                     "sync）のトークンを引用符なしで書いてください。",
    .hint_quoted = "トークンが引用符で囲まれています。引用符を消してください。",
    .hint_semicolon = "トークンが「;」で始まっています。消してください。",
    .hint_bearer = "トークンの行が「Bearer "
                    "」で始まっています。lmb_で始まるトークンだけを書いてください。",
    .hint_note_after = "同じ行のトークンの後のメモはトークンの一部として読まれます。メモは別の行に書いてください。",
    .hint_space_inside = "トークンにスペースが入っています。もう一度全体をコピーしてください。",
    .hint_example = "{1}のトークンはまだ例のlmb_...のままです。Lumbraアプリ（Settings → Kobo "
                     "sync）のご自分のトークンに置き換えてください。",
    .hint_curly_quotes = "{1}のトークンが全角の引用符で囲まれています。消してください。",
    .hint_invisible = "{1}のトークンに、コピーで紛れ込んだ見えない文字か英数字以外の文字があります。その行のトークンを消して、もう一度貼り付けるか入力してください。",
    .hint_doubled = "{1}のトークンが2回続けて貼り付けられています。1つだけ残してください。",
    .hint_several_lines = {.other = "{1}にはauthorizationの行が{2}行あり、プログラムは最後の行を使います。最新のトークンの行だけを残してください。"},
    .hint_commented_line = "「;」で始まるトークンの行はコメントなので使われません。",
    .line_number = "{1}行目",
    .its_line = "その行",
    .certain_token_fault = "{1}：何も送信していません。{2}のトークンは、書かれているままでは使えません。{3}その行を直して、もう一度お試しください。\n",
    .bound_not_a_number = "（config.iniのmax_run_seconds = {1}は秒数の整数ではないため、{2}を使います。max_run_seconds = "
                           "600のように数字だけを書いてください。）",
};

}  // namespace lumbra::companion::catalogue_ja
