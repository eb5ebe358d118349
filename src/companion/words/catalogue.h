#pragma once
// The languages the companion speaks: one catalogue of every family of
// sentences per language, and the one table that names them. A new language
// is one new set of files (sentences_<family>_<code>.cc for each family and
// catalogue_<code>.cc) and a line in the table of catalogue.cc.
//
// The language in use is chosen once per run, from the Kobo's own setting
// (kobo_language.h), before anything is said; each family's function
// (result_sentences(), ...) returns that language's sentences.

#include <span>
#include <string_view>

#include "companion/words/plural.h"
#include "companion/words/sentences.h"

namespace lumbra::companion {

/// Every family of sentences of one language.
struct Catalogue {
  const AddBooksSentences& add_books;
  const AutoSyncSentences& auto_sync;
  const ConfigSentences& config;
  const MenuSentences& menu;
  const NetworkSentences& network;
  const ResultSentences& result;
  const StorageSentences& storage;
  const WordSentences& words;
};

/// A language of the table: the Kobo's locale it answers to ("fr" answers
/// fr_FR, fr_CA, ...; "pt_PT" only pt_PT), its plural rule and catalogue.
struct Language {
  std::string_view locale;  ///< "en", "fr", "pt_PT", ...
  std::string_view name;    ///< the language's own name: "Français"
  PluralRule plural;
  std::string_view open_quote;   ///< the one kind of quotes its sentences use: "“", "« ", "„", "「"
  std::string_view close_quote;
  const Catalogue& catalogue;
};

/// Every language of the table, English first.
std::span<const Language> languages();

/// English: the language of a Kobo set to one without a catalogue.
const Language& english();

/// The language for the Kobo's CurrentLocale ("fr_FR", "de-DE", "ja_JP.UTF-8",
/// "pt_PT"): the entry naming the whole locale, else its language; English
/// for "C", "POSIX", an empty text and any language without a catalogue.
const Language& language_for_locale(std::string_view locale);

/// The language in use (English until use_language is called).
const Language& language_in_use();

/// Makes `language` the one in use, for the rest of the run.
void use_language(const Language& language);

}  // namespace lumbra::companion
