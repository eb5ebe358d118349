#pragma once
// Books and highlights as read from the e-reader database: texts exactly as
// stored (an empty optional text counts as absent), numbers unscaled, dates
// as the stored text.

#include <cstdint>
#include <optional>
#include <string>

namespace lumbra {

struct KoboBook {
  std::string kobo_content_id;
  std::optional<std::string> title;
  std::optional<std::string> author;
  std::optional<std::string> isbn;
  std::optional<double> percent_read;
  std::optional<std::int64_t> read_status;  ///< 2 marks a finished book
  std::optional<std::int64_t> time_spent_reading;
  std::optional<std::string> date_last_read;
  std::optional<std::string> date_added;
  std::optional<std::int64_t> rating;  ///< never filled by the scan
  std::optional<std::string> review;   ///< never filled by the scan
};

struct KoboBookmark {
  std::string kobo_bookmark_id;
  std::string kobo_content_id;  ///< the ContentID of the book it belongs to
  std::string text;
  std::optional<std::string> annotation;
  std::optional<double> chapter_progress;
  std::optional<std::string> created_at;
};

}  // namespace lumbra
