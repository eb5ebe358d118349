#pragma once
// The Kobo's own language, as its firmware keeps it: the key CurrentLocale
// of the section [ApplicationPreferences] in ".kobo/Kobo/Kobo eReader.conf",
// a Qt settings file ("CurrentLocale=fr_FR"). Reading the text is here; the
// file is read by disk/kobo_settings.h.

#include <string>
#include <string_view>

namespace lumbra::companion {

/// The value of CurrentLocale in [ApplicationPreferences] of a Qt settings
/// text ("fr_FR"), without surrounding blanks or quotes; "" when the section
/// or the key is missing. Lines may end in CR LF; a byte-order mark before the
/// first line is skipped; keys and sections are matched as Qt writes them.
std::string current_locale_in(std::string_view settings);

}  // namespace lumbra::companion
