#include "companion/run/lost_run.h"

#include "common/fill.h"
#include "companion/add_books/add_books.h"
#include "companion/disk/unlogged_result.h"
#include "companion/disk/run_log.h"
#include "companion/words/sentences_menu.h"
#include "companion/words/sentences_result.h"
#include "companion/words/summary.h"

namespace lumbra::companion {
namespace {

std::string next_step(const std::string& command) {
  const MenuSentences& say = menu_sentences();
  if (command == "add-books") return std::string(say.next_step_add_books);
  if (command == "sync") return std::string(say.next_step_sync);
  return std::string(say.next_step_other);
}

// Rewrites the log of the lost run `header` and says what became of it.
std::string mark_lost(const RunFiles& files, const LogHeader& header) {
  const auto kept = read_unlogged_result(files);
  if (header.run && kept && kept->run == *header.run) {
    // It ended, but the storage took no log: its result is beside it, and
    // goes into the log now that the storage takes it.
    (void)finish_late(files, header, {kept->head});
    return kept->head;
  }
  std::string text = fill(menu_sentences().cut_off, {run_name(header.command), clock_of(header.started)});
  if (header.command == "add-books" && header.run) {
    if (std::string done = creations_of_run(files, *header.run); !done.empty()) text += std::string(result_sentences().sentence_gap) + done;
  }
  text += std::string(result_sentences().sentence_gap) + next_step(header.command);
  (void)mark_cut_off(files, header, {text});
  return text;
}

}  // namespace

// Only called while no other run holds the lock, so a log without its
// result belongs to a run that is gone.
std::string note_lost_run(const RunFiles& files, LastLog& last) {
  if (!last.header || last.header->exit_status || last.header->cut_off) return {};
  const LogHeader lost = *last.header;
  std::string said = mark_lost(files, lost);
  // Rewritten (or not, when the storage refused): read as it is now.
  last = read_last_log(files);
  return said;
}

}  // namespace lumbra::companion
