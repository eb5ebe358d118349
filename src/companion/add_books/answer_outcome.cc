#include "companion/add_books/answer_outcome.h"

#include "common/fill.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/words.h"
#include "companion/words/summary.h"

namespace lumbra::companion {
namespace {

const AddBooksSentences& say() { return add_books_sentences(); }

std::string shown(const std::string& title) { return cut_to(plain_title(title), 60); }

const LibraryBook* book_with_id(const LibraryAnswer& answer, const std::string& id) {
  for (const LibraryBook& book : answer.books) {
    if (book.id == id) return &book;
  }
  return nullptr;
}

// Both valid ISBNs, and not the same: another edition or another work.
bool other_isbn(const ReaderBook& asked, const LibraryBook* shown_book) {
  if (shown_book == nullptr) return false;
  const auto ours = normal_isbn(asked.isbn);
  const auto theirs = normal_isbn(shown_book->isbn);
  return ours && theirs && *ours != *theirs;
}

// The answer shows one library book listing the book: its own, unless it is
// another book's or another edition's.
AnswerOutcome listed_in(const AnswerFacts& facts, const LibraryAnswer& answer, const std::string& id) {
  if (const auto taken = facts.taken.find(id); taken != facts.taken.end()) {
    return {AnswerOutcome::Kind::Wrong, id, fill(say().answered_with_taken, {id, shown(taken->second)})};
  }
  const LibraryBook* listed = book_with_id(answer, id);
  if (other_isbn(facts.book, listed)) {
    return {AnswerOutcome::Kind::Wrong, id, fill(say().answered_with_other, {shown(listed->title), id})};
  }
  return {AnswerOutcome::Kind::Confirmed, id, {}};
}

AnswerOutcome judge_creation(const AnswerFacts& facts, const LibraryAnswer& answer) {
  if (answer.ok == false) return {AnswerOutcome::Kind::Refused, {}, std::string(say().create_refused)};
  const auto listing = books_listing(answer, facts.book.content_id);
  if (listing.size() > 1) {
    return {AnswerOutcome::Kind::Failed, {},
            counted(say().create_shows_several, static_cast<std::int64_t>(listing.size()))};
  }
  if (listing.size() == 1) return listed_in(facts, answer, *listing.begin());
  // The server kept the library book it had instead of making one: one of
  // the same work is linked, one of another work is the reader's to check.
  if (answer.books.size() == 1) {
    const LibraryBook& named = answer.books.front();
    if (!facts.taken.contains(named.id) && compare_work(facts.book, named) == Verdict::Same) {
      return {AnswerOutcome::Kind::LinkTo, named.id, {}};
    }
    return {AnswerOutcome::Kind::Wrong, named.id, fill(say().answered_with_other, {shown(named.title), named.id})};
  }
  return {AnswerOutcome::Kind::Failed, {}, std::string(say().create_shows_none)};
}

AnswerOutcome judge_link(const AnswerFacts& facts, const LibraryAnswer& answer) {
  if (answer.ok == false) return {AnswerOutcome::Kind::Refused, {}, fill(say().link_refused, {facts.link_id})};
  const auto listing = books_listing(answer, facts.book.content_id);
  if (listing.empty()) return {AnswerOutcome::Kind::Failed, {}, fill(say().link_not_shown, {facts.link_id})};
  const std::string& first = *listing.begin();
  if (listing.size() == 1) {
    if (first == facts.link_id) return {AnswerOutcome::Kind::Confirmed, first, {}};
    // Linked, and the server keeps it under another book of the work.
    if (const AnswerOutcome outcome = listed_in(facts, answer, first); outcome.kind == AnswerOutcome::Kind::Confirmed) {
      return outcome;
    }
  }
  return {AnswerOutcome::Kind::Wrong, first, fill(say().link_shows_other, {facts.link_id, first})};
}

}  // namespace

AnswerOutcome judge_answer(const AnswerFacts& facts) {
  if (!facts.answer) return {AnswerOutcome::Kind::Failed, {}, facts.not_understood};
  return facts.asked == AnswerFacts::Asked::Create ? judge_creation(facts, *facts.answer)
                                                   : judge_link(facts, *facts.answer);
}

}  // namespace lumbra::companion
