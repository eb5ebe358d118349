// The Japanese sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_ja {

// Holds the Japanese wording of the same set of outcomes, where one sentence form serves every
// number. Counted entries therefore fill only other, and the counter word (件 for highlights and
// entries, 冊 for books) is part of the text around {1}. Sentences join without spaces, so
// sentence_gap is empty and unmatched_not_updated starts directly with its first word, unlike
// catalogues that put a space there. The separate extern declaration keeps the constant visible to
// other source files, which constexpr alone would not do at namespace scope.
extern const ResultSentences result;
// Slot numbers name arguments, not positions: not_sent_by_setting puts {2} before {1} because the
// setting comes first in Japanese, so reordering a sentence must keep each number with its
// meaning. The one and many members are not named and keep their defaults, so text for a count has
// to come from other. Adjacent literals join into one string; the space ending "Lumbra " before a
// break is the only gap before 同期. and_more has no leading space and follows the last title
// directly: titles A and B with 4 more read "A、Bほか4冊". The full-width colon needs no space after
// it.
constexpr ResultSentences result{
    .redirect_refused = "{1}：server_urlは別のサーバー{2}につながっており、そこにはトークンを渡さないため依頼が拒否されました。{3}のserver_urlにそのサーバーのアドレスを書いて、もう一度お試しください。",
    .token_refused_hinted = "{1}：サーバーがトークンを拒否しました。{2}{3}のその行を直して、もう一度お試しください。",
    .token_refused = "{1}：サーバーがトークンを拒否しました。Lumbraアプリ（Settings → Kobo "
                      "sync）で新しいトークンを作り、{2}に書いてください。",
    .busy_retry_after = "{1}：サーバーが混み合っており（{2}）、{3}後にやり直すよう求めています。失われたものはありません。",
    .too_many_requests = "{1}：サーバーへの依頼が多すぎました（{2}）。失われたものはありません。数分後にもう一度お試しください。",
    .server_problem = "{1}：サーバーで問題が起きました（{2}）。失われたものはありません。後でもう一度お試しください。",
    .redirect_turned_down = "{1}：server_urlは別のサーバー{2}につながっており、依頼が断られました（{3}）。{4}のserver_urlにLumbraのサーバーのアドレスを書いてください。",
    .turned_down = "{1}：サーバーが依頼を断りました（{2}）。{3}のserver_urlを確かめてください。",
    .database_not_found = "{1}：Koboのライブラリのデータベースを開けませんでした。{2}のsqlite_pathを確かめてください（通常は/mnt/onboard/.kobo/KoboReader.sqlite）。",
    .database_busy = "{1}：Koboがライブラリの処理中でした。少ししてからもう一度お試しください。",
    .database_unreadable = "{1}：Koboのライブラリのデータベースを読めませんでした：{2}",
    .out_of_memory = "{1}：プログラムのメモリが足りなくなりました。Koboを再起動して、もう一度お試しください。",
    .internal_fault = "{1}：プログラムが内部エラーで止まりました（{2}）。",
    .failed = "{1}：失敗しました：{2}",
    .bad_server_url = "{1}：{2}のserver_urlは使えるアドレスではありません（https://で始まる必要があります）。",
    .not_understood = "{1}：サーバーの応答を理解できませんでした（Wi-Fiのログインページが原因のことがあります）。後でもう一度お試しください。",
    .row_unreadable = "{1}：プログラムがKoboのライブラリの{2}「{3}」（{4}）を読めないため（テキストが壊れています：{5}）、何も送信していません。その本を削除するか直して、もう一度お試しください。",
    .row_book = "本",
    .row_highlight = "本のハイライト",
    .library_went_away = "Lumbra "
                          "同期：何も送信していません。同期の開始時にKoboのライブラリがなくなりました（Koboがパソコンにつながっていました）。次にWi-Fiにつながったときに同期します。",
    .unmatched_not_updated = "未照合の本の一覧は更新されませんでした：{1}。",
    .stopped_at_bound = "{1}：実行の制限時間{2}（config.iniのmax_run_seconds）以内に結果が出なかったため、実行を終了しました。失われたものはありません。後でもう一度お試しください。",
    .cannot_start = "{1}：プログラムlumbra-koboを起動できませんでした（{2}）。パッケージをもう一度Koboにコピーしてください。",
    .ended_by_signal = "{1}：プログラムが予期せず止まりました。",
    .ended_with_status = "{1}：プログラムが予期せず止まり（コード{2}）、実行の結果を伝えませんでした。",
    .upload_refused = "Lumbra "
                       "同期：サーバーが送信を受け付けませんでした。失われたものはありません。後でもう一度お試しください。",
    .sync_done = "Lumbra 同期：完了しました。",
    .sync_done_no_progress = {.other = "Lumbra "
                                        "同期：完了しました。ハイライト{1}件を反映しました。読書の進み具合を変える必要のある本はありませんでした。"},
    .sync_done_none_matched = {.other = "Lumbra "
                                         "同期：完了しました。ハイライト{1}件を反映しました。送った本はまだLumbraで照合されていないため、読書の進み具合は反映されていません。"},
    .sync_done_none_to_send = {.other = "Lumbra "
                                         "同期：完了しました。ハイライト{1}件を反映しました。送る読書の進み具合のある本はありませんでした。"},
    .sync_done_counts = "Lumbra 同期：完了しました。{1}と{2}を反映しました。",
    .sync_done_highlights = {.other = "ハイライト{1}件"},
    .sync_done_books = {.other = "本{1}冊"},
    .dry_run_done = "Lumbra 同期のテスト：完了しました。",
    .dry_run_would_send = "Lumbra "
                           "同期のテスト：同期すると、読書の進み具合のある{1}と{2}を送信します。何も送信していません。",
    .dry_run_books = {.other = "本{1}冊"},
    .dry_run_highlights = {.other = "ハイライト{1}件"},
    .ping_ok = "Lumbra 接続確認：トークンもサーバーも正常です。",
    .command_done = "Lumbra：「{1}」が完了しました。",
    .highlights_sent_none_left_out = {.other = "ハイライト：{1}件送信、除外なし。"},
    .highlights_to_send_none_left_out = {.other = "ハイライト：{1}件送信予定、除外なし。"},
    .highlights_sent_left_out = {.other = "ハイライト：{1}件送信。{2}"},
    .highlights_to_send_left_out = {.other = "ハイライト：{1}件送信予定。{2}"},
    .left_out = {.other = "{1}件を除外：{2}。"},
    .deleted_on_kobo = {.other = "Koboで削除済み{1}件"},
    .page_marks_without_text = {.other = "テキストのないしおり{1}件"},
    .dated_before_2000 = {.other = "2000年より前の日付{1}件"},
    .not_sent_by_setting = {.other = "sync_bookmarks = {2}のため送信しないもの{1}件"},
    .cause_separator = "、",
    .sentence_gap = "",
    .unmatched = {.other = "{1}冊の本がまだLumbraの本と照合されていません：{2}。追加するには「Lumbra "
                            "未照合の本を追加」を選んでください。"},
    .unmatched_untitled = {.other = "{1}冊の本がまだLumbraの本と照合されていません。追加するには「Lumbra "
                                     "未照合の本を追加」を選んでください。"},
    .created_unmatched = {.other = "「Lumbra "
                                    "未照合の本を追加」で追加した{1}冊の本が、まだLumbraで未照合とされています：{2}。もう一度追加はしません。このままの場合は、Lumbraアプリで照合してください。"},
    .created_unmatched_untitled = {.other = "「Lumbra "
                                             "未照合の本を追加」で追加した{1}冊の本が、まだLumbraで未照合とされています。もう一度追加はしません。このままの場合は、Lumbraアプリで照合してください。"},
    .naming_none = {.other = "Lumbraの未照合の本の一覧には、このKoboのどの本も指さない項目が{1}件あります（追加するものはありません）。"},
    .title_separator = "、",
    .and_more = {.other = "ほか{1}冊"},
    .short_bound = "制限時間で終了",
    .short_not_started = "プログラムを起動できませんでした",
    .short_stopped = "プログラムが止められました",
    .short_redirect_refused = "server_urlが{1}につながり、トークンを渡していません",
    .short_token_refused = "トークンが拒否されました",
    .short_status = "サーバーの応答：{1}",
    .short_not_understood = "応答を理解できません",
    .full_log = "ログ全体：{1}",
};

}  // namespace lumbra::companion::catalogue_ja
