#pragma once
// The NickelMenu entries of the add-on (".adds/nm/lumbra_sync") in a
// language: one text made from that language's labels, so that the labels a
// dialog quotes are always those the menu shows. The package carries the
// English text (packaging/nm/lumbra_sync); disk/kobo_settings.h writes
// another language's when the Kobo speaks it.

#include <string>
#include <string_view>

#include "companion/words/catalogue.h"

namespace lumbra::companion {

/// Where the package puts the companion on the Kobo; the entries run it.
inline constexpr std::string_view kCompanionOnKobo = "/mnt/onboard/.adds/LumbraSync/lumbra-sync";

/// The whole file for `language`: a comment, then one entry per choice.
std::string menu_file_text(const Language& language);

/// The language whose entries `text` holds (its lines that are not
/// comments equal to that language's), or nothing: a file the reader
/// edited is no file of a language.
const Language* menu_file_language(std::string_view text);

}  // namespace lumbra::companion
