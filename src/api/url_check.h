#pragma once
// Reading a request URL before it is sent: it must be absolute, and the client
// speaks only http and https.

#include <optional>
#include <string>

namespace lumbra {

struct ParsedUrl {
  std::string scheme;  ///< lower case, e.g. "https"
  std::string text;    ///< the URL in its normalized form, as messages name it
};

/// The scheme and normalized text of an absolute URL, or nothing when `url`
/// is not one (e.g. "/koboLinkBook", "http://").
std::optional<ParsedUrl> parse_absolute_url(const std::string& url);

}  // namespace lumbra
