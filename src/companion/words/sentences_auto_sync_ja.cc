// The Japanese sentences: auto sync (English beside them in sentences_auto_sync_en.cc).

#include "companion/words/sentences_auto_sync.h"

namespace lumbra::companion::catalogue_ja {

// Gives the Japanese wording of the auto sync messages, as one compile-time constant with the same
// slots as the other languages. Japanese sets no space between sentences, so the pieces that
// follow off, such as off_finishes and rule_not_removed, start without the leading space they have
// elsewhere. For the same reason on_now ends its sentence with a full stop and puts {1} straight
// after it, where other languages use a colon. Whoever joins these pieces must therefore not count
// on a space between them.
extern const AutoSyncSentences auto_sync;
// Japanese nouns do not change with number, so some_sent_nothing sets only other, and one and many
// keep their default values; a count of 1 has to use other too. held_past_bound names the start
// time {2} before the run {1}, which works because slots go by number and not by position. moment
// is the date, a space and the time: {1} as 14:05 and {2} as 5月3日 give “5月3日 14:05”. Adjacent
// literals are joined with nothing between them, so the space ending a piece at “「Lumbra ” is part
// of the quoted name and must stay.
constexpr AutoSyncSentences auto_sync{
    .unavailable = "Lumbra：このKoboのソフトウェアでは自動同期を使えません（フォルダー{1}がないか、書き込めません）。何も変更していません。同期するには「Lumbra "
                    "同期」を選んでください。",
    .path_not_plain = "Lumbra：自動同期は{1}からプログラムを実行できません。パスは絶対パスで、英字、数字と . _ - + / "
                       "だけを含む必要があります（スペース、引用符、%、$は不可）。何も変更していません。",
    .no_token_yet = "Lumbra：同期トークンがまだ設定されていないため、自動同期をオンにしていません。「Lumbra 同期」を選んでconfig.iniに書く内容を確かめてから、もう一度「Lumbra "
                     "自動同期オン」を選んでください。",
    .not_switched_on = "Lumbra：自動同期をオンにできませんでした：{1}。",
    .on_now = "Lumbra：自動同期をオンにしました。{1}",
    .on_after_restart = "Lumbra：自動同期は次にKoboを再起動したときからオンになります。{1}",
    .what_on_means = "KoboがWi-Fiにつながると、前回の同期から変更があった場合にだけバックグラウンドで同期します。止めるには「Lumbra "
                      "自動同期オフ」を選んでください。",
    .cannot_switch_off = "Lumbra：自動同期をオフにできませんでした：{1}を削除できず（{2}）、設定も記録できませんでした（{3}）。Koboを再起動してからもう一度お試しください。",
    .off = "Lumbra：自動同期をオフにしました。同期するには「Lumbra "
            "同期」を選んでください。",
    .off_not_recorded = "（設定は記録されませんでした：{1}。）",
    .rule_not_removed = "（ルール{1}を削除できませんでした（{2}）。自動同期がオフの間は何も起動しません。）",
    .off_finishes_ends_next = "実行中の自動同期は最後まで続きます。その次に予定されていた自動同期は取り消しました。",
    .off_finishes = "実行中の自動同期は最後まで続きます。",
    .off_ended_waiting = "待機中だった自動同期を取り消しました。",
    .gone = "Lumbra：自動同期が消えています（Koboのソフトウェア更新で削除されます）。もう一度設定するには「Lumbra "
             "自動同期オン」を選んでください。",
    .stopped_no_folder = "Lumbra：自動同期が止まっています。Koboのソフトウェア更新でルールが削除され、フォルダー{1}がないか書き込めません。このお知らせを消すには「Lumbra "
                          "自動同期オフ」を選んでください。",
    .held_past_bound = "自動同期は実行されませんでした：{2}に始まった「{1}」が制限時間を過ぎても続いていました。",
    .held_by_another = "別の実行",
    .wifi_not_within = "Wi-Fiが{1}以内につながらなかったため、自動同期は実行されませんでした。",
    .no_token_configured = "自動同期は実行されませんでした：同期トークンが設定されていません。「Lumbra "
                            "接続確認」を選ぶと、どうすればよいかがわかります。",
    .library_absent = "自動同期は実行されませんでした：Koboのライブラリがありませんでした（Koboがパソコンにつながっている間はありません）。",
    .log_not_begun = "自動同期は実行されませんでした：{1}。",
    .unchanged = "前回の同期から何も変わっていないため、自動同期は何も送信しませんでした。",
    .unchanged_last_sync = "前回の同期（{1}）から何も変わっていないため、自動同期は何も送信しませんでした。",
    .log_line = "{1}、Wi-Fi接続時の自動同期：",
    .moment = "{2} {1}",
    .one_sent_nothing = "その後、{1}にWi-Fiがオンになりました。{2}",
    .some_sent_nothing = {.other = "その後、Wi-Fiが{1}回オンになりましたが、自動同期は何も送信していません。最後は{2}です。{3}"},
};

}  // namespace lumbra::companion::catalogue_ja
