#pragma once
// The wording of each exchange's failures, in one place: the exchanges build
// their messages from it (and the facts of a run name the exchange by it).

#include <array>
#include <string_view>

namespace lumbra {

/// The per-exchange message templates, e.g. "read body failed: {}",
/// "koboLinkBook returned {}: {}", "decode link response failed: {}; body={}".
struct ExchangeTemplates {
  std::string_view read_failure;
  std::string_view status;
  std::string_view decode;
};

inline constexpr ExchangeTemplates kSyncBatchMessages{
    .read_failure = "read response body failed: {}",
    .status = "koboSyncBatch returned {}: {}",
    .decode = "decode batch response failed: {}; body={}",
};
inline constexpr ExchangeTemplates kSearchMessages{
    "read body failed: {}", "koboSearchBook returned {}: {}", "decode search response failed: {}; body={}"};
inline constexpr ExchangeTemplates kCreateMessages{
    "read body failed: {}", "koboCreateBook returned {}: {}", "decode create response failed: {}; body={}"};
inline constexpr ExchangeTemplates kLinkMessages{
    "read body failed: {}", "koboLinkBook returned {}: {}", "decode link response failed: {}; body={}"};

/// Every exchange's templates.
inline constexpr std::array<const ExchangeTemplates*, 4> kExchangeMessages{&kSyncBatchMessages, &kSearchMessages,
                                                                           &kCreateMessages, &kLinkMessages};

}  // namespace lumbra
