// The English sentences about the network.

#include "companion/sentences_network.h"

namespace lumbra::companion {
namespace {

constexpr NetworkSentences kEnglish{
    .wifi_not_connected = "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network "
                          "and try again. Nothing is lost: the next sync sends everything.",
};

}  // namespace

const NetworkSentences& network_sentences() { return kEnglish; }

}  // namespace lumbra::companion
