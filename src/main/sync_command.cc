#include <optional>
#include <string>

#include "api/sync_batch.h"
#include "api/sync_batch_answer.h"
#include "dates/rfc3339.h"
#include "facts/recording.h"
#include "kobo_db/kobo_database.h"
#include "main/commands.h"
#include "main/console.h"
#include "main/dry_run_document.h"
#include "main/selection_digest.h"
#include "main/sync_facts.h"
#include "main/sync_selection.h"

namespace lumbra {
namespace {

void log_selection(const Selection& selection) {
  debug_log("kobo sqlite scan: " + std::to_string(selection.books.size()) + " books, " +
            std::to_string(selection.bookmark_count) + " bookmarks");
}

}  // namespace

// All or nothing: the highlights are written into the document or the body as
// they are scanned, and nothing is printed or sent before both scans succeeded.
Status sync_command(const HttpClient& client, const Config& config, const SyncArgs& args) {
  // The connection stays open until the command ends, upload included.
  auto database = KoboDatabase::open(config.sqlite_path);
  if (!database) {
    record_open_failure();
    return fail(database.error());
  }
  BookTitles titles;
  LeftOutCount left_out = LeftOutCount::start(config.sqlite_path);
  const SelectionRules rules{.bookmarks = config.sync_bookmarks,
                             .ratings = config.sync_ratings,
                             .on_book_row = titles.collector()};

  if (args.dry_run) {
    DryRunDocument document;
    // What a sync would send, for whoever reads the facts only.
    std::optional<SelectionDigest> digest;
    if (facts::recording() != nullptr) digest.emplace(config.conflict_resolution);
    auto selection = read_selection(*database, rules, [&](const KoboBookmarkView& bookmark) {
      document.add_bookmark(bookmark);
      if (digest) digest->add_bookmark(bookmark);
    });
    if (!selection) {
      record_selection_failure(*database, titles);
      return fail(selection.error());
    }
    record_selection(left_out, *selection, rules, titles);
    if (digest) record_selection_digest(digest->finish(selection->books));
    document.finish(selection->books);
    log_selection(*selection);
    print_json_text(document.text());
    return {};
  }

  SyncBatchBody body(config.conflict_resolution);
  auto selection = read_selection(*database, rules,
                                  [&](const KoboBookmarkView& bookmark) { body.add_bookmark(bookmark); });
  if (!selection) {
    record_selection_failure(*database, titles);
    return fail(selection.error());
  }
  record_selection(left_out, *selection, rules, titles);
  body.finish(selection->books, unix_millis_now());
  if (facts::recording() != nullptr) record_selection_digest(digest_of_body(body.text()));
  log_selection(*selection);
  // The records are no longer needed once the body holds them.
  selection->books = {};

  // The answer is printed straight from its text, whatever its size.
  auto answer = sync_batch_answer(client, config, body.take_text());
  // The message may quote a whole error page: moved, not copied.
  if (!answer) return fail(std::move(answer.error()));
  record_sync_answer(*answer, titles);
  print_json_with([&](json::Writer& writer) { answer->write(writer); });
  return {};
}

}  // namespace lumbra
