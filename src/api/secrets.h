#pragma once
// Keeping the configured secrets out of what the tool prints. A hostile or
// careless server may echo the request (its Authorization header, its URL)
// in an answer; the tool prints answers and error bodies, and the e-reader's
// launcher writes them to a log on storage that any computer can read.

#include <string>
#include <string_view>

#include "config/config.h"

namespace lumbra {

/// What stands in for a masked secret.
inline constexpr std::string_view kTokenMarker = "[token]";
inline constexpr std::string_view kPasswordMarker = "[password]";

/// `text` (from the server) with every occurrence of a configured secret
/// replaced by its marker: the token ("[token]"), and the password of
/// server_url's user information, as written and percent-decoded
/// ("[password]"); each only when at least 8 bytes long, so that short values
/// do not garble ordinary text. An occurrence is the secret's bytes with
/// letters in either case and any byte possibly percent-encoded ("%5F" or
/// "%5f"), as a redirect target or a host name gives it back.
///
/// JSON text is taken into account, so the result of a JSON text is still
/// JSON: a secret spelled with escapes inside a string ("lmb_\u0074oken") is
/// found and the string written anew with the marker; a number that holds a
/// secret becomes the string of its marker. A secret spread over several JSON
/// tokens is replaced in the text as it stands. Text without a secret is
/// returned unchanged, byte for byte.
std::string mask_secrets(std::string text, const Config& config);

}  // namespace lumbra
