// The Japanese sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_ja {

// Gives the const object below external linkage; a namespace-scope constexpr without an earlier
// extern declaration could be named in this file only.
extern const StorageSentences storage;
// Placeholders are numbered, so a translation may reorder them: log_stream_cut puts {2} before
// {1}, and 12 bytes cut from 4096 read "[標準出力のうち12バイトを省略、全体で4096バイト]". Japanese nouns do not
// change with number, so other is the only plural form given; the members left out get their
// default values. Full-width punctuation carries its own spacing, which is why log_incomplete has
// no leading space here. log_row_highlight starts with "、" because it follows the closing bracket
// in log_unreadable_row.
constexpr StorageSentences storage{
    .storage_full = "Koboのストレージがいっぱいです。本を1〜2冊削除して、もう一度お試しください",
    .storage_read_only = "今はKoboのストレージに書き込めません。パソコンにつながっている場合は、取り出して外してから、もう一度お試しください",
    .storage_fault = "Koboのストレージでエラーが起きました。Koboを再起動して、もう一度お試しください",
    .storage_refused = "Koboのストレージがファイルを受け付けませんでした（{1}）",
    .file_unread = "{1}：{2}",
    .file_missing = "ありません",
    .file_not_regular = "通常のファイルではありません",
    .file_too_large = "{1}バイトを超えています",
    .file_cannot_open = "開けません",
    .file_cannot_read = "読めません",
    .log_incomplete = "ログは不完全です：{1}。",
    .log_incomplete_too = "ログも不完全です。",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "プログラムを起動できません：{1}",
    .log_facts_unread = "実行の記録を読めません：{1}",
    .log_stream_cut = {.other = "[{2}のうち{1}バイトを省略、全体で{3}バイト]"},
    .log_standard_output = "標準出力",
    .log_standard_error = "標準エラー出力",
    .log_exit_status = "終了コード：{1}",
    .log_no_status_bound = "なし（制限時間で終了）",
    .log_signal = "シグナル",
    .log_no_status = "なし",
    .log_library_section = " ライブラリ",
    .log_highlights = "送信したハイライト：{1}、除外：{2}",
    .log_book_left_out = "  {1}（{2}）：",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "削除済み",
    .log_cause_page_marks = "しおり",
    .log_cause_before_2000 = "2000年より前",
    .log_cause_by_setting = "sync_bookmarksで送信しない",
    .log_more_books = {.other = "  ほか{1}冊"},
    .log_not_matched = "未照合：{1}（{2}）",
    .log_added_not_matched = "追加済みだが未照合のまま：{1}（{2}）",
    .log_naming_no_book = "未照合、このライブラリのどの本も指さない：{1}",
    .log_not_listed = "未照合、リストが保つ最初の{1}冊を超える分：{2}（それらが照合されると載ります）",
    .log_unreadable_row = "読めない行：「{1}」（{2}）{3}：{4}",
    .log_row_highlight = "、ハイライト{1}",
    .log_fingerprint_not_written = "送信内容の記録を書けません：{1}",
    .log_state_not_written = "未照合の本の状態を書けません：{1}",
    .log_state_not_used = "未照合の本の状態{1}を使いません：{2}",
    .log_dry_run_digest_only = "同期のテスト：同期で送る記録は出力していません。プログラムはそのダイジェスト（selectionDigest）だけを示し、上の件数はその事実情報によるものです",
    .log_incomplete_summary = "ログは不完全です：{1}。",
    .log_status_not_recorded = "記録なし（実行の終了時にストレージに書き込めませんでした）",
};

}  // namespace lumbra::companion::catalogue_ja
