// The Japanese catalogue: the families written in sentences_*_ja.cc.

#include "companion/words/catalogue.h"

namespace lumbra::companion::catalogue_ja {

extern const AddBooksSentences add_books;
extern const AutoSyncSentences auto_sync;
extern const ConfigSentences config;
extern const MenuSentences menu;
extern const NetworkSentences network;
extern const ResultSentences result;
extern const StorageSentences storage;
extern const WordSentences words;

// A const at namespace scope has internal linkage by default; declaring it extern first lets the
// language table in catalogue.cc link to it.
extern const Catalogue catalogue;
// constinit makes the compiler refuse an initialization at run time.
constinit const Catalogue catalogue{add_books, auto_sync, config, menu, network, result, storage, words};

}  // namespace lumbra::companion::catalogue_ja
