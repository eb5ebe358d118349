#pragma once
// Reading a request URL before it is sent: it must be absolute, and the client
// speaks only http and https. Also the form in which a URL may be named in a
// message: without the password of its user information.

#include <optional>
#include <string>
#include <string_view>

namespace lumbra {

struct ParsedUrl {
  std::string scheme;  ///< lower case, e.g. "https"
  std::string host;    ///< lower case, e.g. "api.lumbra.app"
  std::string port;    ///< the port in effect, the scheme's default when none is written
  std::string text;    ///< the URL in its normalized form
};

/// The parts and normalized text of an absolute URL, or nothing when `url` is
/// not one (e.g. "/koboLinkBook", "http://") or holds a NUL character, which
/// would otherwise cut the URL short where libcurl reads it.
std::optional<ParsedUrl> parse_absolute_url(std::string_view url);

/// The password of `url`'s user information as written (percent-encoded),
/// or nothing when it has none. Works on the text alone, so it also serves
/// URLs that do not parse.
std::optional<std::string_view> url_password(std::string_view url);

/// `url` with the password of its user information, if any, replaced by
/// "[password]" ("https://ann:[password]@host/path"); any other text unchanged.
std::string url_for_message(std::string_view url);

}  // namespace lumbra
