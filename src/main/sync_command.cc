#include <optional>
#include <string>
#include <vector>

#include "api/sync_batch.h"
#include "api/sync_batch_answer.h"
#include "dates/rfc3339.h"
#include "facts/recording.h"
#include "kobo_db/kobo_database.h"
#include "main/commands.h"
#include "main/console.h"
#include "main/digest_road.h"
#include "main/dry_run_document.h"
#include "main/selection_digest.h"
#include "main/sync_body_stream.h"
#include "main/sync_facts.h"
#include "main/sync_selection.h"

namespace lumbra {
namespace {

// The end of the message of a dry run whose library changed while it printed.
constexpr std::string_view kDocumentCutMessage = ": the document was cut off; run the dry run again";
// What the document gathers before a write to standard output.
constexpr std::size_t kPrintChunk = std::size_t{256} << 10;

void log_selection(const Selection& selection) {
  debug_log("kobo sqlite scan: " + std::to_string(selection.books.size()) + " books, " +
            std::to_string(selection.bookmark_count) + " bookmarks");
}

// The dry-run document of a selection already read whole: the highlights
// read again run by run, each run printed once it proved to be what the
// first reading found, then the books held since.
Status print_dry_run(KoboDatabase& database, const Selection& selection, const BookmarkFilter& filter) {
  std::string pending;
  bool checked = false;  // from the books on, nothing is read again: the text flows
  DryRunDocument document([&](std::string_view chunk) {
    pending.append(chunk);
    if (checked && pending.size() >= kPrintChunk) {
      write_stdout(pending);
      pending.clear();
    }
  });
  for (std::size_t run = 0; run < selection.runs.size(); ++run) {
    Status read = reread_run(database, selection, filter, run,
                             [&](const KoboBookmarkView& bookmark) { document.add_bookmark(bookmark); });
    document.flush();
    if (!read) {
      record_selection_failure(database);
      if (database.last_fault().kind != KoboDatabase::ScanFault::Kind::Changed) return fail(std::move(read.error()));
      return fail(read.error() + std::string(kDocumentCutMessage));
    }
    if (pending.size() >= kPrintChunk) {
      write_stdout(pending);
      pending.clear();
    }
  }
  checked = true;
  document.finish(selection.books);
  pending.push_back('\n');
  write_stdout(pending);
  return {};
}

}  // namespace

// All or nothing: the first reading of the library decodes and checks every
// row before anything is printed or sent; the second writes the document or
// the body as it goes out, holding no more than a run of highlights.
Status sync_command(const HttpClient& client, const Config& config, const SyncArgs& args) {
  // The connection stays open until the command ends, upload included; it
  // holds no read transaction between two runs of highlights.
  auto database = KoboDatabase::open(config.sqlite_path);
  if (!database) {
    record_open_failure();
    return fail(database.error());
  }
  const bool recording = facts::recording() != nullptr;
  const DigestRoad road = DigestRoad::from_environment();
  // What the scan passes over is counted by the scan that reads the rows
  // (counted apart, a sync of the digest road that sends would cost more
  // than a sync). Under `always` every highlight read is sent, so the rows
  // read need no count.
  const bool sends_unless_same = !args.dry_run && road.unless.has_value();
  std::optional<PassedOverCensus> passed_over;
  if (recording) passed_over.emplace(config.sync_bookmarks != SyncBookmarksPolicy::Always);
  const SelectionRules rules{.bookmarks = config.sync_bookmarks,
                             .ratings = config.sync_ratings,
                             .passed_over = passed_over ? &*passed_over : nullptr,
                             .read_again = !(args.dry_run && road.digest_only)};
  const std::string_view policy = to_string(config.conflict_resolution);

  // A sync counts its body in the first reading, without making its bytes;
  // the digest comes from the same reading, when something wants it (the
  // facts of a sync, the digest road). A plain dry run states none: what
  // wants the digest without a sync asks the digest road for it.
  const bool wants_digest = args.dry_run ? road.digest_only : recording || sends_unless_same;
  std::optional<json::Writer> measure;
  if (!args.dry_run) {
    measure.emplace(json::Style::Compact, json::Writer::CountOnly{});
    begin_selection(*measure);
  }
  auto selection = read_selection(*database, rules, [&](const KoboBookmarkView& bookmark) {
    if (measure) measure->counted_value(bookmark_entry_length(bookmark));
  });
  if (!selection) {
    record_selection_failure(*database);
    return fail(selection.error());
  }
  std::string digest;
  if (wants_digest) {
    digest = selection_digest(*selection, policy);
    record_selection_digest(digest);
  }
  const bool unchanged = sends_unless_same && *road.unless == digest;
  const BookTitles titles([&](std::string_view id) { return database->find_book_title(id); });
  // Made once from the books held: the facts and the second reading use it.
  const BookmarkFilter filter(rules.bookmarks, selection->books);
  record_selection(passed_over && selection->passed_over_counted ? &*passed_over : nullptr, *selection, filter,
                   titles);
  passed_over.reset();
  log_selection(*selection);

  if (args.dry_run) {
    if (road.digest_only) {
      print_digest(digest, false);
      return {};
    }
    return print_dry_run(*database, *selection, filter);
  }
  if (unchanged) {
    print_digest(digest, true);
    return {};
  }

  const std::int64_t synced_at = unix_millis_now();
  end_selection(*measure, selection->books, policy);
  end_body(*measure, synced_at);
  measure->flush();
  SyncBodyStream body(*database, *selection, filter, policy, synced_at, measure->counted());
  measure.reset();
  // The answer is printed straight from its text, whatever its size.
  auto answer = sync_batch_answer(client, config, body);
  // The message may quote a whole error page: moved, not copied.
  if (!answer) return fail(std::move(answer.error()));
  record_sync_answer(*answer, titles);
  print_json_with([&](json::Writer& writer) { answer->write(writer); });
  return {};
}

}  // namespace lumbra
