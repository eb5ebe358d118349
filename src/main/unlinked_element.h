#pragma once
// Which book of the e-reader one object of a sync answer's `unlinked` list
// names. Servers write the element in more than one shape: the book's own
// fields (`{"koboContentId": "…", "title": "…"}`), or the book under a
// member of its own beside why it is unmatched (`{"book": {"koboContentId":
// "…"}, "reason": "no_match"}`). Both are read; nothing deeper is, so that a
// content id listed under another member (a candidate library book, a list
// of suggestions) never names the element's book.

#include <optional>
#include <string>

#include "json/json_parser.h"

namespace lumbra {

/// Reads the object that starts at the parser's next token (checked text)
/// and gives the content id it names: the text of its own `koboContentId`
/// member when it has one; otherwise, when its `book` member is an object,
/// the text of that object's `koboContentId`. A `koboContentId` that is not a
/// text names nothing (the element's own one too: it is not passed over for
/// `book`); of members named alike the last counts, as for any member.
std::optional<std::string> unlinked_element_id(json::Parser& parser);

}  // namespace lumbra
