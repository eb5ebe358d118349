// The ratings read: the reader's star rating and review per book, as the
// firmware keeps them in its `ratings` table.

#include <gtest/gtest.h>

#include <ostream>

#include "kobo_db/kobo_database.h"
#include "support/kobo_fixture.h"

namespace lumbra {
namespace {

using testing::ColumnValues;
using testing::KoboFixture;

// Reads the ratings table through KoboDatabase::visit_ratings and compares the rows with expected
// values. read_ratings opens the fixture's file, copies each visited row into a ReadRating and
// passes on an open or read error, so a test handles a single Result. A parameterised table covers
// how stored values map to rating and review, one row at a time. The remaining tests separate a
// missing table, which gives an empty list, from a bad row or column, which gives an error.
struct ReadRating {
  std::string kobo_content_id;
  std::optional<std::int64_t> rating;
  std::optional<std::string> review;
  friend bool operator==(const ReadRating&, const ReadRating&) = default;
};

// Prints "absent" for nullopt, so a failure message tells a missing review from an empty one.
void PrintTo(const ReadRating& r, std::ostream* out) {
  *out << r.kobo_content_id << " rating=" << (r.rating ? std::to_string(*r.rating) : "absent")
       << " review=" << r.review.value_or("absent");
}

Result<std::vector<ReadRating>> read_ratings(const KoboFixture& fixture) {
  auto database = KoboDatabase::open(fixture.path());
  if (!database) return fail(database.error());
  std::vector<ReadRating> rows;
  Status read = database->visit_ratings([&](const KoboRatingView& row) {
    // The text is copied into owning strings because the rows are returned after the database is
    // destroyed.
    rows.push_back({std::string(row.kobo_content_id), row.rating,
                    row.review ? std::optional<std::string>(*row.review) : std::nullopt});
  });
  // An error discards the rows gathered before it; callers never get a partial list.
  if (!read) return fail(read.error());
  return rows;
}

struct RatingCase {
  const char* name;
  ColumnValues stored;
  std::optional<std::int64_t> rating;
  std::optional<std::string> review;
};

// Stored values are SQL literals, and columns left out keep the fixture's defaults: Rating 4 and
// Review 'A fine book.'. Thus EmptyReview sets only Review and still expects 4. The two fields are
// judged separately: a Rating of 0 becomes absent while its review "kept" survives, and 4.5 is
// dropped, not rounded.
const RatingCase kRatingCases[] = {
    {"RatingAndReview", {{"Rating", "4"}, {"Review", "'A fine book.'"}}, 4, "A fine book."},
    {"LowestStar", {{"Rating", "1"}, {"Review", "NULL"}}, 1, std::nullopt},
    {"HighestStar", {{"Rating", "5"}, {"Review", "NULL"}}, 5, std::nullopt},
    {"ZeroIsNoRating", {{"Rating", "0"}, {"Review", "'kept'"}}, std::nullopt, "kept"},
    {"SixIsNoRating", {{"Rating", "6"}}, std::nullopt, "A fine book."},
    {"NegativeIsNoRating", {{"Rating", "-1"}}, std::nullopt, "A fine book."},
    {"NullRating", {{"Rating", "NULL"}}, std::nullopt, "A fine book."},
    {"RealRating", {{"Rating", "4.5"}}, std::nullopt, "A fine book."},
    {"TextRating", {{"Rating", "'four'"}}, std::nullopt, "A fine book."},
    {"EmptyReview", {{"Review", "''"}}, 4, std::nullopt},
    {"BlankReviewKept", {{"Review", "' '"}}, 4, " "},
};

void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.name; }

class RatingReadTest : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingReadTest, ReadsStarsOneToFiveAndNonEmptyReviews) {
  const RatingCase& c = GetParam();
  KoboFixture fixture;
  fixture.add_rating(c.stored);
  auto rows = read_ratings(fixture);
  ASSERT_TRUE(rows) << rows.error();
  const std::vector<ReadRating> expected{{"file:///mnt/onboard/Fixture/Book 0.kepub.epub", c.rating, c.review}};
  EXPECT_EQ(*rows, expected);
}

// GoogleTest builds test names from these, so each must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, RatingReadTest, ::testing::ValuesIn(kRatingCases),
                         [](const ::testing::TestParamInfo<RatingCase>& tested) { return tested.param.name; });

TEST(RatingRead, LibraryWithoutTheTableHasNoRatings) {
  KoboFixture fixture;
  fixture.exec("DROP TABLE ratings;");
  auto rows = read_ratings(fixture);
  ASSERT_TRUE(rows) << rows.error();
  EXPECT_TRUE(rows->empty());

  // Neither has a library whose schema lacks more than that.
  KoboFixture bare(testing::KoboSchema::none);
  auto none = read_ratings(bare);
  ASSERT_TRUE(none) << none.error();
  EXPECT_TRUE(none->empty());
}

TEST(RatingRead, UnreadableRowOrTableFailsWithItsMessage) {
  KoboFixture fixture;
  // Text affinity leaves a blob as it is, so the ID arrives with the wrong type.
  fixture.add_rating({{"ContentID", "X'00'"}});
  auto rows = read_ratings(fixture);
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error(), "ratings row decode failed: Invalid column type Blob at index: 0, name: ContentID");

  KoboFixture odd;
  // SQLite matches table names without regard to case, so Ratings counts as present and its
  // missing column is an error, not an empty list.
  odd.exec("DROP TABLE ratings; CREATE TABLE Ratings (ContentID TEXT);");
  auto broken = read_ratings(odd);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "prepare ratings query failed: no such column: Rating");
}

}  // namespace
}  // namespace lumbra
