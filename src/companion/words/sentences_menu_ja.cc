// The Japanese sentences: menu (English beside them in sentences_menu_en.cc).

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_ja {

// Supplies the Japanese menu entries and the dialogs about starting, following and finishing a
// run, as a compile-time constant with numbered gaps for run names, times and causes. Dialogs
// guide the reader by quoting labels, so a label and its quotations change together. The extern
// declaration gives menu external linkage; constexpr alone would make it local to this source
// file.
extern const MenuSentences menu;
// The gaps go by number, not by place: run_still_going and cut_off put the start {2} before the
// run {1}, so sync and 14:05 read "14:05に始まった「sync」". Sentence punctuation is full-width, but the
// ; in settings_made stays ASCII, since it is the character the reader has to find and delete in
// config.ini. Labels have an ASCII space after Lumbra, which the split literals keep at the end of
// the first piece.
constexpr MenuSentences menu{
    .label_sync = "Lumbra 同期",
    .label_dry_run = "Lumbra 同期のテスト",
    .label_ping = "Lumbra 接続確認",
    .label_add_books = "Lumbra 未照合の本を追加",
    .label_last_result = "Lumbra 前回の結果",
    .label_auto_sync_on = "Lumbra 自動同期オン",
    .label_auto_sync_off = "Lumbra 自動同期オフ",
    .automatic_sync_name = "自動同期",
    .choices = "sync、sync --dry-run、ping、--last、add-books、auto-sync on、auto-sync off、on-wifi",
    .needs_choice = "Lumbra：lumbra-syncには次のいずれかの指定が必要です：{1}。",
    .not_a_choice = "Lumbra：「{1}」はlumbra-syncの指定ではありません。指定できるのは{2}です。",
    .another_run_going = "Lumbra：別の実行がまだ続いています。結果は後で「Lumbra "
                          "前回の結果」を選んで確かめてください。",
    .run_still_going = "Lumbra：{2}に始まった「{1}」がまだ続いています。遅くとも{3}後には終了します。結果は後で「Lumbra "
                        "前回の結果」を選んで確かめてください。",
    .nothing_run = "Lumbra：何も実行していません：{1}。",
    .tool_missing = "Lumbra：プログラム{1}がないか、実行できません。",
    .cannot_start_background = "Lumbra：バックグラウンドで実行を始められません。",
    .settings_under_other_name = "Lumbra：.adds/LumbraSync/config.iniはありませんが、{1}があります。テキストエディターが名前に付け足したのかもしれません。パソコンから{2}の名前をconfig.iniに変えて（Windowsではエクスプローラーの「表示」で「ファイル名拡張子」をオンにすると名前全体が見えます）、もう一度お試しください。",
    .template_unreadable = "Lumbra：{1}を読めません。パッケージをもう一度Koboにコピーしてください。",
    .settings_not_made = "Lumbra：設定ファイル.adds/LumbraSync/config.iniを作れなかったため、何も実行していません：{1}。",
    .settings_made = "Lumbra：設定ファイル.adds/LumbraSync/config.iniを作りました。Koboをパソコンにつなぎ、このファイルをテキストエディターで開いて、「;authorization = lmb_...」の行の「;」を消し、lmb_...をLumbraアプリのトークンに引用符なしで置き換えてください。その後「Lumbra 接続確認」を選んでください。",
    .nothing_run_yet = "Lumbra：まだ何も実行していません。トークンとサーバーを確かめるには「Lumbra 接続確認」を、最初の同期には「Lumbra "
                        "同期」を選んでください。",
    .no_result_recorded = "Lumbra：「{1}」は結果を記録せずに終わりました。{2}をご覧ください。",
    .cut_off = "Lumbra：{2}に始まった「{1}」は、終わる前に中断されました（電源切れ、再起動、または異常終了）。",
    .result_of_run_at = "（{1}の実行の結果です。）",
    .next_step_add_books = "続けるには、もう一度「Lumbra "
                            "未照合の本を追加」を選んでください。",
    .next_step_sync = "失われたものはありません。もう一度「Lumbra "
                       "同期」を選んでください。",
    .next_step_other = "もう一度選んでください。",
    .running_in_background = "Lumbra：「{1}」はバックグラウンドで続いており、遅くとも{2}後には終了します。結果は後で「Lumbra "
                              "前回の結果」を選んで確かめてください。",
    .previous_bound = "（前回の実行は制限時間{1}に達して終了しました。）",
    .plain_http = "（server_urlがhttp://で始まるため、トークンは暗号化されずに{1}へ送られます。https://と書いてください。）",
};

}  // namespace lumbra::companion::catalogue_ja
