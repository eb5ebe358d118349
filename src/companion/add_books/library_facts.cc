#include "companion/add_books/library_facts.h"

#include "common/fill.h"
#include "companion/words/sentences_storage.h"

namespace lumbra::companion {

std::string take_library_facts(RunReport& report, UnmatchedState& state, bool& state_changed) {
  std::string log_lines;
  if (!report.tool) return log_lines;
  const facts::ToolFacts& tool = *report.tool;
  const StorageSentences& say = storage_sentences();
  if (const auto& selection = tool.selection) {
    log_lines += fill(say.log_highlights,
                      {std::to_string(selection->highlights), std::to_string(selection->left_out_total())}) +
                 "\n";
    // In the order of facts::BookLeftOut::counts.
    const std::string_view causes[facts::kLeftOutCauses] = {say.log_cause_deleted, say.log_cause_page_marks,
                                                            say.log_cause_before_2000, say.log_cause_by_setting};
    for (const facts::BookLeftOut& book : selection->left_out_by_book) {
      const std::string& title = book.title.empty() ? book.content_id : book.title;
      std::string line = fill(say.log_book_left_out, {title, book.content_id});
      for (std::size_t i = 0; i < facts::kLeftOutCauses; ++i) {
        if (book.counts[i] > 0) line += fill(say.log_book_cause, {std::to_string(book.counts[i]), causes[i]});
      }
      log_lines += line + "\n";
    }
    const auto listed = static_cast<std::int64_t>(selection->left_out_by_book.size());
    if (selection->books_with_left_out > listed) {
      log_lines += counted(say.log_more_books, selection->books_with_left_out - listed) + "\n";
    }
  }
  if (tool.outcome == facts::Outcome::Success && report.command == "sync" && tool.answer) {
    std::vector<UnmatchedBook> listed;
    listed.reserve(tool.answer->unmatched.size());
    for (const facts::UnmatchedBook& book : tool.answer->unmatched) {
      listed.push_back({book.content_id, book.title.empty() ? book.content_id : book.title});
    }
    // A sync that names the books its file already holds, with no window
    // to close and nothing of the journal to fold in, leaves the file as
    // it is: a thousand books are not written again for nothing.
    if (state.unfolded || state.armed_at || listed != state.unmatched) state_changed = true;
    state.unmatched = std::move(listed);
    state.armed_at.reset();
    // One pass: each book to add (or added, and still reported) is listed
    // for the dialog and the log in the list's order.
    for (const UnmatchedBook& book : state.unmatched) {
      const bool created = state.created(book.content_id);
      (created ? report.created_unmatched_titles : report.unmatched_titles).push_back(book.title);
      log_lines += fill(created ? say.log_added_not_matched : say.log_not_matched, {book.title, book.content_id});
      log_lines += '\n';
    }
    if (tool.answer->unmatched_unknown > 0) {
      log_lines += fill(say.log_naming_no_book, {std::to_string(tool.answer->unmatched_unknown)}) + "\n";
    }
    if (tool.answer->unmatched_not_listed > 0) {
      log_lines += fill(say.log_not_listed, {std::to_string(facts::kUnmatchedListed),
                                             std::to_string(tool.answer->unmatched_not_listed)}) +
                   "\n";
    }
  }
  if (const auto& row = tool.row) {
    const std::string highlight = row->bookmark_id.empty() ? "" : fill(say.log_row_highlight, {row->bookmark_id});
    log_lines += fill(say.log_unreadable_row, {row->title, row->content_id, highlight, row->detail}) + "\n";
  }
  return log_lines;
}

}  // namespace lumbra::companion
