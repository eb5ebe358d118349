#include <string>

#include "api/sync_batch.h"
#include "api/sync_batch_response.h"
#include "kobo_db/kobo_database.h"
#include "main/commands.h"
#include "main/console.h"
#include "main/sync_selection.h"

namespace lumbra {

Status sync_command(const ApiClient& client, const Config& config, const SyncArgs& args) {
  // The connection stays open until the command ends, upload included.
  auto database = KoboDatabase::open(config.sqlite_path);
  if (!database) return fail(database.error());

  auto scanned_books = database->scan_books();
  if (!scanned_books) return fail(scanned_books.error());
  const std::vector<KoboBook> books = select_books(*scanned_books);

  std::vector<KoboBookmark> bookmarks;
  if (config.sync_bookmarks != SyncBookmarksPolicy::Never) {
    auto scanned_bookmarks = database->scan_bookmarks();
    if (!scanned_bookmarks) return fail(scanned_bookmarks.error());
    bookmarks = select_bookmarks(config.sync_bookmarks, books, std::move(*scanned_bookmarks));
  }

  debug_log("kobo sqlite scan: " + std::to_string(books.size()) + " books, " +
            std::to_string(bookmarks.size()) + " bookmarks");

  if (args.dry_run) {
    print_json(dry_run_document(books, bookmarks));
    return {};
  }

  auto response = sync_batch(client, config, books, bookmarks);
  if (!response) return fail(response.error());
  print_json_text(to_indented_text(*response));
  return {};
}

}  // namespace lumbra
