// The Japanese sentences: add books (English beside them in sentences_add_books_en.cc).

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_ja {

// Supplies the wording, in Japanese, for adding unmatched books: menu dialogs, the causes set
// inside them, and log lines. It holds text and no logic: code that fills the sentences replaces
// {1} and {2} with its arguments, so a number names an argument and not a place in the line. Short
// causes without a closing 。 are written to stand inside longer sentences that bring their own
// punctuation. This declaration has to come before the definition: a constexpr object at namespace
// scope has internal linkage unless it was first declared extern, and other translation units
// could then not link to it.
extern const AddBooksSentences add_books;
// Designated initializers must follow the member order of AddBooksSentences. Counted sentences
// give just .other, since a Japanese noun keeps its form after a number: 1冊 and 5冊 use the same
// text. Placeholders may swap places: left_at_bound names the limit {2} before the count {1}, so 3
// and 10分 give 制限時間（10分）に達したため、3冊が残っています。 Follow-on sentences start without a blank, because 。
// already parts them. Neighbouring literals join into one string, so the blank in "Lumbra " before
// a break belongs to the menu name. The two minutes in confirm_within are plain text, not an
// argument, and must agree with the real waiting time.
constexpr AddBooksSentences add_books{
    .state_not_json = "内容が壊れています",
    .state_not_object = "状態のオブジェクトではありません",
    .state_book_without_id = "contentIdのない未照合の本",
    .state_creation_without_id = "contentIdのない作成記録",
    .state_created_not_text = "テキストではない作成済みの本",
    .state_unknown_creation = "不明な状態の作成記録",
    .state_time_out_of_range = "1970年から9999年の間の時刻ではない日時",
    .state_too_many = {.other = "{1}冊を超える本が含まれています"},
    .state_unreadable = "Lumbra "
                         "未照合の本を追加：ファイル{1}を読めないため（{2}）、本は追加されませんでした。このファイルには追加済みの本も記録されているため、同期ではそのまま残します。Koboをパソコンにつないでこのファイルを削除してから「Lumbra 同期」を選び、一覧の本を追加する前に、Lumbraアプリにまだないことを確かめてください。",
    .no_sync_yet = "Lumbra 未照合の本を追加：まだ同期していません。先に「Lumbra "
                    "同期」を選んでください。",
    .nothing_to_add = "Lumbra 未照合の本を追加：追加する本はありません。{1}",
    .no_unmatched_books = "Lumbra "
                           "未照合の本を追加：前回の同期で、追加する未照合の本は残っていません。",
    .confirm_within = {.other = "Lumbra 未照合の本を追加：{1}冊の本をLumbraのライブラリに追加するには、2分以内にもう一度「Lumbra "
                                 "未照合の本を追加」を選んでください："},
    .confirm_end = "。",
    .nothing_added = "Lumbra 未照合の本を追加：本は追加されませんでした：{1}。",
    .sync_before_stopped = "「Lumbra "
                            "未照合の本を追加」は先に同期しますが、その同期が制限時間（{1}）に達したため、本は追加されませんでした。失われたものはありません。後でもう一度お試しください。",
    .sync_before_failed = "「Lumbra "
                           "未照合の本を追加」は先に同期しますが、その同期がうまくいかなかったため、本は追加されませんでした。{1}",
    .library_unreadable = "Lumbra "
                           "未照合の本を追加：本は追加されませんでした：Koboのライブラリを読めませんでした（Koboがパソコンにつながっていませんか）。未照合の本の一覧はそのまま残っています。後でもう一度お試しください。",
    .none_added = "Lumbra 未照合の本を追加：追加された本はありません。",
    .added = {.other = "Lumbra 未照合の本を追加：{1}冊の本を追加しました。"},
    .failed_count = {.other = "{1}冊は追加できませんでした。"},
    .to_match_count = {.other = "{1}冊はLumbraアプリで照合してください。"},
    .unchecked_count = {.other = "{1}冊は、すでにあるかどうかをLumbraに確認できなかったため追加していません。"},
    .left_at_bound = {.other = "制限時間（{2}）に達したため、{1}冊が残っています。"},
    .stopped_by_storage = "中断しました：{1}。",
    .go_on = "続けるには、もう一度「Lumbra 未照合の本を追加」を選んでください。",
    .in_flight = "{2}の追加をLumbraに依頼している間に制限時間（{1}）に達しました。次の「Lumbra "
                  "未照合の本を追加」で追加されたかをLumbraに確かめ、そのとき数えます。",
    .other_host = "server_urlは別のサーバー{1}につながっており、そこにはトークンを渡さないため拒否されました。config.iniのserver_urlにLumbraのサーバーのアドレスを書いてください。",
    .refused = {.other = "Lumbraが{1}冊の追加を拒否しました。再び拒否される場合は、Lumbraアプリで追加してください。"},
    .to_match_list = "次の本は追加していません。Lumbraアプリでライブラリの本と照合してください：{1}。",
    .added_list = "追加済み：{1}。",
    .failed_list = "失敗：{1}。",
    .unchecked_list = "未確認：{1}。",
    .made_twice_list = "別の電子書籍リーダーが同時に同じ本を追加したため、ライブラリに2冊ずつあります：{1}。Lumbraアプリで1つにまとめてください。",
    .list_not_updated = "未照合の本の一覧は更新されませんでした：{1}。",
    .title_with_cause = "{1}（{2}）",
    .several_fit = "ライブラリに当てはまる本が複数あります",
    .other_author = "ライブラリには同じ題名で別の著者の本があります",
    .author_unknown = "その題名はありますが、どちらかに著者がありません",
    .answered_before = "Lumbraは作成の依頼に別のライブラリの本{1}を返しました",
    .link_failed = "{1}との照合に失敗しました：{2}",
    .link_refused = "Lumbraが{1}との照合を拒否しました",
    .link_shows_other = "{1}との照合の応答では{2}の下に示されています",
    .link_not_shown = "{1}との照合の応答で照合済みになっていません",
    .create_refused = "Lumbraが作成を拒否しました",
    .create_shows_none = "応答にこの本のライブラリの本がありません",
    .create_shows_several = {.other = "応答では{1}冊のライブラリの本に含まれています"},
    .answered_with_taken = "Lumbraは{2}のライブラリの本{1}を返しました",
    .answered_with_other = "Lumbraは別の本{1}（{2}）を返しました",
    .check_in_app = "{1}。Lumbraアプリで確認してください",
    .answer_too_large = "応答を理解できません：{1} MBを超えています",
    .answer_id_too_long = "応答を理解できません：ライブラリの本のIDが{1}バイトを超えています",
    .answer_books_too_large = "応答を理解できません：ライブラリの本が{1} MBを超えています",
    .had_added = "{1}を追加済みでした。",
    .was_adding = {.other = "{1}を追加している途中でした。次の「Lumbra "
                             "未照合の本を追加」では、もう一度追加する前にLumbraにあるかどうかを確かめます。"},
    .log_already_in_library = "すでにライブラリにあります：{1}（{2}）",
    .log_several_fit = "追加せず、ライブラリに当てはまる本が複数：{1}（{2}）",
    .log_other_author = "追加せず、ライブラリに同じ題名で別の著者の本：{1}（{2}）",
    .log_author_unknown = "追加せず、その題名はあるがどちらかに著者なし：{1}（{2}）",
    .log_answered_before = "作成し直さず、Lumbraが作成の依頼に別のライブラリの本を返した：{1}（{2}）",
    .log_kept_by_server = "Lumbraが新しく作らずに既存のライブラリの本を残したため、それと照合：{1}（{2}）",
    .log_made_twice = "別の電子書籍リーダーが同時に作成し、2冊に：{1}（{2}）",
    .log_linked = "ライブラリの本と照合しました：{1}（{2}）",
    .log_in_flight = "制限時間に達したときに依頼中、未確認：{1}",
    .log_matched_by_sync = "追加済み（同期で照合済みと確認）：{1}（{2}）",
    .log_added = "追加：{1}（{2}）",
    .log_failed = "失敗：{1}（{2}）",
    .log_as_id = "（ID {1}）",
    .log_cause = "：{1}",
};

}  // namespace lumbra::companion::catalogue_ja
