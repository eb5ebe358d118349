/*
 * Holds the table of languages and a pointer to the entry in use. A caller finds an entry with
 * language_for_locale and hands it to use_language; from then on the sentence functions and
 * plural_rule_in_use answer from that entry. A reference to sentences fetched before the switch
 * still points at the earlier language.
 */
#include "companion/words/catalogue.h"

#include <array>
#include <string>

#include "common/ascii.h"

namespace lumbra::companion {

// Each language's catalogue, in its catalogue_<code>.cc.
namespace catalogue_en {
// Only declared here: the table below binds a reference to it, so the language's own source file
// must define it with external linkage.
extern const Catalogue catalogue;
}
namespace catalogue_fr {
extern const Catalogue catalogue;
}
namespace catalogue_ja {
extern const Catalogue catalogue;
}
namespace catalogue_de {
extern const Catalogue catalogue;
}
namespace catalogue_es {
extern const Catalogue catalogue;
}
namespace catalogue_it {
extern const Catalogue catalogue;
}
namespace catalogue_nl {
extern const Catalogue catalogue;
}
namespace catalogue_pt {
extern const Catalogue catalogue;
}

namespace {

// The table of languages. A region-specific line ("pt_PT") comes before the
// line of its language, which answers every other region.
const std::array kLanguages{
    Language{"en", "English", plural_english, "\u201C", "\u201D", catalogue_en::catalogue},
    Language{"fr", "Fran\u00E7ais", plural_french, "\u00AB\u00A0", "\u00A0\u00BB", catalogue_fr::catalogue},
    Language{"de", "Deutsch", plural_german, "\u201E", "\u201C", catalogue_de::catalogue},
    Language{"es", "Espa\u00F1ol", plural_spanish, "\u00AB", "\u00BB", catalogue_es::catalogue},
    Language{"it", "Italiano", plural_italian, "\u00AB", "\u00BB", catalogue_it::catalogue},
    Language{"nl", "Nederlands", plural_dutch, "\u201C", "\u201D", catalogue_nl::catalogue},
    // Portuguese as written in Brazil; Portugal's own plural rule (0 takes the plural).
    Language{"pt", "Portugu\u00EAs", plural_portuguese, "\u201C", "\u201D", catalogue_pt::catalogue},
    Language{"pt_PT", "Portugu\u00EAs", plural_portuguese_portugal, "\u201C", "\u201D", catalogue_pt::catalogue},
    Language{"ja", "\u65E5\u672C\u8A9E", plural_japanese, "\u300C", "\u300D", catalogue_ja::catalogue},
};

// Starts at the first entry, so sentences can be asked for before use_language is called. Both
// this and english() rely on English staying first in the table.
const Language* in_use = &kLanguages[0];

}  // namespace

std::span<const Language> languages() { return kLanguages; }

const Language& english() { return kLanguages[0]; }

const Language& language_for_locale(std::string_view locale) {
  // "ja_JP.UTF-8@x" is ja_JP; "de-DE" is written de_DE.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string normal(locale);
  for (char& c : normal) {
    if (c == '-') c = '_';
  }
  const std::string_view whole = normal;
  const std::string_view language = whole.substr(0, whole.find('_'));
  // The whole locale is tried against every entry first, so "pt-PT", normalized to pt_PT, gets its
  // own line and not the one for "pt".
  for (const Language& entry : kLanguages) {
    if (equals_ignoring_ascii_case(entry.locale, whole)) return entry;
  }
  // Falls back to the language alone: "pt_AO" becomes "pt". Entries with a region are passed over
  // here, so they answer only to their full name.
  for (const Language& entry : kLanguages) {
    if (entry.locale.find('_') == std::string_view::npos && equals_ignoring_ascii_case(entry.locale, language)) return entry;
  }
  return english();
}

const Language& language_in_use() { return *in_use; }

// Keeps the address, not a copy, so the argument must outlive every later use; entries of
// languages() do.
void use_language(const Language& language) { in_use = &language; }

PluralRule plural_rule_in_use() { return in_use->plural; }

const AddBooksSentences& add_books_sentences() { return in_use->catalogue.add_books; }
const AutoSyncSentences& auto_sync_sentences() { return in_use->catalogue.auto_sync; }
const ConfigSentences& config_sentences() { return in_use->catalogue.config; }
const MenuSentences& menu_sentences() { return in_use->catalogue.menu; }
const NetworkSentences& network_sentences() { return in_use->catalogue.network; }
const ResultSentences& result_sentences() { return in_use->catalogue.result; }
const StorageSentences& storage_sentences() { return in_use->catalogue.storage; }
const WordSentences& word_sentences() { return in_use->catalogue.words; }

}  // namespace lumbra::companion
