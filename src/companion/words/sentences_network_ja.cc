// The Japanese sentences: network (English beside them in sentences_network_en.cc).

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_ja {

// Declared extern first so that the constexpr definition below has external linkage and
// catalogue_ja::network can be named from other .cc files; constexpr alone would keep it local to
// this one.
extern const NetworkSentences network;
// Japanese writes no space between sentences, so text follows "。" directly, and a piece of literal
// ends in a space only where one is meant, as after the arrow in secure_connection_failed. The
// colon and brackets are full-width, and the particles are attached straight to the placeholders
// ({2}が, {2}に). short_connection_broke_off has "。" inside but none at its end, so it can still be
// quoted.
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra：Wi-Fiにつながっていないため、何も送信していません。Wi-Fiをオンにしてネットワークに接続し、もう一度お試しください。失われたものはありません。次の同期ですべて送信します。",
    .wifi_went_away = "Lumbra：Wi-Fiにつながっていません。「{1}」の途中で切れたため、サーバーは依頼を受け取った可能性があります。失われたものはありません。次の同期でもう一度送信します。",
    .name_not_found = "{1}：サーバー名{2}が見つかりませんでした。Wi-Fiがインターネットにつながっていること、config.iniのserver_urlの綴りが正しいことを確かめてから、もう一度お試しください。失われたものはありません。",
    .connection_refused = "{1}：サーバー{2}が接続を受け付けませんでした。config.iniのserver_url（ポート番号）を確かめるか、後でもう一度お試しください。失われたものはありません。",
    .timed_out = "{1}：サーバー{2}が時間内に応答しませんでした。依頼は受け取られている可能性があります。Wi-Fiを確かめてもう一度お試しください。失われたものはありません。",
    .secure_connection_failed = "{1}：{2}との安全な接続に失敗しました。Koboの日付と時刻が正しいか（設定 → "
                                 "日付と時刻）を確かめてから、もう一度お試しください。失われたものはありません。",
    .redirect_not_followed = "{1}：server_url（{2}）は、プログラムがたどらないアドレスにつながっています（暗号化されていないhttp、または転送が多すぎます）。config.iniのserver_urlにサーバーのhttps://アドレスを書いてください。",
    .connection_broke_off = "{1}：依頼を送った後、サーバーの応答が届き終わる前に接続が切れました。依頼は受け取られている可能性があります。Wi-Fiを確かめてもう一度お試しください。失われたものはありません。",
    .answer_too_large = "{1}：サーバーの応答が、プログラムが受け取れる大きさを超えていました。config.iniのserver_urlを確かめてください。失われたものはありません。",
    .not_reachable = "{1}：サーバー{2}に接続できませんでした。Wi-Fi、Koboの日付、config.iniのserver_urlを確かめてから、もう一度お試しください。失われたものはありません。",
    .server_unnamed = "（server_url）",
    .short_not_reachable = "サーバーに接続できません",
    .short_connection_broke_off = "接続が切れました。Lumbraは依頼を受け取った可能性があります",
    .short_redirect_not_followed = "server_urlの転送が多すぎるか、暗号化されていないhttpにつながっています",
    .short_timed_out = "Lumbraが時間内に応答しませんでした。依頼は受け取られている可能性があります",
};

}  // namespace lumbra::companion::catalogue_ja
