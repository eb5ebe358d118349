// Every sentence of every language, walked as a table: each family whole,
// every hole filled, the plural forms of each language's rule and no other,
// one kind of quotes, the menu's labels as NickelMenu can show them and as
// the dialogs quote them, and every sentence within the dialog's limit.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "companion/words/catalogue.h"
#include "companion/words/catalogue_walk.h"
#include "companion/words/menu_file.h"
#include "companion/words/words.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

// The template with each hole {k} filled with a marker of its own: every
// marker is there, and nothing that looks like a hole is left.
template <std::size_t Holes>
void expect_holes_filled(const std::string& where, const Sentence<Holes>& sentence) {
  if constexpr (Holes > 0) {
    std::string_view words[Holes];
    std::string markers[Holes];
    for (std::size_t k = 0; k < Holes; ++k) {
      markers[k] = "<" + std::to_string(k + 1) + ">";
      words[k] = markers[k];
    }
    const std::string filled = fill(sentence, words);
    for (const std::string& marker : markers) EXPECT_NE(filled.find(marker), std::string::npos) << where;
    EXPECT_EQ(filled.find("{"), std::string::npos) << where << ": " << filled;
  }
}

// Quote characters of every kind, and the control characters a dialog must
// not get (a line feed only where the code does not add it: none).
constexpr std::string_view kQuotes[] = {"\"", "\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB", "\u300C", "\u300D",
                                        "\u2018", "\u201A", "`"};

// Every plural form a sentence may have.
constexpr PluralForm kEveryForm[] = {PluralForm::Zero, PluralForm::One,  PluralForm::Two,
                                     PluralForm::Few,  PluralForm::Many, PluralForm::Other};

bool has_control(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') return true;
  }
  return false;
}

struct Walker {
  const Language& language;
  std::size_t bytes = 0;  // what the walk covered, against the families' sizes
  std::size_t sentences = 0;
  std::set<std::string> walked{};  // each member once: with the bytes, every member

  void walk_once(const std::string& where, const char* name) {
    EXPECT_TRUE(walked.insert(name).second) << where << " is walked twice";
  }

  void check_text(const std::string& where, std::string_view text) {
    ++sentences;
    EXPECT_TRUE(utf8::is_valid(text)) << where;
    // Only the gap between sentences may be nothing (Japanese writes none).
    if (!where.ends_with("result.sentence_gap")) {
      EXPECT_FALSE(text.empty()) << where;
    }
    EXPECT_FALSE(has_control(text)) << where;
    EXPECT_LE(text.size(), kDialogLimit) << where;
    for (const std::string_view quote : kQuotes) {
      if (language.open_quote.find(quote) != std::string_view::npos ||
          language.close_quote.find(quote) != std::string_view::npos) {
        continue;
      }
      EXPECT_EQ(text.find(quote), std::string_view::npos) << where << " uses " << quote << ": " << text;
    }
  }

  template <std::size_t Holes>
  void operator()(const char* name, const Sentence<Holes>& sentence) {
    const std::string where = std::string(language.locale) + " " + name;
    bytes += sizeof sentence;
    walk_once(where, name);
    check_text(where, sentence.text);
    expect_holes_filled(where, sentence);
  }

  template <std::size_t Holes>
  void operator()(const char* name, const Counted<Holes>& counted) {
    const std::string where = std::string(language.locale) + " " + name;
    bytes += sizeof counted;
    walk_once(where, name);
    // The forms the language's rule gives, each written, and no other.
    std::set<PluralForm> used;
    for (std::int64_t n = 0; n <= 2000; ++n) used.insert(language.plural(n));
    for (const std::int64_t n : {1000000, 2000000, 1000001}) used.insert(language.plural(n));
    for (const PluralForm form : kEveryForm) {
      const Sentence<Holes>& text = counted.form(form);
      EXPECT_EQ(text.present(), used.contains(form)) << where << " form " << plural_name(form);
      if (!text.present()) continue;
      check_text(where + "." + std::string(plural_name(form)), text.text);
      expect_holes_filled(where, text);
    }
    // The counts a reader meets, each by its rule's form.
    for (const std::int64_t n : {0, 1, 2, 5, 11, 21, 101}) {
      EXPECT_EQ(&counted.of(n, language.plural), &counted.form(language.plural(n))) << where << " " << n;
    }
  }
};

template <class Family>
void walk_family(Walker& walker, const Family& family) {
  const std::size_t before = walker.bytes;
  testing::walk(family, walker);
  // A member the walk does not name would go unchecked: none may.
  EXPECT_EQ(walker.bytes - before, sizeof(Family)) << walker.language.locale;
}

TEST(CatalogueTable, EveryLanguageIsCompleteAndItsSentencesAreWhole) {
  std::set<const Catalogue*> catalogues;
  std::size_t english_sentences = 0;
  for (const Language& language : languages()) {
    Walker walker{language};
    const Catalogue& c = language.catalogue;
    walk_family(walker, c.add_books);
    walk_family(walker, c.auto_sync);
    walk_family(walker, c.config);
    walk_family(walker, c.menu);
    walk_family(walker, c.network);
    walk_family(walker, c.result);
    walk_family(walker, c.storage);
    walk_family(walker, c.words);
    if (&language == &english()) english_sentences = walker.sentences;
    EXPECT_GT(walker.sentences, 250u) << language.locale;
    catalogues.insert(&c);
  }
  EXPECT_GT(english_sentences, 0u);
}

TEST(CatalogueTable, LabelsAreWhatTheMenuShowsAndWhatTheDialogsQuote) {
  for (const Language& language : languages()) {
    const MenuSentences& menu = language.catalogue.menu;
    const std::string_view labels[] = {menu.label_sync,         menu.label_dry_run,      menu.label_ping,
                                       menu.label_add_books,    menu.label_last_result,  menu.label_auto_sync_on,
                                       menu.label_auto_sync_off};
    std::set<std::string_view> distinct;
    for (const std::string_view label : labels) {
      // NickelMenu's fields are separated by ":"; a line ends an entry.
      EXPECT_EQ(label.find(':'), std::string_view::npos) << language.locale << " " << label;
      EXPECT_EQ(label.find('\n'), std::string_view::npos) << language.locale << " " << label;
      EXPECT_TRUE(label.starts_with("Lumbra ")) << language.locale << " " << label;
      distinct.insert(label);
    }
    EXPECT_EQ(distinct.size(), std::size(labels)) << language.locale;
    EXPECT_EQ(menu_file_language(menu_file_text(language))->catalogue.menu.label_sync.text, menu.label_sync.text);
    // Whatever a sentence quotes that starts with "Lumbra " is a label.
    const auto quoted_labels_are_labels = [&](const char* name, std::string_view text) {
      for (std::size_t at = text.find(language.open_quote); at != std::string_view::npos;
           at = text.find(language.open_quote, at + 1)) {
        const std::size_t from = at + language.open_quote.size();
        const std::size_t end = text.find(language.close_quote, from);
        if (end == std::string_view::npos) break;
        const std::string_view quoted = text.substr(from, end - from);
        if (!quoted.starts_with("Lumbra ")) continue;
        EXPECT_TRUE(distinct.contains(quoted)) << language.locale << " " << name << " quotes " << quoted;
      }
    };
    testing::walk(language.catalogue, [&](const char* name, const auto& member) {
      if constexpr (requires { member.text; }) {
        quoted_labels_are_labels(name, member.text);
      } else {
        for (const PluralForm form : kEveryForm) {
          if (member.form(form).present()) quoted_labels_are_labels(name, member.form(form).text);
        }
      }
    });
  }
}

TEST(CatalogueTable, TheKobosLocaleChoosesTheLanguage) {
  struct Case {
    std::string_view locale, chosen;
  };
  const Case cases[] = {{"en_US", "en"},     {"C", "en"},          {"POSIX", "en"},  {"", "en"},
                        {"xx_YY", "en"},     {"zh_CN", "en"},      {"fr_FR", "fr"},  {"fr_CA", "fr"},
                        {"fr-FR.UTF-8", "fr"}, {"ja_JP", "ja"},    {"FR_fr", "fr"},  {"ja", "ja"},
                        {"de_DE", "de"},     {"de_AT", "de"},      {"es_ES", "es"},  {"es_MX", "es"},
                        {"it_IT", "it"},     {"nl_NL", "nl"},      {"nl_BE", "nl"},  {"pt_BR", "pt"},
                        {"pt_PT", "pt_PT"},  {"pt-pt", "pt_PT"}};
  for (const Case& c : cases) EXPECT_EQ(language_for_locale(c.locale).locale, c.chosen) << c.locale;
}

}  // namespace
}  // namespace lumbra::companion
