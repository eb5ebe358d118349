// The English sentences about the network.

#include "companion/words/sentences_network.h"

namespace lumbra::companion::catalogue_en {

// This line declares without defining; the constexpr object after it supplies the value and takes
// over the external linkage. The two cannot be merged into an extern constexpr declaration without
// a value, since constexpr demands an initializer. The object is constant-initialized, so its
// contents are in place before dynamic initializers run, and start-up code in another .cc file can
// read it without depending on the order of initialization.
extern const NetworkSentences network;
// The wording separates what is known from what is not. wifi_not_connected states that nothing was
// sent, while wifi_went_away, timed_out and connection_broke_off say that the server may have
// received the request, because it may have left before the failure. Keep that difference when
// rewording. The numbers mark where values go: with "Lumbra sync" for {1} and server_unnamed for
// {2}, timed_out begins "Lumbra sync: the server in server_url did not answer in time".
constexpr NetworkSentences network{
    .wifi_not_connected = "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network "
                          "and try again. Nothing is lost: the next sync sends everything.",

    .wifi_went_away = "Lumbra: Wi-Fi is not connected: it went away during the {1}, and the server may have "
                      "received the request. Nothing is lost: the next sync sends it again.",
    .name_not_found = "{1}: the server name {2} could not be found. Check that Wi-Fi reaches the internet and "
                      "that server_url in config.ini is spelled right; then try again. Nothing is lost.",
    .connection_refused = "{1}: the server {2} did not take the connection. Check server_url in config.ini (its "
                          "port), or try again later. Nothing is lost.",
    .timed_out = "{1}: the server {2} did not answer in time; it may have received the request all the same. "
                 "Check that Wi-Fi works and try again. Nothing is lost.",
    .secure_connection_failed = "{1}: the secure connection to {2} failed. Check that the Kobo's date and time "
                                "are right (Settings \u2192 Date and time), then try again. Nothing is lost.",
    .redirect_not_followed = "{1}: server_url ({2}) leads to an address the program does not follow (plain "
                             "http or too many redirects). Write the server's https:// address in server_url in "
                             "config.ini.",
    .connection_broke_off = "{1}: the connection broke off after the request left and before the server's "
                            "whole answer came, so the server may have received it. Check that Wi-Fi works and try "
                            "again. Nothing is lost.",
    .answer_too_large = "{1}: the server's answer was larger than the program takes. Check server_url in "
                        "config.ini. Nothing is lost.",
    .not_reachable = "{1}: the server {2} could not be reached. Check that Wi-Fi works, the Kobo's date is "
                     "right and server_url in config.ini; then try again. Nothing is lost.",
    .server_unnamed = "in server_url",
    .short_not_reachable = "server not reachable",
    .short_connection_broke_off = "the connection broke off; Lumbra may have received the request",
    .short_redirect_not_followed = "server_url leads through too many redirects or to plain http",
    .short_timed_out = "Lumbra did not answer in time; it may have received the request",
};

}  // namespace lumbra::companion::catalogue_en
