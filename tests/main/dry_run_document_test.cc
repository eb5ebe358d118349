/*
 * Builds a dry-run document from held books and bookmarks and checks the JSON it yields. Bookmarks
 * are added one by one, then the books finish the document, and the text is read last. The first
 * comparison goes through the parser, so it judges keys and values and not spacing; the second
 * takes the raw text and judges the layout.
 */
#include "main/dry_run_document.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "json/json_writer.h"
#include "json/parse_json.h"

namespace lumbra {
namespace {

/// The dry-run document of held records, written as the sync writes it.
std::string dry_run_text(std::span<const KoboBook> books, std::span<const KoboBookmark> bookmarks) {
  DryRunDocument document;
  for (const KoboBookmark& bookmark : bookmarks) document.add_bookmark(view_of(bookmark));
  document.finish(books);
  // Copied into a string of its own, because document is destroyed when the helper returns.
  return std::string(document.text());
}

TEST(DryRunDocumentTest, RecordsAsHeldWithNullsForAbsentFields) {
  KoboBook full;
  full.kobo_content_id = "file:///mnt/onboard/a.epub";
  full.percent_read = 45.0;
  full.read_status = 1;
  full.title = "Title";
  full.author = "Author";
  full.isbn = "978";
  full.time_spent_reading = 120;
  full.date_last_read = "2024-03-01T10:00:00Z";
  full.date_added = "2023-01-01T00:00:00.000";
  KoboBookmark m;
  m.kobo_bookmark_id = "b1";
  m.kobo_content_id = "file:///mnt/onboard/a.epub";
  m.text = "passage";
  m.chapter_progress = 0.5;
  // Just the content id and the percentage are set here; the other nine fields of a book must come
  // out as null, not be left out.
  KoboBook bare;
  bare.kobo_content_id = "bare";
  bare.percent_read = 1.0;

  const std::vector<KoboBook> books = {full, bare};
  const std::vector<KoboBookmark> marks = {m};
  // Numbers keep their kind through the round trip: 45.0 stays a fraction while read_status stays
  // 1.
  EXPECT_EQ(json::to_text(json::parse_json(dry_run_text(books, marks)).value(), json::Style::Compact),
            "{\"bookmarks\":[{\"annotation\":null,\"chapter_progress\":0.5,\"created_at\":null,"
            "\"kobo_bookmark_id\":\"b1\",\"kobo_content_id\":\"file:///mnt/onboard/a.epub\","
            "\"text\":\"passage\"}],"
            "\"books\":[{\"author\":\"Author\",\"date_added\":\"2023-01-01T00:00:00.000\","
            "\"date_last_read\":\"2024-03-01T10:00:00Z\",\"isbn\":\"978\","
            "\"kobo_content_id\":\"file:///mnt/onboard/a.epub\",\"percent_read\":45.0,"
            "\"rating\":null,\"read_status\":1,\"review\":null,\"time_spent_reading\":120,"
            "\"title\":\"Title\"},"
            "{\"author\":null,\"date_added\":null,\"date_last_read\":null,\"isbn\":null,"
            "\"kobo_content_id\":\"bare\",\"percent_read\":1.0,\"rating\":null,"
            "\"read_status\":null,\"review\":null,\"time_spent_reading\":null,\"title\":null}]}");
  // With no records both keys are still written, with [] on the same line and no newline at the
  // end.
  EXPECT_EQ(dry_run_text({}, {}),
            "{\n  \"bookmarks\": [],\n  \"books\": []\n}");
}

}  // namespace
}  // namespace lumbra
